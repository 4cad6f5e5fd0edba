// The progress window shown while a queue of background tasks runs: its
// message and whether the user asked to cancel. Cancel does not close it.
#pragma once

#include "qmk/presentation/framework/ProgressWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKProgressWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKProgressWindowViewModel, view_model::ProgressWindowPresentationModelBase)
    QMK_VM_TEXT(message, Message, Both)
    QMK_VM_FLAG(isCanceled, IsCanceled, Both)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
