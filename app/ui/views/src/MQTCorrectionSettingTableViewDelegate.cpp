// The correction setting table's selection rules.
#include "qmk/ui/views/MQTCorrectionSettingTableViewDelegate.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

namespace qmk::ui {

// Keeps the row widgets of a table in step with its selection and holds back keyboard selection
// unless the mouse is over a row. setTable() hooks into the table's key events and selection
// changes; each selection change is then passed on to the cells.
MQTCorrectionSettingTableViewDelegate::MQTCorrectionSettingTableViewDelegate(QObject* parent)
    : QObject(parent) {}

void MQTCorrectionSettingTableViewDelegate::setTable(QTableView* table) {
    if (table_) {
        table_->removeEventFilter(this);
    }
    table_ = table;
    // The table needs its model before this call, since without a selection model nothing is
    // hooked up. A model set later brings a new selection model, so setTable() has to be called
    // again.
    if (!table_ || !table_->selectionModel()) {
        return;
    }
    table_->installEventFilter(this);
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { selectionDidChange(); });
}

// Null when the row has no widget in column 0 or one of another type; callers skip such rows.
MQTCorrectionSettingTableCellView* MQTCorrectionSettingTableViewDelegate::cellAt(int row) const {
    if (!table_ || !table_->model()) {
        return nullptr;
    }
    return dynamic_cast<MQTCorrectionSettingTableCellView*>(
        table_->indexWidget(table_->model()->index(row, 0)));
}

void MQTCorrectionSettingTableViewDelegate::didAddRow(int) {
    // Selects the first row, not the added one, and only when nothing is selected.
    if (table_ && table_->selectionModel() && !table_->selectionModel()->hasSelection() &&
        table_->model()->rowCount() > 0) {
        table_->selectRow(0);
    }
}

void MQTCorrectionSettingTableViewDelegate::selectionDidChange() {
    if (!table_ || !table_->model()) {
        return;
    }
    const QModelIndexList selected = table_->selectionModel()->selectedRows();
    // With no selection, -1 matches no row, so each cell is unmarked.
    const int selectedRow = selected.isEmpty() ? -1 : selected.first().row();
    for (int row = 0; row < table_->model()->rowCount(); ++row) {
        if (auto* cell = cellAt(row)) {
            cell->setSelected(row == selectedRow);
        }
    }
}

bool MQTCorrectionSettingTableViewDelegate::selectionShouldChange() const {
    if (!table_ || !table_->model()) {
        return false;
    }
    for (int row = 0; row < table_->model()->rowCount(); ++row) {
        if (const auto* cell = cellAt(row); cell && cell->isMouseOver()) {
            return true;
        }
    }
    return false;
}

bool MQTCorrectionSettingTableViewDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Returning true stops the key before the table moves its selection. Other keys take
            // the normal path.
            if (!selectionShouldChange()) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qmk::ui
