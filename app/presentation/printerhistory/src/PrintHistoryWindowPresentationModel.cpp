/*
 * Drives a window in which favorites and print histories share one set of detail items. Selecting
 * or focusing a row asks the manager for that row's data and converts it into the basic and color
 * items, replacing what the other list may have put there. The manager holds the model lists, and
 * the entries kept here are conversions in the same order, so an index names the same row on both
 * sides. Deleting and adding change the manager first and set the selection afterwards. isSuccess_
 * tells whether the window ended with OK.
 */
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"

#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/DisplayPrintHistoryDataConverterPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace qmk::view_model {

std::shared_ptr<PrintHistoryWindowPresentationModel>
PrintHistoryWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrintHistoryWindowPresentationModel,
                               PrintHistoryWindowPresentationModelBase>(parent);
}

// The manager is bound last because binding loads the lists and runs the change callbacks at once.
// Just the address of the accessor is kept, so the accessor must outlive the window's use of it.
std::shared_ptr<PrintHistoryWindowPresentationModel> PrintHistoryWindowPresentationModel::create(
    VisualPresentationModel* parent, const model::IFavoriteAccessor& accessor,
    const std::vector<std::shared_ptr<model::FavoriteInfo>>& favorites,
    const std::vector<std::shared_ptr<model::PrintHistoryInfo>>& histories) {
    auto manager = model::PrintHistoryWindowManager::create(favorites, histories);
    auto window = create(parent);
    window->favoriteAccessor_ = &accessor;
    window->setPrintHistoryWindowManager(std::move(manager));
    return window;
}

// Deliberately empty: a list passed in here changes neither the rows nor the manager. The rows are
// filled when a manager is bound or announces its histories, and both of those store them without
// this method.
void PrintHistoryWindowPresentationModel::setFromObserverPrintHistories(HistoryEntries,
                                                                        model::Observer*, bool) {}

// Takes a reordered list and keeps the selection on the entry that moved. With rows A, B, C, a
// last index of 0 and the new order B, C, A, the moved entry is A, it is found again at 2, and the
// manager's selection becomes 2. A negative last index drops the whole call, so the new order is
// not stored either.
void PrintHistoryWindowPresentationModel::setFromObserverFavorites(FavoriteEntries value,
                                                                   model::Observer* originator,
                                                                   bool notifyView) {
    if (lastFavoriteIndex_ < 0) {
        return;
    }
    const auto current = getFavorites();
    // Deletions may have shortened the list since: then nothing moved is known
    // and the selection stays.
    const auto moved = static_cast<size_t>(lastFavoriteIndex_) < current.size()
                           ? current[static_cast<size_t>(lastFavoriteIndex_)]
                           : nullptr;
    // The old rows had to be read before this call, which overwrites them. value is passed on as a
    // copy because the search below still needs it.
    PrintHistoryWindowPresentationModelBase::setFromObserverFavorites(value, originator,
                                                                      notifyView);
    const auto manager = getPrintHistoryWindowManager();
    if (!moved || !manager) {
        return;
    }
    // Entries are matched by pointer, not by name. There is no early exit, so if the same pointer
    // occurs twice the later position wins; if it is absent the selection stays.
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == moved) {
            manager->setCurrentFavoriteIndex(static_cast<int32_t>(i));
        }
    }
}

// Saves the selection being left before the base overwrites it, so that setFromObserverFavorites
// can tell which row moved. Going from 0 to 2 leaves 0 here. Index changes announced by the
// manager are stored by the base's receivers and do not pass through this method.
void PrintHistoryWindowPresentationModel::setFromObserverCurrentFavoriteIndex(
    int32_t value, model::Observer* originator, bool notifyView) {
    lastFavoriteIndex_ = getCurrentFavoriteIndex();
    PrintHistoryWindowPresentationModelBase::setFromObserverCurrentFavoriteIndex(value, originator,
                                                                                 notifyView);
}

// Gives the same result as onCancel, but does not call close() itself.
bool PrintHistoryWindowPresentationModel::onWindowClose() {
    isSuccess_ = false;
    return false;
}

// Can only switch deletion off; onCurrentFavoriteIndexChanged switches it on. none_of is also true
// for an empty list, so no rows, null rows and disabled rows are treated alike.
void PrintHistoryWindowPresentationModel::onFavoritesChanged() {
    const auto favorites = getFavorites();
    if (std::none_of(favorites.begin(), favorites.end(),
                     [](const auto& entry) { return entry && entry->getIsEnabled(); })) {
        setIsFavoriteDeleteEnabled(false);
    }
}

// An empty list switches off the three actions that need a selected history. A list with rows
// leaves the flags alone, and onCurrentPrintHistoryIndexChanged sets them once the index is valid.
void PrintHistoryWindowPresentationModel::onPrintHistoriesChanged() {
    if (getPrintHistories().empty()) {
        setIsPrintHistoryDeleteEnabled(false);
        setIsApplyEnabled(false);
        setIsAddFavoriteSettingsEnabled(false);
    }
}

// Rebuilds the details from the selected favorite. Without a manager, a valid index or an enabled
// row it clears them, so that items of an earlier selection do not linger. The focus and delete
// handlers call it directly, so it must not assume that the index has really changed.
void PrintHistoryWindowPresentationModel::onCurrentFavoriteIndexChanged() {
    const auto manager = getPrintHistoryWindowManager();
    if (!manager || !isValidCurrentFavoriteIndex()) {
        setEmptyItemContentDatas();
        return;
    }
    const auto index = getCurrentFavoriteIndex();
    const auto entry = getFavorites()[static_cast<size_t>(index)];
    if (!entry || !entry->getIsEnabled()) {
        setEmptyItemContentDatas();
        return;
    }
    setIsFavoriteDeleteEnabled(true);
    createItemContents(manager->getCurrentFavoriteInfoData(index));
}

// Writes the same detail items as the favorite handler, so whichever runs last decides what is
// shown. When a manager is bound the base calls this one second.
void PrintHistoryWindowPresentationModel::onCurrentPrintHistoryIndexChanged() {
    const auto manager = getPrintHistoryWindowManager();
    if (!manager || !isValidCurrentPrintHistoryIndex()) {
        setEmptyItemContentDatas();
        return;
    }
    setIsPrintHistoryDeleteEnabled(true);
    setIsApplyEnabled(true);
    setIsAddFavoriteSettingsEnabled(true);
    createItemContents(manager->getCurrentPrintHistoryInfoData(getCurrentPrintHistoryIndex()));
}

// Reacts to gaining focus, not to losing it. The details may still belong to a favorite although
// the history index has not changed, so the index handler is run by hand.
void PrintHistoryWindowPresentationModel::onIsPrintHistoryFocusedChanged() {
    if (getIsPrintHistoryFocused()) {
        onCurrentPrintHistoryIndexChanged();
    }
}

void PrintHistoryWindowPresentationModel::onIsFavoriteFocusedChanged() {
    if (getIsFavoriteFocused()) {
        onCurrentFavoriteIndexChanged();
    }
}

void PrintHistoryWindowPresentationModel::createItemContents(
    const model::favorite::FavoriteInfoData& data) {
    using Converter = DisplayPrintHistoryDataConverterPresentationModel;
    setCurrentBasicSettingsItems(Converter::createBasicSettingItems(data));
    setCurrentColorSettingsItems(
        Converter::createColorSettingItems(data.colorManagement, data.correctionSettings));
}

void PrintHistoryWindowPresentationModel::setEmptyItemContentDatas() {
    setCurrentBasicSettingsItems({});
    setCurrentColorSettingsItems({});
}

void PrintHistoryWindowPresentationModel::onApply() {
    if (const auto manager = getPrintHistoryWindowManager()) {
        manager->apply();
    }
}

// Deletes the selected favorite and picks the row to select next. Deleting index 3 of four rows
// leaves a count of 3, so the selection falls back to 2; deleting index 1 keeps 1, which is now
// the row that followed.
void PrintHistoryWindowPresentationModel::onDeleteFavorite() {
    const auto manager = getPrintHistoryWindowManager();
    if (!manager || !isValidCurrentFavoriteIndex()) {
        return;
    }
    // Remembered before the deletion, since announcements from the manager can change the current
    // index meanwhile.
    deletingIndex_ = getCurrentFavoriteIndex();
    manager->deleteFavorite();
    const auto count = static_cast<int32_t>(getFavorites().size());
    // A single remaining row already counts as nothing to select, unlike in onDeletePrintHistory,
    // where the list must be empty. The details then go over to the selected history.
    if (count < 2) {
        manager->setCurrentFavoriteIndex(-1);
        onCurrentPrintHistoryIndexChanged();
    } else {
        manager->setCurrentFavoriteIndex(
            deletingIndex_ >= count ? static_cast<int32_t>(manager->getFavorites().size()) - 1
                                    : deletingIndex_);
        // The index can have the same number as before while naming another row, so the details
        // are rebuilt explicitly.
        onCurrentFavoriteIndexChanged();
    }
    deletingIndex_ = -1;
}

// Works like onDeleteFavorite, with the roles of the lists swapped: once the last history is gone,
// the details are taken from the selected favorite.
void PrintHistoryWindowPresentationModel::onDeletePrintHistory() {
    const auto manager = getPrintHistoryWindowManager();
    if (!manager || !isValidCurrentPrintHistoryIndex()) {
        return;
    }
    deletingIndex_ = getCurrentPrintHistoryIndex();
    manager->deletePrintHistory();
    const auto count = static_cast<int32_t>(getPrintHistories().size());
    if (count == 0) {
        manager->setCurrentPrintHistoryIndex(-1);
        onCurrentFavoriteIndexChanged();
    } else {
        manager->setCurrentPrintHistoryIndex(
            deletingIndex_ >= count ? static_cast<int32_t>(manager->getPrintHistories().size()) - 1
                                    : deletingIndex_);
        onCurrentPrintHistoryIndexChanged();
    }
    deletingIndex_ = -1;
}

void PrintHistoryWindowPresentationModel::onCancel() {
    isSuccess_ = false;
    close();
}

void PrintHistoryWindowPresentationModel::onOK() {
    isSuccess_ = true;
    close();
}

// Opens the child window for the selected history. List and index are both read from the manager,
// so they belong together, and a null entry or an index out of range ends the call quietly. A full
// favorites list is reported before any child is created.
void PrintHistoryWindowPresentationModel::onOpenAddFavoriteSettingWindow() {
    const auto manager = getPrintHistoryWindowManager();
    if (!manager || favoriteAccessor_ == nullptr) {
        return;
    }
    const auto histories = manager->getPrintHistories();
    const auto index = manager->getCurrentPrintHistoryIndex();
    if (index < 0 || static_cast<size_t>(index) >= histories.size() ||
        !histories[static_cast<size_t>(index)]) {
        return;
    }
    if (!favoriteAccessor_->checkMaxNumOfFavorites(manager->getFavorites())) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::TooManyFavorites);
        return;
    }
    // The child works on a copy; the model's entry is not handed out.
    const auto entry = model::PrintHistoryInfo::create(
        histories[static_cast<size_t>(index)]->printHistoryInfoData());
    auto child = AddFavoriteSettingWindowPresentationModel::create(this, *favoriteAccessor_, *entry,
                                                                   getFavorites());
    if (child) {
        setAddFavoriteSettingWindow(std::move(child));
    }
}

// Takes over the favorite made in the child, if there is one, and releases the child in either
// case.
void PrintHistoryWindowPresentationModel::onCloseAddFavoriteSettingWindow() {
    const auto child = getAddFavoriteSettingWindow();
    const auto manager = getPrintHistoryWindowManager();
    std::shared_ptr<model::FavoriteInfo> added;
    if (child && manager && child->getAddFavoriteSettingData(added) && added) {
        auto list = manager->getFavorites();
        list.push_back(added);
        // Worked out before setFavorites, because the list is moved away there and the
        // announcement may alter the current index. An existing selection is kept; with none, the
        // new last row is chosen, so adding to three favorites selects 3.
        const auto index = getCurrentFavoriteIndex() >= 0 ? getCurrentFavoriteIndex()
                                                          : static_cast<int32_t>(list.size()) - 1;
        manager->setFavorites(std::move(list));
        manager->setCurrentFavoriteIndex(index);
    }
    setAddFavoriteSettingWindow(nullptr);
}

// A null favorite becomes a null row instead of being skipped. Skipping it would shift the later
// rows and break the match between indexes here and in the manager.
PrintHistoryWindowPresentationModel::FavoriteEntries
PrintHistoryWindowPresentationModel::convertFavorites(
    const std::vector<std::shared_ptr<model::FavoriteInfo>>& favorites) const {
    FavoriteEntries entries;
    for (const auto& favorite : favorites) {
        entries.push_back(favorite ? FavoriteInfoPresentationModel::create(*favorite) : nullptr);
    }
    return entries;
}

// Maps rows back to the manager's own objects by type id and name, so a new order keeps the same
// model instances. Rows (2, A), (1, A), (2, A) give two favorites, since the repeated key is
// dropped. Null rows and rows the manager does not know are left out, and without a manager the
// result is empty.
std::vector<std::shared_ptr<model::FavoriteInfo>>
PrintHistoryWindowPresentationModel::convertBackFavorites(FavoriteEntries entries) const {
    using Key = std::pair<int32_t, std::string>;
    std::map<Key, std::shared_ptr<model::FavoriteInfo>> known;
    if (const auto manager = getPrintHistoryWindowManager()) {
        for (const auto& favorite : manager->getFavorites()) {
            if (favorite) {
                known[{favorite->getTypeId(), favorite->getName()}] = favorite;
            }
        }
    }
    std::vector<std::shared_ptr<model::FavoriteInfo>> favorites;
    std::set<Key> emitted;
    for (const auto& entry : entries) {
        if (!entry) {
            continue;
        }
        const Key key{entry->getTypeId(), entry->getName()};
        const auto found = known.find(key);
        // The key is recorded as emitted only if the manager knows it, because the second test is
        // skipped for an unknown one.
        if (found == known.end() || !emitted.insert(key).second) {
            continue;
        }
        favorites.push_back(found->second);
    }
    return favorites;
}

PrintHistoryWindowPresentationModel::HistoryEntries
PrintHistoryWindowPresentationModel::convertPrintHistories(
    const std::vector<std::shared_ptr<model::PrintHistoryInfo>>& entries) const {
    HistoryEntries rows;
    for (const auto& entry : entries) {
        rows.push_back(entry ? PrintHistoryInfoPresentationModel::create(*entry) : nullptr);
    }
    return rows;
}

std::vector<std::shared_ptr<model::PrintHistoryInfo>>
PrintHistoryWindowPresentationModel::convertBackPrintHistories(HistoryEntries entries) const {
    return PrintHistoryInfoPresentationModel::convert(entries);
}

// Rejects -1, which the delete handlers set for no selection, as well as an index past the end.
// Callers rely on this before they index the rows.
bool PrintHistoryWindowPresentationModel::isValidCurrentFavoriteIndex() const {
    const auto index = getCurrentFavoriteIndex();
    return index >= 0 && static_cast<size_t>(index) < getFavorites().size();
}

bool PrintHistoryWindowPresentationModel::isValidCurrentPrintHistoryIndex() const {
    const auto index = getCurrentPrintHistoryIndex();
    return index >= 0 && static_cast<size_t>(index) < getPrintHistories().size();
}

void PrintHistoryWindowPresentationModel::onCorrectFavorite() {
    if (const auto manager = getPrintHistoryWindowManager()) {
        manager->notifyFavorite();
    }
}

} // namespace qmk::view_model
