// Makes the image source for the way the application was launched; called
// once at start-up, and the provider is kept for the whole run.
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/imagesource/ConnectionProvider.h"

#include <memory>
#include <string>

namespace qmk::model {

class ConnectionProviderFactory {
public:
    // Launch kind 3 gives the file source, 1 the Lightroom hand-off source of
    // the folder. The host sources (0 the RAW-development host, 2 the
    // Photoshop plug-in) are not available yet and give, like any other
    // kind, an empty pointer.
    static std::shared_ptr<ConnectionProvider>
    createConnectionProvider(LaunchAppType type, void* connection, const std::string& folder);
};

} // namespace qmk::model
