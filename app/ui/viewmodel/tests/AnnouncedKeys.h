// A recorder of the keys a view model announces, by name (the view-side
// keys of the hand-written classes are not in the key tables): the "did"
// announcements of the keys asked for, in order.
#pragma once

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::viewmodeltest {

class AnnouncedKeys : public ViewModelObserver {
public:
    AnnouncedKeys(QMKObjectViewModel& viewModel, std::vector<std::string> keys)
        : viewModel_(viewModel.weak_from_this())
        , keys_(std::move(keys)) {
        for (const auto& key : keys_) {
            viewModel.addObserver(*this, key);
        }
    }
    ~AnnouncedKeys() override {
        if (const auto viewModel = viewModel_.lock()) {
            for (const auto& key : keys_) {
                viewModel->removeObserver(*this, key);
            }
        }
    }
    AnnouncedKeys(const AnnouncedKeys&) = delete;
    AnnouncedKeys& operator=(const AnnouncedKeys&) = delete;

    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        heard.emplace_back(key);
    }

    std::vector<std::string> heard;

private:
    std::weak_ptr<QMKObjectViewModel> viewModel_;
    std::vector<std::string> keys_;
};

} // namespace qmk::ui::viewmodeltest
