// One row of a paper-size list: a paper size, a separator or an operation
// row (its caption in displayName, its name empty).
#pragma once

#include "qmk/presentation/printsettings/PaperSizeDataPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include <cstdint>

namespace qmk::ui {

class QMKPaperSizeDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPaperSizeDataViewModel, view_model::PaperSizeDataPresentationModelBase)
    QMK_VM_TEXT(id, Id, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_TEXT(displayName, DisplayName, FromModel)
    QMK_VM_FLAG(isSeparator, IsSeparator, Both)
    QMK_VM_NUMBER(int32_t, itemType, ItemType, Both)
    QMK_VM_FLAG(isCustom, IsCustom, Both)
    QMK_VM_VIEW_MODEL(QMKSize100mmViewModel, fixedFormPaperSize_100mm, FixedFormPaperSize_100mm,
                      Both)
    QMK_VM_DESCRIPTION(displayName)
};

} // namespace qmk::ui
