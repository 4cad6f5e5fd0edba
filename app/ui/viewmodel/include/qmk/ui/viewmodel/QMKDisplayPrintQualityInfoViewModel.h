// One row of the print settings area's print-quality menu: a printer
// quality, the custom-quality row, the row that opens the custom quality
// settings or the finest-quality row (type, as DisplayQualityType's number).
#pragma once

#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include <cstdint>

namespace qmk::ui {

class QMKDisplayPrintQualityInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKDisplayPrintQualityInfoViewModel,
                 view_model::DisplayPrintQualityInfoPresentationModelBase)
    QMK_VM_NUMBER(int32_t, type, Type, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
