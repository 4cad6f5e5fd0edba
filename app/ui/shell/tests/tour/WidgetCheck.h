// The tour's check of a window's widgets, run on every picture it takes:
// every visible input control (field, pop-up, slider, check box, radio
// button, list) has a label (its own text, a label whose buddy it is, or an
// accessible name), and every button and input control a name a screen
// reader reads; no visible text is cut (a label, button or check box
// narrower than its size hint, a field or pop-up narrower than its text);
// no pop-up or list is empty while its view model holds entries; no number
// field shows a value other than its model's; a dialog with buttons has a
// default one (Return presses it); the window lies wholly on its screen.
// Each violation names the window and the control.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace qmk::tour {

// The violations in the window's visible widgets, each "<window>: <control>: <what>".
std::vector<std::string> widgetViolations(QWidget* window, const std::string& windowName);

// What the check reports without failing: a pop-up with entries showing none
// chosen (a view model whose current entry is not among its list).
std::vector<std::string> widgetNotes(QWidget* window, const std::string& windowName);

// A screen reader's walk of the window's accessibility tree: each shown
// control a photographer acts on (button, field, pop-up, list, tab, menu
// item) as "<role> TAB <name>", in the tree's order, and those without a
// name, each "<window>: <role> [<object name>]: no accessible name".
struct AccessibilityWalk {
    std::vector<std::string> controls;
    std::vector<std::string> unnamed;
};
AccessibilityWalk accessibilityWalk(QWidget* window, const std::string& windowName);

} // namespace qmk::tour
