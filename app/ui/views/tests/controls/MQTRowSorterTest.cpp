// The table row sorter: where a dragged row lands, the drops it refuses
// (other tables, other data, indexes outside the list, moves that move
// nothing) without writing the list, and the favourites' table keeping its
// first row and clearing the current favourite before a reorder.
#include "ViewsTestApplication.h"

#include "qmk/ui/views/MQTFavoriteTableRowDragAndDropSorter.h"
#include "qmk/ui/views/MQTFavoriteTableView.h"
#include "qmk/ui/views/MQTTableRowDragAndDropSorter.h"

#include <QDropEvent>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

using Position = MQTTableRowDragAndDropSorter::DropPosition;

// A table over a list of names that the sorter reads and writes whole,
// counting the writes.
template <class Table, class Sorter> struct SortedTable {
    // Connects the sorter to the table and gives it the list through two callbacks: one returns
    // all the names, the other replaces them. Both capture this, so the object has to stay where
    // it was constructed.
    SortedTable(const QStringList& names)
        : model(names) {
        table.setModel(&model);
        table.setSelectionBehavior(QAbstractItemView::SelectRows);
        table.resize(200, 200);
        sorter.setDestination(&table);
        sorter.setListAccess(
            [this]() -> std::optional<QVariantList> {
                // Having no list at all is reported as nullopt, which is different from an empty
                // list.
                if (!hasList) {
                    return std::nullopt;
                }
                QVariantList list;
                for (const QString& name : model.stringList()) {
                    list.append(name);
                }
                return list;
            },
            [this](const QVariantList& list) {
                ++writes;
                QStringList names;
                for (const QVariant& name : list) {
                    names.append(name.toString());
                }
                // Setting the whole list resets the model and with it the view's selection, so a
                // selection seen after a drop was made after this write.
                model.setStringList(names);
            });
    }
    void select(int row) { table.selectRow(row); }
    // Calls acceptDrop directly, without a drag or an event. A null source stands for the table
    // itself, and the data lives only for the length of the call.
    bool drop(int from, int row, Position position, const QObject* source = nullptr) {
        std::unique_ptr<QMimeData> data(MQTTableRowDragAndDropSorter::mimeDataForRows({from}));
        return sorter.acceptDrop(source ? source : &table, data.get(), row, position);
    }

    // Declared first so that the application exists before the table, since a widget cannot be
    // created without one.
    QApplication& application = test::viewsTestApplication();
    QStringListModel model;
    Table table;
    Sorter sorter;
    bool hasList = true;
    int writes = 0;
};

using PlainTable = SortedTable<QTableView, MQTTableRowDragAndDropSorter>;

TEST(TableRowSorter, ADroppedRowLandsAboveTheGapOrIsRefusedWhenItWouldNotMove) {
    // Above names the gap before a row, counted with the dragged row still in place: moving 1 to
    // gap 3 takes b out first and puts it at index 2. Gaps 1 and 2 both touch row 1, so nothing
    // would move. On row 3, a dragged from row 0 gets index 3, below d. Gap 5 is the end of the
    // list, but there is no row 5 to drop on.
    const struct {
        int from, row;
        Position position;
        int selected;
        bool accepted;
        QStringList after;
    } cases[] = {
        {1, 3, Position::Above, 1, true, {"a", "c", "b", "d", "e"}},
        {1, 2, Position::Above, 1, false, {}},
        {1, 1, Position::On, 1, false, {}},
        {1, 1, Position::Above, 1, false, {}},
        {3, 0, Position::Above, 3, true, {"d", "a", "b", "c", "e"}},
        {0, 5, Position::Above, 0, true, {"b", "c", "d", "e", "a"}},
        {0, 3, Position::On, 0, true, {"b", "c", "d", "a", "e"}},
        {4, 5, Position::Above, 4, false, {}},
        {0, 5, Position::On, 0, false, {}},
    };
    for (const auto& one : cases) {
        // A new table for each case starts the write count at 0 and the names in their first
        // order.
        PlainTable sorted({"a", "b", "c", "d", "e"});
        sorted.select(one.selected);
        EXPECT_EQ(sorted.drop(one.from, one.row, one.position), one.accepted)
            << one.from << " to " << one.row;
        EXPECT_EQ(sorted.writes, one.accepted ? 1 : 0) << one.from << " to " << one.row;
        if (one.accepted) {
            EXPECT_EQ(sorted.model.stringList(), one.after);
            // The moved row is the only selected one.
            const QModelIndexList rows = sorted.table.selectionModel()->selectedRows();
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(sorted.model.data(rows[0]).toString(),
                      sorted.model.stringList()[rows[0].row()]);
            // The name is looked up in the original order, so this checks that the selection
            // followed the dragged row itself and not its old position.
            EXPECT_EQ(sorted.model.stringList()[rows[0].row()],
                      QStringList({"a", "b", "c", "d", "e"})[one.from]);
        }
    }
}

TEST(TableRowSorter, DropsFromElsewhereOrWithoutAWellFormedIndexInsideTheListAreRefused) {
    PlainTable sorted({"a", "b", "c", "d", "e"});
    QTableView other;
    EXPECT_FALSE(sorted.drop(1, 3, Position::Above, &other));
    // A well-formed index, but the list has only five rows.
    EXPECT_FALSE(sorted.drop(9, 3, Position::Above));
    // Nothing, a list with one bad part, a negative number, a leading space and a number too large
    // for a 32-bit int: each spoils the whole payload.
    for (const QByteArray& payload : {QByteArray(""), QByteArray("1,x"), QByteArray("-1"),
                                      QByteArray(" 1"), QByteArray("99999999999")}) {
        QMimeData data;
        data.setData(MQTTableRowDragAndDropSorter::draggedType(), payload);
        EXPECT_FALSE(sorted.sorter.acceptDrop(&sorted.table, &data, 3, Position::Above))
            << payload.toStdString();
    }
    QMimeData text;
    // The text is a valid index, but it is not under the dragged type.
    text.setText("1");
    EXPECT_FALSE(sorted.sorter.acceptDrop(&sorted.table, &text, 3, Position::Above));
    sorted.hasList = false;
    // The same move is accepted in the test above; only the missing list makes the difference.
    EXPECT_FALSE(sorted.drop(1, 3, Position::Above));
    EXPECT_EQ(sorted.writes, 0);

    // A real drop event from no drag of this table is ignored.
    sorted.hasList = true;
    sorted.table.show();
    std::unique_ptr<QMimeData> ours(MQTTableRowDragAndDropSorter::mimeDataForRows({1}));
    // The payload is well formed and the point lies one pixel inside row 3. What is missing is a
    // running drag, so the event has no source widget to match the table.
    QDropEvent drop(QPointF(20, sorted.table.rowViewportPosition(3) + 1), Qt::MoveAction,
                    ours.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sorted.table.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(sorted.writes, 0);
    EXPECT_EQ(MQTTableRowDragAndDropSorter::rowsFromMimeData(ours.get()), QList<int>{1});
}

struct FirstRowStays : MQTTableRowDragAndDropSorterDelegate {
    // Refuses row 0 as a target and allows the others.
    bool shouldDropAt(QTableView*, int row) override { return row != 0; }
};

TEST(TableRowSorter, TheFavouritesKeepTheirFirstRowAndNoFavouriteIsCurrentAfterAReorder) {
    SortedTable<MQTFavoriteTableView, MQTFavoriteTableRowDragAndDropSorter> sorted(
        {"Last used", "Portrait", "Panorama"});
    const auto delegate = std::make_shared<FirstRowStays>();
    sorted.sorter.setDelegate(delegate);
    int current = 2;
    // Holds the value of current at the moment of each write, which shows the order of clearing
    // and writing and not just the end result.
    std::vector<int> currentAtWrite;
    sorted.sorter.setClearCurrentFavorite([&] { current = -1; });
    // Replaces the access that SortedTable set up, so writes is not counted here and
    // currentAtWrite takes its place.
    sorted.sorter.setListAccess(
        [&]() -> std::optional<QVariantList> {
            QVariantList list;
            for (const QString& name : sorted.model.stringList()) {
                list.append(name);
            }
            return list;
        },
        [&](const QVariantList& list) {
            currentAtWrite.push_back(current);
            QStringList names;
            for (const QVariant& name : list) {
                names.append(name.toString());
            }
            sorted.model.setStringList(names);
        });

    EXPECT_FALSE(sorted.table.canDragRowsWithIndexes({0}));
    // One first row among the dragged ones is enough to refuse them all.
    EXPECT_FALSE(sorted.table.canDragRowsWithIndexes({0, 2}));
    EXPECT_TRUE(sorted.table.canDragRowsWithIndexes({1, 2}));
    sorted.select(2);
    EXPECT_FALSE(sorted.drop(2, 0, Position::Above));
    EXPECT_FALSE(sorted.drop(2, 0, Position::On));
    // Both refused drops left the list unwritten.
    EXPECT_TRUE(currentAtWrite.empty());
    EXPECT_TRUE(sorted.drop(2, 1, Position::Above));
    EXPECT_EQ(sorted.model.stringList(), QStringList({"Last used", "Panorama", "Portrait"}));
    // A single write, and current was already -1 when it came, so the favourite was cleared before
    // the list changed.
    EXPECT_EQ(currentAtWrite, std::vector<int>{-1});

    // A press on a row below the first selects it alone; on the first it
    // leaves the selection to the table.
    sorted.table.show();
    // Row 2 is selected beforehand, so the press on row 1 has a selection to replace.
    sorted.table.selectRow(2);
    QTest::mousePress(sorted.table.viewport(), Qt::LeftButton, {},
                      QPoint(10, sorted.table.rowViewportPosition(1) + 2));
    const QModelIndexList rows = sorted.table.selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), 1);
    // Released at the same point, so the press ends without becoming a drag.
    QTest::mouseRelease(sorted.table.viewport(), Qt::LeftButton, {},
                        QPoint(10, sorted.table.rowViewportPosition(1) + 2));
}

} // namespace
} // namespace qmk::ui
