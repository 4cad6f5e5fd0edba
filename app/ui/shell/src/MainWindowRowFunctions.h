// What the main window's rows (interfaces/MainWindowRows.rows) do beyond
// their plain fields: a control shown only while a flag holds, and the
// frame's views of classes of their own (the close bar, the preview's
// coloured line, the settings panel's scroll area).
#pragma once

#include <any>

class QWidget;

namespace qmk::ui {

struct MainWindowRowFunctions {
    // Shown while the flag key holds, hidden otherwise (and for no value).
    static void shownWhileSet(QWidget* control, const std::any& value);
    // The bar at the settings panel's left that shows and hides it, as
    // narrow as the panel is when hidden.
    static QWidget* closeBar(QWidget* parent);
    // The preview's line on its coloured background.
    static QWidget* colorLine(QWidget* parent);
    // The settings panel's scroll area, shown and hidden by the close bar
    // made before it beside it.
    static QWidget* settingsScrollView(QWidget* parent);
};

} // namespace qmk::ui
