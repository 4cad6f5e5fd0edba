// One gallery-wrap frame thickness choice: a preset or the custom choice.
// Read-only; generated as one class.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKGWFrameThicknessInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKGWFrameThicknessInfoViewModel,
                 view_model::GWFrameThicknessInfoPresentationModelBase)
    QMK_VM_TEXT(displayName, DisplayName, FromModel)
    QMK_VM_FLAG(isCustom, IsCustom, FromModel)
    QMK_VM_DESCRIPTION(displayName)
};

} // namespace qmk::ui
