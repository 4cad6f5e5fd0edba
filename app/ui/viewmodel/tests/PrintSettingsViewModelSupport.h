// What the print settings view-model tests share: a recorder of the keys a
// view model announces, by name (the view-side keys of the hand-written
// classes are not in the key tables), and a window owner that counts the
// windows that asked to close.
#pragma once

#include "AnnouncedKeys.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::printtest {

using viewmodeltest::AnnouncedKeys;

class ClosingOwner : public view_model::IWindowPresentationModelDelegate {
public:
    void onCloseWindowModel(view_model::WindowPresentationModel* window) override {
        closed.push_back(window);
    }
    std::vector<view_model::WindowPresentationModel*> closed;
};

} // namespace qmk::ui::printtest
