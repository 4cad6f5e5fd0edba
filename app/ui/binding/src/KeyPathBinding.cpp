/*
 * Follows a dotted key path from a root view model and hands the value at its end to a sink. One
 * view model is observed for each key that can be reached, so links_ runs parallel to keys_ and
 * stays shorter where a link is null. When a key changes, the links after it are cut and followed
 * again before the sink hears the value. Writes go to the last view model alone, through the error
 * guard.
 */
#include "qmk/ui/binding/KeyPathBinding.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

namespace qmk::ui {

KeyPathBinding::KeyPathBinding(std::string_view keyPath, Sink sink)
    : keyPath_(keyPath)
    , sink_(std::move(sink)) {
    // "area.left" gives the keys area and left. An empty path or a trailing dot gives an empty
    // key, since start may equal the size.
    size_t start = 0;
    while (start <= keyPath.size()) {
        const size_t dot = keyPath.find('.', start);
        const size_t end = dot == std::string_view::npos ? keyPath.size() : dot;
        keys_.emplace_back(keyPath.substr(start, end - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
}

KeyPathBinding::~KeyPathBinding() {
    detachFrom(0);
}

void KeyPathBinding::setRoot(const std::shared_ptr<QMKObjectViewModel>& root) {
    detachFrom(0);
    root_ = root;
    attachFrom(0);
    deliver();
}

std::shared_ptr<QMKObjectViewModel> KeyPathBinding::root() const {
    return root_.lock();
}

// Expects links_ to be cut to index already, as new links are only appended: callers detach first.
// Past the first key, the starting view model is asked anew of the link before it.
void KeyPathBinding::attachFrom(size_t index) {
    std::shared_ptr<QMKObjectViewModel> viewModel;
    if (index == 0) {
        viewModel = root_.lock();
    } else if (index <= links_.size()) {
        const auto previous = links_[index - 1].viewModel.lock();
        const ViewModelKey* key = previous ? previous->keys().find(keys_[index - 1]) : nullptr;
        viewModel = key && key->linked ? key->linked(*previous) : nullptr;
    }
    for (size_t i = index; viewModel && i < keys_.size(); ++i) {
        viewModel->addObserver(*this, keys_[i]);
        links_.push_back({viewModel, viewModel.get()});
        if (i + 1 == keys_.size()) {
            break;
        }
        const ViewModelKey* key = viewModel->keys().find(keys_[i]);
        viewModel = key && key->linked ? key->linked(*viewModel) : nullptr;
    }
}

void KeyPathBinding::detachFrom(size_t index) {
    for (size_t i = index; i < links_.size(); ++i) {
        if (const auto viewModel = links_[i].viewModel.lock()) {
            viewModel->removeObserver(*this, keys_[i]);
        }
    }
    if (index < links_.size()) {
        links_.resize(index);
    }
}

std::shared_ptr<QMKObjectViewModel> KeyPathBinding::target() const {
    // A path that stops at a null link has fewer links than keys, so nothing is read or written
    // halfway along it.
    if (links_.size() != keys_.size() || keys_.empty()) {
        return nullptr;
    }
    return links_.back().viewModel.lock();
}

std::any KeyPathBinding::value() const {
    const auto viewModel = target();
    return viewModel ? viewModel->valueForKey(keys_.back()) : std::any();
}

bool KeyPathBinding::setValue(const std::any& value) {
    const auto viewModel = target();
    if (!viewModel) {
        return false;
    }
    const ViewModelKey* key = viewModel->keys().find(keys_.back());
    if (!key || !key->write) {
        return false;
    }
    bool written = false;
    const bool ran = PresentationErrorGuard::run(
        viewModel.get(), [&] { written = viewModel->setValueForKey(keys_.back(), value); });
    return ran && written;
}

void KeyPathBinding::valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) {
    for (size_t i = 0; i < links_.size(); ++i) {
        // The address is only compared here, never followed. For area.left, a change of area
        // rebuilds from index 1, while a change of left only delivers.
        if (links_[i].address != &viewModel || keys_[i] != key) {
            continue;
        }
        if (i + 1 < keys_.size()) {
            // A link moved: the rest of the path follows it.
            detachFrom(i + 1);
            attachFrom(i + 1);
        }
        deliver();
        return;
    }
}

void KeyPathBinding::deliver() {
    if (sink_) {
        sink_(value());
    }
}

} // namespace qmk::ui
