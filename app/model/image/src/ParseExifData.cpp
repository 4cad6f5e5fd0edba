#include "ParseExifData.h"

#include "PictInfoReader.h"

#include <algorithm>
#include <limits>

namespace qmk::model {

bool parseExifData(AR_PICTINFOSTRING& out, const std::uint8_t* data, std::uint64_t size) {
    if (!data || size == 0) {
        return false;
    }
    // The segment's own length field bounds the parse far below 4 GiB.
    const auto count =
        std::uint32_t(std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
    try {
        return GetPictureInfoStringFromAPP1(data, &out, count) == 1;
    } catch (...) {
        return false;
    }
}

} // namespace qmk::model
