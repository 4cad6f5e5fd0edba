// The print history and favourites window: both lists with their selections,
// the selected entry's basic and colour settings as item and value rows,
// which table has the focus, which buttons are offered, and the add-favourite
// window while it is open. A favourites list set here (rows dragged to a new
// place) goes to the presentation model; drop does nothing.
#pragma once

#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKAddFavoriteSettingWindowViewModel;
class QMKFavoriteInfoViewModel;
class QMKItemContentViewModel;
class QMKPrintHistoryInfoViewModel;

class QMKPrintHistoryWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrintHistoryWindowViewModelBase,
                 view_model::PrintHistoryWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKFavoriteInfoViewModel, favorites, Favorites, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPrintHistoryInfoViewModel, printHistories, PrintHistories, Both)
    QMK_VM_NUMBER(int32_t, currentFavoriteIndex, CurrentFavoriteIndex, Both)
    QMK_VM_NUMBER(int32_t, currentPrintHistoryIndex, CurrentPrintHistoryIndex, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKItemContentViewModel, currentBasicSettingsItems,
                           CurrentBasicSettingsItems, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKItemContentViewModel, currentColorSettingsItems,
                           CurrentColorSettingsItems, FromModel)
    QMK_VM_FLAG(isPrintHistoryFocused, IsPrintHistoryFocused, Both)
    QMK_VM_FLAG(isFavoriteFocused, IsFavoriteFocused, Both)
    QMK_VM_FLAG(isPrintHistoryDeleteEnabled, IsPrintHistoryDeleteEnabled, FromModel)
    QMK_VM_FLAG(isApplyEnabled, IsApplyEnabled, FromModel)
    QMK_VM_FLAG(isAddFavoriteSettingsEnabled, IsAddFavoriteSettingsEnabled, FromModel)
    QMK_VM_FLAG(isFavoriteDeleteEnabled, IsFavoriteDeleteEnabled, FromModel)
    QMK_VM_VIEW_MODEL(QMKAddFavoriteSettingWindowViewModel, addFavoriteSettingWindow,
                      AddFavoriteSettingWindow, Both)
    QMK_VM_COMMAND(apply)
    QMK_VM_COMMAND(deletePrintHistory)
    QMK_VM_COMMAND(deleteFavorite)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(oK)
    QMK_VM_COMMAND(correctFavorite)
    QMK_VM_COMMAND(openAddFavoriteSettingWindow)

public:
    // The drop action of the history table: it reads and changes nothing.
    void drop() {}
};

} // namespace qmk::ui
