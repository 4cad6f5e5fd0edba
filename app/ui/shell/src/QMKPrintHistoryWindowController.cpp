/*
 * Runs the print history dialog by passing named actions to the view model, deciding which rows
 * can be selected or dropped on, and naming the history entry last applied in a label. An action
 * reads the current history index and the entry count before its command runs, because the
 * remembered choice is set or shifted from those old values afterwards. windowDidLoad hooks the
 * controller to the tables, the application's focus signal and the drag sorter, and the destructor
 * undoes those hooks. Rows and indexes count from 0, and -1 stands for no choice.
 */
#include "qmk/ui/shell/QMKPrintHistoryWindowController.h"

#include "RowSelectionGuard.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/views/MQTFavoriteTableRowDragAndDropSorter.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {

using HistoryVM = QMKPrintHistoryWindowViewModel;

QMKPrintHistoryWindowController::QMKPrintHistoryWindowController()
    : QMKDialogWindowController("PrintHistoryWindow") {
    // Names are paired with member pointers so that one lambda can wrap the whole table and later
    // compare the pointer to see which command it ran.
    const struct {
        const char* name;
        void (HistoryVM::*command)();
    } commands[] = {
        {"apply", &HistoryVM::apply},
        {"deletePrintHistory", &HistoryVM::deletePrintHistory},
        {"deleteFavorite", &HistoryVM::deleteFavorite},
        {"cancel", &HistoryVM::cancel},
        {"oK", &HistoryVM::oK},
        {"drop", &HistoryVM::drop},
        {"correctFavorite", &HistoryVM::correctFavorite},
        {"openAddFavoriteSettingWindow", &HistoryVM::openAddFavoriteSettingWindow},
    };
    for (const auto& one : commands) {
        // The command is captured by value, since the table is a local that is gone once the
        // constructor returns.
        addAction(one.name, [this, command = one.command] {
            const auto viewModel = viewModelAs<HistoryVM>();
            // Both values are taken before the command: a deletion can change the current index
            // and shortens the list, so neither could be recovered afterwards.
            const int32_t current = viewModel ? viewModel->currentPrintHistoryIndex() : -1;
            const size_t before = historyCount();
            if (viewModel) {
                ((*viewModel).*command)();
            }
            // Without a view model the index is -1, which noteApplyChoice ignores.
            if (command == &HistoryVM::apply) {
                noteApplyChoice(current);
            } else if (command == &HistoryVM::deletePrintHistory && historyCount() < before) {
                // Only a list that became shorter counts as a deletion; if the entry was kept, the
                // remembered choice must not move.
                forgetDeletedEntry(current);
            }
        });
    }
    addChildDialog("addFavoriteSettingWindow", "AddFavoriteSettingWindow");
}

QMKPrintHistoryWindowController::~QMKPrintHistoryWindowController() {
    // The window goes in the base's destructor, and the focus moves as it
    // hides: nothing may reach this controller from then on.
    disconnect(focusConnection_);
    // The guards hold lambdas with a bare pointer to this controller, so they are emptied here
    // while the tables can still be looked up.
    for (QTableView* table : {historyTable(), favoriteTable()}) {
        if (auto* guard =
                table ? dynamic_cast<RowSelectionGuard*>(table->selectionModel()) : nullptr) {
            guard->setShouldSelectRow(nullptr);
        }
    }
    // The sorter exists only if windowDidLoad found the favourites table.
    if (dragAndDropSorter_) {
        dragAndDropSorter_->setDestination(nullptr);
    }
}

// Gives null until the window is loaded, so callers can ask at any time. The const_cast is there
// because window() is called on a const controller. The outlet name is a lookup key and has to
// keep the spelling used in the window.
QTableView* QMKPrintHistoryWindowController::historyTable() const {
    return isWindowLoaded() ? UiFactory::outlet<QTableView>(
                                  const_cast<QMKPrintHistoryWindowController*>(this)->window(),
                                  "printHistroyTableView")
                            : nullptr;
}

QTableView* QMKPrintHistoryWindowController::favoriteTable() const {
    return isWindowLoaded() ? UiFactory::outlet<QTableView>(
                                  const_cast<QMKPrintHistoryWindowController*>(this)->window(),
                                  "favorityTableView")
                            : nullptr;
}

// Answers for the selection guards. Rows of the history table are always allowed, while a
// favourite must exist, be non-null and be enabled. With 3 favourites, rows 0 to 2 are looked at
// and row 3 is refused.
bool QMKPrintHistoryWindowController::shouldSelectRow(QTableView* table, int row) const {
    if (!table || table != favoriteTable()) {
        return true;
    }
    const auto viewModel = viewModelAs<HistoryVM>();
    const auto favorites = viewModel ? viewModel->favorites() : std::nullopt;
    // The sign is tested before the cast, because -1 as a size_t would be a huge number.
    if (!favorites || row < 0 || static_cast<size_t>(row) >= favorites->size()) {
        return false;
    }
    const auto& item = (*favorites)[static_cast<size_t>(row)];
    return item && item->isEnabled();
}

// Refuses row 0 of the favourites table as a drop place and allows the others. Another table, or
// none, is not restricted.
bool QMKPrintHistoryWindowController::shouldDropAt(QTableView* table, int row) {
    return !table || table != favoriteTable() || row != 0;
}

// A missing view model or list counts as 0, so a list that disappears during a deletion also reads
// as shorter.
size_t QMKPrintHistoryWindowController::historyCount() const {
    const auto viewModel = viewModelAs<HistoryVM>();
    const auto entries = viewModel ? viewModel->printHistories() : std::nullopt;
    return entries ? entries->size() : 0;
}

// Remembers the entry that was current when apply began. The index is older than the list read
// here, so it is checked against the list as it stands after the command; an index out of range
// leaves the former choice in place.
void QMKPrintHistoryWindowController::noteApplyChoice(int32_t index) {
    const auto viewModel = viewModelAs<HistoryVM>();
    const auto entries = viewModel ? viewModel->printHistories() : std::nullopt;
    if (!entries || index < 0 || static_cast<size_t>(index) >= entries->size()) {
        return;
    }
    const auto& entry = (*entries)[static_cast<size_t>(index)];
    applyChoice_ = index;
    // The name is kept as a string of its own, so the label can be rebuilt after the list has
    // changed. A null or nameless entry gives an empty name.
    applyChoiceName_ = entry ? entry->name().value_or(std::string()) : std::string();
    showApplyChoice();
}

// Keeps the remembered index on the same entry after a deletion. With choice 4, deleting row 2
// makes it 3, deleting row 4 makes it -1, and deleting row 6 leaves it at 4.
void QMKPrintHistoryWindowController::forgetDeletedEntry(int32_t index) {
    if (applyChoice_ < 0 || index < 0) {
        return;
    }
    // The rows below the deleted one move up; the chosen one itself goes
    // with its choice.
    if (index == applyChoice_) {
        applyChoice_ = -1;
    } else if (index < applyChoice_) {
        --applyChoice_;
    }
    showApplyChoice();
}

// Brings the label in line with applyChoice_, so it has to be called after each change of that
// index or its name.
void QMKPrintHistoryWindowController::showApplyChoice() {
    auto* label =
        isWindowLoaded() ? UiFactory::outlet<QLabel>(window(), "applyChoiceLabel") : nullptr;
    if (!label) {
        return;
    }
    if (applyChoice_ < 0) {
        label->clear();
        return;
    }
    label->setText(QString::fromStdString(model::ResourceManager::getString(
        "IDS_DLG_PRINTHISTORY_APPLY_CHOSEN", {applyChoiceName_})));
}

// The signal covers the whole application, so the widget may belong to another window, or be null
// when focus leaves the application. Focus on anything but the two tables changes neither flag, so
// pressing a button still leaves on record which table was used last.
void QMKPrintHistoryWindowController::focusDidChange(QWidget* now) {
    const auto viewModel = viewModelAs<HistoryVM>();
    if (!viewModel || !now) {
        return;
    }
    if (now == historyTable()) {
        runAction([viewModel] {
            viewModel->setIsPrintHistoryFocused(true);
            viewModel->setIsFavoriteFocused(false);
        });
    } else if (now == favoriteTable()) {
        runAction([viewModel] {
            viewModel->setIsFavoriteFocused(true);
            viewModel->setIsPrintHistoryFocused(false);
        });
    }
}

void QMKPrintHistoryWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    for (QTableView* table : {historyTable(), favoriteTable()}) {
        if (auto* guard =
                table ? dynamic_cast<RowSelectionGuard*>(table->selectionModel()) : nullptr) {
            // The table is captured too, as both guards call the same method and it must know
            // which table is asking.
            guard->setShouldSelectRow(
                [this, table](int row) { return shouldSelectRow(table, row); });
        }
    }
    // The connection is kept so that the destructor can cut it before the window starts to hide.
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget*, QWidget* now) { focusDidChange(now); });
    QTableView* favorites = favoriteTable();
    if (!favorites) {
        return;
    }
    dragAndDropSorter_ = std::make_unique<MQTFavoriteTableRowDragAndDropSorter>();
    dragAndDropSorter_->setDestination(favorites);
    // The controller answers for the drop place; held without owning it.
    dragAndDropSorter_->setDelegate(
        std::shared_ptr<MQTTableRowDragAndDropSorterDelegate>(shared_from_this(), this));
    // The list moved is the favourites' row numbers; the favourites go to
    // the view model in their new order.
    dragAndDropSorter_->setListAccess(
        [this]() -> std::optional<QVariantList> {
            // The view model is looked up on each call instead of being captured, so the sorter
            // works on the favourites of the moment. Three favourites give the list 0, 1, 2.
            const auto viewModel = viewModelAs<HistoryVM>();
            const auto rows = viewModel ? viewModel->favorites() : std::nullopt;
            if (!rows) {
                return std::nullopt;
            }
            QVariantList list;
            for (size_t row = 0; row < rows->size(); ++row) {
                list.append(static_cast<int>(row));
            }
            return list;
        },
        [this](const QVariantList& order) {
            const auto viewModel = viewModelAs<HistoryVM>();
            const auto rows = viewModel ? viewModel->favorites() : std::nullopt;
            // A different count means that the order no longer fits the favourites, and applying
            // it would lose or repeat some, so the move is dropped.
            if (!rows || static_cast<size_t>(order.size()) != rows->size()) {
                return;
            }
            std::vector<std::shared_ptr<QMKFavoriteInfoViewModel>> moved;
            for (const QVariant& row : order) {
                // Each number is the old row of the favourite that belongs at this place: the
                // order 0, 2, 1 puts the former third favourite second.
                moved.push_back((*rows)[static_cast<size_t>(row.toInt())]);
            }
            runAction([viewModel, moved] { viewModel->setFavorites(moved); });
        });
    // Lets the sorter clear the current favourite, with -1 as the index for none.
    dragAndDropSorter_->setClearCurrentFavorite([this] {
        if (const auto viewModel = viewModelAs<HistoryVM>()) {
            runAction([viewModel] { viewModel->setCurrentFavoriteIndex(-1); });
        }
    });
}

} // namespace qmk::ui
