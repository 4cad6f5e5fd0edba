// One entry of the frame-size list: a preset size, one of the user's own
// sizes, or the entry whose size follows the image.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

namespace favorite {
struct GWFrameSizeInfoData;
}

class GWFrameSizeInfo : public GWFrameSizeInfoBase {
public:
    static std::shared_ptr<GWFrameSizeInfo> create();
    // The size is copied into a new object.
    static std::shared_ptr<GWFrameSizeInfo> create(GWFrameSizeType type, const std::string& id,
                                                   const std::string& name, const Size100mm& size,
                                                   bool isCustom);
    // Type 1, no id, the localised name, a 0 x 0 size, not custom.
    static std::shared_ptr<GWFrameSizeInfo> createBasedOnImageSize();
    static std::shared_ptr<GWFrameSizeInfo> clone(const GWFrameSizeInfo& other);

    bool hasValidSize() const;
    bool isBasedOnImageSize() const { return getType() == GWFrameSizeTypeBasedOnImageSize; }
    // The size's sides; 0 without a size.
    int32_t width() const;
    int32_t height() const;

    // Whether a favourite's frame-size record names this entry: the types
    // must match; two image-size entries always match, any other needs the
    // same id, name, size and custom flag.
    bool compareToFrameSizeInfoData(const favorite::GWFrameSizeInfoData& record) const;
};

} // namespace qmk::model
