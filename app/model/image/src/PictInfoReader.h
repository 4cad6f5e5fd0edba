// Reads the photo information of an APP1 EXIF segment: IFD0, the EXIF
// directory and, for the maker's own cameras, the maker note. Every value is
// copied out and every access is bounded by the segment; no offset is trusted.
#pragma once

#include "PictInfoRecords.h"

#include <cstdint>

namespace qmk::model {

inline constexpr std::uint32_t kExifNotAnExifSegment = 0x50000002;
inline constexpr std::uint32_t kExifNoTiffHeader = 0xFFFFFFFF;

// Clears every flag and sets the defaults.
void DataInitialize(STANDARD_0IFD* exif, STANDARD_PARAM* param, USER_SETTING* user,
                    SHOOTING_INFO* shooting, DEVELOP_PARAM* develop, LENS_PARAM* lens);

// Fills the records and the date text (64 bytes) from the segment. 0 on
// success (also when a directory ends early: what was gathered stays),
// kExifNotAnExifSegment for fewer than 8 bytes or no "EXIF" signature,
// kExifNoTiffHeader when the TIFF header or IFD0 is not within the segment.
// appLength receives the APP1 length field; makerFlag is set when the Make
// begins with the maker's name.
std::uint32_t Dp_GetExifInfo(std::uint32_t* appLength, int* makerFlag, STANDARD_0IFD* exif,
                             STANDARD_PARAM* param, USER_SETTING* user, SHOOTING_INFO* shooting,
                             DEVELOP_PARAM* develop, LENS_PARAM* lens, char* date,
                             const std::uint8_t* segment, std::uint32_t size);

// 1 when text is a valid "YYYY:MM:DD hh:mm:ss" date and time (the separators
// are not checked), else 0.
int CheckDateTime(const char* text);

// Fills the first record of out with the ten texts; 1 on success, else 0.
int GetPictureInfoStringFromAPP1(const std::uint8_t* segment, AR_PICTINFOSTRING* out,
                                 std::uint32_t size);

} // namespace qmk::model
