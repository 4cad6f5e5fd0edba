// What the preview and the printer library ask of the application-wide
// settings: a copy for the preferences window, the printable-area switch,
// the gap between slots and the borderless margin level.
#pragma once

#include "qmk/printsettings/PrintSettingDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class OtherSettingData;

class IOtherSettingDataAccessor {
public:
    virtual ~IOtherSettingDataAccessor() = default;
    virtual std::shared_ptr<OtherSettingData> cloneOtherSettingData() const = 0;
    virtual bool getIsShowPrintableArea() const = 0;
    // The margin between slots in 1/100 mm.
    virtual int32_t getMarginOfSlots_100mm() const = 0;
    virtual MarginBorderlessLevel currentMarginBorderlessLevel() const = 0;
};

} // namespace qmk::model
