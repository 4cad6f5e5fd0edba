// The opener the dialogs hang from in these tests, as the print settings
// area will be: one window property per dialog, so that setting one runs
// the dialog modally in the harness and returns when it has closed.
#pragma once

#include "qmk/presentation/printsettingstest/DialogOpenerBase.h"

#include <memory>

namespace qmk::view_model::testing {

class DialogOpener : public DialogOpenerBase {
public:
    DialogOpener()
        : DialogOpenerBase(nullptr) {}

    static std::shared_ptr<DialogOpener> create() {
        return qmk::createInstance<DialogOpener, DialogOpenerBase>();
    }
};

} // namespace qmk::view_model::testing
