// One paper source row of the media type selection window: the source, the
// media type and roll paper the printer reports loaded there.
#pragma once

#include "qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKSelectMediaTypeWindowItemViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKSelectMediaTypeWindowItemViewModel,
                 view_model::SelectMediaTypeWindowItemPresentationModel)
    QMK_VM_TEXT(inputBinName, InputBinName, Both)
    QMK_VM_TEXT(mediaTypeName, MediaTypeName, Both)
    QMK_VM_FLAG(isEnabled, IsEnabled, Both)
    QMK_VM_TEXT(rollPaperName, RollPaperName, Both)
    QMK_VM_HIDDEN_FLAG(isVisibleRollPaperNameHidden, IsVisibleRollPaperNameHidden,
                       IsVisibleRollPaperName, Both)
    QMK_VM_FLAG(isEnabledRollPaperName, IsEnabledRollPaperName, Both)
};

} // namespace qmk::ui
