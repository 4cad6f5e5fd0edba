// The print settings as the corrections read them: whether the printer and
// paper allow monochrome toning, and the clear coat. For the print settings
// model to implement; tests use a double.
#pragma once

#include "qmk/color/IClearCoatInfoProvider.h"

namespace qmk::model {

class ICorrectionPrintSettingAccessor : public IClearCoatInfoProvider {
public:
    virtual bool canMonochromeTone() const = 0;
};

} // namespace qmk::model
