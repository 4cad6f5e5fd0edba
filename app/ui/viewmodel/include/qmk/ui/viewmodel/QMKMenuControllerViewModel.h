// The holder of the preview's menus, read-only: the floating menu shown on a
// left click and the context menu.
#pragma once

#include "qmk/presentation/preview/MenuControllerPresentationModelBase.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKMenuControllerViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMenuControllerViewModel, view_model::MenuControllerPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPreviewFloatingMenuViewModel, leftClickMenu, LeftClickMenu, FromModel)
    QMK_VM_VIEW_MODEL(QMKRightClickMenuViewModel, rightClickMenu, RightClickMenu, FromModel)
};

} // namespace qmk::ui
