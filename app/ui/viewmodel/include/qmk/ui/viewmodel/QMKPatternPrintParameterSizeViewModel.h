// One entry of the pattern print settings panel's list of the parameter size, the step of the
// colour variation (large, medium, small): its shown name, which is also its description.
#pragma once

#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPatternPrintParameterSizeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPatternPrintParameterSizeViewModel,
                 view_model::PatternPrintParameterSizePresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
