// What the main window installs in the areas it holds before it is made:
// the preview's right-click menu tells it whether a copied slot can be
// pasted, and the pattern print window checks a print as the window does.
#pragma once

namespace qmk::view_model {

void installMainWindowHandlers();

} // namespace qmk::view_model
