/*
 * Mirrors a manager's favorites, histories and two selected indexes for the view and keeps both
 * sides in step. A change from the view or from code is stored, shown if asked, passed to the
 * manager and then reported to an on...Changed hook that derived classes fill in. In the other
 * direction the manager's announcements reach recievePropertyChanged, whose receivers read the new
 * value back from the manager. This object names itself as originator when it writes, so its own
 * changes are not handled a second time.
 */
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModelBase.h"

#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrintHistoryWindowPresentationModelBase)

void PrintHistoryWindowPresentationModelBase::setPrintHistoryWindowManager(
    std::shared_ptr<model::PrintHistoryWindowManager> manager) {
    // Binding the same manager again does nothing, so it is not subscribed twice and the hooks do
    // not run.
    if (manager != manager_) {
        setFromObserverPrintHistoryWindowManager(std::move(manager), this, true);
    }
}

// The order matters: the values are stored first, then the view is refreshed, and the hooks run
// last, when they can read the new lists and indexes.
void PrintHistoryWindowPresentationModelBase::setFromObserverPrintHistoryWindowManager(
    std::shared_ptr<model::PrintHistoryWindowManager> manager, model::Observer* originator,
    bool notifyView) {
    setForSelfPrintHistoryWindowManager(std::move(manager));
    notifyForViewModelPrintHistoryWindowManagerChanged(notifyView);
    notifyPrintHistoryWindowManagerChanged(originator);
}

// Swaps the manager and loads its state with the setForSelf methods, which leaves the manager
// itself unwritten. Passing null unbinds and resets the mirrored values.
void PrintHistoryWindowPresentationModelBase::setForSelfPrintHistoryWindowManager(
    std::shared_ptr<model::PrintHistoryWindowManager> manager) {
    // The old manager must be left before the pointer is replaced. Otherwise its announcements
    // would still arrive here, and the receivers would answer them by reading from the new
    // manager.
    if (manager_) {
        manager_->removeObserver(this);
    }
    manager_ = std::move(manager);
    if (manager_) {
        manager_->addObserver(this);
        setForSelfFavorites(convertFavorites(manager_->getFavorites()));
        setForSelfPrintHistories(convertPrintHistories(manager_->getPrintHistories()));
        setForSelfCurrentFavoriteIndex(manager_->getCurrentFavoriteIndex());
        setForSelfCurrentPrintHistoryIndex(manager_->getCurrentPrintHistoryIndex());
    } else {
        setForSelfFavorites({});
        setForSelfPrintHistories({});
        // Index 0 does not mean a selected row here: the lists are empty, and 0 < 0 fails in the
        // validity checks.
        setForSelfCurrentFavoriteIndex(0);
        setForSelfCurrentPrintHistoryIndex(0);
    }
}

// Binding always refreshes the lists and selections in the user interface.
void PrintHistoryWindowPresentationModelBase::notifyForViewModelPrintHistoryWindowManagerChanged(
    bool) {
    // Lists go before indexes, so the rows are already in the view when it is told which one is
    // selected.
    notifyForViewModelFavoritesChanged(true);
    notifyForViewModelPrintHistoriesChanged(true);
    notifyForViewModelCurrentFavoriteIndexChanged(true);
    notifyForViewModelCurrentPrintHistoryIndexChanged(true);
}

// The list hooks run before the index hooks. A derived class can thus switch actions off for an
// empty list and on again for a valid selection; in reverse order the list hook would have the
// last word. The originator is not used.
void PrintHistoryWindowPresentationModelBase::notifyPrintHistoryWindowManagerChanged(
    model::Observer*) {
    onFavoritesChanged();
    onPrintHistoriesChanged();
    onCurrentFavoriteIndexChanged();
    onCurrentPrintHistoryIndexChanged();
    onPrintHistoryWindowManagerChanged();
}

// The entry point for code: an unchanged list stops here, and a changed one is also sent to the
// view.
void PrintHistoryWindowPresentationModelBase::setFavorites(FavoriteEntries value) {
    if (model::detail::differs(m_Favorites, value)) {
        setFromObserverFavorites(std::move(value), this, true);
    }
}

// The entry point for the view. It passes false because the view already shows the value, and it
// makes no comparison, so an equal list still runs the whole path.
void PrintHistoryWindowPresentationModelBase::setFromViewModelFavorites(FavoriteEntries value) {
    setFromObserverFavorites(std::move(value), this, false);
}

// Stores the list, tells the view, writes to the manager and calls the hook last, so the hook
// finds both sides updated.
void PrintHistoryWindowPresentationModelBase::setFromObserverFavorites(FavoriteEntries value,
                                                                       model::Observer*,
                                                                       bool notifyView) {
    setForSelfFavorites(std::move(value));
    notifyForViewModelFavoritesChanged(notifyView);
    if (manager_) {
        // The stored member is converted because value has been moved from. The conversion may
        // return fewer entries than there are rows, for instance when a row is null.
        manager_->setFromObserverFavorites(convertBackFavorites(m_Favorites), this);
    }
    onFavoritesChanged();
}

void PrintHistoryWindowPresentationModelBase::setPrintHistories(HistoryEntries value) {
    if (model::detail::differs(m_PrintHistories, value)) {
        setFromObserverPrintHistories(std::move(value), this, true);
    }
}

void PrintHistoryWindowPresentationModelBase::setFromViewModelPrintHistories(HistoryEntries value) {
    setFromObserverPrintHistories(std::move(value), this, false);
}

// Follows the same steps as the favorites version. The conversion again reads the stored rows, as
// value is no longer usable after the move.
void PrintHistoryWindowPresentationModelBase::setFromObserverPrintHistories(HistoryEntries value,
                                                                            model::Observer*,
                                                                            bool notifyView) {
    setForSelfPrintHistories(std::move(value));
    notifyForViewModelPrintHistoriesChanged(notifyView);
    if (manager_) {
        manager_->setFromObserverPrintHistories(
            PrintHistoryInfoPresentationModel::convert(m_PrintHistories), this);
    }
    onPrintHistoriesChanged();
}

// Selecting the current index again has no effect here, whereas
// setFromViewModelCurrentFavoriteIndex lets a repeated value through and so runs the hook again.
void PrintHistoryWindowPresentationModelBase::setCurrentFavoriteIndex(int32_t value) {
    if (value != m_CurrentFavoriteIndex) {
        setFromObserverCurrentFavoriteIndex(value, this, true);
    }
}

void PrintHistoryWindowPresentationModelBase::setFromViewModelCurrentFavoriteIndex(int32_t value) {
    setFromObserverCurrentFavoriteIndex(value, this, false);
}

// The index is neither clamped nor rejected: -1 or a number past the end goes to the view and the
// manager as it is. Hooks must therefore check it before they use it to reach a row.
void PrintHistoryWindowPresentationModelBase::setFromObserverCurrentFavoriteIndex(int32_t value,
                                                                                  model::Observer*,
                                                                                  bool notifyView) {
    setForSelfCurrentFavoriteIndex(value);
    notifyForViewModelCurrentFavoriteIndexChanged(notifyView);
    if (manager_) {
        manager_->setFromObserverCurrentFavoriteIndex(value, this);
    }
    onCurrentFavoriteIndexChanged();
}

void PrintHistoryWindowPresentationModelBase::setCurrentPrintHistoryIndex(int32_t value) {
    if (value != m_CurrentPrintHistoryIndex) {
        setFromObserverCurrentPrintHistoryIndex(value, this, true);
    }
}

void PrintHistoryWindowPresentationModelBase::setFromViewModelCurrentPrintHistoryIndex(
    int32_t value) {
    setFromObserverCurrentPrintHistoryIndex(value, this, false);
}

// Like its favorite counterpart, this passes the index on unchecked and leaves the range test to
// isValidCurrentPrintHistoryIndex.
void PrintHistoryWindowPresentationModelBase::setFromObserverCurrentPrintHistoryIndex(
    int32_t value, model::Observer*, bool notifyView) {
    setForSelfCurrentPrintHistoryIndex(value);
    notifyForViewModelCurrentPrintHistoryIndexChanged(notifyView);
    if (manager_) {
        manager_->setFromObserverCurrentPrintHistoryIndex(value, this);
    }
    onCurrentPrintHistoryIndexChanged();
}

// With three rows, 0 to 2 are valid while -1 and 3 are not; with no rows nothing is. The sign is
// tested first so that the cast to an unsigned type never sees a negative number.
bool PrintHistoryWindowPresentationModelBase::isValidCurrentFavoriteIndex() const {
    return m_CurrentFavoriteIndex >= 0 &&
           static_cast<size_t>(m_CurrentFavoriteIndex) < m_Favorites.size();
}

bool PrintHistoryWindowPresentationModelBase::isValidCurrentPrintHistoryIndex() const {
    return m_CurrentPrintHistoryIndex >= 0 &&
           static_cast<size_t>(m_CurrentPrintHistoryIndex) < m_PrintHistories.size();
}

void PrintHistoryWindowPresentationModelBase::onCorrectFavorite() {
    if (manager_) {
        manager_->notifyFavorite();
    }
}

// What the manager's announcements do; recievePropertyChanged runs them only
// while a manager is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PrintHistoryWindowPresentationModelBase) = {
    QMK_PM_ON(PrintHistoryWindowManager_CurrentFavoriteIndex, {
        self.setForSelfCurrentFavoriteIndex(self.manager_->getCurrentFavoriteIndex());
        self.notifyForViewModelCurrentFavoriteIndexChanged(true);
        self.onCurrentFavoriteIndexChanged();
    })
    QMK_PM_ON(PrintHistoryWindowManager_CurrentPrintHistoryIndex, {
        self.setForSelfCurrentPrintHistoryIndex(self.manager_->getCurrentPrintHistoryIndex());
        self.notifyForViewModelCurrentPrintHistoryIndexChanged(true);
        self.onCurrentPrintHistoryIndexChanged();
    })
    QMK_PM_ON(PrintHistoryWindowManager_Favorites, {
        self.setForSelfFavorites(self.convertFavorites(self.manager_->getFavorites()));
        self.notifyForViewModelFavoritesChanged(true);
        self.onFavoritesChanged();
    })
    QMK_PM_ON(PrintHistoryWindowManager_PrintHistories, {
        self.setForSelfPrintHistories(
            self.convertPrintHistories(self.manager_->getPrintHistories()));
        self.notifyForViewModelPrintHistoriesChanged(true);
        self.onPrintHistoriesChanged();
    })
};
// clang-format on

void PrintHistoryWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                     model::Observable* source,
                                                                     model::Observer* originator) {
    // Skips the echo of this object's own writes, whose hook is called by the setter anyway. The
    // manager test is needed because the receivers use manager_ without checking it.
    if (originator == this || !manager_) {
        return;
    }
    // The receivers store with the setForSelf methods and not with setFromObserver, so an
    // announced value is not written back to the manager it came from.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
