// The opener the layout dialogs hang from in these tests, as the layout
// settings area will be: one window property per dialog, so that setting one
// runs the dialog modally in the harness and returns when it has closed.
#pragma once

#include "qmk/presentation/layouttest/LayoutDialogOpenerBase.h"

#include <memory>

namespace qmk::view_model::testing {

class LayoutDialogOpener : public LayoutDialogOpenerBase {
public:
    LayoutDialogOpener()
        : LayoutDialogOpenerBase(nullptr) {}

    static std::shared_ptr<LayoutDialogOpener> create() {
        return qmk::createInstance<LayoutDialogOpener, LayoutDialogOpenerBase>();
    }
};

} // namespace qmk::view_model::testing
