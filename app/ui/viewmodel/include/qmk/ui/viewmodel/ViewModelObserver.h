// An observer of one key of one view model. The view model tells it before a
// key's value changes (the getter still gives the old value) and after (the
// getter gives the new one). An observer removes itself before it goes.
#pragma once

#include <string_view>

namespace qmk::ui {

class QMKObjectViewModel;

class ViewModelObserver {
public:
    virtual ~ViewModelObserver() = default;
    virtual void valueWillChange(QMKObjectViewModel& viewModel, std::string_view key) {
        static_cast<void>(viewModel);
        static_cast<void>(key);
    }
    virtual void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) = 0;
};

} // namespace qmk::ui
