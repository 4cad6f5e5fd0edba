// The dialogs an area controller opens for its view model: one child
// window per view-model key, each a fresh controller from the key's
// interface file while the key holds a window view model, run modally over
// the area's window (ChildWindowSlot). Main thread only.
#pragma once

#include "qmk/ui/shell/ChildWindowSlot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKWindowViewModel;

class AreaDialogOpeners {
public:
    // A dialog of the dialog family, by the interface its key names.
    void add(const std::string& key);
    void add(const std::string& key, ChildWindowSlot::Factory factory);

    // The opener of the key; false for a key it does not open.
    bool changed(std::string_view key, const std::shared_ptr<QMKWindowViewModel>& window);
    ChildWindowSlot* slot(std::string_view key);

private:
    std::vector<std::unique_ptr<ChildWindowSlot>> slots_;
};

} // namespace qmk::ui
