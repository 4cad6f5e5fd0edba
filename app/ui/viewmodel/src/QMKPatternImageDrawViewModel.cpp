/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPatternImageDrawViewModel and its separate Base class,
 * with the integer and double rectangle view models included alongside.
 */
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternImageDrawViewModelBase, QMKPatternImageDrawViewModel)

} // namespace qmk::ui
