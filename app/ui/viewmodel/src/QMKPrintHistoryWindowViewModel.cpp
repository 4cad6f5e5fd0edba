/*
 * Applies QMK_VM_DEFINE_INSTALLED to the print history window view model and its Base class. Item
 * content, the add-favourite window and history entries are included in both model layers,
 * favourite info as a view model alone.
 */
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrintHistoryWindowViewModelBase, QMKPrintHistoryWindowViewModel)

} // namespace qmk::ui
