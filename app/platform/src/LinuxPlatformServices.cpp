// installLinuxPlatformServices.
#include "qmk/platform/LinuxPlatformServices.h"

#include "LinuxAppFolders.h"
#include "LinuxClock.h"
#include "LinuxCustomPaperFile.h"
#include "LinuxDisplay.h"
#include "LinuxFileSystem.h"
#include "LinuxMainThread.h"
#include "LinuxRegisteredLayoutFiles.h"
#include "LinuxXmlFileService.h"
#include "qmk/common/PlatformServices.h"

namespace qmk::platform {

// Creates one object for each of the eight Linux services, gathers them in a PlatformServices and
// installs the whole set with a single call. Code that uses the services through the common
// interfaces needs this to have run first.
void installLinuxPlatformServices() {
    common::PlatformServices services;
    services.xmlFiles = std::make_shared<LinuxXmlFileService>();
    services.mainThread = std::make_shared<LinuxMainThread>();
    services.fileSystem = std::make_shared<LinuxFileSystem>();
    services.clock = std::make_shared<LinuxClock>();
    services.folders = std::make_shared<LinuxAppFolders>();
    services.display = std::make_shared<LinuxDisplay>();
    services.customPaperFile = std::make_shared<LinuxCustomPaperFile>();
    services.registeredLayoutFiles = std::make_shared<LinuxRegisteredLayoutFiles>();
    // Stays last, so that the set is complete when it is handed over.
    common::installPlatformServices(services);
}

} // namespace qmk::platform
