// The main window's favourites: the pop-up's entries, a pick applied through
// the mediator (one that needs the host's images again asks first), and the
// register and the history-and-favourites dialogs. One per window.
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {
class IFavoriteAccessor;
class IPrintHistoryAccessor;
class Observer;
} // namespace qmk::model

namespace qmk::view_model {

class FavoriteInfoPresentationModel;
class MainWindowPresentationModel;

class MainWindowFavorites {
public:
    explicit MainWindowFavorites(MainWindowPresentationModel& window)
        : window_(window) {}

    // The pop-up: the favourites (a separator after the first when there
    // are several), then a separator, the save entry, a separator and the
    // edit entry.
    void createFavoriteItemData();
    void updateFavoriteItems();
    // A pick: remembered as the previous favourite's successor; a favourite
    // that needs the host's images again asks first, and Cancel refuses it.
    // Picks while a favourite is applied are ignored.
    void setFromObserverCurrentFavorite(std::shared_ptr<FavoriteInfoPresentationModel> value,
                                        model::Observer* originator, bool notifyView);
    void favoriteSelectChanged();
    // Applies one favourite through the mediator; one that cannot be applied
    // asks whether to remove it.
    void changeCurrentFavorite(const FavoriteInfoPresentationModel& favorite);
    // The register dialog over the favourite model's name limits; OK
    // registers the current settings under the name.
    void openFavoriteRegisterWindow();
    void closeFavoriteRegisterWindow();
    // The history and favourites dialog over copies; OK hands the edited
    // lists (and a history entry to apply) to the mediator, and favourites
    // that could not all be written are told once the dialog has gone.
    void openPrintHistoryWindow();
    void closePrintHistoryWindow();

private:
    // The favourite model (the accessor of its limits and images) and the
    // print history; null without a main model.
    const model::IFavoriteAccessor* getFavoriteAccessor() const;
    const model::IPrintHistoryAccessor* getPrintHistoryAccessor() const;
    // The previous favourite shown in the pop-up again.
    void restorePreviousFavorite();

    MainWindowPresentationModel& window_;
    std::shared_ptr<FavoriteInfoPresentationModel> favoriteSaveItem_;
    std::shared_ptr<FavoriteInfoPresentationModel> favoriteEditItem_;
    std::vector<std::shared_ptr<FavoriteInfoPresentationModel>> favoriteSeparatorItems_;
    std::shared_ptr<FavoriteInfoPresentationModel> previousFavorite_;
    bool isFavoriteSelectionRefused_ = false;
    bool isFavoriteChangeInProgress_ = false;
    bool isRegisteringFavorite_ = false;
};

} // namespace qmk::view_model
