// The main window's settings areas as tables of rows, which one builder
// (InterfaceRows) makes into widgets: the layout, print, colour management,
// gallery-wrap frame and text settings areas and the basic settings panel
// that holds them.
#pragma once

#include "qmk/ui/shell/InterfaceRows.h"

namespace qmk::ui {

struct AreaRows {
    static InterfaceTable layoutSettingsArea();
    static InterfaceTable printSettingsArea();
    static InterfaceTable colorManagementSettingsArea();
    static InterfaceTable gwFrameSettingsArea();
    static InterfaceTable textSettingsArea();
    static InterfaceTable basicSettingsPanel();
};

} // namespace qmk::ui
