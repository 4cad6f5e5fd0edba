// The view-model classes the program installs when it starts, installed as
// it installs them, before the application is started: every presentation
// model made afterwards gets the view model the program would give it, so a
// key that holds another class's view model always finds one. Left out are
// the application's own class (the fixture makes the application's
// presentation model itself) and the confirm window with its handler, which
// the harness answers as the user would.
#pragma once

#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"

#include <string_view>

namespace qmk::ui::apptest {

inline void installProgramViewModelClasses() {
    for (const std::string_view name : QMKApplicationViewModel::installedClasses()) {
        if (name != "QMKApplicationViewModel" && name != "QMKConfirmWindowViewModel" &&
            name != "QMKConfirmWindowHandlerViewModel") {
            QMKApplicationViewModel::installCallbacksOf(name);
        }
    }
}

} // namespace qmk::ui::apptest
