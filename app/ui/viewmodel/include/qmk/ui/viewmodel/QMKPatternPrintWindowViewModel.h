// The pattern print window as the bridge makes it: the print confirmation
// and progress windows (window keys, run by the window's controller inside
// their announcement: the print reads the confirmation's result right after
// setting it), the sheet's image and text drawings in millimetres, the
// auxiliary rectangles and the drawing and display areas in preview units,
// the transform from millimetres to preview units, its settings panel and
// its own colour adjustment panel over the pattern print model, and the
// loading and task flags. The drawings, the transform and the task flag are
// the presentation model's to set: a write from the view is stored and
// announced only. Generated as one class.
#pragma once

#include "qmk/presentation/color/PatternPrintWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKAffineTransformViewModel;
class QMKColorSettingsPanelUserControlViewModel;
class QMKPatternImageDrawViewModel;
class QMKPatternPrintSettingsPanelViewModel;
class QMKPatternTextDrawViewModel;
class QMKPrintConfirmWindowViewModel;
class QMKPrintProgressWindowViewModel;
class QMKRectDoubleViewModel;
class QMKRectDrawDoubleViewModel;

class QMKPatternPrintWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPatternPrintWindowViewModel,
                 view_model::PatternPrintWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPrintConfirmWindowViewModel, printConfirmWindow, PrintConfirmWindow, Both)
    QMK_VM_VIEW_MODEL(QMKPrintProgressWindowViewModel, printProgressWindow, PrintProgressWindow,
                      Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPatternImageDrawViewModel, patternImageDraws_mm, PatternImageDraws_mm,
                           ViewOnly)
    QMK_VM_VIEW_MODEL_LIST(QMKPatternTextDrawViewModel, patternTextDraws_mm, PatternTextDraws_mm,
                           ViewOnly)
    QMK_VM_VIEW_MODEL_LIST(QMKRectDrawDoubleViewModel, auxiliaryDraws_gunit, AuxiliaryDraws_gunit,
                           FromModel)
    QMK_VM_VIEW_MODEL(QMKAffineTransformViewModel, affine_MtoV, Affine_MtoV, ViewOnly)
    QMK_VM_VIEW_MODEL(QMKPatternPrintSettingsPanelViewModel, patternPrintSettingsPanel,
                      PatternPrintSettingsPanel, FromModel)
    QMK_VM_VIEW_MODEL(QMKColorSettingsPanelUserControlViewModel, colorSettingsPanel,
                      ColorSettingsPanel, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, drawArea_gunit, DrawArea_gunit, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, displayArea_gunit, DisplayArea_gunit, FromModel)
    QMK_VM_FLAG(isLoading, IsLoading, FromModel)
    QMK_VM_FLAG(taskState, TaskState, ViewOnly)
    QMK_VM_COMMAND(startPrint)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(cancelImageTask)
    QMK_VM_COMMAND(checkTaskState)
    QMK_VM_COMMAND(openPrintConfirmWindow)
    QMK_VM_COMMAND(openPrintProgressWindow)
};

} // namespace qmk::ui
