// Imposes a font size on a text slot content.
#pragma once

namespace qmk::model {

class TextSlotContent;

class ITextSlotContentDelegate {
public:
    virtual ~ITextSlotContentDelegate() = default;
    // Points; 0 leaves the choice to the content's font.
    virtual double textSlotContentGetFontSize(const TextSlotContent& content) = 0;
};

} // namespace qmk::model
