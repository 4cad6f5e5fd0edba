/*
 * Turns a launch type into its image source. The two host sources get the connection as it came, a
 * null one included, and the Lightroom source gets the folder. A type value outside the four cases
 * leaves the switch and yields a null pointer.
 */
#include "qmk/imagesource/ConnectionProviderFactory.h"

#include "qmk/imagesource/LRConnectionProvider.h"
#include "qmk/imagesource/PSConnectionProvider.h"
#include "qmk/imagesource/RWLConnectionProvider.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

namespace qmk::model {

std::shared_ptr<ConnectionProvider>
ConnectionProviderFactory::createConnectionProvider(LaunchAppType type, void* connection,
                                                    const std::string& folder) {
    switch (type) {
    case LaunchAppType::Files:
        return std::make_shared<SingleConnectionProvider>();
    case LaunchAppType::LightroomFolder:
        return std::make_shared<LRConnectionProvider>(folder);
    case LaunchAppType::RawDevelopmentHost:
        return std::make_shared<RWLConnectionProvider>(connection);
    case LaunchAppType::Photoshop:
        return std::make_shared<PSConnectionProvider>(connection);
    }
    return {};
}

} // namespace qmk::model
