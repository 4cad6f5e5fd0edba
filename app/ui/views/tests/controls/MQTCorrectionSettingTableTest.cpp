// The correction setting window's table: the first row selected as rows
// arrive, the cells' selection following the table's, the keyboard refused
// while the pointer is over no row, the thumbnail's double-click opening the
// preview, the check box's action on the next turn and the type label read
// again.
#include "ControlsArtwork.h"

#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTCorrectionSettingTableCellView.h"
#include "qmk/ui/views/MQTCorrectionSettingTableViewDelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// Each test starts from a shown three-row table with single selection, whose cells are installed
// as index widgets and then reported to the delegate one row at a time. The tests act on the table
// or on a cell and read the outcome through selectedRow and the delegate's cellAt. The cells share
// lrp_: their label callbacks read it when called, so a test can flip it and then ask a cell to
// read again.
class CorrectionSettingTableTest : public ::testing::Test {
protected:
    CorrectionSettingTableTest()
        : model_(3, 1) {
        table_.setModel(&model_);
        table_.setSelectionBehavior(QAbstractItemView::SelectRows);
        table_.setSelectionMode(QAbstractItemView::SingleSelection);
        table_.verticalHeader()->setDefaultSectionSize(56);
        table_.horizontalHeader()->setStretchLastSection(true);
        table_.resize(300, 220);
        // The delegate knows its table before a row is reported, and each cell is installed before
        // didAddRow names its row, so both can be found during the call.
        delegate_.setTable(&table_);
        for (int row = 0; row < 3; ++row) {
            auto* cell = new MQTCorrectionSettingTableCellView;
            cell->setTypeLabel([this] { return lrp_ ? QString("LRP") : QString("HRP"); });
            table_.setIndexWidget(model_.index(row, 0), cell);
            delegate_.didAddRow(row);
        }
        table_.show();
    }
    // Gives -1 when nothing is selected; with single selection the first entry is the only one.
    int selectedRow() const {
        const QModelIndexList rows = table_.selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // Members are built in this order and destroyed in reverse, so first_ precedes the widgets and
    // model_ outlives the view that points to it.
    test::ControlsArtworkFirst first_;
    QStandardItemModel model_;
    QTableView table_;
    MQTCorrectionSettingTableViewDelegate delegate_;
    bool lrp_ = false;
};

TEST_F(CorrectionSettingTableTest, TheFirstRowIsSelectedAndTheCellsFollowTheSelection) {
    // No test code has selected a row yet, so row 0 comes from the set-up alone.
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_TRUE(delegate_.cellAt(0)->isSelected());
    table_.selectRow(2);
    EXPECT_FALSE(delegate_.cellAt(0)->isSelected());
    EXPECT_TRUE(delegate_.cellAt(2)->isSelected());
}

TEST_F(CorrectionSettingTableTest, KeysMoveTheSelectionOnlyWhileThePointerIsOverARow) {
    table_.setFocus();
    // Down needs a current row to start from; if the key were taken, the selection would go from 0
    // to 1.
    table_.setCurrentIndex(model_.index(0, 0));
    QTest::keyClick(&table_, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 0);
    MQTCorrectionSettingTableCellView* cell = delegate_.cellAt(0);
    QTest::mouseMove(cell, QPoint(150, 10));
    // Without the pointer registered on the cell, the second key press would prove nothing.
    ASSERT_TRUE(cell->isMouseOver());
    QTest::keyClick(&table_, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 1);
}

TEST_F(CorrectionSettingTableTest, TheThumbnailsDoubleClickOpensThePreviewAndTheCheckActsLater) {
    MQTCorrectionSettingTableCellView* cell = delegate_.cellAt(1);
    int previews = 0;
    int checks = 0;
    cell->setShowPreview([&](MQTCorrectionSettingTableCellView* from) {
        EXPECT_EQ(from, cell);
        ++previews;
    });
    cell->setUpdateCheck([&](MQTCorrectionSettingTableCellView*) { ++checks; });
    int tableDoubleClicks = 0;
    QObject::connect(&table_, &QAbstractItemView::doubleClicked, [&] { ++tableDoubleClicks; });
    QTest::mouseDClick(cell, Qt::LeftButton, {}, cell->thumbnailView()->geometry().center());
    EXPECT_EQ(previews, 1);
    // The cell takes the double-click for itself, so the table must not report it as well.
    EXPECT_EQ(tableDoubleClicks, 0);

    QTest::mouseClick(cell->checkButton(), Qt::LeftButton, {}, QPoint(5, 5));
    // Still 0 straight after the click: the action waits for the event loop, which the next line
    // runs once.
    EXPECT_EQ(checks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(checks, 1);

    EXPECT_EQ(cell->checkButton()->text(), "HRP");
    lrp_ = true;
    cell->typeLabelChanged();
    EXPECT_EQ(cell->checkButton()->text(), "LRP");
}

} // namespace
} // namespace qmk::ui
