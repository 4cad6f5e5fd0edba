// The application's environment as the user interface reads it: the first
// view model the core makes through the bridge (the application presentation
// model's environment). Owned by its presentation model.
#pragma once

#include "qmk/ui/viewmodel/QMKEnvironmentViewModelBase.h"

namespace qmk::ui {

class QMKEnvironmentViewModel : public QMKEnvironmentViewModelBase {};

} // namespace qmk::ui
