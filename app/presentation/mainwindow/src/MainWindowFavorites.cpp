/*
 * Runs the favourites pop-up of the main window together with its register and history dialogs. A
 * pick first passes setFromObserverCurrentFavorite, which remembers the favourite being left and
 * may refuse the new one; favoriteSelectChanged then applies a real favourite, or puts the
 * previous one back and opens a dialog for the save and edit entries. Three flags shared by these
 * methods mark a refused pick, an application under way and an open registration, and keep nested
 * selection changes from starting the work again. Closing the history dialog hands its edited
 * lists to the mediator and can lead back into favoriteSelectChanged.
 */
#include "MainWindowFavorites.h"

#include "MainWindowServices.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include <string>

namespace qmk::view_model {

namespace {

// These values share the type range with real favourites: types below 4 can be applied, 4 is a
// separator, 5 saves and 6 edits. favoriteSelectChanged relies on the separator being the lowest
// of the three.
constexpr auto kFavoriteSeparatorType = static_cast<model::FavoriteTypeID>(4);
constexpr auto kFavoriteSaveType = static_cast<model::FavoriteTypeID>(5);
constexpr auto kFavoriteEditType = static_cast<model::FavoriteTypeID>(6);

std::shared_ptr<FavoriteInfoPresentationModel> createFavoriteItem(model::FavoriteTypeID type,
                                                                  const std::string& name) {
    auto entry = FavoriteInfoPresentationModel::create();
    entry->setTypeId(type);
    entry->setName(name);
    entry->setIsSeparator(false);
    return entry;
}

std::shared_ptr<FavoriteInfoPresentationModel> createFavoriteItemSeparator() {
    auto entry = FavoriteInfoPresentationModel::create();
    entry->setTypeId(kFavoriteSeparatorType);
    entry->setIsSeparator(true);
    return entry;
}

} // namespace

void MainWindowFavorites::createFavoriteItemData() {
    favoriteSaveItem_ = createFavoriteItem(
        kFavoriteSaveType, model::ResourceManager::getString("IDS_MAIN_MYSETTINGS_PRESET_SAVE"));
    favoriteEditItem_ = createFavoriteItem(
        kFavoriteEditType, model::ResourceManager::getString("IDS_MAIN_FAVORITESETTINGS_EDIT"));
    // Three separate objects, one for each place in the pop-up. updateFavoriteItems does nothing
    // until they exist, so this method has to run first.
    favoriteSeparatorItems_ = {createFavoriteItemSeparator(), createFavoriteItemSeparator(),
                               createFavoriteItemSeparator()};
}

void MainWindowFavorites::updateFavoriteItems() {
    if (favoriteSeparatorItems_.size() != 3) {
        return;
    }
    FavoriteInfoPresentationModelList items = window_.getFavorites();
    // Favourites A, B and C become A, separator, B, C, separator, save, separator, edit. With A
    // alone the first separator is left out, giving A, separator, save, separator, edit.
    if (items.size() >= 2) {
        items.insert(items.begin() + 1, favoriteSeparatorItems_[0]);
    }
    items.push_back(favoriteSeparatorItems_[1]);
    items.push_back(favoriteSaveItem_);
    items.push_back(favoriteSeparatorItems_[2]);
    items.push_back(favoriteEditItem_);
    window_.setFavoriteItems(std::move(items));
}

const model::IFavoriteAccessor* MainWindowFavorites::getFavoriteAccessor() const {
    const auto mainModel = window_.getModel();
    return mainModel ? mainModel->getFavorite().get() : nullptr;
}

const model::IPrintHistoryAccessor* MainWindowFavorites::getPrintHistoryAccessor() const {
    const auto mainModel = window_.getModel();
    return mainModel ? mainModel->getPrintHistoryAccessor() : nullptr;
}

void MainWindowFavorites::setFromObserverCurrentFavorite(
    std::shared_ptr<FavoriteInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    // Recorded before the checks below, so restorePreviousFavorite has a target even when this
    // pick is ignored or refused. With no current favourite the older record stays.
    if (const auto current = window_.getCurrentFavorite()) {
        previousFavorite_ = current;
    }
    // A refusal belongs to one pick only, so the next one starts without it.
    isFavoriteSelectionRefused_ = false;
    if (isFavoriteChangeInProgress_) {
        return;
    }
    const auto info = value ? FavoriteInfoPresentationModel::convert(value) : nullptr;
    const model::IFavoriteAccessor* favorites = getFavoriteAccessor();
    if (info && favorites && favorites->isNecessaryToAcquireImages(*info)) {
        if (ResultMessageAction::showErrorMessageIfNecessary(
                &window_, MQTResult::FetchImagesQuestion) == common::MessageBoxResult::Cancel) {
            // The current favourite is not replaced. The flag tells changeCurrentFavorite to
            // restore the selection instead of applying it.
            isFavoriteSelectionRefused_ = true;
            return;
        }
    }
    window_.MainWindowPresentationModelBase::setFromObserverCurrentFavorite(std::move(value),
                                                                            originator, notifyView);
}

void MainWindowFavorites::restorePreviousFavorite() {
    if (previousFavorite_) {
        // The qualified call goes directly to the base setter, so going back neither asks about
        // images nor alters previousFavorite_ here.
        window_.MainWindowPresentationModelBase::setFromObserverCurrentFavorite(previousFavorite_,
                                                                                &window_, true);
    }
}

void MainWindowFavorites::favoriteSelectChanged() {
    const auto current = window_.getCurrentFavorite();
    if (!window_.getMediator() || !current) {
        return;
    }
    // Leaving the save or edit entry is the return from a command, not a pick to apply.
    if (previousFavorite_ && (previousFavorite_->getTypeId() == kFavoriteSaveType ||
                              previousFavorite_->getTypeId() == kFavoriteEditType)) {
        return;
    }
    if (isRegisteringFavorite_) {
        return;
    }
    const model::FavoriteTypeID type = current->getTypeId();
    // A separator, type 4, fits neither branch, so picking one applies nothing and opens nothing.
    if (type < kFavoriteSeparatorType) {
        if (isFavoriteChangeInProgress_) {
            return;
        }
        // Set around the whole application: selection changes raised meanwhile return early, both
        // here and in setFromObserverCurrentFavorite.
        isFavoriteChangeInProgress_ = true;
        // Taken before applying, because the favourite may change the current type and
        // setDefaultPresetID needs the type on both sides of the change.
        const model::TypeID before = typeIdOf(window_.getCurrentType());
        changeCurrentFavorite(*current);
        window_.printers().setDefaultPresetID(before, typeIdOf(window_.getCurrentType()));
        isFavoriteChangeInProgress_ = false;
    } else if (type == kFavoriteSaveType || type == kFavoriteEditType) {
        // Restored before a dialog opens, so that the pop-up names a favourite and not the command
        // entry.
        restorePreviousFavorite();
        if (type == kFavoriteEditType) {
            common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_FROMPRINTHISTORY);
            openPrintHistoryWindow();
        } else {
            // Selection changes that arrive while the register window is being opened are not
            // applied.
            isRegisteringFavorite_ = true;
            openFavoriteRegisterWindow();
            isRegisteringFavorite_ = false;
        }
    }
}

void MainWindowFavorites::changeCurrentFavorite(const FavoriteInfoPresentationModel& favorite) {
    const auto mediator = window_.getMediator();
    if (!mediator) {
        return;
    }
    if (isFavoriteSelectionRefused_) {
        restorePreviousFavorite();
        return;
    }
    // Read before applying: the entry may go with its favourite.
    const model::FavoriteTypeID type = favorite.getTypeId();
    const std::string fileName = favorite.getFileName();
    const MQTResult result = door::changeCurrentFavorite(*mediator, type, fileName);
    // Refreshed whatever the result, since the early return below would otherwise skip it.
    if (const auto panel = window_.getColorSettingsPanelUserControlViewModel()) {
        panel->changePatternPrintButtonStatus();
    }
    // A substituted favourite counts as applied. Either way the undo history is cleared, as it is
    // after a removal below.
    if (result == MQTResult::Success || result == MQTResult::FavoriteSubstituted) {
        clearUndoHistory(mediator);
        return;
    }
    if (ResultMessageAction::showErrorMessageIfNecessary(&window_, MQTResult::FavoriteNotApplied) ==
        common::MessageBoxResult::Yes) {
        // Uses the type and file name read earlier. An answer other than Yes keeps the favourite
        // and goes back to the previous one.
        door::removeFavorite(*mediator, type, fileName);
        clearUndoHistory(mediator);
    } else {
        restorePreviousFavorite();
    }
}

void MainWindowFavorites::openFavoriteRegisterWindow() {
    if (const model::IFavoriteAccessor* favorites = getFavoriteAccessor()) {
        auto window = FavoriteRegisterWindowPresentationModel::create(&window_, *favorites);
        // OK registers while the window is open: a favourite that cannot be
        // written is told there, and the name stays for another try.
        window->setRegistration([this](const std::string& name) {
            // Fetched at each OK, so it uses the mediator the window has at that moment; without a
            // service the answer is Nothing.
            const auto operations = favoriteAreaOperations(window_.getMediator());
            return operations ? operations->registerCurrentSettingInFavorite(name)
                              : MQTResult::Nothing;
        });
        window_.setFavoriteRegisterWindow(window);
    }
}

void MainWindowFavorites::closeFavoriteRegisterWindow() {
    // The favourite was registered by OK.
    window_.setFavoriteRegisterWindow(nullptr);
}

void MainWindowFavorites::openPrintHistoryWindow() {
    const auto mediator = window_.getMediator();
    const model::IFavoriteAccessor* favorites = getFavoriteAccessor();
    const model::IPrintHistoryAccessor* histories = getPrintHistoryAccessor();
    if (!mediator || !favorites || !histories) {
        return;
    }
    model::PrintHistoryInfoList entries = histories->clonePrintHistories();
    model::FavoriteInfoList favoriteCopies = door::cloneFavorites(*mediator, true);
    // What these readings (or a print before them) could not read and kept
    // aside is said once, before the window shows what could be read.
    tellUnreadableUserData(&window_, window_.getModel());
    if (auto window = PrintHistoryWindowPresentationModel::create(
            &window_, *favorites, std::move(favoriteCopies), std::move(entries))) {
        window_.setPrintHistoryWindow(window);
    }
}

void MainWindowFavorites::closePrintHistoryWindow() {
    const auto window = window_.getPrintHistoryWindow();
    const auto mediator = window_.getMediator();
    MQTResult written = MQTResult::Success;
    unsigned long long saves = 0;
    if (window && mediator) {
        const model::TypeID before = typeIdOf(window_.getCurrentType());
        // Stays null unless the dialog ended with success, so a cancelled dialog writes nothing
        // and only closes.
        const auto manager =
            window->getIsSuccess() ? window->getPrintHistoryWindowManager() : nullptr;
        if (manager) {
            // The callbacks hold the window weakly: if it has gone, the question counts as not
            // answered Yes and the applied step does nothing.
            const std::weak_ptr<MainWindowPresentationModel> self = window_.getSelfPointer();
            const auto ask = [self]() {
                const auto owner = self.lock();
                return owner && ResultMessageAction::showErrorMessageIfNecessary(
                                    owner.get(), MQTResult::FavoriteNotApplied) ==
                                    common::MessageBoxResult::Yes;
            };
            const auto applied = [self]() {
                if (const auto owner = self.lock()) {
                    // A history entry that was applied takes the same path as a pick in the
                    // pop-up.
                    owner->favoriteSelectChanged();
                }
            };
            // The history's own saves follow the favourites': the message
            // names the favourite's file the disk refused.
            saves = ResultMessageAction::markSaves();
            written = door::updateFavoriteAndPrintHistory(
                *mediator, manager->getFavorites(), manager->getPrintHistories(),
                manager->getApplyPrintHistory(), ask, applied);
            if (const auto panel = window_.getColorSettingsPanelUserControlViewModel()) {
                panel->changePatternPrintButtonStatus();
            }
            window_.printers().setDefaultPresetID(before, typeIdOf(window_.getCurrentType()));
        }
    }
    window_.setPrintHistoryWindow(nullptr);
    // Told as the register dialog tells it: a favourite added in the window
    // whose file could not be written is not listed, and the list left
    // unwritten is tried again at quit.
    if (written == MQTResult::DiskWrite) {
        ResultMessageAction::showRefusedSave(&window_, saves);
    }
}

} // namespace qmk::view_model
