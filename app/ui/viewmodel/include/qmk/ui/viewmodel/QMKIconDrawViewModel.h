// An icon in view points, read-only, with an opacity the views keep on this
// side alone (0.0 until set).
#pragma once

#include "qmk/presentation/framework/IconDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectDoubleViewModel;

class QMKIconDrawViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKIconDrawViewModel, view_model::IconDrawPresentationModelBase)
    QMK_VM_IMAGE(imageData, ImageData)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect_gunit, DstRect_gunit, FromModel)
    QMK_VM_NUMBER(int32_t, alpha, Alpha, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)

public:
    double opacity() const { return opacity_; }
    // An equal value does nothing (NaN always differs); else announced as
    // "opacity" and stored; nothing is pushed.
    void setOpacity(double value);

private:
    double opacity_ = 0.0;
};

} // namespace qmk::ui
