// One entry of the pattern print settings panel's list of the colour-balance direction (all
// directions, or one of R, Y, G, C, B, M): its shown name, which is also its description.
#pragma once

#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPatternPrintColorBalanceTypeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPatternPrintColorBalanceTypeViewModel,
                 view_model::PatternPrintColorBalanceTypePresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
