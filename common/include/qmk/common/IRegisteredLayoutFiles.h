// The registered-layout files (the list file and one file per layout) as the
// core needs them of the platform; the layout's RegisteredLayoutFileParser
// forwards to the installed service. The model is seen only through the
// layout's four interfaces (qmk/layout/RegisteredLayoutFileInterfaces.h).
#pragma once

#include <string>

namespace qmk::model {
class IRegisteredLayoutSettingList;
class IRegisteredLayoutSetting;
} // namespace qmk::model

namespace qmk::common {

class IRegisteredLayoutFiles {
public:
    virtual ~IRegisteredLayoutFiles() = default;
    virtual bool loadList(const std::string& path, model::IRegisteredLayoutSettingList& list) = 0;
    virtual bool loadLayout(const std::string& path, model::IRegisteredLayoutSetting& layout) = 0;
    virtual bool writeList(const std::string& path,
                           const model::IRegisteredLayoutSettingList& list) = 0;
    virtual bool writeLayout(const std::string& path,
                             const model::IRegisteredLayoutSetting& layout) = 0;
};

} // namespace qmk::common
