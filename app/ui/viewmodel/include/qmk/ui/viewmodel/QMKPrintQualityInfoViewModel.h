// One print quality of the printer: its name and whether it can be chosen.
#pragma once

#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPrintQualityInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPrintQualityInfoViewModel, view_model::PrintQualityInfoPresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_FLAG(isEnabled, IsEnabled, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
