// One clear-coat choice of the print settings.
#pragma once

#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKClearCoatInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKClearCoatInfoViewModel, view_model::ClearCoatInfoPresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
