// Stored properties of a registered printer's identity.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <cstdint>

namespace qmk::model {

class PrinterIDBase : public Observable {
    QMK_MODEL_BASE(PrinterIDBase)
    // The printer's position in the registered list.
    QMK_PROPERTY(uint32_t, Index, PrinterID_Index, 0u)
    QMK_PROPERTY(uint32_t, Id, PrinterID_Id, 0u)
};

} // namespace qmk::model
