// The CRP setting window: one row per image of the layout. The success flag
// stays in the presentation model.
#pragma once

#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKCRPSettingDataViewModel;

class QMKCRPSettingWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKCRPSettingWindowViewModel, view_model::CRPSettingWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKCRPSettingDataViewModel, crpSrttingDatas, CrpSrttingDatas, Both)
    QMK_VM_COMMAND(setDRPSetting)
    QMK_VM_COMMAND(cancelDRPSetting)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)
};

} // namespace qmk::ui
