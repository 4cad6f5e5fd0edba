// The status of a printer-library setting as the print settings' state.
#pragma once

#include "qmk/image/ColorTypes.h"

#include "dp/PrintSettingStatus.h"

namespace qmk::model {

class DpPrintSettingConverter {
public:
    // Available: enabled; unavailable: disabled; anything else: not shown.
    static StateID convertDPStatusToSettingStatus(dp::PrintSettingStatus status);
};

} // namespace qmk::model
