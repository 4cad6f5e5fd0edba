// The identifier of a thumbnail's image, read-only.
#pragma once

#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKImageIDViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKImageIDViewModel, view_model::ImageIDPresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, FromModel)
};

} // namespace qmk::ui
