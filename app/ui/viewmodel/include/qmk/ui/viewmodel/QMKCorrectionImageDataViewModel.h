// One row of the correction setting window: the image's thumbnail (nil
// without image data) and its HRP check box.
#pragma once

#include "qmk/presentation/color/CorrectionImageDataPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKCorrectionImageDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKCorrectionImageDataViewModel,
                 view_model::CorrectionImageDataPresentationModelBase)
    QMK_VM_IMAGE(image, Image)
    QMK_VM_FLAG(isHRP, IsHRP, Both)
};

} // namespace qmk::ui
