// The names of the files and folders kept for each registered printer.
#pragma once

namespace dp::printer_entry::SaveDefinition {

namespace DirectoryName {
// The folders at the top of a printer's own folder. Preparing that folder makes PopHeader,
// MediaFiles, PrintCapability and PrintStatus; ICCProfiles is not among those four.
inline constexpr const char* POPHEADER = "PopHeader";
inline constexpr const char* MEDIAFILES = "MediaFiles";
inline constexpr const char* ICCPROFILES = "ICCProfiles";
inline constexpr const char* PRINT_CAPABILITY = "PrintCapability";
inline constexpr const char* PRINT_STATUS = "PrintStatus";
} // namespace DirectoryName

namespace FileName {
// Received files keep their own last path component when copied into the store, so a file must
// already carry the name given here or the composed path will not find it.
inline constexpr const char* POPHEADER = "PopHeader.xml";
inline constexpr const char* HMI1 = "HMI1.xml";
inline constexpr const char* HMN = "HMN.xml";
inline constexpr const char* PRINT_CAPABILITY = "PrintCapability.xml";
inline constexpr const char* PRINT_STATUS = "PrintStatus.xml";
inline constexpr const char* CUSTOM_ROLLPAPER = "custom_rollpaper_width.xml";
// Lies in the printer folder itself, not in one of its subfolders.
inline constexpr const char* MEDIAINFO = "MediaInfo.xml";
} // namespace FileName

namespace TempDirectoryName {
// A folder inside a registration's work folder, not part of the stored printer.
inline constexpr const char* MINIPOPS = "miniPOPs";
} // namespace TempDirectoryName

} // namespace dp::printer_entry::SaveDefinition

namespace dp::printer_entry::MediaDefinition {

namespace FileName {
// Must stay equal to the SaveDefinition pair, since media folders are copied whole.
inline constexpr const char* HMI1 = "HMI1.xml";
inline constexpr const char* HMN = "HMN.xml";
inline constexpr const char* PAPERTYPE_PREFIX = "custom-media-type-tenzo-";
} // namespace FileName

namespace DirectoryName {
inline constexpr const char* MINIPOP_PREFIX = "miniPOP_";
} // namespace DirectoryName

} // namespace dp::printer_entry::MediaDefinition
