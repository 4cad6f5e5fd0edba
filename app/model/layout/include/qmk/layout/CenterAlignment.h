// A centre-alignment choice: whether the slot is centred on the paper, and
// along which axis (0 none, 1 both, 2 vertically, 3 horizontally).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class CenterAlignment : public Observable {
    QMK_MODEL_BASE(CenterAlignment)
    QMK_PROPERTY(CenterAlignmentID, Id, CenterAlignment_Id, 0)
    QMK_PROPERTY(std::string, Name, CenterAlignment_Name)

public:
    static std::shared_ptr<CenterAlignment> create();
};

} // namespace qmk::model
