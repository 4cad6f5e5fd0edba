// What the layout and gallery-wrap view-model tests share: window view models
// standing in for the dialogs the areas open (the dialogs' own view models
// are made elsewhere; a dialog's presentation model must carry a view model
// before an area's window key reads it), a delegate that records the window
// keys it is told of and runs a script on each, and a recorder of the keys a
// view model announces.
#pragma once

#include "AnnouncedKeys.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModelBase.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModelBase.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModelBase.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::layouttest {

class LayoutRegisterDialogStandIn : public QMKWindowViewModel {
    QMK_VM_CLASS(LayoutRegisterDialogStandIn, view_model::LayoutRegisterWindowPresentationModelBase)
};

class IndexLayoutDialogStandIn : public QMKWindowViewModel {
    QMK_VM_CLASS(IndexLayoutDialogStandIn,
                 view_model::IndexLayoutSettingsWindowPresentationModelBase)
};

class RegistrationMarksDialogStandIn : public QMKWindowViewModel {
    QMK_VM_CLASS(RegistrationMarksDialogStandIn,
                 view_model::RegistrationMarksWindowPresentationModelBase)
};

class FrameSizesDialogStandIn : public QMKWindowViewModel {
    QMK_VM_CLASS(FrameSizesDialogStandIn, view_model::GWFrameSizeSettingWindowPresentationModelBase)
};

inline void installDialogStandIns() {
    LayoutRegisterDialogStandIn::installCallbacks();
    IndexLayoutDialogStandIn::installCallbacks();
    RegistrationMarksDialogStandIn::installCallbacks();
    FrameSizesDialogStandIn::installCallbacks();
}

// Records each window key it is told of; a script runs for every window
// (not for nil), as the controller runs the dialog modally.
class DialogDelegate : public ViewModelDelegate {
public:
    struct Call {
        std::string key;
        std::shared_ptr<QMKWindowViewModel> window;
    };
    std::vector<Call> calls;
    std::function<void(QMKWindowViewModel&)> run;

    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        calls.push_back({std::string(key), window});
        if (window && run) {
            run(*window);
        }
    }
};

using HeardKeys = viewmodeltest::AnnouncedKeys;

} // namespace qmk::ui::layouttest
