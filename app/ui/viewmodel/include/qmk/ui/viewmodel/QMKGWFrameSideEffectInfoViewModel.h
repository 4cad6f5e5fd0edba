// One choice of what the gallery-wrap frame sides show. Read-only; generated
// as one class.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKGWFrameSideEffectInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKGWFrameSideEffectInfoViewModel,
                 view_model::GWFrameSideEffectInfoPresentationModel)
    QMK_VM_TEXT(name, Name, FromModel)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
