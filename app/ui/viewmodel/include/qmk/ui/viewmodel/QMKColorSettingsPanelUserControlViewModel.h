// The colour adjustment panel as the bridge makes it: brightness, contrast,
// the colour balance, highlight, shadow, the darker tone, the monochrome
// presets and tone point, the tone-curve channels with the current channel's
// anchors and selected anchor, the visibilities, the pattern print button and
// window, and the commands of its buttons. The pattern print window key is a
// window key; its view model, a QMKPatternPrintWindowViewModel, is held as the
// window class, since that class holds its own colour panel's view model of
// this class. The pattern print button's
// state is the presentation model's: a write from the view is stored and
// announced only. The monochrome point is a whole-number point in the
// presentation model: the key keeps what the view wrote, the push truncates.
// Generated as one class.
#pragma once

#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKMonochroToneDataViewModel;
class QMKMonochromeContrastyDataViewModel;
class QMKPointViewModel;
class QMKToneCurveChannelViewModel;

class QMKColorSettingsPanelUserControlViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKColorSettingsPanelUserControlViewModel,
                 view_model::ColorSettingsPanelUserControlPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKWindowViewModel, patternPrintWindow, PatternPrintWindow, Both)
    QMK_VM_FLAG(isExpanded, IsExpanded, Both)
    QMK_VM_NUMBER(int32_t, colorBalanceC, ColorBalanceC, Both)
    QMK_VM_NUMBER(int32_t, colorBalanceY, ColorBalanceY, Both)
    QMK_VM_NUMBER(int32_t, colorBalanceM, ColorBalanceM, Both)
    QMK_VM_NUMBER(int32_t, brightness, Brightness, Both)
    QMK_VM_NUMBER(int32_t, contrast, Contrast, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMonochromeContrastyDataViewModel, monochromeContrasties,
                           MonochromeContrasties, Both)
    QMK_VM_VIEW_MODEL(QMKMonochromeContrastyDataViewModel, currentMonochromeContrasty,
                      CurrentMonochromeContrasty, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMonochroToneDataViewModel, monochromeTones, MonochromeTones, Both)
    QMK_VM_VIEW_MODEL(QMKMonochroToneDataViewModel, currentMonochromeTone, CurrentMonochromeTone,
                      Both)
    QMK_VM_POINT(monochromePoint, MonochromePoint, Both)
    QMK_VM_NUMBER(int32_t, highlight, Highlight, Both)
    QMK_VM_NUMBER(int32_t, shadow, Shadow, Both)
    QMK_VM_FLAG(applyDarkerTone, ApplyDarkerTone, Both)
    QMK_VM_NUMBER(int32_t, darkerToneValue, DarkerToneValue, Both)
    QMK_VM_FLAG(isDarkerToneValueEnabled, IsDarkerToneValueEnabled, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKToneCurveChannelViewModel, toneCurveChannels, ToneCurveChannels, Both)
    QMK_VM_VIEW_MODEL(QMKToneCurveChannelViewModel, currentToneCurveChannel,
                      CurrentToneCurveChannel, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPointViewModel, toneCurvePoints, ToneCurvePoints, Both)
    QMK_VM_NUMBER(int32_t, selectedToneCurvePointIndex, SelectedToneCurvePointIndex, Both)
    QMK_VM_HIDDEN_FLAG(isColorHidden, IsColorHidden, ColorVisibility, Both)
    QMK_VM_HIDDEN_FLAG(isMonochromeHidden, IsMonochromeHidden, MonochromeVisibility, Both)
    QMK_VM_HIDDEN_FLAG(isMainWindowColorSettingHidden, IsMainWindowColorSettingHidden,
                       MainWindowColorSettingVisibility, Both)
    QMK_VM_FLAG(canMonochromeTone, CanMonochromeTone, Both)
    QMK_VM_FLAG(patternPrintEnabled, PatternPrintEnabled, ViewOnly)
    QMK_VM_COMMAND(resetCorrection)
    QMK_VM_COMMAND(resetToneCurves)
    QMK_VM_COMMAND(loadToneCurves)
    QMK_VM_COMMAND(saveToneCurves)
    QMK_VM_COMMAND(reactionCurrentMonochromeToneChanged)
    QMK_VM_COMMAND(startChangeColorParameterContinuous)
    QMK_VM_COMMAND(endChangeColorParameterContinuous)
    QMK_VM_COMMAND(openPatternPrintWindow)
};

} // namespace qmk::ui
