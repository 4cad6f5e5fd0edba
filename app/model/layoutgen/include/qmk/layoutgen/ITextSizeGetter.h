// Text measurement by the platform. Implemented by the platform services.
#pragma once

#include <memory>

namespace qmk::model {

class TextSlotContent;

class ITextSizeGetter {
public:
    virtual ~ITextSizeGetter() = default;
    // The height of one line of the content's font at fontSize points, in
    // 1/100 mm; fontSize truncated when the content has no usable font.
    virtual unsigned getLineHeight(const std::shared_ptr<TextSlotContent>& content,
                                   double fontSize) const = 0;
};

} // namespace qmk::model
