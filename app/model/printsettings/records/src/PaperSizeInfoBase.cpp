/*
 * Defines the base destructor out of line, with its default behaviour.
 */
#include "qmk/printsettings/PaperSizeInfoBase.h"

namespace qmk::model {

PaperSizeInfoBase::~PaperSizeInfoBase() = default;

} // namespace qmk::model
