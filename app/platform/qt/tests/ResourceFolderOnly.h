// App folders whose resource folder is the one a test gives.
#pragma once

#include "qmk/common/IAppFolders.h"

#include <string>
#include <utility>

namespace qmk::platform {

class ResourceFolderOnly : public common::IAppFolders {
public:
    explicit ResourceFolderOnly(std::string folder)
        : folder_(std::move(folder)) {}
    std::string resourceFolder() const override { return folder_; }
    std::string cacheFolder() const override { return {}; }
    std::string runtimeFolder() const override { return {}; }
    std::string dataFolder() const override { return {}; }
    std::string preferencesFolder() const override { return {}; }

private:
    std::string folder_;
};

} // namespace qmk::platform
