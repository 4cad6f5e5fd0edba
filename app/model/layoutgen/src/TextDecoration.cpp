/*
 * Creates text decorations; the overload with arguments starts from the plain create() and then
 * applies alignment, color and font through the setters, so both kinds share one construction
 * path.
 */
#include "qmk/layoutgen/TextDecoration.h"

namespace qmk::model {

std::shared_ptr<TextDecoration> TextDecoration::create() {
    return qmk::createInstance<TextDecoration, TextDecorationBase>();
}

std::shared_ptr<TextDecoration> TextDecoration::create(TextAlignment alignment,
                                                       const std::shared_ptr<RgbaColor>& color,
                                                       const std::shared_ptr<Font>& font) {
    auto decoration = create();
    decoration->setCurrentAlignment(alignment);
    decoration->setColor(color);
    decoration->setFont(font);
    return decoration;
}

} // namespace qmk::model
