// The print setting as the corrections ask it: the clear coat and whether
// monochrome tone is possible.
#pragma once

#include "qmk/color/ICorrectionPrintSettingAccessor.h"

namespace qmk::model {

class PrintSetting;

class CorrectionPrintSettingAccessor : public ICorrectionPrintSettingAccessor {
public:
    // Not owned.
    explicit CorrectionPrintSettingAccessor(const PrintSetting& printSetting)
        : printSetting_(printSetting) {}

    bool canMonochromeTone() const override;
    bool isCurrentClearCoatExceptionWhite() const override;

private:
    const PrintSetting& printSetting_;
};

} // namespace qmk::model
