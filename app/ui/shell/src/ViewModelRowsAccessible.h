// What a screen reader is told of a table over view-model rows
// (ViewModelRowsTableModel): its column headers and its cells, each cell
// with the states of its item. A row the table's enabled rule refuses is
// drawn greyed and reads as disabled too (Qt's own table cells leave the
// item's enabled flag out of their states). A table of another model whose
// items' flags tell which rows can be chosen is told so too once marked
// (markRowStates). Installed once, after the application is made; main
// thread only.
#pragma once

class QTableView;

namespace qmk::ui {

class ViewModelRowsAccessible {
public:
    // The name of the dynamic property (true) of such another table.
    static constexpr const char* kRowStatesProperty = "mqtRowStates";
    // From now on every such table is told through these interfaces.
    static void install();
    // Marks such another table (a table widget, whose model is made with
    // it and has been told to a screen reader through the toolkit's own
    // interface already): from now on it is told through these interfaces.
    static void markRowStates(QTableView* table);
};

} // namespace qmk::ui
