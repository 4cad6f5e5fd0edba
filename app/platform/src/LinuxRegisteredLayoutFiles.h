// The registered-layout list file and the per-layout files on libxml2, read
// through the foundation's capped safe read and saved through AtomicFile.
//
// A list entry whose "FileName" is not one plain file name is skipped, so no
// entry can name a file outside the layouts' folder. A list file that exists
// but cannot be read is kept aside (AtomicFile::keepAside) before anything
// rewrites it.
#pragma once

#include "qmk/common/IRegisteredLayoutFiles.h"

namespace qmk::platform {

class LinuxRegisteredLayoutFiles : public common::IRegisteredLayoutFiles {
public:
    bool loadList(const std::string& path, model::IRegisteredLayoutSettingList& list) override;
    bool loadLayout(const std::string& path, model::IRegisteredLayoutSetting& layout) override;
    bool writeList(const std::string& path,
                   const model::IRegisteredLayoutSettingList& list) override;
    bool writeLayout(const std::string& path,
                     const model::IRegisteredLayoutSetting& layout) override;
};

} // namespace qmk::platform
