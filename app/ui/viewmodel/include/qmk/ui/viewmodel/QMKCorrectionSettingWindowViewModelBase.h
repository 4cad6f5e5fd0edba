// The correction setting window's mirrored keys: its two preview windows
// (window keys), the image rows and the selected row, the LRP switch with
// its three level choices and labels, what can be previewed, and whether the
// window's image tasks run; OK, Cancel, the previews and the image tasks'
// commands.
#pragma once

#include "qmk/presentation/color/CorrectionSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKCorrectionImageDataViewModel;
class QMKHrpPreviewWindowViewModel;
class QMKLrpPreviewWindowViewModel;

class QMKCorrectionSettingWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKCorrectionSettingWindowViewModelBase,
                 view_model::CorrectionSettingWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKHrpPreviewWindowViewModel, hrpPreviewWindow, HrpPreviewWindow, Both)
    QMK_VM_VIEW_MODEL(QMKLrpPreviewWindowViewModel, lrpPreviewWindow, LrpPreviewWindow, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKCorrectionImageDataViewModel, correctionDataList, CorrectionDataList,
                           Both)
    QMK_VM_NUMBER(int32_t, currentCorrectionDataIndex, CurrentCorrectionDataIndex, Both)
    QMK_VM_HIDDEN_FLAG(isLRPHidden, IsLRPHidden, IsLRPVisibility, FromModel)
    QMK_VM_FLAG(isLRP, IsLRP, Both)
    QMK_VM_FLAG(isLRPPreviewEnabled, IsLRPPreviewEnabled, FromModel)
    QMK_VM_FLAG(isNormalLrpSettingID, IsNormalLrpSettingID, Both)
    QMK_VM_FLAG(isMiddleLrpSettingID, IsMiddleLrpSettingID, Both)
    QMK_VM_FLAG(isHighLrpSettingID, IsHighLrpSettingID, Both)
    QMK_VM_FLAG(isUpdateSettingEnabled, IsUpdateSettingEnabled, FromModel)
    QMK_VM_TEXT(detailLRPLabel, DetailLRPLabel, FromModel)
    QMK_VM_TEXT(correctionLabel, CorrectionLabel, FromModel)
    QMK_VM_TEXT(correctionTypeLabel, CorrectionTypeLabel, FromModel)
    QMK_VM_FLAG(taskState, TaskState, Both)
    QMK_VM_COMMAND(setCorrectionSetting)
    QMK_VM_COMMAND(cancelCorrectionSetting)
    QMK_VM_COMMAND(showPreview)
    QMK_VM_COMMAND(updateCheck)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)
    QMK_VM_COMMAND(checkTaskState)
    QMK_VM_COMMAND(cancelImageTask)
    QMK_VM_COMMAND(openHrpPreviewWindow)
    QMK_VM_COMMAND(openLrpPreviewWindow)
};

} // namespace qmk::ui
