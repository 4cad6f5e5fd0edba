// The favourites' table: row 0 stays in place (it cannot be dragged), and a
// press on any other row selects that row alone first, so a drag always
// starts with the dragged row selected.
#pragma once

#include <QTableView>

namespace qmk::ui {

class MQTFavoriteTableView : public QTableView {
public:
    using QTableView::QTableView;

    bool canDragRowsWithIndexes(const QList<int>& rows) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace qmk::ui
