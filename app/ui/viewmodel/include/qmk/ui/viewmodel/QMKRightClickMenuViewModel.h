// The preview's context menu: the one-shot request to show it (the canvas
// clears it as it takes the menu), where the click was, its entries, and the
// chosen entry handed back by its type.
#pragma once

#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKMenuItemViewModel;
class QMKPointDoubleViewModel;

class QMKRightClickMenuViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRightClickMenuViewModel, view_model::RightClickMenuPresentationModelBase)
    QMK_VM_FLAG(isShow, IsShow, Both)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, showPosition_gunit, ShowPosition_gunit, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMenuItemViewModel, menuList, MenuList, Both)
    QMK_VM_COMMAND_WITH(int32_t, selectMenu)
};

} // namespace qmk::ui
