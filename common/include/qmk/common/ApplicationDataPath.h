// Where the application's files are found at run time, as the installed
// IAppFolders says (std::logic_error when none is installed).
#pragma once

#include <string>

namespace qmk {

class ApplicationDataPath {
public:
    // The folder of the XML resource files (frame sizes, image splits, sample
    // print tables). On Linux: $MQT_RESOURCE_DIR when set (tests point it into
    // the source tree), else <prefix>/share/marquetta beside the running
    // program's <prefix>/bin. Empty when neither can be found.
    static std::string getXMLResourceDirPath();
    // The application's own folder of user data, shared with the printer
    // library (on Linux $XDG_DATA_HOME/marquetta, default
    // ~/.local/share/marquetta). Empty when unknown.
    static std::string getUserDataFolderPath();
    // The application's folder of preference stores (on Linux
    // $XDG_CONFIG_HOME/marquetta, default ~/.config/marquetta). Empty when
    // unknown.
    static std::string getPreferencesFolderPath();
};

} // namespace qmk
