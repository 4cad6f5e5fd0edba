// An APP1 segment, or a TIFF body wrapped in one, through the
// photo-information reader: no read may leave the segment, and every text
// ends within its 65 bytes.
#include "FuzzInput.h"
#include "PictInfoReader.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::model;
    if (size < 1) {
        return 0;
    }
    std::vector<std::uint8_t> segment;
    if (data[0] & 1) {
        segment = qmk::fuzz::app1Around(data + 1, size - 1);
    } else {
        segment.assign(data + 1, data + size);
    }
    // An exact-size copy lets the sanitizer see any read past the end.
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(segment.size() ? segment.size() : 1));
    if (!segment.empty()) {
        std::memcpy(bytes, segment.data(), segment.size());
    }
    AR_PICTINFOSTRING out{};
    if (GetPictureInfoStringFromAPP1(bytes, &out, std::uint32_t(segment.size())) == 1) {
        const PICTINFOSTRING& t = out.record[0];
        for (const char* text : {t.date, t.model, t.lens, t.mode, t.timeValue, t.apertureValue,
                                 t.exposureValue, t.iso, t.whiteBalance, t.pictureStyle}) {
            if (strnlen(text, kPictTextSize) >= std::size_t(kPictTextSize)) {
                std::abort();
            }
        }
    }
    std::free(bytes);
    return 0;
}
