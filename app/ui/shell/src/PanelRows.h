// The panels made of rows, which one builder (InterfaceRows) makes into
// widgets: the pattern print window's settings panel.
#pragma once

#include "qmk/ui/shell/InterfaceRows.h"

namespace qmk::ui {

struct PanelRows {
    static InterfaceTable patternPrintSettingsPanel();
};

} // namespace qmk::ui
