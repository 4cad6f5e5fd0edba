// The corrections as print, preview, text slots and the pattern print read
// them.
#pragma once

#include "qmk/color/MonochromeData.h"
#include "qmk/common/Point.h"

#include <memory>

namespace qmk::model {

class ICorrectionSettingsAccessor {
public:
    virtual ~ICorrectionSettingsAccessor() = default;
    virtual std::shared_ptr<MonochroToneData> currentMonochroTone() const = 0;
    virtual int brightness() const = 0;
    virtual int contrast() const = 0;
    virtual int colorBalanceC() const = 0;
    virtual int colorBalanceY() const = 0;
    virtual int colorBalanceM() const = 0;
    virtual std::shared_ptr<MonochromeContrastyData> currentMonochromeCantrastyData() const = 0;
    // The monochrome point.
    virtual std::shared_ptr<Point> currentMonochroTonePoint() const = 0;
    virtual int highlight() const = 0;
    virtual int shadow() const = 0;
    virtual bool applyDarkerTone() const = 0;
    // False when no print settings are attached.
    virtual bool isCurrentClearCoatExceptionWhite() const = 0;
};

} // namespace qmk::model
