// A paper source of the printer, by its display name.
#pragma once

#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKInputBinViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKInputBinViewModel, view_model::InputBinPresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
