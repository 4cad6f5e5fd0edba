// Opens the confirm window whenever the confirm-window handler's view model
// gets one, modally above the window of the asking presentation model, and
// takes it away when the handler lets it go. It lives as long as the shell;
// a new confirm window controller is made for every question. Made with
// std::make_shared. Main thread only.
#pragma once

#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <memory>

namespace qmk::ui {

class QMKConfirmWindowHandlerViewModel;

class QMKConfirmWindowHandlerController
    : public ViewModelDelegate,
      public std::enable_shared_from_this<QMKConfirmWindowHandlerController> {
public:
    QMKConfirmWindowHandlerController();
    ~QMKConfirmWindowHandlerController() override;
    QMKConfirmWindowHandlerController(const QMKConfirmWindowHandlerController&) = delete;
    QMKConfirmWindowHandlerController& operator=(const QMKConfirmWindowHandlerController&) = delete;

    // The old view model loses its delegate, the new one gets this controller.
    void setModelObject(const std::shared_ptr<QMKConfirmWindowHandlerViewModel>& viewModel);
    std::shared_ptr<QMKConfirmWindowHandlerViewModel> modelObject() const {
        return modelObject_.lock();
    }
    // The controller of the confirm window being shown; null while none is.
    const std::shared_ptr<QMKWindowController>& confirmWindowController() const {
        return confirmWindow_.controller();
    }

    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;
    void openConfirmWindow();

private:
    std::weak_ptr<QMKConfirmWindowHandlerViewModel> modelObject_;
    ChildWindowSlot confirmWindow_;
};

} // namespace qmk::ui
