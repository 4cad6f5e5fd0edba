// The table row sorter's drag, checks and move.
#include "qmk/ui/views/MQTTableRowDragAndDropSorter.h"

#include "qmk/ui/views/MQTFavoriteTableView.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace qmk::ui {

// Reorders a table's rows by dragging: an event filter on the viewport starts the drag, checks it
// while it hovers and turns the drop into a move in a list. The payload carries row numbers as
// text, and a drop counts only when it comes from the same table and its payload parses. The list
// is read through the getter, changed as a copy and handed to the setter, after which the moved
// row is selected.
MQTTableRowDragAndDropSorter::MQTTableRowDragAndDropSorter(QObject* parent)
    : QObject(parent) {}

QString MQTTableRowDragAndDropSorter::draggedType() {
    return QStringLiteral("mqt.dragedtype.tableview.rowindex");
}

// Rows 3 and 12 become "3,12". The data has no owner until the caller passes it on, as the drag
// does.
QMimeData* MQTTableRowDragAndDropSorter::mimeDataForRows(const QList<int>& rows) {
    QStringList parts;
    for (const int row : rows) {
        parts.append(QString::number(row));
    }
    auto* data = new QMimeData;
    data->setData(draggedType(), parts.join(QLatin1Char(',')).toLatin1());
    return data;
}

// Each part must be one to nine digits, so "3,12" is read while "3," and "-1" are refused as a
// whole. Nine digits always fit an int. A returned list holds at least one row, which acceptDrop
// relies on when it takes the first.
std::optional<QList<int>> MQTTableRowDragAndDropSorter::rowsFromMimeData(const QMimeData* data) {
    if (!data || !data->hasFormat(draggedType())) {
        return std::nullopt;
    }
    const QByteArray bytes = data->data(draggedType());
    if (bytes.isEmpty() || bytes.size() > 4096) {
        return std::nullopt;
    }
    QList<int> rows;
    for (const QByteArray& part : bytes.split(',')) {
        if (part.isEmpty() || part.size() > 9) {
            return std::nullopt;
        }
        for (const char digit : part) {
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
        }
        rows.append(part.toInt());
    }
    return rows;
}

// The target is the index after the row has been taken out: moving 0 to 2 in A, B, C, D gives B,
// C, A, D. Indexes outside the list leave it unchanged.
void MQTTableRowDragAndDropSorter::moveObject(QVariantList& list, int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= list.size() || to >= list.size()) {
        return;
    }
    list.move(from, to);
}

void MQTTableRowDragAndDropSorter::setDestination(QTableView* table) {
    if (destination_) {
        // The old viewport would otherwise keep sending its events here.
        destination_->viewport()->removeEventFilter(this);
    }
    destination_ = table;
    if (!table) {
        return;
    }
    // The sorter starts the drags itself, with its own payload.
    table->setDragEnabled(false);
    table->setAcceptDrops(true);
    // Mouse and drag events of a scroll area arrive at its viewport, so the filter and the drop
    // setting belong there.
    table->viewport()->setAcceptDrops(true);
    table->viewport()->installEventFilter(this);
}

void MQTTableRowDragAndDropSorter::setListAccess(
    std::function<std::optional<QVariantList>()> getter,
    std::function<void(const QVariantList&)> setter) {
    getList_ = std::move(getter);
    setList_ = std::move(setter);
}

// The source is the object the drag was created with, here the table itself, so rows of another
// table are refused even with a valid payload.
bool MQTTableRowDragAndDropSorter::validateDrop(const QObject* source,
                                                const QMimeData* data) const {
    return destination_ && source == destination_.data() && rowsFromMimeData(data).has_value();
}

int MQTTableRowDragAndDropSorter::selectedRow() const {
    if (!destination_ || !destination_->selectionModel()) {
        return -1;
    }
    const QModelIndexList rows = destination_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool MQTTableRowDragAndDropSorter::acceptDrop(const QObject* source, const QMimeData* data, int row,
                                              DropPosition position) {
    if (!validateDrop(source, data)) {
        return false;
    }
    // Without a living delegate nothing objects. The delegate gets the row as dropped, before the
    // adjustment below, so it can equal the row count.
    if (const auto held = delegate_.lock(); held && !held->shouldDropAt(destination_, row)) {
        return false;
    }
    const int from = rowsFromMimeData(data)->first();
    if (from == row) {
        return false;
    }
    const std::optional<QVariantList> list = getList_ ? getList_() : std::nullopt;
    if (!list) {
        return false;
    }
    int to = row;
    // Taking out a row higher up moves the later ones up by one: with row 1 selected and dragged,
    // a drop above row 4 ends at index 3. A drop below the last of 5 rows arrives as 5 and becomes
    // 4.
    if (position == DropPosition::Above && selectedRow() < row) {
        to = row - 1;
        // Row 2 dropped above row 3 is already in its place.
        if (from == to) {
            return false;
        }
    }
    if (from < 0 || from >= list->size() || to < 0 || to >= list->size()) {
        return false;
    }
    QVariantList moved = *list;
    moveObject(moved, from, to);
    contentsWillUpdate();
    if (setList_) {
        setList_(moved);
    }
    // This follows the setter because the row is looked up in the table's model at its new place.
    contentsDidUpdate(destination_, to);
    return true;
}

void MQTTableRowDragAndDropSorter::contentsDidUpdate(QTableView* table, int row) {
    if (!table || !table->model() || !table->selectionModel()) {
        return;
    }
    const QModelIndex index = table->model()->index(row, 0);
    table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

// The upper and lower quarters of a row mean the gaps around it. For row 2 with its top at 80 and
// a height of 40, a point at 85 is above row 2, 100 is on it and 115 is above row 3. Below the
// last row the target is the gap after it.
std::pair<int, MQTTableRowDragAndDropSorter::DropPosition>
MQTTableRowDragAndDropSorter::dropTargetAt(const QPoint& point) const {
    if (!destination_ || !destination_->model()) {
        return {-1, DropPosition::On};
    }
    const int count = destination_->model()->rowCount();
    const int row = destination_->rowAt(point.y());
    if (row < 0) {
        return {count, DropPosition::Above};
    }
    const int top = destination_->rowViewportPosition(row);
    // At least 1, so that the division below is defined.
    const int height = std::max(1, destination_->rowHeight(row));
    const double fraction = static_cast<double>(point.y() - top) / height;
    if (fraction < 0.25) {
        return {row, DropPosition::Above};
    }
    if (fraction > 0.75) {
        return {row + 1, DropPosition::Above};
    }
    return {row, DropPosition::On};
}

// A favourites table decides for itself; other tables let each existing row go.
bool MQTTableRowDragAndDropSorter::canDragRow(int row) const {
    if (row < 0) {
        return false;
    }
    if (const auto* favorites = dynamic_cast<const MQTFavoriteTableView*>(destination_.data())) {
        return favorites->canDragRowsWithIndexes({row});
    }
    return true;
}

bool MQTTableRowDragAndDropSorter::eventFilter(QObject* watched, QEvent* event) {
    if (!destination_ || watched != destination_->viewport()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        pressPoint_ = press->position().toPoint();
        // Only a left press on a row arms a drag. The event is passed on, so the table still
        // handles the press.
        pressRow_ = press->button() == Qt::LeftButton ? destination_->rowAt(pressPoint_.y()) : -1;
        return false;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a start distance of 10, moving 6 across and 4
        // down is enough.
        if (!(move->buttons() & Qt::LeftButton) || pressRow_ < 0 ||
            (move->position().toPoint() - pressPoint_).manhattanLength() <
                QApplication::startDragDistance()) {
            return false;
        }
        const int row = pressRow_;
        // Cleared before the drag, which runs its own event loop, so one press starts at most one.
        pressRow_ = -1;
        if (!canDragRow(row)) {
            return true;
        }
        auto* drag = new QDrag(destination_.data());
        drag->setMimeData(mimeDataForRows({row}));
        drag->exec(Qt::MoveAction);
        return true;
    }
    case QEvent::DragEnter:
    // The enter event derives from the move event, so one cast serves both. Only source and
    // payload are checked here; the row is judged at the drop.
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (validateDrop(drag->source(), drag->mimeData())) {
            drag->setDropAction(Qt::MoveAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto [row, position] = dropTargetAt(drop->position().toPoint());
        if (acceptDrop(drop->source(), drop->mimeData(), row, position)) {
            drop->setDropAction(Qt::MoveAction);
            drop->accept();
        } else {
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
        }
        // Consumed even when refused, so the table's own drop handling does not touch the model.
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace qmk::ui
