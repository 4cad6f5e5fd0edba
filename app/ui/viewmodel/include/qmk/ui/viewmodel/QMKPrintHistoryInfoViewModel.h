// One recorded print in the print history list: its name, the print's
// result (the history's result number), the image file name and the print
// time. Every key changes only through the presentation model.
#pragma once

#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKDateTimeViewModel;

class QMKPrintHistoryInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPrintHistoryInfoViewModel, view_model::PrintHistoryInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, FromModel)
    QMK_VM_NUMBER(int32_t, result, Result, FromModel)
    QMK_VM_TEXT(imageFileName, ImageFileName, FromModel)
    QMK_VM_VIEW_MODEL(QMKDateTimeViewModel, printTime, PrintTime, FromModel)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
