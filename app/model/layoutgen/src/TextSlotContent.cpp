/*
 * Pairs a text with its decoration and works out the font size for a slot width. A delegate is
 * asked first, and its answer is final unless it is 0.
 */
#include "qmk/layoutgen/TextSlotContent.h"

#include "qmk/common/StringUtil.h"

namespace qmk::model {

std::shared_ptr<TextSlotContent> TextSlotContent::create() {
    return qmk::createInstance<TextSlotContent, TextSlotContentBase>();
}

std::shared_ptr<TextSlotContent>
TextSlotContent::create(const std::string& text,
                        const std::shared_ptr<TextDecoration>& decoration) {
    auto content = create();
    content->setText(text);
    content->setDecoration(decoration);
    return content;
}

double TextSlotContent::getFontSize(int width, bool useTextLength) const {
    if (delegate_ != nullptr) {
        const double imposed = delegate_->textSlotContentGetFontSize(*this);
        if (imposed != 0) {
            return imposed;
        }
    }
    // Length 0 stands for "do not shrink"; the real length is counted when the caller asks for it.
    const unsigned long length = useTextLength ? StringUtil::stringLength(getText()) : 0;
    const auto decoration = getDecoration();
    const auto font = decoration ? decoration->getFont() : nullptr;
    // A missing decoration or font yields size 0, as does a font that returns no size.
    if (!font) {
        return 0;
    }
    const auto size = font->getSize(Size(width, 0), length);
    return size ? size->getFontSize() : 0;
}

} // namespace qmk::model
