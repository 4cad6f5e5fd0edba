// The small progress window's controller, the class the configuration page
// and the print settings area open.
#pragma once

#include "qmk/ui/shell/QMKProgressWindowControllerBase.h"

namespace qmk::ui {

class QMKProgressWindowController : public QMKProgressWindowControllerBase {};

} // namespace qmk::ui
