/*
 * Expands the install macro for QMKMenuControllerViewModel, with the presentation models and view
 * models of the floating menu, the right-click menu and the rectangle included ahead of it.
 */
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMenuControllerViewModel, QMKMenuControllerViewModel)

} // namespace qmk::ui
