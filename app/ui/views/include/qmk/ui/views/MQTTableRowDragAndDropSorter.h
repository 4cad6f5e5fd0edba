// Reorders the rows of a table by dragging: a row dragged from the table
// carries the type "mqt.dragedtype.tableview.rowindex" with its index (as
// decimal text, indexes separated by commas), and a drop moves that one
// element of the owner's list (read and written whole through the list
// access) to the drop place. A drop is taken only when it comes from the
// same table, carries a well-formed index inside the list and really moves
// the element; any other drop is refused, never accepted as a move that did
// nothing, and the list is not written. After a move the moved row is the
// only selected one.
#pragma once

#include "qmk/ui/views/MQTTableRowDragAndDropSorterDelegate.h"

#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace qmk::ui {

class MQTTableRowDragAndDropSorter : public QObject {
public:
    // On a row, or above it (a row equal to the row count is after the last).
    enum class DropPosition { On = 0, Above = 1 };

    explicit MQTTableRowDragAndDropSorter(QObject* parent = nullptr);

    static QString draggedType();
    static QMimeData* mimeDataForRows(const QList<int>& rows);
    // The indexes of a row drag; empty when the data is not ours or is
    // malformed.
    static std::optional<QList<int>> rowsFromMimeData(const QMimeData* data);
    // Moves the element at from to to when both lie inside the list and
    // differ; otherwise leaves the list as it is.
    static void moveObject(QVariantList& list, int from, int to);

    QTableView* destination() const { return destination_; }
    // Serves the table: its viewport's drags and drops come here.
    void setDestination(QTableView* table);
    void setDelegate(std::weak_ptr<MQTTableRowDragAndDropSorterDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    // The owner's list; a getter that gives nothing refuses every drop.
    void setListAccess(std::function<std::optional<QVariantList>()> getter,
                       std::function<void(const QVariantList&)> setter);

    // Whether a drag over the table may drop: ours, from this table.
    bool validateDrop(const QObject* source, const QMimeData* data) const;
    // Moves the dragged row to the drop place; false for a refused drop.
    bool acceptDrop(const QObject* source, const QMimeData* data, int row, DropPosition position);
    // The drop row and position under a point of the table's viewport.
    std::pair<int, DropPosition> dropTargetAt(const QPoint& point) const;

protected:
    virtual void contentsWillUpdate() {}
    virtual void contentsDidUpdate(QTableView* table, int row);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool canDragRow(int row) const;
    int selectedRow() const;

    QPointer<QTableView> destination_;
    std::weak_ptr<MQTTableRowDragAndDropSorterDelegate> delegate_;
    std::function<std::optional<QVariantList>()> getList_;
    std::function<void(const QVariantList&)> setList_;
    QPoint pressPoint_;
    int pressRow_ = -1;
};

} // namespace qmk::ui
