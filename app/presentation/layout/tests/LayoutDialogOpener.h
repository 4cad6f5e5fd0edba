// The opener the layout dialogs hang from in these tests, as the layout
// settings area will be: one window property per dialog, so that setting one
// runs the dialog modally in the harness and returns when it has closed.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"

#include <memory>

namespace qmk::view_model::testing {

class LayoutDialogOpenerBase : public WindowPresentationModel,
                               public model::Observer,
                               public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(LayoutDialogOpenerBase, "LayoutDialogOpenerPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_WINDOW(IndexLayoutSettingsWindowPresentationModel, IndexLayoutSettingsWindow)
    QMK_PM_WINDOW(LayoutRegisterWindowPresentationModel, LayoutRegisterWindow)
    QMK_PM_WINDOW(RegistrationMarksWindowPresentationModel, RegistrationMarksWindow)

public:
    LayoutDialogOpenerBase()
        : WindowPresentationModel(nullptr) {}
};

QMK_PM_DEFINE_INLINE_CALLBACKS(LayoutDialogOpenerBase)

class LayoutDialogOpener : public LayoutDialogOpenerBase {
public:
    static std::shared_ptr<LayoutDialogOpener> create() {
        return qmk::createInstance<LayoutDialogOpener, LayoutDialogOpenerBase>();
    }
};

} // namespace qmk::view_model::testing
