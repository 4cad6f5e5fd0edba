// The application's environment as the user interface shows it: the current
// language and unit of the model environment, both ways. There is one per
// model environment, kept by the registry behind convert; the application
// presentation model holds the one of the main model's environment.
#pragma once

#include "qmk/presentation/mainwindow/EnvironmentPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class EnvironmentPresentationModel : public EnvironmentPresentationModelBase {
public:
    // Unbound and outside the registry.
    static std::shared_ptr<EnvironmentPresentationModel> create();
};

} // namespace qmk::view_model
