// A margin-alignment choice: which edges of the current slot the user may move
// while the slot keeps its margins (0 free, 1 centred, 2 vertical only,
// 3 horizontal only).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class MarginAlignment : public Observable {
    QMK_MODEL_BASE(MarginAlignment)
    QMK_PROPERTY(MarginAlignmentID, Id, MarginAlignment_Id, 0)
    QMK_PROPERTY(std::string, Name, MarginAlignment_Name)
    QMK_PROPERTY(bool, IsEnableChangeImageRectLeft, MarginAlignment_IsEnableChangeImageRectLeft,
                 false)
    QMK_PROPERTY(bool, IsEnableChangeImageRectTop, MarginAlignment_IsEnableChangeImageRectTop,
                 false)

public:
    // Identifier 0, empty name, both edge flags false.
    static std::shared_ptr<MarginAlignment> create();
};

} // namespace qmk::model
