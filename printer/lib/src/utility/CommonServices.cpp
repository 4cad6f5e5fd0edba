// The printer library's calls into the common layer, and the installation
// of the services that layer calls.
#include "utility/CommonServices.h"

#include "dp/LibraryServices.h"
#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlLoader.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <mutex>

namespace dp {

namespace {

std::once_flag g_installed;

} // namespace

void installLibraryServices(const qmk::common::PlatformServices& services) {
    // Marks the Linux set as no longer wanted, then installs this one.
    std::call_once(g_installed, [] {});
    qmk::common::installPlatformServices(services);
}

namespace internal {

namespace {

// The library carries its own private copy of the common layer, so it
// installs the Linux platform services into that copy itself, once, before
// its first call into it, unless a set was installed with
// installLibraryServices; the programs that load the library install theirs
// into their own copies.
void ensurePlatformServices() {
    std::call_once(g_installed, [] { qmk::platform::installLinuxPlatformServices(); });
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

} // namespace internal

} // namespace dp
