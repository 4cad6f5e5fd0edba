/*
 * Gives marked tables and tables of view models an accessibility tree built from the view and its
 * model. The installed factory makes a RowsTable for such a table; it numbers headers and cells in
 * one sequence, makes each child on demand, registers it with Qt and remembers its id by number.
 * Cells and header sections read their text, place and state from the view at each question, and
 * reach the table again through Qt's query. The numbers depend on the column count, so a model
 * change discards the remembered children.
 */
#include "ViewModelRowsAccessible.h"

#include "ViewModelRowsTableModel.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <map>

namespace qmk::ui {
namespace {

// The table whose rows are view models, or whose items tell their rows'
// states, if the object is one.
QTableView* rowsTable(QObject* object) {
    // Model and property are looked at when the interface is asked for, so a table that qualifies
    // later needs markRowStates to replace what was made before.
    auto* table = qobject_cast<QTableView*>(object);
    return table && (dynamic_cast<ViewModelRowsTableModel*>(table->model()) ||
                     table->property(ViewModelRowsAccessible::kRowStatesProperty).toBool())
               ? table
               : nullptr;
}

QWindow* windowOf(const QTableView* view) {
    // The handle is null until the native window exists.
    return view && view->window() ? view->window()->windowHandle() : nullptr;
}

// A child of the table without children of its own (a header's section or
// a cell): the table is its parent and its window.
class TableLeaf : public QAccessibleInterface {
public:
    explicit TableLeaf(QTableView* view)
        : view_(view) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return windowOf(view_); }
    QAccessibleInterface* parent() const override {
        // Gives the interface Qt holds for the view, or makes it, so a leaf needs no pointer to
        // its RowsTable.
        return QAccessible::queryAccessibleInterface(view_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Becomes null when the view is destroyed, as Qt may still hold this leaf then; methods that
    // use the view test it first.
    QPointer<QTableView> view_;
};

// A header's section, or (section -1) the corner where the two headers meet.
class HeaderCell : public TableLeaf {
public:
    HeaderCell(QTableView* view, int section, Qt::Orientation orientation)
        : TableLeaf(view)
        , section_(section)
        , orientation_(orientation) {}

    bool isValid() const override { return view_ && header(); }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !view_ || !view_->model() || section_ < 0) {
            return {};
        }
        return view_->model()->headerData(section_, orientation_, Qt::DisplayRole).toString();
    }
    QRect rect() const override {
        QHeaderView* shown = header();
        if (!shown || section_ < 0) {
            return {};
        }
        // The viewport position already takes off the scroll offset: a section starting at 100 in
        // a header scrolled by 30 is at 70.
        const int at = shown->sectionViewportPosition(section_);
        const int size = shown->sectionSize(section_);
        const QRect local = orientation_ == Qt::Horizontal
                                ? QRect(at, 0, size, shown->viewport()->height())
                                : QRect(0, at, shown->viewport()->width(), size);
        return QRect(shown->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        QHeaderView* shown = header();
        // The corner and the sections of a hidden header stay in the numbering, so they are
        // reported as invisible instead of being left out.
        state.invisible = !shown || !shown->isVisible() || section_ < 0;
        return state;
    }

private:
    QHeaderView* header() const {
        if (!view_) {
            return nullptr;
        }
        return orientation_ == Qt::Horizontal ? view_->horizontalHeader() : view_->verticalHeader();
    }

    int section_;
    Qt::Orientation orientation_;
};

class RowsTable;

// One cell: its text, its place and its item's states.
class RowsCell : public TableLeaf, public QAccessibleTableCellInterface {
public:
    RowsCell(QTableView* view, const QModelIndex& index)
        : TableLeaf(view)
        , index_(index) {}

    bool isValid() const override { return view_ && index_.isValid(); }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            // A valid accessible text is used even when it is an empty string; the display text is
            // read only when the model gives none.
            const QVariant spoken = index_.data(Qt::AccessibleTextRole);
            return spoken.isValid() ? spoken.toString() : index_.data(Qt::DisplayRole).toString();
        }
        if (kind == QAccessible::Description) {
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        }
        return {};
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // visualRect is relative to the viewport, while accessibility wants screen coordinates.
        const QRect local = view_->visualRect(index_);
        return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        const QRect viewport(view_->viewport()->mapToGlobal(QPoint(0, 0)),
                             view_->viewport()->size());
        // Both rectangles are in screen coordinates. A cell that is partly scrolled into view
        // counts as visible.
        state.invisible = !view_->isVisible() || !viewport.intersects(rect());
        if (const QItemSelectionModel* selection = view_->selectionModel()) {
            state.selected = selection->isSelected(index_);
            // This follows the current index, whether or not the view itself has the keyboard
            // focus.
            state.focused = selection->currentIndex() == index_;
        }
        const QVariant check = index_.data(Qt::CheckStateRole);
        state.checked = check.isValid() && check.toInt() == Qt::Checked;
        const Qt::ItemFlags flags = index_.flags();
        // The flag alone is not enough: an item without a check value has no box to report.
        state.checkable = (flags & Qt::ItemIsUserCheckable) && check.isValid();
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            // Both stay false in the other selection modes, such as single selection.
            state.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        state.editable = (flags & Qt::ItemIsEditable) != 0;
        // A row that cannot be chosen is drawn greyed: it reads so too.
        state.disabled = !(flags & Qt::ItemIsEnabled) || !view_->isEnabled();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the cell interface is a second base at its own address, and a void
        // pointer to the object itself would be read as the wrong type.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override {
        // The validity test comes first because the view may be gone; a cell without a span gives
        // 1 as well.
        return isValid() ? view_->columnSpan(index_.row(), index_.column()) : 1;
    }
    int rowExtent() const override {
        return isValid() ? view_->rowSpan(index_.row(), index_.column()) : 1;
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Follows its item when rows are inserted or moved, and turns invalid when the item is
    // removed. The child number in RowsTable does not follow.
    QPersistentModelIndex index_;
};

// The table: its children are the corner and the column header's
// sections, then the cells row by row, each row led by its row header's
// section, as the view numbers them in the events it sends.
class RowsTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit RowsTable(QTableView* view)
        : QAccessibleWidget(view, QAccessible::Table) {}
    // The children belong to Qt's registry, not to this object, and would stay there after the
    // table's interface is gone.
    ~RowsTable() override { forgetChildren(); }

    // The cast holds because the constructor takes nothing but a QTableView.
    QTableView* view() const { return static_cast<QTableView*>(widget()); }

    int childCount() const override {
        // Header row and header column count as children: 2 rows of 3 columns with both headers
        // give (2 + 1) * 4 = 12.
        return view()->model() ? (rowCount() + headerRows()) * width() : 0;
    }
    QAccessibleInterface* child(int logical) const override {
        // This also guards the divisions below: a width of zero makes childCount zero, so no
        // number gets past here.
        if (logical < 0 || logical >= childCount()) {
            return nullptr;
        }
        // A child already made is returned again, so that one number keeps one interface and one
        // id.
        if (const auto known = children_.find(logical); known != children_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        const int row = logical / width();
        const int column = logical % width();
        QAccessibleInterface* made = nullptr;
        if (headerColumns() > 0 && column == 0) {
            made = new HeaderCell(view(), headerRows() > 0 && row == 0 ? -1 : row - headerRows(),
                                  Qt::Vertical);
        } else if (headerRows() > 0 && row == 0) {
            made = new HeaderCell(view(), column - headerColumns(), Qt::Horizontal);
        } else {
            // The counts are taken under the same root index, so numbers and items agree.
            const QModelIndex index = view()->model()->index(
                row - headerRows(), column - headerColumns(), view()->rootIndex());
            if (!index.isValid()) {
                return nullptr;
            }
            made = new RowsCell(view(), index);
        }
        // Registering hands ownership to Qt; the map keeps just the id, and the returned pointer
        // is borrowed.
        children_[logical] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds only children that child() has made since the last forgetChildren; another
        // interface gives -1.
        for (const auto& [logical, id] : children_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return logical;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        // The headers lie outside the viewport, so a point on them gives null here.
        if (!view()->viewport()->rect().contains(at)) {
            return nullptr;
        }
        const QModelIndex index = view()->indexAt(at);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Without the column test an overlarge column would run into the next line: column 3 of
        // row 0 in a table of 3 columns gives (0 + 1) * 4 + 3 + 1 = 8, the section of row 1.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
            return nullptr;
        }
        // The inverse of the split in child(): row 1, column 2 gives (1 + 1) * 4 + 2 + 1 = 11, the
        // last of 12 children.
        return child((row + headerRows()) * width() + column + headerColumns());
    }
    // A section of a header; none outside the table.
    QAccessibleInterface* headerCell(int section, Qt::Orientation orientation) const {
        if (orientation == Qt::Horizontal) {
            // Column sections fill the first line after the corner, so section 2 is child 3.
            return headerRows() > 0 && section >= 0 && section < columnCount()
                       ? child(headerColumns() + section)
                       : nullptr;
        }
        return headerColumns() > 0 && section >= 0 && section < rowCount()
                   ? child((section + headerRows()) * width())
                   : nullptr;
    }
    int selectedCellCount() const override {
        return view()->selectionModel()
                   ? static_cast<int>(view()->selectionModel()->selectedIndexes().size())
                   : 0;
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (view()->selectionModel()) {
            for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
                // Each selected cell is made on the way if nobody has asked for it yet.
                if (QAccessibleInterface* cell = cellAt(index.row(), index.column())) {
                    cells.append(cell);
                }
            }
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString()
                               : QString();
    }
    QString rowDescription(int row) const override {
        return view()->model() ? view()->model()->headerData(row, Qt::Vertical).toString()
                               : QString();
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override {
        return view()->model() ? view()->model()->columnCount(view()->rootIndex()) : 0;
    }
    int rowCount() const override {
        return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
    }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        if (view()->selectionModel()) {
            // Counts a column only when all its rows are selected, and gives one index for it, so
            // no column is listed twice.
            for (const QModelIndex& index : view()->selectionModel()->selectedColumns()) {
                columns.append(index.column());
            }
        }
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (view()->selectionModel()) {
            // Likewise gives one index for each fully selected row, so a row with a few selected
            // cells is not listed.
            for (const QModelIndex& index : view()->selectionModel()->selectedRows()) {
                rows.append(index.row());
            }
        }
        return rows;
    }
    bool isColumnSelected(int column) const override {
        return view()->selectionModel() &&
               view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override {
        return view()->selectionModel() &&
               view()->selectionModel()->isRowSelected(row, view()->rootIndex());
    }
    // A row is chosen as a click chooses it (the table's owner may refuse).
    bool selectRow(int row) override {
        if (view()->selectionMode() == QAbstractItemView::NoSelection || row < 0 ||
            row >= rowCount()) {
            return false;
        }
        view()->selectRow(row);
        // The selection is read back because a selection model may drop a command without saying
        // so, as RowSelectionGuard does.
        return isRowSelected(row);
    }
    // Columns can be neither selected nor unselected through this interface.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        // Without a model rowCount() is 0, so the range test also covers the use of model() below.
        if (!view()->selectionModel() || row < 0 || row >= rowCount()) {
            return false;
        }
        // One index stands for the whole row: the Rows flag widens it to every column.
        view()->selectionModel()->select(view()->model()->index(row, 0, view()->rootIndex()),
                                         QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // The rows or columns moved: the cells are made again when asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetChildren(); }

private:
    // The headers count shown or not (a hidden one's sections read as not
    // shown), as the view counts them in its events.
    int headerRows() const { return view()->horizontalHeader() ? 1 : 0; }
    int headerColumns() const { return view()->verticalHeader() ? 1 : 0; }
    // The length of one line in the child numbering, in places and not in pixels.
    int width() const { return columnCount() + headerColumns(); }
    void forgetChildren() {
        for (const auto& [logical, id] : children_) {
            // Deletes the interface as well as its id, so a child pointer handed out earlier must
            // not be used after this.
            QAccessible::deleteAccessibleInterface(id);
        }
        children_.clear();
    }

    // Filled by the const child(), hence mutable. The keys hold only for the current column count:
    // number 5 is the first cell with 3 columns, but the first row's section with 4.
    mutable std::map<int, QAccessible::Id> children_;
};

QList<QAccessibleInterface*> RowsCell::columnHeaderCells() const {
    // The cast fails when Qt still holds another kind of interface for the view; the cell then
    // reports no header.
    const auto* owner = dynamic_cast<const RowsTable*>(parent());
    QAccessibleInterface* header =
        owner ? owner->headerCell(index_.column(), Qt::Horizontal) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> RowsCell::rowHeaderCells() const {
    const auto* owner = dynamic_cast<const RowsTable*>(parent());
    QAccessibleInterface* header = owner ? owner->headerCell(index_.row(), Qt::Vertical) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* rowsTableInterface(const QString& className, QObject* object) {
    static_cast<void>(className);
    QTableView* table = rowsTable(object);
    // Null leaves other objects, ordinary tables included, to the remaining factories.
    return table ? new RowsTable(table) : nullptr;
}

} // namespace

void ViewModelRowsAccessible::install() {
    // Qt asks the factory installed last first; this one claims nothing but tables that rowsTable
    // accepts.
    QAccessible::installFactory(&rowsTableInterface);
}

void ViewModelRowsAccessible::markRowStates(QTableView* table) {
    // Set before anything is asked, since the factory reads it when it makes the interface. The
    // table must not be null.
    table->setProperty(kRowStatesProperty, true);
    // While accessibility is inactive the query below would only create an interface; the property
    // already decides what a later first question gets.
    if (!QAccessible::isActive()) {
        return;
    }
    // The interface made before the mark is dropped: the next question
    // makes the one of these tables.
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(table);
    // A table that already has a RowsTable, through its model for instance, keeps it together with
    // its children.
    if (told && !dynamic_cast<RowsTable*>(told)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    }
}

} // namespace qmk::ui
