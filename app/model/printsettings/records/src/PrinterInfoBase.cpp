/*
 * Supplies the base destructor out of line, with nothing beyond the default.
 */
#include "qmk/printsettings/PrinterInfoBase.h"

namespace qmk::model {

PrinterInfoBase::~PrinterInfoBase() = default;

} // namespace qmk::model
