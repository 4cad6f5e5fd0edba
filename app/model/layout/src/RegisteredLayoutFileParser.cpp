// RegisteredLayoutFileParser: forwards to the installed platform service.
#include "qmk/layout/RegisteredLayoutFileParser.h"

#include "qmk/common/PlatformServices.h"

#include <stdexcept>

namespace qmk::model {

namespace {

// Fetches the service anew on each call, so one installed later is picked up. A missing service is
// a setup error and throws, whereas a failed read or write is reported as false by the functions
// below.
common::IRegisteredLayoutFiles& files() {
    const auto& service = common::platformServices().registeredLayoutFiles;
    if (!service) {
        throw std::logic_error("No platform service installed for the registered-layout files");
    }
    return *service;
}

} // namespace

// The null test comes first in all four functions: a null object gives false without asking for
// the service, and so without the exception.
bool RegisteredLayoutFileParser::loadRegisteredLayoutSettingList(
    const std::string& path, IRegisteredLayoutSettingList* list) {
    return list != nullptr && files().loadList(path, *list);
}

bool RegisteredLayoutFileParser::loadRegisteredLayoutSetting(const std::string& path,
                                                             IRegisteredLayoutSetting* layout) {
    return layout != nullptr && files().loadLayout(path, *layout);
}

bool RegisteredLayoutFileParser::writeRegisteredLayoutSettingList(
    const std::string& path, const IRegisteredLayoutSettingList* list) {
    return list != nullptr && files().writeList(path, *list);
}

bool RegisteredLayoutFileParser::writeRegisteredLayoutSetting(
    const std::string& path, const IRegisteredLayoutSetting* layout) {
    return layout != nullptr && files().writeLayout(path, *layout);
}

} // namespace qmk::model
