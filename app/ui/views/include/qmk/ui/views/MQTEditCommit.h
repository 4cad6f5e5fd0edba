// Committing the text edit in progress of a window without leaving it, so
// that a value still being typed takes effect (the main window does it
// before it starts printing).
#pragma once

class QLineEdit;
class QWidget;

namespace qmk::ui {

// The nearest line edit at or above the widget in its parent chain; null
// for none or a null widget.
QLineEdit* MQTGetTextFieldWithText(QWidget* widget);

// When the window's focus is in a line edit whose text is acceptable to its
// validator, hands the text on as ending the edit would (editingFinished)
// and leaves the focus, caret and selection where they were. A field whose
// text its validator does not accept refuses, and nothing happens; so does
// a window whose focus is in no line edit.
void MQTCommitEditingWithWindow(QWidget* window);

} // namespace qmk::ui
