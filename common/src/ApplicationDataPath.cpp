// ApplicationDataPath on the installed application folders.
#include "qmk/common/ApplicationDataPath.h"

#include "InstalledServices.h"

namespace qmk {

std::string ApplicationDataPath::getXMLResourceDirPath() {
    return common::installedFolders().resourceFolder();
}

} // namespace qmk
