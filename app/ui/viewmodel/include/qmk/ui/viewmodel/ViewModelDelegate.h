// What a view model tells the controller that shows it (its delegate): a
// window key of the view model changed, to the view model of a window to show,
// or to null when the window must go. A controller runs a modal window inside
// the call.
#pragma once

#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKObjectViewModel;
class QMKWindowViewModel;

class ViewModelDelegate {
public:
    virtual ~ViewModelDelegate() = default;
    virtual void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                                  const std::shared_ptr<QMKWindowViewModel>& window) = 0;
};

} // namespace qmk::ui
