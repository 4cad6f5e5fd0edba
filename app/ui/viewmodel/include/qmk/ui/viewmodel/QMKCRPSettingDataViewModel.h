// The CRP and DRP choice of one image of the CRP setting window, with its
// thumbnail; isDRPHidden is YES while DRP is not possible for the image.
#pragma once

#include "qmk/presentation/printsettings/CRPSettingDataPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKCRPSettingDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKCRPSettingDataViewModel, view_model::CRPSettingDataPresentationModelBase)
    QMK_VM_FLAG(isCRP, IsCRP, Both)
    QMK_VM_FLAG(isDRP, IsDRP, Both)
    QMK_VM_HIDDEN_FLAG(isDRPHidden, IsDRPHidden, CanDRP, FromModel)
    QMK_VM_IMAGE(thumbnail, Thumbnail)
    QMK_VM_TEXT(drpTitle, DrpTitle, Both)
};

} // namespace qmk::ui
