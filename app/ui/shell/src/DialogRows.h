// The dialogs made of rows, which one builder (InterfaceRows) makes into
// widgets: the roll paper options.
#pragma once

#include "qmk/ui/shell/InterfaceRows.h"

namespace qmk::ui {

struct DialogRows {
    static InterfaceTable rollPaperOptionWindow();
};

} // namespace qmk::ui
