// The rectangle a preview rectangle item is clipped to, read-only, in the
// item's coordinates.
#pragma once

#include "qmk/presentation/framework/ClipAreaInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectDoubleViewModel;

class QMKClipAreaInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKClipAreaInfoViewModel, view_model::ClipAreaInfoPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, clipRect, ClipRect, FromModel)
};

} // namespace qmk::ui
