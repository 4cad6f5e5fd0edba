// Bytes of an APP1 EXIF segment to the photo-information texts.
#pragma once

#include "PictInfoRecords.h"

#include <cstdint>

namespace qmk::model {

// False when data is null or size is 0, when the parser rejects the segment
// or throws; otherwise the first record of out holds the ten texts.
bool parseExifData(AR_PICTINFOSTRING& out, const std::uint8_t* data, std::uint64_t size);

} // namespace qmk::model
