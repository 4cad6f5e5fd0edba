// One row of the gallery-wrap frame size list: a frame size, the custom-size
// row or the separator row. Generated as one class.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKGWFrameSizeInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKGWFrameSizeInfoViewModel, view_model::GWFrameSizeInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, FromModel)
    QMK_VM_FLAG(isSeparator, IsSeparator, Both)
    QMK_VM_TEXT(displayName, DisplayName, FromModel)
    QMK_VM_DESCRIPTION(displayName)
};

} // namespace qmk::ui
