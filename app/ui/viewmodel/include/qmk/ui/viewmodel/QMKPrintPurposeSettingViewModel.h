// One print purpose choice of the print settings.
#pragma once

#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPrintPurposeSettingViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPrintPurposeSettingViewModel, view_model::PrintPurposeSettingPresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
