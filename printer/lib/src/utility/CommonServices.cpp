// The printer library's calls into the common layer.
#include "utility/CommonServices.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlLoader.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <mutex>

namespace dp::internal {

namespace {

// The library carries its own private copy of the common layer, so it
// installs the Linux platform services into that copy itself, once, before
// its first call into it; the programs that load the library install theirs
// into their own copies.
void ensurePlatformServices() {
    static std::once_flag once;
    std::call_once(once, [] { qmk::platform::installLinuxPlatformServices(); });
}

} // namespace

std::shared_ptr<qmk::common::XmlDocument> loadXmlFile(const std::string& path) {
    ensurePlatformServices();
    return qmk::common::XmlLoader::loadFile(path);
}

bool saveXmlFile(const qmk::common::XmlDocument& document, const std::string& path) {
    ensurePlatformServices();
    return qmk::common::XmlLoader::saveToFile(&document, path);
}

std::string resourceDirectory() {
    ensurePlatformServices();
    return qmk::ApplicationDataPath::getXMLResourceDirPath();
}

std::string temporaryDirectory() {
    ensurePlatformServices();
    return qmk::model::PathUtil::getTemporaryDirectory();
}

std::string runtimeDirectory() {
    ensurePlatformServices();
    return qmk::model::PathUtil::getRuntimeDirectory();
}

} // namespace dp::internal
