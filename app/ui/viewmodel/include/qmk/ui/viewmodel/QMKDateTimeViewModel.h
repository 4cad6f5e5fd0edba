// One point in time as the text the user reads beside a favourite or a print
// history entry, exactly as the model date formats it (an empty text is
// nullopt). Read-only.
#pragma once

#include "qmk/presentation/framework/DateTimePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKDateTimeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKDateTimeViewModel, view_model::DateTimePresentationModel)
    QMK_VM_TEXT(dateTime, DateTime, FromModel)
};

} // namespace qmk::ui
