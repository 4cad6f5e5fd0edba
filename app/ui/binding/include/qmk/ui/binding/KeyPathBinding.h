// Follows a dotted key path ("configurationInfo.slotMargin") from a root view
// model: every key but the last must hold a view model, and the binding
// observes each link, so a link that changes to another view model (or to
// null) moves the rest of the path at once. The sink hears the value at the
// end of the path whenever it may have changed, and an empty value while a
// link is missing. Writing goes through the last key's setter; an exception
// the presentation model lets out there is caught and shown as a result
// message instead of crossing the caller (a Qt event handler).
// Main thread only.
#pragma once

#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKObjectViewModel;

class KeyPathBinding : public ViewModelObserver {
public:
    using Sink = std::function<void(const std::any& value)>;

    KeyPathBinding(std::string_view keyPath, Sink sink);
    ~KeyPathBinding() override;
    KeyPathBinding(const KeyPathBinding&) = delete;
    KeyPathBinding& operator=(const KeyPathBinding&) = delete;

    // Binds to a new root (null unbinds) and tells the sink the value.
    void setRoot(const std::shared_ptr<QMKObjectViewModel>& root);
    std::shared_ptr<QMKObjectViewModel> root() const;
    const std::string& keyPath() const { return keyPath_; }

    // The view model that holds the last key now; null while a link is missing.
    std::shared_ptr<QMKObjectViewModel> target() const;
    // The value at the end of the path; empty while a link is missing.
    std::any value() const;
    // Through the last key's setter. False while a link is missing, for a
    // read-only key, a value of another type, or when the presentation model
    // threw (the result message has then been shown).
    bool setValue(const std::any& value);

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

private:
    struct Link {
        std::weak_ptr<QMKObjectViewModel> viewModel;
        const QMKObjectViewModel* address;
    };
    void attachFrom(size_t index);
    void detachFrom(size_t index);
    void deliver();

    std::string keyPath_;
    std::vector<std::string> keys_;
    Sink sink_;
    std::weak_ptr<QMKObjectViewModel> root_;
    // links_[i] is observed for keys_[i].
    std::vector<Link> links_;
};

} // namespace qmk::ui
