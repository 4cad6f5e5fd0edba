// One entry of the colour mode menu: its name.
#pragma once

#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKColorModeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKColorModeViewModel, view_model::ColorModePresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
