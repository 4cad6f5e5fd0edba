// The favourites' table.
#include "qmk/ui/views/MQTFavoriteTableView.h"

#include <QMouseEvent>

#include <algorithm>

namespace qmk::ui {

bool MQTFavoriteTableView::canDragRowsWithIndexes(const QList<int>& rows) const {
    return !rows.isEmpty() && *std::min_element(rows.begin(), rows.end()) > 0;
}

void MQTFavoriteTableView::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 1) {
        selectionModel()->select(model()->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QTableView::mousePressEvent(event);
}

} // namespace qmk::ui
