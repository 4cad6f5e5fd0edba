// The favourite, print history and printer-list keys of the main window's
// view model on the started application, and the view models of the print
// history and favourites window and of the favourite register window, each
// run by a delegate as its controller would inside the command that opens it.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "../tests/WindowKeyDelegate.h"
#include "ProgramViewModelClasses.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using dialogtest::WindowKeyDelegate;
using Change = WindowKeyDelegate::Change;

// The "did" announcements of the keys it watches.
class KeyOrderLog : public ViewModelObserver {
public:
    // Registers under each key at once and keeps its own copy of the keys for unregistering. The
    // view model is held by reference, so it must outlive the log.
    KeyOrderLog(QMKObjectViewModel& viewModel, std::vector<std::string> keys)
        : viewModel_(viewModel)
        , keys_(std::move(keys)) {
        for (const auto& key : keys_) {
            viewModel_.addObserver(*this, key);
        }
    }
    // Removes exactly the registrations the constructor made; otherwise the view model would go on
    // notifying a destroyed observer.
    ~KeyOrderLog() override {
        for (const auto& key : keys_) {
            viewModel_.removeObserver(*this, key);
        }
    }
    // Registration is tied to this object's address. A copy would never be registered, yet its
    // destructor would still try to unregister.
    KeyOrderLog(const KeyOrderLog&) = delete;
    KeyOrderLog& operator=(const KeyOrderLog&) = delete;

    // Names are kept in order of arrival with repeats, so a test can check both the sequence and a
    // second announcement. The key is copied because a string view does not own its text.
    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        names.push_back(std::string(key));
    }
    std::vector<std::string> names;

private:
    QMKObjectViewModel& viewModel_;
    std::vector<std::string> keys_;
};

// Opens the main window and attaches one delegate to its view model, so a window opened by a
// pop-up entry is answered within the pick that caused it. Tests set the delegate's answer first,
// call pick, and then examine the recorded changes and the favourites. Expectations about an open
// dialog therefore live inside the answer, and those about its effects follow the pick.
class HistoryFavoriteViewModels : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        view = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
        ASSERT_TRUE(view);
        view->setDelegate(controller);
    }
    // Releases the view model and window before the base ends the application. The delegate stays
    // with the fixture and needs no step here.
    void TearDown() override {
        view.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    void registerFavorite(const std::string& name) {
        // Goes straight to the service without any dialog, so tests can prepare favourites without
        // adding to the delegate's recorded changes.
        const auto operations =
            window->getMediator()->applicationServiceContainer()->favoriteAreaOperationService();
        ASSERT_EQ(operations->registerCurrentSettingInFavorite(name), MQTResult::Success);
    }
    // The pop-up's entry of a kind (5 save, 6 edit).
    std::shared_ptr<QMKFavoriteInfoViewModel> popUpEntry(int type) const {
        for (const auto& item : view->favoriteItems().value_or(
                 std::vector<std::shared_ptr<QMKFavoriteInfoViewModel>>{})) {
            // The order of the tests matters: a null item is ruled out before it is used, and a
            // separator before its presentation model is asked for a type. The first match wins,
            // and null is returned when there is none.
            if (item && !item->isSeparator() && item->presentationModel()->getTypeId() == type) {
                return item;
            }
        }
        return nullptr;
    }
    void pick(int type) {
        const auto entry = popUpEntry(type);
        ASSERT_TRUE(entry);
        // The entry has to be current before the change is reported, because the report carries no
        // entry of its own. The dialog opens, is answered and closes inside that second call.
        view->setCurrentFavorite(entry);
        view->favoriteSelectChanged();
    }

    std::shared_ptr<WindowKeyDelegate> controller = std::make_shared<WindowKeyDelegate>();
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<QMKMainWindowViewModel> view;
};

TEST_F(HistoryFavoriteViewModels, TheFavoriteKeysMirrorThePopUpAndTheCurrentFavorite) {
    registerFavorite("Portrait");
    ASSERT_TRUE(view->favoriteItems());
    // Printer default, separator, Portrait, separator, save, separator, edit.
    ASSERT_EQ(view->favoriteItems()->size(), window->getFavoriteItems().size());
    // The line above only shows that view and presentation model agree; the fixed count also
    // catches both being wrong together, and keeps the indices 1 and 2 used below in range.
    ASSERT_EQ(view->favoriteItems()->size(), 7u);
    EXPECT_TRUE((*view->favoriteItems())[1]->isSeparator());
    EXPECT_EQ((*view->favoriteItems())[2]->name(), std::optional<std::string>("Portrait"));
    EXPECT_EQ((*view->favoriteItems())[2]->getDescription(),
              std::optional<std::string>("Portrait"));
    EXPECT_FALSE((*view->favoriteItems())[2]->isEnabled());
    EXPECT_FALSE((*view->favoriteItems())[2]->printTime());
    ASSERT_TRUE(view->currentFavorite());
    EXPECT_EQ(view->currentFavorite()->presentationModel(), window->getCurrentFavorite());
    EXPECT_EQ(view->currentFavoriteIndex(), window->getCurrentFavoriteIndex());
}

TEST_F(HistoryFavoriteViewModels, TheSaveEntrysRegisterWindowRegistersTheTypedName) {
    controller->answer = [](const std::shared_ptr<QMKWindowViewModel>& opened) {
        const auto dialog = std::dynamic_pointer_cast<QMKFavoriteRegisterWindowViewModel>(opened);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->maxLengthOfName(), 50);
        // Registering is unavailable until a name is typed. The check before and after setName
        // shows that the name alone makes the difference.
        EXPECT_FALSE(dialog->isRegisterEnabled());
        dialog->setName(std::string("Evening"));
        EXPECT_TRUE(dialog->isRegisterEnabled());
        dialog->ok();
    };
    pick(5);
    // The whole list is compared, so a window that stayed open, opened twice or opened under
    // another key would fail: true marks the opening, false the closing.
    EXPECT_EQ(controller->changes, (std::vector<Change>{{"favoriteRegisterWindow", true},
                                                        {"favoriteRegisterWindow", false}}));
    EXPECT_FALSE(view->favoriteRegisterWindow());
    // Read from the presentation model rather than the dialog, so the name must have got beyond
    // the window where it was typed.
    const auto favorites = window->getFavorites();
    EXPECT_TRUE(std::any_of(favorites.begin(), favorites.end(),
                            [](const auto& f) { return f->getName() == "Evening"; }));
}

TEST_F(HistoryFavoriteViewModels, AFavoriteRegisteredThroughTheDialogIsReadBackByTheNextStart) {
    controller->answer = [](const std::shared_ptr<QMKWindowViewModel>& opened) {
        const auto dialog = std::dynamic_pointer_cast<QMKFavoriteRegisterWindowViewModel>(opened);
        ASSERT_TRUE(dialog);
        dialog->setName(std::string("Evening"));
        dialog->ok();
    };
    pick(5);
    // The delegate is detached and both pointers released before the exit, so the fixture holds
    // nothing of the first run's window when the second begins.
    view->setDelegate({});
    view.reset();
    window.reset();
    exitApplication();

    // The next start reads the favourites file afresh.
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // Stored in the fixture's own members, so TearDown releases the second run's objects as usual.
    // No delegate is attached, as this run only reads.
    view = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
    ASSERT_TRUE(view);
    // A missing list becomes an empty one, which fails the expectation below instead of
    // dereferencing an empty optional.
    const auto items =
        view->favoriteItems().value_or(std::vector<std::shared_ptr<QMKFavoriteInfoViewModel>>{});
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& item) {
        return item && item->name() == std::optional<std::string>("Evening");
    }));
}

TEST_F(HistoryFavoriteViewModels, TheHistoryWindowsKeysFocusReorderAndDropAsTheControllerAsks) {
    registerFavorite("Portrait");
    registerFavorite("Landscape");
    // Carries the order out of the answer, because the dialog is already closed when pick returns.
    std::vector<std::string> pushedOrder;
    controller->answer = [&](const std::shared_ptr<QMKWindowViewModel>& opened) {
        const auto dialog = std::dynamic_pointer_cast<QMKPrintHistoryWindowViewModel>(opened);
        ASSERT_TRUE(dialog);
        const auto pm = dialog->presentationModel();
        ASSERT_TRUE(pm);
        // The focus keys read back what was set.
        dialog->setIsPrintHistoryFocused(true);
        EXPECT_TRUE(dialog->isPrintHistoryFocused());
        EXPECT_TRUE(pm->getIsPrintHistoryFocused());
        dialog->setIsFavoriteFocused(true);
        EXPECT_TRUE(dialog->isFavoriteFocused());

        ASSERT_TRUE(dialog->favorites());
        // A copy, so the later swap changes only the test's rows and the dialog still holds the
        // old order to compare against.
        auto rows = *dialog->favorites();
        ASSERT_EQ(rows.size(), 3u);
        // Two selections before the drag: the model follows the row
        // selected before the last one.
        dialog->setCurrentFavoriteIndex(2);
        dialog->setCurrentFavoriteIndex(1);
        EXPECT_EQ(pm->getCurrentFavoriteIndex(), 1);
        // Created after the two selections, so their announcements are not in it, and the
        // emptiness check covers only the repeated values and drop. Being local to the answer, it
        // unregisters before the dialog pointer goes.
        KeyOrderLog log(*dialog, {"favorites", "currentFavoriteIndex"});
        // The index held and an equal list change nothing.
        dialog->setCurrentFavoriteIndex(1);
        dialog->setFavorites(rows);
        // drop reads and changes nothing.
        dialog->drop();
        EXPECT_TRUE(log.names.empty());

        // The two registered rows dragged past each other reach the model.
        std::swap(rows[1], rows[2]);
        // The registered rows change from Portrait, Landscape to Landscape, Portrait, while row 0
        // stays in place. The list now differs from the one held, so it is passed on and
        // announced.
        dialog->setFavorites(rows);
        // Read from the presentation model before the dialog is cancelled, so this shows the order
        // reached it while the window was open.
        for (const auto& entry : pm->getFavorites()) {
            pushedOrder.push_back(entry->getName());
        }
        EXPECT_TRUE(std::find(log.names.begin(), log.names.end(), "favorites") != log.names.end());
        dialog->cancel();
    };
    pick(6);
    EXPECT_EQ(controller->changes,
              (std::vector<Change>{{"printHistoryWindow", true}, {"printHistoryWindow", false}}));
    // An assertion failing inside the answer leaves only the answer, not the test. Checking the
    // size here keeps the indexing below in range in that case.
    ASSERT_EQ(pushedOrder.size(), 3u);
    EXPECT_EQ(pushedOrder[1], "Landscape");
    EXPECT_EQ(pushedOrder[2], "Portrait");
    EXPECT_FALSE(view->printHistoryWindow());
}

TEST_F(HistoryFavoriteViewModels, TheAddFavoriteWindowCarriesTheFavoriteModelsLimits) {
    const auto entry = model::PrintHistoryInfo::create("Print 1", "");
    // Built directly rather than through the pop-up, so the delegate plays no part. The window is
    // passed as a raw pointer and must outlive this model, which it does because TearDown releases
    // it later.
    const auto pm = view_model::AddFavoriteSettingWindowPresentationModel::create(
        window.get(), *window->getModel()->getFavorite(), *entry, window->getFavorites());
    const auto dialog = QMKViewModelUtils::viewModelFrom<QMKAddFavoriteSettingWindowViewModel>(pm);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->maxLengthOfName(), 50);
    EXPECT_EQ(dialog->maxLengthOfComment(), 255);
    // The name is taken from the history entry, which is why OK is available before anything is
    // typed.
    EXPECT_EQ(dialog->name(), std::optional<std::string>("Print 1"));
    EXPECT_TRUE(dialog->isOkEnabled());
    // An emptied name takes OK away.
    dialog->setName(std::nullopt);
    // The view's missing text arrives as an empty string, so the presentation model still has a
    // name to return, only an empty one.
    EXPECT_EQ(pm->getName(), "");
    EXPECT_FALSE(dialog->isOkEnabled());
    dialog->setComment(std::string("evening light"));
    EXPECT_EQ(pm->getComment(), "evening light");
}

TEST_F(HistoryFavoriteViewModels, APrinterListWithoutTheCurrentPrinterIsToldAgainAfterIt) {
    ASSERT_TRUE(view->registeredPrinterItems());
    ASSERT_TRUE(view->currentPrinter());
    // A copy of the list, so the calls below work on a fixed set of printers whatever the view
    // model holds by then.
    const auto items = *view->registeredPrinterItems();
    ASSERT_FALSE(items.empty());
    // The rest depends on this: with the current printer first, dropping the first element gives a
    // list that lacks it.
    EXPECT_EQ(items.front(), view->currentPrinter());
    const auto current = view->currentPrinter();
    KeyOrderLog log(*view, {"registeredPrinterItems", "currentPrinter"});

    // A list holding the current printer: told once.
    view->registeredPrinterItemsChanged(items);
    view->currentPrinterChanged(current);
    EXPECT_EQ(log.names, (std::vector<std::string>{"registeredPrinterItems", "currentPrinter"}));

    // A list without it, then the printer: the list again after the printer.
    log.names.clear();
    // The list is known not to be empty, so begin() + 1 is valid. With a single printer the result
    // is empty, which also lacks the current one.
    const std::vector<std::shared_ptr<QMKPrinterInfoViewModel>> others(items.begin() + 1,
                                                                       items.end());
    view->registeredPrinterItemsChanged(others);
    view->currentPrinterChanged(current);
    // The first list announcement came while the current printer was not among the items, so the
    // list is announced again once the printer has been told: three names instead of the two
    // above.
    EXPECT_EQ(log.names, (std::vector<std::string>{"registeredPrinterItems", "currentPrinter",
                                                   "registeredPrinterItems"}));
    // The flag is down afterwards.
    log.names.clear();
    // The same call as before, but with no list change ahead of it. One name shows that the repeat
    // happens once for each such list and not on every later printer change.
    view->currentPrinterChanged(current);
    EXPECT_EQ(log.names, std::vector<std::string>{"currentPrinter"});
}

} // namespace
} // namespace qmk::ui
