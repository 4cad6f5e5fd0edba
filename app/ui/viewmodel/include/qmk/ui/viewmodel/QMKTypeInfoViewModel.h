// One layout category offered by the main window: its name.
#pragma once

#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKTypeInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKTypeInfoViewModel, view_model::TypeInfoPresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
