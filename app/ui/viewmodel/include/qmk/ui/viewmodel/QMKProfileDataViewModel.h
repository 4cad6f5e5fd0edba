// One entry of the printer profile menu: the name it is shown with.
#pragma once

#include "qmk/presentation/color/ProfileDataPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKProfileDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKProfileDataViewModel, view_model::ProfileDataPresentationModelBase)
    QMK_VM_TEXT(displayName, DisplayName, FromModel)
    QMK_VM_DESCRIPTION(displayName)
};

} // namespace qmk::ui
