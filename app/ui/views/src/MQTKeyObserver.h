// Observes named keys of one view model for a view and calls back after each
// change; it stops observing when it goes or when it observes another one.
// Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class MQTKeyObserver : public ViewModelObserver {
public:
    using Handler = std::function<void(std::string_view key)>;

    MQTKeyObserver(std::vector<std::string> keys, Handler handler);
    ~MQTKeyObserver() override;
    MQTKeyObserver(const MQTKeyObserver&) = delete;
    MQTKeyObserver& operator=(const MQTKeyObserver&) = delete;

    // Stops observing the previous view model, then observes this one (none
    // for null). The view model is held weakly.
    void observe(const std::shared_ptr<QMKObjectViewModel>& viewModel);

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

private:
    std::vector<std::string> keys_;
    Handler handler_;
    std::weak_ptr<QMKObjectViewModel> observed_;
};

} // namespace qmk::ui
