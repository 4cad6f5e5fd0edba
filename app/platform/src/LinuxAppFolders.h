// The application's folders on Linux: resources beside the installed program,
// the cache, runtime, data and configuration folders in the user's XDG
// folders. Each is looked up on every call, so a test may point the
// environment elsewhere.
#pragma once

#include "qmk/common/IAppFolders.h"

namespace qmk::platform {

class LinuxAppFolders : public common::IAppFolders {
public:
    // $MQT_RESOURCE_DIR when set (tests point it into the source tree), else
    // <prefix>/share/marquetta beside the running program's <prefix>/bin.
    std::string resourceFolder() const override;
    // $XDG_CACHE_HOME when it is an absolute path, else ~/.cache
    // (qmk::base::cacheRoot).
    std::string cacheFolder() const override;
    // $XDG_RUNTIME_DIR when it is an absolute path naming an existing folder
    // of the user's, else empty: a runtime folder set but missing or someone
    // else's is passed over (qmk::base::runtimeRoot).
    std::string runtimeFolder() const override;
    // marquetta in $XDG_DATA_HOME when that is an absolute path, else in
    // ~/.local/share (qmk::base::dataRoot): the folder the printer library
    // keeps its registered printers in too. Empty when the home folder is
    // unknown.
    std::string dataFolder() const override;
    // marquetta in $XDG_CONFIG_HOME when that is an absolute path, else in
    // ~/.config (qmk::base::configRoot). Empty when the home folder is
    // unknown.
    std::string preferencesFolder() const override;

    // $HOME when it is an absolute path, else the user's entry in the
    // password database; empty when neither is known (qmk::base::homeFolder).
    static std::string homeFolder();
};

} // namespace qmk::platform
