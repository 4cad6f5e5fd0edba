// The look of one text: font, alignment and colour.
#pragma once

#include "qmk/layoutgen/TextDecorationBase.h"

#include <memory>

namespace qmk::model {

class TextDecoration : public TextDecorationBase {
public:
    // No font, left aligned, no colour.
    static std::shared_ptr<TextDecoration> create();
    static std::shared_ptr<TextDecoration> create(TextAlignment alignment,
                                                  const std::shared_ptr<RgbaColor>& color,
                                                  const std::shared_ptr<Font>& font);
};

} // namespace qmk::model
