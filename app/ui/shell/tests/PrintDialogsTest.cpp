// The print dialogs on their real presentation models, offscreen: the
// progress window's copies text (the number in the place of the text's one
// marker, the text never read as a format), its page label and bar, and its
// close box that stops instead of closing; the print history window's focus
// flags, its disabled favourite that neither a click nor a key selects, and
// its favourites that refuse a row dragged to the top, never drag the first
// row and clear the current favourite before a new order arrives, and its
// settings tables whose row without a value heads the rows under it; the
// add-favourite window's length limits; the print confirmation's summary and answer; the
// correction setting window's rows.
#include "DialogTestFixture.h"
#include "DialogWidgets.h"
#include "HistorySnapshots.h"
#include "ShellTestModels.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/QMKPrintHistoryWindowController.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTCorrectionSettingTableCellView.h"
#include "qmk/ui/views/MQTFavoriteTableRowDragAndDropSorter.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include <QCheckBox>
#include <QDrag>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;

constexpr int kPrintDialogPatience = 5000;

class PrintDialogsTest : public shelltest::DialogTest {};

TEST_F(PrintDialogsTest, TheCopiesTextPutsTheNumberInTheMarkersPlaceAndNeverReadsAFormat) {
    QMKPrintProgressWindowViewModelBase::installCallbacks();
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Copies: %@", "Copies: 3"},
        {"%@ copies at 100%", "3 copies at 100%"},
        {"%s %d copies: %@ %n", "%s %d copies: 3 %n"},
        {"Copies: %@ of %@", "Copies: 3 of %@"},
        {"Copies", "Copies"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        harness.setString("IDS_PRINT_COPY_COUNT", one.text);
        const auto pm = PrintProgressWindowPresentationModel::create(nullptr, 3, nullptr, false);
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(pm);
        ASSERT_TRUE(vm);
        const auto controller = open("PrintProgressWindow", vm);
        auto* copies = outletOf<QLabel>(*controller, "copiesNumberLabel");
        EXPECT_EQ(copies->text().toStdString(), one.expected);
        EXPECT_FALSE(copies->isHidden());
    }
    // One copy: no copies line.
    const auto single = PrintProgressWindowPresentationModel::create(nullptr, 1, nullptr, false);
    const auto controller =
        open("PrintProgressWindow",
             QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(single));
    EXPECT_TRUE(outletOf<QLabel>(*controller, "copiesNumberLabel")->isHidden());
}

TEST_F(PrintDialogsTest, TheProgressWindowFollowsThePagesAndItsCloseBoxStopsInsteadOfClosing) {
    QMKPrintProgressWindowViewModelBase::installCallbacks();
    const auto pm = PrintProgressWindowPresentationModel::create(nullptr, 2, nullptr, false);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(pm);
    ASSERT_TRUE(vm);
    const auto controller = open("PrintProgressWindow", vm);
    auto* page = outletOf<QLabel>(*controller, "pageLabel");
    auto* bar = outletOf<QProgressBar>(*controller, "progressIndecator");
    EXPECT_EQ(page->text(), "") << "nothing before the first change";
    pm->setMaxPageNumber(5);
    pm->setCurrentPageNumber(1);
    EXPECT_EQ(page->text(), "1/5");
    pm->setCurrentPageNumber(2);
    pm->setCurrentPrintProgressValue(128);
    EXPECT_EQ(page->text(), "2/5");
    EXPECT_EQ(bar->value(), 128);
    pm->setCurrentPrintProgressValue(255);
    EXPECT_EQ(bar->value(), 255);

    QWidget* window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kPrintDialogPatience));
    window->close();
    EXPECT_TRUE(window->isVisible()) << "the print ends first";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(controller->isCloseDone());
}

// The history window over a printer default, two favourites of the user
// and two recorded prints.
class PrintHistoryDialogTest : public PrintDialogsTest {
protected:
    // Add to Favorites… over the first history entry: `inWindow` runs in the
    // window it opens, once that is active, and closes it. True when it ran.
    bool inAddFavoriteWindow(const std::function<void(QMKWindowController&)>& inWindow) {
        clickRow(history, 0);
        bool reached = false;
        QTimer::singleShot(0, [&] {
            ChildWindowSlot* slot = controller->childWindow("addFavoriteSettingWindow");
            if (slot == nullptr || !slot->controller()) {
                ADD_FAILURE() << "no Add to Favorites window";
                return;
            }
            QMKWindowController& child = *slot->controller();
            child.window()->activateWindow();
            if (!QTest::qWaitForWindowActive(child.window(), kPrintDialogPatience)) {
                ADD_FAILURE() << "the Add to Favorites window did not become active";
                return;
            }
            reached = true;
            inWindow(child);
        });
        outletOf<QPushButton>(*controller, "addFavoriteButton")->click();
        return reached;
    }
    void SetUp() override {
        PrintDialogsTest::SetUp();
        QMKDateTimeViewModel::installCallbacks();
        QMKItemContentViewModel::installCallbacks();
        QMKFavoriteInfoViewModel::installCallbacks();
        QMKPrintHistoryInfoViewModel::installCallbacks();
        QMKAddFavoriteSettingWindowViewModelBase::installCallbacks();
        QMKPrintHistoryWindowViewModelBase::installCallbacks();
        pm = PrintHistoryWindowPresentationModel::create(
            nullptr, *accessor,
            {model::FavoriteInfo::create(), testing::userFavorite("Portrait"),
             testing::userFavorite("Landscape")},
            {testing::historyEntry("Print 1"), testing::historyEntry("Print 2")});
        vm = QMKViewModelUtils::viewModelFrom<QMKPrintHistoryWindowViewModel>(pm);
        ASSERT_TRUE(vm);
        controller = open("PrintHistoryWindow", vm);
        ASSERT_TRUE(controller);
        QWidget* window = controller->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kPrintDialogPatience));
        history = outletOf<QTableView>(*controller, "printHistroyTableView");
        favorites = outletOf<QTableView>(*controller, "favorityTableView");
        ASSERT_TRUE(history && favorites);
        ASSERT_EQ(favorites->model()->rowCount(), 3);
        ASSERT_EQ(history->model()->rowCount(), 2);
    }

    static void clickRow(QTableView* table, int row) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          QPoint(10, table->rowViewportPosition(row) + 2));
    }
    static std::vector<int> selectedRows(QTableView* table) {
        std::vector<int> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
            rows.push_back(index.row());
        }
        return rows;
    }
    std::vector<std::string> favoriteNames() const {
        std::vector<std::string> names;
        for (const auto& entry : pm->getFavorites()) {
            names.push_back(entry->getName());
        }
        return names;
    }

    std::shared_ptr<model::Favorite> accessor = model::Favorite::create();
    std::shared_ptr<PrintHistoryWindowPresentationModel> pm;
    std::shared_ptr<QMKPrintHistoryWindowViewModel> vm;
    std::shared_ptr<QMKWindowController> controller;
    QTableView* history = nullptr;
    QTableView* favorites = nullptr;
};

TEST_F(PrintHistoryDialogTest, OneFocusFlagIsTrueAfterEachClickIntoEitherTable) {
    const struct {
        const char* table;
        bool historyFocused;
        bool favoriteFocused;
    } clicks[] = {
        {"printHistroyTableView", true, false},
        {"favorityTableView", false, true},
        // Another table leaves the flags as they were.
        {"basicSettingsTable", false, true},
        {"printHistroyTableView", true, false},
        {"colorSettingsTable", true, false},
        {"favorityTableView", false, true},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.table);
        auto* table = outletOf<QTableView>(*controller, click.table);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        EXPECT_EQ(QApplication::focusWidget(), table);
        EXPECT_EQ(pm->getIsPrintHistoryFocused(), click.historyFocused);
        EXPECT_EQ(pm->getIsFavoriteFocused(), click.favoriteFocused);
    }
}

TEST_F(PrintHistoryDialogTest, ADisabledFavoriteIsSelectedNeitherByClickNorByKey) {
    auto* sure = dynamic_cast<QMKPrintHistoryWindowController*>(controller.get());
    ASSERT_NE(sure, nullptr);
    EXPECT_FALSE(sure->shouldSelectRow(favorites, 0)) << "the printer's default";
    EXPECT_TRUE(sure->shouldSelectRow(favorites, 1));
    EXPECT_TRUE(sure->shouldSelectRow(history, 0));

    // Whatever the window opened with, a click on the default changes nothing.
    const std::vector<int> opened = selectedRows(favorites);
    const int openedIndex = pm->getCurrentFavoriteIndex();
    EXPECT_NE(openedIndex, 0);
    clickRow(favorites, 0);
    EXPECT_EQ(selectedRows(favorites), opened);
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), openedIndex);
    clickRow(favorites, 2);
    EXPECT_EQ(selectedRows(favorites), std::vector<int>{2});
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 2);
    clickRow(favorites, 0);
    EXPECT_EQ(selectedRows(favorites), std::vector<int>{2}) << "the selection stays";
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 2);

    // Up from the last row selects the one above; once more would reach the
    // default and is refused.
    favorites->setCurrentIndex(favorites->model()->index(2, 0));
    QTest::keyClick(favorites, Qt::Key_Up);
    EXPECT_EQ(selectedRows(favorites), std::vector<int>{1});
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 1);
    QTest::keyClick(favorites, Qt::Key_Up);
    EXPECT_EQ(selectedRows(favorites), std::vector<int>{1});
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 1);
    QTest::keyClick(favorites, Qt::Key_Home);
    EXPECT_EQ(selectedRows(favorites), std::vector<int>{1});
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 1);

    // The history's rows are all selectable.
    clickRow(history, 1);
    EXPECT_EQ(pm->getCurrentPrintHistoryIndex(), 1);
    QTest::keyClick(history, Qt::Key_Up);
    EXPECT_EQ(pm->getCurrentPrintHistoryIndex(), 0);
}

// The printer's default, which cannot be chosen, is shown disabled (the
// view greys it); the user's favourites and every history entry are shown
// enabled.
TEST_F(PrintHistoryDialogTest, TheFavoriteThatCannotBeChosenIsShownDisabled) {
    const struct {
        QTableView* table;
        int row;
        bool enabled;
    } rows[] = {
        {favorites, 0, false}, {favorites, 1, true}, {favorites, 2, true},
        {history, 0, true},    {history, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table->objectName().toStdString() + " row " + std::to_string(row.row));
        for (int column = 0; column < row.table->model()->columnCount(); ++column) {
            const QModelIndex cell = row.table->model()->index(row.row, column);
            EXPECT_EQ(row.table->model()->flags(cell).testFlag(Qt::ItemIsEnabled), row.enabled);
        }
    }
}

// Each name shows on one line: its column is as wide as its widest text (a
// favourite's long name, "Default Settings"), the last column takes the rest.
TEST_F(PrintHistoryDialogTest, TheNamesColumnIsAsWideAsItsWidestName) {
    const auto named = PrintHistoryWindowPresentationModel::create(
        nullptr, *accessor,
        {model::FavoriteInfo::create(),
         testing::userFavorite("Gallery wraps on the satin canvas, mirrored sides")},
        {testing::historyEntry("Prints of the exhibition at the harbour, second run")});
    const auto shown =
        open("PrintHistoryWindow",
             QMKViewModelUtils::viewModelFrom<QMKPrintHistoryWindowViewModel>(named));
    ASSERT_TRUE(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window(), kPrintDialogPatience));
    for (const char* name : {"favorityTableView", "printHistroyTableView"}) {
        SCOPED_TRACE(name);
        auto* table = outletOf<QTableView>(*shown, name);
        ASSERT_NE(table, nullptr);
        const QString longest =
            table->model()->index(1 % table->model()->rowCount(), 0).data().toString();
        EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(longest));
        const int last = table->model()->columnCount() - 1;
        EXPECT_GE(table->columnViewportPosition(last) + table->columnWidth(last),
                  table->viewport()->width() - 1);
    }
    shown->window()->close();
}

TEST_F(PrintHistoryDialogTest, AFavoriteDraggedToTheTopIsRefusedAndLowerDownIsTaken) {
    auto* held = dynamic_cast<QMKPrintHistoryWindowController*>(controller.get());
    ASSERT_NE(held, nullptr);
    MQTFavoriteTableRowDragAndDropSorter* sorter = held->dragAndDropSorter();
    ASSERT_NE(sorter, nullptr);
    EXPECT_FALSE(held->shouldDropAt(favorites, 0));
    EXPECT_TRUE(held->shouldDropAt(favorites, 1));
    EXPECT_TRUE(held->shouldDropAt(history, 0));

    // The user's favourite, then the press that starts the drag.
    clickRow(favorites, 1);
    clickRow(favorites, 2);
    const auto drop = [&](int row) {
        std::unique_ptr<QMimeData> data(MQTTableRowDragAndDropSorter::mimeDataForRows({2}));
        return sorter->acceptDrop(favorites, data.get(), row,
                                  MQTTableRowDragAndDropSorter::DropPosition::Above);
    };
    const std::vector<std::string> before = favoriteNames();
    EXPECT_FALSE(drop(0));
    EXPECT_EQ(favoriteNames(), before);
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 2) << "a refused drop changes nothing";

    EXPECT_TRUE(drop(1));
    const std::vector<std::string> after = favoriteNames();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]) << "the printer's default stays first";
    EXPECT_EQ(after[1], "Landscape");
    EXPECT_EQ(after[2], "Portrait");
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 1) << "the dragged favourite at its new place";
    EXPECT_EQ(favorites->model()->index(1, 0).data().toString(), "Landscape");
}

// What the favourites' view model hears, in order: each current favourite
// index it is given and each new list, with the index current at that moment.
class FavoriteChanges : public ViewModelObserver {
public:
    explicit FavoriteChanges(QMKPrintHistoryWindowViewModel& viewModel)
        : viewModel_(viewModel) {
        viewModel_.addObserver(*this, "currentFavoriteIndex");
        viewModel_.addObserver(*this, "favorites");
    }
    ~FavoriteChanges() override {
        viewModel_.removeObserver(*this, "currentFavoriteIndex");
        viewModel_.removeObserver(*this, "favorites");
    }
    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        heard.push_back(std::string(key) + " " + std::to_string(viewModel_.currentFavoriteIndex()));
    }
    std::vector<std::string> heard;

private:
    QMKPrintHistoryWindowViewModel& viewModel_;
};

TEST_F(PrintHistoryDialogTest, RowZeroIsNeverDraggedAndNoFavoriteIsCurrentWhenTheNewOrderArrives) {
    auto* held = dynamic_cast<QMKPrintHistoryWindowController*>(controller.get());
    ASSERT_NE(held, nullptr);
    MQTFavoriteTableRowDragAndDropSorter* sorter = held->dragAndDropSorter();
    ASSERT_NE(sorter, nullptr);
    // A press on the row and a move well past the drag distance; the drags
    // the table began meanwhile, with their payloads.
    const auto dragFrom = [&](int row) {
        const QPoint press(10, favorites->rowViewportPosition(row) + 2);
        const QList<QDrag*> before = favorites->findChildren<QDrag*>();
        QTest::mousePress(favorites->viewport(), Qt::LeftButton, {}, press);
        QTest::mouseMove(favorites->viewport(),
                         press + QPoint(0, 3 * QApplication::startDragDistance() + 8));
        std::vector<std::optional<QList<int>>> payloads;
        for (QDrag* drag : favorites->findChildren<QDrag*>()) {
            if (!before.contains(drag)) {
                payloads.push_back(
                    MQTTableRowDragAndDropSorter::rowsFromMimeData(drag->mimeData()));
            }
        }
        QTest::mouseRelease(favorites->viewport(), Qt::LeftButton, {}, press);
        return payloads;
    };
    const std::vector<std::string> names = favoriteNames();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(dragFrom(0).empty()) << "the printer's default is never dragged";
    }
    EXPECT_EQ(favoriteNames(), names);
    EXPECT_EQ(dragFrom(2), (std::vector<std::optional<QList<int>>>{QList<int>{2}}))
        << "a user's favourite is";
    // The press selected the dragged favourite alone.
    EXPECT_EQ(selectedRows(favorites), std::vector<int>{2});
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 2);

    // Dropped on the default, or above it: refused, nothing heard.
    FavoriteChanges changes(*vm);
    std::unique_ptr<QMimeData> data(MQTTableRowDragAndDropSorter::mimeDataForRows({2}));
    using Position = MQTTableRowDragAndDropSorter::DropPosition;
    for (const Position position : {Position::On, Position::Above}) {
        EXPECT_FALSE(sorter->acceptDrop(favorites, data.get(), 0, position));
    }
    EXPECT_TRUE(changes.heard.empty());
    EXPECT_EQ(favoriteNames(), names);

    // Above the first of the user's: the current favourite is cleared before
    // the new order arrives; the dialog then makes the moved one current at
    // its new place.
    ASSERT_TRUE(sorter->acceptDrop(favorites, data.get(), 1, Position::Above));
    EXPECT_EQ(favoriteNames(), (std::vector<std::string>{names[0], names[2], names[1]}));
    ASSERT_GE(changes.heard.size(), 2u);
    EXPECT_EQ(changes.heard[0], "currentFavoriteIndex -1");
    EXPECT_EQ(changes.heard[1], "favorites -1");
    EXPECT_EQ(pm->getCurrentFavoriteIndex(), 1);
}

TEST_F(PrintHistoryDialogTest, AddToFavoritesOpensItsWindowWithTheLengthLimitsOverTheHistory) {
    const bool reached = inAddFavoriteWindow([](QMKWindowController& child) {
        auto* name = outletOf<QLineEdit>(child, "nameTextField");
        auto* comment = outletOf<QLineEdit>(child, "commentTextField");
        name->selectAll();
        QTest::keyClicks(name, QString(60, QLatin1Char('n')));
        EXPECT_EQ(name->text().size(), 50);
        QTest::keyClicks(comment, QString(300, QLatin1Char('c')));
        EXPECT_EQ(comment->text().size(), 255);
        outletOf<QPushButton>(child, "okButton")->click();
    });
    EXPECT_TRUE(reached);
    EXPECT_FALSE(pm->getAddFavoriteSettingWindow());
    const std::vector<std::string> names = favoriteNames();
    EXPECT_EQ(names.size(), 4u);
    EXPECT_TRUE(std::find(names.begin(), names.end(), std::string(50, 'n')) != names.end());
}

// The window proposes the entry's name selected, so that a name typed
// replaces it rather than being added to its end.
TEST_F(PrintHistoryDialogTest, AddToFavoritesProposesTheEntrysNameSelectedSoThatTypingReplacesIt) {
    const bool reached = inAddFavoriteWindow([](QMKWindowController& child) {
        auto* name = outletOf<QLineEdit>(child, "nameTextField");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "Print 1");
        // The window gives its first field the focus once it is active.
        EXPECT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }, kPrintDialogPatience));
        EXPECT_EQ(name->selectedText(), name->text());
        QTest::keyClicks(name, QStringLiteral("Sunset"));
        EXPECT_EQ(name->text(), "Sunset");
        outletOf<QPushButton>(child, "okButton")->click();
    });
    EXPECT_TRUE(reached);
    const std::vector<std::string> names = favoriteNames();
    EXPECT_TRUE(std::find(names.begin(), names.end(), "Sunset") != names.end());
}

// The tone curve's row has no value of its own: it heads its channels'
// rows, across both columns and in bold; a row with a value stays two cells.
// Apply takes effect only at OK: the dialog names the entry it chose until
// then, the next Apply names the new choice, and deleting the chosen entry
// takes the name away with the choice.
TEST_F(PrintHistoryDialogTest, TheEntryChosenWithApplyIsNamedUntilItIsDeleted) {
    // Texts whose parameters show.
    model::ResourceManager::initialize(
        [](const char* key) { return std::string(key); },
        [](const char* key, const std::vector<std::string>& parameters) {
            std::string text = key;
            for (const auto& parameter : parameters) {
                text += " " + parameter;
            }
            return text;
        });
    struct Reset {
        ~Reset() { model::ResourceManager::resetForTesting(); }
    } reset;
    auto* chosen = outletOf<QLabel>(*controller, "applyChoiceLabel");
    auto* apply = outletOf<QPushButton>(*controller, "applyButton");
    auto* remove = outletOf<QPushButton>(*controller, "deletePrintHistoryButton");
    ASSERT_TRUE(chosen && apply && remove);
    EXPECT_TRUE(chosen->text().isEmpty());
    for (const int row : {1, 0}) {
        SCOPED_TRACE(row);
        clickRow(history, row);
        QTest::mouseClick(apply, Qt::LeftButton);
        const auto applied = pm->getPrintHistoryWindowManager()->getApplyPrintHistory();
        ASSERT_TRUE(applied);
        EXPECT_FALSE(chosen->text().isEmpty());
        EXPECT_TRUE(chosen->text().contains(QString::fromStdString(applied->getName())))
            << chosen->text().toStdString();
    }
    // Another entry deleted: the choice stays named.
    clickRow(history, 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(history->model()->rowCount(), 1);
    EXPECT_FALSE(chosen->text().isEmpty());
    clickRow(history, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(pm->getPrintHistoryWindowManager()->getApplyPrintHistory(), nullptr);
    EXPECT_TRUE(chosen->text().isEmpty());
}

TEST_F(PrintHistoryDialogTest, TheToneCurveRowHeadsItsChannelsAcrossBothColumns) {
    clickRow(history, 0);
    auto* colours = outletOf<QTableView>(*controller, "colorSettingsTable");
    ASSERT_TRUE(colours);
    QAbstractItemModel* rows = colours->model();
    const auto rowNamed = [rows](const char* key) {
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data().toString() == DialogWidgets::text(key)) {
                return row;
            }
        }
        return -1;
    };
    const struct {
        const char* key;
        bool heading;
    } cases[] = {{"IDS_MYSETTINGS_TONECURVE", true}, {"IDS_MYSETTINGS_BRIGHTNESS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const int row = rowNamed(c.key);
        ASSERT_GE(row, 0);
        EXPECT_EQ(colours->columnSpan(row, 0), c.heading ? 2 : 1);
        EXPECT_EQ(rows->index(row, 0).data(Qt::FontRole).value<QFont>().bold(), c.heading);
        EXPECT_EQ(rows->index(row, 1).data().toString().isEmpty(), c.heading);
    }
}

TEST_F(PrintDialogsTest, TheConfirmationShowsItsSummaryLinesAndSendsItsAnswer) {
    const auto vm = std::make_shared<QMKPrintConfirmWindowViewModel>();
    const auto controller = open("PrintCheckWindow", vm);
    vm->printInfoItemsChanged(std::vector<std::optional<std::string>>{std::string("Printer: LX-Q4"),
                                                                      std::string("Copies: 3")});
    vm->crpWarningMessageChanged(std::string("Contrast reproduction is on."));
    EXPECT_EQ(outletOf<QPlainTextEdit>(*controller, "printInfoTextView")->toPlainText(),
              "Printer: LX-Q4\nCopies: 3\n");
    EXPECT_EQ(outletOf<QLabel>(*controller, "crpWarningLabel")->text(),
              "Contrast reproduction is on.");
    outletOf<QCheckBox>(*controller, "notShowCheckBox")->click();
    EXPECT_TRUE(vm->isNotShowPrintConfirmWindow());
}

TEST_F(PrintDialogsTest, TheCorrectionRowsShowTheirImagesChecksAndTheTypeLabelAndWriteTheCheck) {
    const auto vm = std::make_shared<QMKCorrectionSettingWindowViewModel>();
    const auto plain = std::make_shared<QMKCorrectionImageDataViewModel>();
    const auto checked = std::make_shared<QMKCorrectionImageDataViewModel>();
    checked->isHRPChanged(true);
    vm->correctionTypeLabelChanged(std::string("HRP"));
    vm->correctionDataListChanged(
        std::vector<std::shared_ptr<QMKCorrectionImageDataViewModel>>{plain, checked});
    vm->currentCorrectionDataIndexChanged(1);
    const auto controller = open("CorrectionSettingWindow", vm);
    auto* table = outletOf<QTableView>(*controller, "correctionSettingTableView");
    ASSERT_EQ(table->model()->rowCount(), 2);
    const auto cell = [&](const char* name) {
        return dynamic_cast<MQTCorrectionSettingTableCellView*>(
            controller->window()->findChild<QWidget*>(QLatin1String(name)));
    };
    auto* first = cell("correctionCell0");
    auto* second = cell("correctionCell1");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->checkButton()->isChecked());
    EXPECT_TRUE(second->checkButton()->isChecked());
    EXPECT_TRUE(second->isSelected()) << "the view model's row";
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(first->checkButton()->text(), "HRP");
    vm->correctionTypeLabelChanged(std::string("LRP"));
    EXPECT_EQ(first->checkButton()->text(), "LRP");

    first->checkButton()->click();
    // The check reaches the window on the next turn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plain->isHRP(); }, kPrintDialogPatience));
    EXPECT_TRUE(first->checkButton()->isChecked());

    // A new list: the first row is selected when the view model names none.
    vm->currentCorrectionDataIndexChanged(-1);
    vm->correctionDataListChanged(
        std::vector<std::shared_ptr<QMKCorrectionImageDataViewModel>>{checked});
    ASSERT_EQ(table->model()->rowCount(), 1);
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table->selectionModel()->selectedRows().first().row(), 0);
}

// Photos opened from files give the list no row (HDR print needs a
// photograph the RAW development host handed over): the window says why
// while the list is empty, and not once it has a row.
TEST_F(PrintDialogsTest, AnEmptyCorrectionListSaysThatHdrNeedsAPhotographFromTheRawHost) {
    const auto vm = std::make_shared<QMKCorrectionSettingWindowViewModel>();
    const auto controller = open("CorrectionSettingWindow", vm);
    auto* table = outletOf<QTableView>(*controller, "correctionSettingTableView");
    ASSERT_EQ(table->model()->rowCount(), 0);
    auto* why = controller->window()->findChild<QLabel*>(QStringLiteral("correctionEmptyLabel"));
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    // The test's string table answers with the key (the English table has
    // the text, as the manifest test checks).
    EXPECT_EQ(why->text(), QStringLiteral("IDS_DLG_CORRECTION_NO_HRP_IMAGE"));
    vm->correctionDataListChanged(std::vector<std::shared_ptr<QMKCorrectionImageDataViewModel>>{
        std::make_shared<QMKCorrectionImageDataViewModel>()});
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_FALSE(why->isVisible());
}

// Preview is offered only while it opens something: never on an empty
// list; with LRP off for the chosen row; with LRP on while the view model
// says the chosen row's comparison can be opened (its HRP on).
TEST_F(PrintDialogsTest, PreviewIsEnabledOnlyWhileTheChosenRowHasAPreviewToOpen) {
    using Rows = std::vector<std::shared_ptr<QMKCorrectionImageDataViewModel>>;
    const auto vm = std::make_shared<QMKCorrectionSettingWindowViewModel>();
    const auto controller = open("CorrectionSettingWindow", vm);
    auto* preview = outletOf<QPushButton>(*controller, "previewButton");
    EXPECT_FALSE(preview->isEnabled()) << "an empty list";
    vm->isLRPChanged(true);
    EXPECT_FALSE(preview->isEnabled()) << "an empty list with LRP on";

    vm->isLRPChanged(false);
    vm->correctionDataListChanged(Rows{std::make_shared<QMKCorrectionImageDataViewModel>()});
    vm->currentCorrectionDataIndexChanged(0);
    EXPECT_TRUE(preview->isEnabled()) << "a chosen row with LRP off";
    const struct {
        bool lrp;
        bool lrpPreview;
        int index;
        bool enabled;
    } cases[] = {
        {true, false, 0, false}, {true, true, 0, true},     {false, false, 0, true},
        {false, true, 3, false}, {false, false, -2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lrp) + std::to_string(c.lrpPreview) +
                     std::to_string(c.index));
        vm->isLRPChanged(c.lrp);
        vm->isLRPPreviewEnabledChanged(c.lrpPreview);
        vm->currentCorrectionDataIndexChanged(c.index);
        EXPECT_EQ(preview->isEnabled(), c.enabled);
    }
    vm->currentCorrectionDataIndexChanged(0);
    vm->correctionDataListChanged(Rows{});
    EXPECT_FALSE(preview->isEnabled()) << "the list emptied";
}

} // namespace
} // namespace qmk::ui
