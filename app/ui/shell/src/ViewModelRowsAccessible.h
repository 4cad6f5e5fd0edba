// What a screen reader is told of a table over view-model rows
// (ViewModelRowsTableModel): its column headers and its cells, each cell
// with the states of its item. A row the table's enabled rule refuses is
// drawn greyed and reads as disabled too (Qt's own table cells leave the
// item's enabled flag out of their states). Installed once, after the
// application is made; main thread only.
#pragma once

namespace qmk::ui {

class ViewModelRowsAccessible {
public:
    // From now on every such table is told through these interfaces.
    static void install();
};

} // namespace qmk::ui
