// What the main window's rows (interfaces/MainWindowRows.rows) do beyond
// their plain fields: a control shown only while a flag holds.
#pragma once

#include <any>

class QWidget;

namespace qmk::ui {

struct MainWindowRowFunctions {
    // Shown while the flag key holds, hidden otherwise (and for no value).
    static void shownWhileSet(QWidget* control, const std::any& value);
};

} // namespace qmk::ui
