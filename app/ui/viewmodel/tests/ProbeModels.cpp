/*
 * Defines the callbacks of the two probe view models and records key announcements. The recorder
 * registers for each key in the view model's table, then notes every announcement together with
 * the value read at that moment. On destruction it unregisters again.
 */
#include "ProbeModels.h"

namespace qmk::ui::probe {

QMK_VM_DEFINE_CALLBACKS(ProbeDialogViewModel, ProbeDialogViewModel)
QMK_VM_DEFINE_CALLBACKS(ProbeViewModel, ProbeViewModel)

KeyRecorder::KeyRecorder(QMKObjectViewModel& viewModel)
    : viewModel_(viewModel.weak_from_this()) {
    for (const auto& key : viewModel.keys().keys) {
        keys_.emplace_back(key.name);
        viewModel.addObserver(*this, key.name);
    }
}

KeyRecorder::~KeyRecorder() {
    // If the view model went first, there is nothing left to unregister from.
    if (const auto viewModel = viewModel_.lock()) {
        for (const auto& key : keys_) {
            viewModel->removeObserver(*this, key);
        }
    }
}

void KeyRecorder::valueWillChange(QMKObjectViewModel& viewModel, std::string_view key) {
    heard_.push_back({true, std::string(key), viewModel.valueForKey(key)});
}

void KeyRecorder::valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) {
    heard_.push_back({false, std::string(key), viewModel.valueForKey(key)});
}

std::vector<std::string> KeyRecorder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : heard_) {
        names.push_back((entry.before ? "will " : "did ") + entry.key);
    }
    return names;
}

} // namespace qmk::ui::probe
