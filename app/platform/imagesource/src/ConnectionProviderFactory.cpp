#include "qmk/imagesource/ConnectionProviderFactory.h"

#include "qmk/imagesource/SingleConnectionProvider.h"

namespace qmk::model {

std::shared_ptr<ConnectionProvider>
ConnectionProviderFactory::createConnectionProvider(LaunchAppType type, void*, const std::string&) {
    switch (type) {
    case LaunchAppType::Files:
        return std::make_shared<SingleConnectionProvider>();
    case LaunchAppType::RawDevelopmentHost:
    case LaunchAppType::LightroomFolder:
    case LaunchAppType::Photoshop:
        return {};
    }
    return {};
}

} // namespace qmk::model
