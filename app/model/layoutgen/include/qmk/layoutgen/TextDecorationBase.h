// Stored properties of a text's look: font, alignment and colour.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/layoutgen/Font.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/TextAlignment.h"

#include <memory>

namespace qmk::model {

// Holds a text's font, alignment and colour as observable properties. Font and colour are shared
// pointers with no default given, so they start null and readers must allow for that; the
// alignment starts at Left.
class TextDecorationBase : public Observable {
    QMK_MODEL_BASE(TextDecorationBase)
    QMK_PROPERTY(std::shared_ptr<Font>, Font, TextDecoration_Font)
    QMK_PROPERTY(TextAlignment, CurrentAlignment, TextDecoration_CurrentAlignment,
                 TextAlignment::Left)
    QMK_PROPERTY(std::shared_ptr<RgbaColor>, Color, TextDecoration_Color)

public:
    TextDecorationBase() = default;
    ~TextDecorationBase() override = default;
};

} // namespace qmk::model
