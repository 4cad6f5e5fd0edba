// The shell's controllers made known to the main window: the area
// controllers by their interface files' names (the areas without a class of
// their own here show as plain panels of their interface files) and the
// dialogs of the main window whose controllers the shell has. The program
// runs registerShellControllers once at start-up, before the main window's
// controller exists. Main thread only.
#pragma once

#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKViewController;

void registerShellControllers();

// The controller of the area's interface file; null for an area the shell
// has no class for.
std::shared_ptr<QMKViewController> makeShellAreaController(std::string_view interfaceName);

} // namespace qmk::ui
