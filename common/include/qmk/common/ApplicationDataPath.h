// Where the files that ship with the application are found at run time, as
// the installed IAppFolders says (std::logic_error when none is installed).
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
};

} // namespace qmk
