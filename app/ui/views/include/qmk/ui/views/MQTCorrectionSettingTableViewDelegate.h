// Keeps the correction setting window's table and its row cells in step:
// the cells' selected flags follow the table's selected row, a table with
// rows and no selection selects its first row, and the selection changes
// only while the pointer is over a row (keys that would move it otherwise
// are refused).
#pragma once

#include "qmk/ui/views/MQTCorrectionSettingTableCellView.h"

#include <QObject>
#include <QPointer>
#include <QTableView>

namespace qmk::ui {

class MQTCorrectionSettingTableViewDelegate : public QObject {
public:
    explicit MQTCorrectionSettingTableViewDelegate(QObject* parent = nullptr);

    // Serves the table; its cells are the index widgets of column 0.
    void setTable(QTableView* table);
    MQTCorrectionSettingTableCellView* cellAt(int row) const;
    // A row's cell was added: selects the first row when none is selected.
    void didAddRow(int row);
    void selectionDidChange();
    bool selectionShouldChange() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTableView> table_;
};

} // namespace qmk::ui
