// May veto a drop on a row of a table that a row sorter serves; without an
// answer every row takes drops.
#pragma once

class QTableView;

namespace qmk::ui {

class MQTTableRowDragAndDropSorterDelegate {
public:
    virtual ~MQTTableRowDragAndDropSorterDelegate() = default;
    virtual bool shouldDropAt(QTableView* table, int row) {
        (void)table;
        (void)row;
        return true;
    }
};

} // namespace qmk::ui
