// An animated progress indicator centred on a point in view points,
// read-only.
#pragma once

#include "qmk/presentation/framework/ProgressImageDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPointDoubleViewModel;

class QMKProgressImageDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKProgressImageDrawViewModelBase,
                 view_model::ProgressImageDrawPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, dstCenterPoint, DstCenterPoint, FromModel)
    QMK_VM_TEXT(resourceKey, ResourceKey, FromModel)
    QMK_VM_FLAG(isPlaying, IsPlaying, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
};

} // namespace qmk::ui
