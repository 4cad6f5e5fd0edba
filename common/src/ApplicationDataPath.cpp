// ApplicationDataPath on the installed application folders.
#include "qmk/common/ApplicationDataPath.h"

#include "InstalledServices.h"

namespace qmk {

// Each path is fetched from the installed folders service during the call; nothing is cached here,
// so results follow whatever that service currently returns.
std::string ApplicationDataPath::getXMLResourceDirPath() {
    return common::installedFolders().resourceFolder();
}

std::string ApplicationDataPath::getUserDataFolderPath() {
    return common::installedFolders().dataFolder();
}

std::string ApplicationDataPath::getPreferencesFolderPath() {
    return common::installedFolders().preferencesFolder();
}

} // namespace qmk
