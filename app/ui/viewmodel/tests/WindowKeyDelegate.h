// A window controller as the dialog view-model tests need one: it records
// each window key change it is told of (the key and whether a window came)
// and answers a window as the user would, inside the change, as a modal
// window runs.
#pragma once

#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qmk::ui::dialogtest {

class WindowKeyDelegate : public ViewModelDelegate {
public:
    struct Change {
        std::string key;
        bool window;
        bool operator==(const Change&) const = default;
    };

    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        changes.push_back({std::string(key), window != nullptr});
        if (window && answer) {
            answer(window);
        }
    }

    std::vector<Change> changes;
    std::function<void(const std::shared_ptr<QMKWindowViewModel>&)> answer;
};

} // namespace qmk::ui::dialogtest
