#include "qmk/imagesource/ConnectionProviderFactory.h"

#include "qmk/imagesource/LRConnectionProvider.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

namespace qmk::model {

std::shared_ptr<ConnectionProvider>
ConnectionProviderFactory::createConnectionProvider(LaunchAppType type, void*,
                                                    const std::string& folder) {
    switch (type) {
    case LaunchAppType::Files:
        return std::make_shared<SingleConnectionProvider>();
    case LaunchAppType::LightroomFolder:
        return std::make_shared<LRConnectionProvider>(folder);
    case LaunchAppType::RawDevelopmentHost:
    case LaunchAppType::Photoshop:
        return {};
    }
    return {};
}

} // namespace qmk::model
