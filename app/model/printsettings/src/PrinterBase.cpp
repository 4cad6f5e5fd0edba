// The printer model's stored properties.
#include "qmk/printsettings/PrinterBase.h"

#include "qmk/printsettings/PrintAbility.h"
#include "qmk/printsettings/PrintSetting.h"

namespace qmk::model {

void PrinterBase::initialize() {
    setPrintSetting(PrintSetting::create());
    setPrintAbility(PrintAbility::create());
}

} // namespace qmk::model
