/*
 * Applies QMK_VM_DEFINE_INSTALLED to the preview line view model and its Base class, including
 * both model layers for double points and RGBA colours.
 */
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewLineDrawViewModelBase, QMKPreviewLineDrawViewModel)

} // namespace qmk::ui
