// The dialogs made of rows, which one builder (InterfaceRows) makes into
// widgets: the printer's status, the layout register, the index layout
// and the roll paper options, the progress of a long task, the privacy
// policy, the preferences' window of three pages and the choice of a paper
// type for each input bin.
#pragma once

#include "qmk/ui/shell/InterfaceRows.h"

namespace qmk::ui {

struct DialogRows {
    static InterfaceTable printerStatusWindow();
    static InterfaceTable layoutRegisterWindow();
    static InterfaceTable indexLayoutSettingsWindow();
    static InterfaceTable rollPaperOptionWindow();
    static InterfaceTable progressWindow();
    static InterfaceTable privacyPolicyWindow();
    static InterfaceTable otherSettingsWindow();
    static InterfaceTable selectMediaTypeWindow();
};

} // namespace qmk::ui
