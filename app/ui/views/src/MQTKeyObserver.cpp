#include "MQTKeyObserver.h"

#include <utility>

namespace qmk::ui {

MQTKeyObserver::MQTKeyObserver(std::vector<std::string> keys, Handler handler)
    : keys_(std::move(keys))
    , handler_(std::move(handler)) {}

MQTKeyObserver::~MQTKeyObserver() {
    observe(nullptr);
}

void MQTKeyObserver::observe(const std::shared_ptr<QMKObjectViewModel>& viewModel) {
    if (const auto previous = observed_.lock()) {
        for (const auto& key : keys_) {
            previous->removeObserver(*this, key);
        }
    }
    observed_ = viewModel;
    if (viewModel) {
        for (const auto& key : keys_) {
            viewModel->addObserver(*this, key);
        }
    }
}

void MQTKeyObserver::valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) {
    static_cast<void>(viewModel);
    if (handler_) {
        handler_(key);
    }
}

} // namespace qmk::ui
