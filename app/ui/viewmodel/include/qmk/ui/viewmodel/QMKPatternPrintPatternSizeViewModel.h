// One entry of the pattern print settings panel's list of the pattern size (large, medium, small):
// its shown name, which is also its description.
#pragma once

#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPatternPrintPatternSizeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPatternPrintPatternSizeViewModel,
                 view_model::PatternPrintPatternSizePresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
