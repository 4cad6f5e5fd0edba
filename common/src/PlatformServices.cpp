// PlatformServices: the one installed set.
#include "qmk/common/PlatformServices.h"

#include "InstalledServices.h"

#include <stdexcept>
#include <string>

namespace qmk::common {

namespace {

// Never destroyed: detached workers may still report while the program ends.
PlatformServices& installed() {
    // Made by whichever call comes first, with its service pointers empty until
    // installPlatformServices fills them.
    static auto* services = new PlatformServices();
    return *services;
}

template <typename Service>
Service& require(const std::shared_ptr<Service>& service, const char* what) {
    // An empty slot throws here rather than being dereferenced: with no clock installed,
    // installedClock() throws "No platform service installed for the clock".
    if (!service) {
        throw std::logic_error(std::string("No platform service installed for ") + what);
    }
    return *service;
}

} // namespace

void installPlatformServices(const PlatformServices& services) {
    // The whole set is replaced, so a service left empty in the argument is empty afterwards, even
    // if one was installed before. The references handed out by the functions below own nothing;
    // one taken earlier lives only as long as something still holds that service.
    installed() = services;
}

const PlatformServices& platformServices() {
    return installed();
}

IXmlFileService& installedXmlFiles() {
    return require(installed().xmlFiles, "XML files");
}

IMainThread& installedMainThread() {
    return require(installed().mainThread, "the main thread");
}

IFileSystem& installedFileSystem() {
    return require(installed().fileSystem, "the file system");
}

IClock& installedClock() {
    return require(installed().clock, "the clock");
}

IAppFolders& installedFolders() {
    return require(installed().folders, "the application's folders");
}

IDisplay& installedDisplay() {
    return require(installed().display, "the display");
}

ICustomPaperFile& installedCustomPaperFile() {
    return require(installed().customPaperFile, "the custom paper sizes file");
}

} // namespace qmk::common
