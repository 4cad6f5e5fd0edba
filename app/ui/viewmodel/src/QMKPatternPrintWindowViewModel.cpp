/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPatternPrintWindowViewModel, passed as both arguments, so
 * no separate Base class is named. The includes pair presentation models with the view models of
 * the same parts: colour settings panel, pattern image, pattern text, print settings panel, affine
 * transform, drawn rectangle, and the confirm and progress windows. QMKRectDoubleViewModel.h comes
 * in without a presentation header of the same name.
 */
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"
#include "qmk/presentation/color/PatternTextDrawPresentationModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternPrintWindowViewModel, QMKPatternPrintWindowViewModel)

} // namespace qmk::ui
