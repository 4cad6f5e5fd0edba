// Stored properties of what one text slot shows.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/TextDecoration.h"

#include <memory>
#include <string>

namespace qmk::model {

class TextSlotContentBase : public Observable {
    QMK_MODEL_BASE(TextSlotContentBase)
    // The complete text, items already joined.
    QMK_PROPERTY(std::string, Text, TextSlotContent_Text)
    QMK_PROPERTY(std::shared_ptr<TextDecoration>, Decoration, TextSlotContent_Decoration)

public:
    ~TextSlotContentBase() override = default;
};

} // namespace qmk::model
