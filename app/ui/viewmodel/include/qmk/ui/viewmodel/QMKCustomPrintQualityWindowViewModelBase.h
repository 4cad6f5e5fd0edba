// The custom print quality window's mirrored keys: the qualities offered and
// the zero-based index of the chosen one.
#pragma once

#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPrintQualityInfoViewModel;

class QMKCustomPrintQualityWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKCustomPrintQualityWindowViewModelBase,
                 view_model::CustomPrintQualityWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKPrintQualityInfoViewModel, customPrintQualities, CustomPrintQualities,
                           Both)
    QMK_VM_NUMBER(int32_t, currentCustomPrintQualityIndex, CurrentCustomPrintQualityIndex, Both)
    QMK_VM_COMMAND(oK)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
