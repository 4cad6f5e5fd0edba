// The printer model's stored properties.
#include "qmk/printsettings/PrinterBase.h"

namespace qmk::model {

void PrinterBase::initialize() {
    setPrintSetting(PrintSetting::create());
    setPrintAbility(PrintAbility::create());
}

} // namespace qmk::model
