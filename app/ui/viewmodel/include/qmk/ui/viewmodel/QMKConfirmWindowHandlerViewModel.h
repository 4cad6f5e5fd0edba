// The confirm-window handler's one key: the confirm window being shown (null
// while none is). Its delegate, the handler's controller, runs the window
// modally when the key gets a window and takes it away when it goes back to
// null.
#pragma once

#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKConfirmWindowViewModel;

class QMKConfirmWindowHandlerViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKConfirmWindowHandlerViewModel,
                 view_model::ConfirmWindowHandlerPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKConfirmWindowViewModel, confirmWindow, ConfirmWindow, FromModel)
    QMK_VM_COMMAND(openConfirmWindow)
};

} // namespace qmk::ui
