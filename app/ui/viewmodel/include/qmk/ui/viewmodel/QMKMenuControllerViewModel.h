// The holder of the preview's menus: the display area (the preview's visible
// part, written by the view), the floating menu shown on a left click and the
// context menu (both read-only).
#pragma once

#include "qmk/presentation/preview/MenuControllerPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPreviewFloatingMenuViewModel;
class QMKRectDoubleViewModel;
class QMKRightClickMenuViewModel;

class QMKMenuControllerViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMenuControllerViewModel, view_model::MenuControllerPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, displayArea_gunit, DisplayArea_gunit, Both)
    QMK_VM_VIEW_MODEL(QMKPreviewFloatingMenuViewModel, leftClickMenu, LeftClickMenu, FromModel)
    QMK_VM_VIEW_MODEL(QMKRightClickMenuViewModel, rightClickMenu, RightClickMenu, FromModel)
};

} // namespace qmk::ui
