// The installed platform services as the façades use them: each throws
// std::logic_error naming the service when none is installed.
#pragma once

#include "qmk/common/PlatformServices.h"

namespace qmk::common {

IXmlFileService& installedXmlFiles();
IMainThread& installedMainThread();
IFileSystem& installedFileSystem();
IClock& installedClock();
IAppFolders& installedFolders();
IDisplay& installedDisplay();
ICustomPaperFile& installedCustomPaperFile();

} // namespace qmk::common
