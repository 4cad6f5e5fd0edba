/*
 * Holds the favourites and print histories a window shows, with a selected index for each list and
 * the print history chosen to be applied. Deleting and applying work on the selected entry and do
 * nothing when the index is out of range. Lists are changed by editing a copy and passing it to
 * the setter, not in place.
 */
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include <algorithm>

namespace qmk::model {

std::shared_ptr<PrintHistoryWindowManager> PrintHistoryWindowManager::create() {
    return qmk::createInstance<PrintHistoryWindowManager, PrintHistoryWindowManagerBase>();
}

std::shared_ptr<PrintHistoryWindowManager>
PrintHistoryWindowManager::create(const FavoriteInfoList& favorites,
                                  const PrintHistoryInfoList& histories) {
    auto manager = create();
    manager->setFavorites(favorites);
    // The printer default stands first: 1 selects the first favourite the
    // user can delete.
    const bool deletable = std::any_of(favorites.begin(), favorites.end(), [](const auto& entry) {
        return entry && !entry->isPrinterDefaultFavorite();
    });
    manager->setCurrentFavoriteIndex(deletable ? 1 : -1);
    manager->setPrintHistories(histories);
    manager->setCurrentPrintHistoryIndex(histories.empty() ? -1 : 0);
    return manager;
}

bool PrintHistoryWindowManager::isValidCurrentFavoriteIndex(int32_t index) const {
    // The sign is tested before the cast to an unsigned type. With three entries 0 to 2 pass,
    // while 3 and the no-selection value -1 fail.
    return index >= 0 && static_cast<size_t>(index) < m_Favorites.size();
}

bool PrintHistoryWindowManager::isValidCurrentPrintHistoryIndex(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_PrintHistories.size();
}

void PrintHistoryWindowManager::deleteFavorite() {
    const int32_t index = getCurrentFavoriteIndex();
    if (!isValidCurrentFavoriteIndex(index)) {
        return;
    }
    const auto selected = m_Favorites[static_cast<size_t>(index)];
    if (!selected || selected->isPrinterDefaultFavorite()) {
        return;
    }
    FavoriteInfoList list = m_Favorites;
    // Entries are compared as pointers, so another favourite with the same name or settings stays.
    std::erase(list, selected);
    setFavorites(list);
}

void PrintHistoryWindowManager::deletePrintHistory() {
    const int32_t index = getCurrentPrintHistoryIndex();
    if (!isValidCurrentPrintHistoryIndex(index)) {
        return;
    }
    const auto selected = m_PrintHistories[static_cast<size_t>(index)];
    // An applied history that is being deleted is dropped first, so that the applied entry does
    // not outlive its place in the list.
    if (selected == getApplyPrintHistory()) {
        setApplyPrintHistory(nullptr);
    }
    PrintHistoryInfoList list = m_PrintHistories;
    std::erase(list, selected);
    setPrintHistories(list);
}

void PrintHistoryWindowManager::apply() {
    const int32_t index = getCurrentPrintHistoryIndex();
    if (isValidCurrentPrintHistoryIndex(index)) {
        setApplyPrintHistory(m_PrintHistories[static_cast<size_t>(index)]);
    }
}

favorite::FavoriteInfoData
PrintHistoryWindowManager::getCurrentFavoriteInfoData(int32_t index) const {
    if (isValidCurrentFavoriteIndex(index)) {
        const auto& entry = m_Favorites[static_cast<size_t>(index)];
        // Settings can be absent even for a listed favourite, so the pointer is tested before it
        // is copied from. A bad index, an empty entry and absent settings all end in a
        // default-constructed record, which callers cannot tell apart.
        if (entry && entry->favoriteInfoData() != nullptr) {
            return *entry->favoriteInfoData();
        }
    }
    return favorite::FavoriteInfoData();
}

print_history::PrintHistoryInfoData
PrintHistoryWindowManager::getCurrentPrintHistoryInfoData(int32_t index) const {
    if (isValidCurrentPrintHistoryIndex(index)) {
        if (const auto& entry = m_PrintHistories[static_cast<size_t>(index)]) {
            return entry->printHistoryInfoData();
        }
    }
    return print_history::PrintHistoryInfoData();
}

void PrintHistoryWindowManager::onNotifyFavorite() {
    // Hands the present values back through the observer setters, the list before the index that
    // refers to it.
    setFromObserverFavorites(getFavorites(), nullptr);
    setFromObserverCurrentFavoriteIndex(getCurrentFavoriteIndex(), nullptr);
}

} // namespace qmk::model
