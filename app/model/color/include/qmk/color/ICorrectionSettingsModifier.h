// The changes the services make to the corrections. Empty shared pointers
// are ignored; values are stored as given (within the stored 16 bits).
#pragma once

#include "qmk/color/MonochromeData.h"
#include "qmk/common/Point.h"

#include <memory>

namespace qmk::model {

class ICorrectionSettingsModifier {
public:
    virtual ~ICorrectionSettingsModifier() = default;
    // Refreshes whether toning is possible; where it is not, and no
    // favourite is being restored, back to the neutral tone and the
    // contrasty contrast.
    virtual void updateMonochromeTone() = 0;
    // Whether the print settings allow monochrome toning.
    virtual void updateCanMonochromeTone() = 0;
    virtual void updateMonochromePoint(std::shared_ptr<Point> point) = 0;
    virtual void updateBrightness(int value) = 0;
    virtual void updateContrast(int value) = 0;
    virtual void updataColorBalanceC(int value) = 0;
    virtual void updataColorBalanceM(int value) = 0;
    virtual void updataColorBalanceY(int value) = 0;
    virtual void updateCurrentMonochroContrasty(std::shared_ptr<MonochromeContrastyData> data) = 0;
    virtual void updateCurrentMonochroTone(std::shared_ptr<MonochroToneData> data) = 0;
    virtual void updateHighlight(int value) = 0;
    virtual void updatetShadow(int value) = 0;
    virtual void updateApplyDarkerTone(bool apply) = 0;
    virtual void updateDarkerToneValue(int value) = 0;
    // The corrections back to their defaults; the tone curves stay.
    virtual void resetCorrection() = 0;
};

} // namespace qmk::model
