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
    // the folder, 2 the Photoshop plug-in's source and 0 the RAW-development
    // host's, both over connection (a HostConnection, which the caller keeps
    // alive; null when none could be made, and every host call then fails).
    // Any other kind gives an empty pointer.
    static std::shared_ptr<ConnectionProvider>
    createConnectionProvider(LaunchAppType type, void* connection, const std::string& folder);
};

} // namespace qmk::model
