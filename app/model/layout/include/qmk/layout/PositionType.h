// A position-type choice: the current slot is edited by position and size (0)
// or by margins (1).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class PositionType : public Observable {
    QMK_MODEL_BASE(PositionType)
    QMK_PROPERTY(PositionTypeID, Id, PositionType_Id, 0)
    QMK_PROPERTY(std::string, Name, PositionType_Name)

public:
    static std::shared_ptr<PositionType> create();
};

} // namespace qmk::model
