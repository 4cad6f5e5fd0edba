// The filter of a preview image item, read-only: the area inside which the
// image is drawn unchanged and the alpha (0 to 255) of the part outside it,
// in the item's coordinates.
#pragma once

#include "qmk/presentation/framework/DrawFilterInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKRectDoubleViewModel;

class QMKDrawFilterInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKDrawFilterInfoViewModel, view_model::DrawFilterInfoPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, drawAreaRect, DrawAreaRect, FromModel)
    QMK_VM_NUMBER(int32_t, outsideAlpha, OutsideAlpha, FromModel)
};

} // namespace qmk::ui
