// The preferences window's controller, the class the main window opens
// under "otherSettingsWindow".
#pragma once

#include "qmk/ui/shell/QMKOtherSettingsWindowControllerBase.h"

namespace qmk::ui {

class QMKOtherSettingsWindowController : public QMKOtherSettingsWindowControllerBase {};

} // namespace qmk::ui
