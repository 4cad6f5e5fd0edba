// The media archives a printer hands out: a media's miniPOP archive (format
// "media_unique_block") and the media quality parameter container of all
// media (format "media_block_header_all"), both built from ustar headers.
#pragma once

#include "printeremu/Profile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace printeremu {

// The folder a media's files sit in inside its archives: the media id with
// "custom-media-type-tenzo-" replaced by "miniPOP_".
std::string miniPopFolderName(const std::string& mediaId);

// One media block of the container: the folder header, whose field at 346
// holds the miniPOP prefix, the block size (digits reversed) and the tar
// version "01", followed by the media's files.
std::vector<uint8_t> mediaBlock(const Media& media);

// Every media's block, back to back; empty when the profile has no media.
std::vector<uint8_t> mediaQualityContainer(const Profile& profile);

// A miniPOP archive of one media: its folder and files, the miniPOP type in
// the first header, and the two zero blocks that end an archive.
std::vector<uint8_t> miniPopArchive(const Media& media);

} // namespace printeremu
