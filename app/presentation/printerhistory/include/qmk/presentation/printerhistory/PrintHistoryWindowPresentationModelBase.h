// The generated part of the print history and favourites window: its model
// (owned and observed) with the two lists and their selections mirrored both
// ways, the two detail lists, the focus flags of the lists, the four command
// states and the add-favourite child window.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
// Forward declarations are enough because this header only passes these types around in shared
// pointers. A source file that uses their members has to include their headers.
class FavoriteInfo;
class PrintHistoryInfo;
class PrintHistoryWindowManager;
} // namespace qmk::model

namespace qmk::view_model {

class AddFavoriteSettingWindowPresentationModel;
class FavoriteInfoPresentationModel;
class ItemContentPresentationModel;
class PrintHistoryInfoPresentationModel;

// Abstract: opening the child window and converting between records and rows are left pure, so
// only a derived window that supplies them can be created.
class PrintHistoryWindowPresentationModelBase : public WindowPresentationModel,
                                                public model::Observer,
                                                public IWindowPresentationModelDelegate {
public:
    using FavoriteEntries = std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>;
    using HistoryEntries = std::vector<std::shared_ptr<PrintHistoryInfoPresentationModel>>;

private:
    // The text is the name of the derived class, not of this one, as in the other generated parts.
    QMK_PM_CLASS(PrintHistoryWindowPresentationModelBase, "PrintHistoryWindowPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_STORED_(FavoriteEntries, Favorites, , )
    QMK_PM_VIEW_(Favorites)
    QMK_PM_STORED_(HistoryEntries, PrintHistories, , )
    QMK_PM_VIEW_(PrintHistories)
    QMK_PM_STORED_(int32_t, CurrentFavoriteIndex, , 0)
    QMK_PM_VIEW_(CurrentFavoriteIndex)
    QMK_PM_STORED_(int32_t, CurrentPrintHistoryIndex, , 0)
    QMK_PM_VIEW_(CurrentPrintHistoryIndex)
    QMK_PM_LIST(ItemContentPresentationModel, CurrentBasicSettingsItems)
    QMK_PM_LIST(ItemContentPresentationModel, CurrentColorSettingsItems)
    QMK_PM_PROPERTY(bool, IsPrintHistoryFocused, false)
    QMK_PM_FROM_VIEW_MODEL(IsPrintHistoryFocused)
    QMK_PM_PROPERTY(bool, IsFavoriteFocused, false)
    QMK_PM_FROM_VIEW_MODEL(IsFavoriteFocused)
    QMK_PM_PROPERTY(bool, IsPrintHistoryDeleteEnabled, true)
    QMK_PM_PROPERTY(bool, IsApplyEnabled, true)
    QMK_PM_PROPERTY(bool, IsAddFavoriteSettingsEnabled, true)
    QMK_PM_PROPERTY(bool, IsFavoriteDeleteEnabled, true)
    QMK_PM_WINDOW(AddFavoriteSettingWindowPresentationModel, AddFavoriteSettingWindow)

public:
    // Binds no model: manager_ is null until a manager is set, so getPrintHistoryWindowManager can
    // return null.
    explicit PrintHistoryWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The caller gets a share in the ownership, so its pointer stays valid even if the window is
    // later given another manager.
    std::shared_ptr<model::PrintHistoryWindowManager> getPrintHistoryWindowManager() const {
        return manager_;
    }
    void setPrintHistoryWindowManager(std::shared_ptr<model::PrintHistoryWindowManager> manager);
    virtual void setFromObserverPrintHistoryWindowManager(
        std::shared_ptr<model::PrintHistoryWindowManager> manager, model::Observer* originator,
        bool notifyView);
    void
    setForSelfPrintHistoryWindowManager(std::shared_ptr<model::PrintHistoryWindowManager> manager);
    void notifyForViewModelPrintHistoryWindowManagerChanged(bool notifyView);
    void notifyPrintHistoryWindowManagerChanged(model::Observer* originator);

    // The two lists and their selections: stored, told to the view when
    // asked, handed to the model, then the hook.
    void setFavorites(FavoriteEntries value);
    // Taking the list by value leaves the caller's vector alone, but its rows are shared pointers,
    // so both vectors lead to the same row objects.
    void setFromViewModelFavorites(FavoriteEntries value);
    // Virtual because the derived window has to find the earlier selected favourite again when the
    // order changes.
    virtual void setFromObserverFavorites(FavoriteEntries value, model::Observer* originator,
                                          bool notifyView);
    void setPrintHistories(HistoryEntries value);
    void setFromViewModelPrintHistories(HistoryEntries value);
    // The derived window overrides this to drop lists written back by the view, whose rows lead to
    // no history entry.
    virtual void setFromObserverPrintHistories(HistoryEntries value, model::Observer* originator,
                                               bool notifyView);
    // The index starts at 0 even while the list is empty, so 0 alone does not prove that there is
    // a favourite to act on.
    void setCurrentFavoriteIndex(int32_t value);
    void setFromViewModelCurrentFavoriteIndex(int32_t value);
    virtual void setFromObserverCurrentFavoriteIndex(int32_t value, model::Observer* originator,
                                                     bool notifyView);
    void setCurrentPrintHistoryIndex(int32_t value);
    void setFromViewModelCurrentPrintHistoryIndex(int32_t value);
    // The one setter of these four that PrintHistoryWindowPresentationModel does not override, so
    // a change here takes effect there directly.
    virtual void setFromObserverCurrentPrintHistoryIndex(int32_t value, model::Observer* originator,
                                                         bool notifyView);

    // The commands of the user interface.
    void apply() { onApply(); }
    // Forwards without looking at IsPrintHistoryDeleteEnabled, so the hook runs whatever that flag
    // says.
    void deletePrintHistory() { onDeletePrintHistory(); }
    void deleteFavorite() { onDeleteFavorite(); }
    void cancel() { onCancel(); }
    void oK() { onOK(); }
    void correctFavorite() { onCorrectFavorite(); }
    void openAddFavoriteSettingWindow() { onOpenAddFavoriteSettingWindow(); }

    // With three rows, 0 to 2 name a row while -1 and 3 do not; in an empty list no index does.
    // Not virtual: a call through a pointer to this class runs this version, whatever a derived
    // class declares.
    bool isValidCurrentFavoriteIndex() const;
    bool isValidCurrentPrintHistoryIndex() const;

    // The spelling is that of the inherited virtual function; changing it here alone would not
    // compile because of override.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onPrintHistoryWindowManagerChanged() {}
    // The command hooks with empty bodies are optional: a command whose hook is not overridden
    // does nothing.
    virtual void onApply() {}
    virtual void onDeletePrintHistory() {}
    virtual void onDeleteFavorite() {}
    virtual void onCancel() {}
    virtual void onOK() {}
    // Has the model publish its favourites and their selection again.
    virtual void onCorrectFavorite();
    virtual void onOpenAddFavoriteSettingWindow() = 0;
    // Being pure, the converters must not be called while this class is being constructed or
    // destroyed, when the derived versions cannot be reached.
    virtual FavoriteEntries
    convertFavorites(const std::vector<std::shared_ptr<model::FavoriteInfo>>& favorites) = 0;
    virtual std::vector<std::shared_ptr<model::FavoriteInfo>>
    convertBackFavorites(const FavoriteEntries& entries) = 0;
    virtual HistoryEntries
    convertPrintHistories(const std::vector<std::shared_ptr<model::PrintHistoryInfo>>& entries) = 0;

private:
    // Held strongly, unlike the address entry window's weakly bound setting, so the model lives at
    // least as long as the window holds it.
    std::shared_ptr<model::PrintHistoryWindowManager> manager_;
    // What the manager's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
