// What the layout creator factory reads of the list of layouts registered
// by the user and of their files. Implemented by the user-data model.
#pragma once

#include "qmk/layout/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class RegisteredLayoutSetting;

class IRegisteredLayoutSettingList {
public:
    virtual ~IRegisteredLayoutSettingList() = default;
    // Reads the list from its file; false on failure.
    virtual bool loadFromFile() = 0;
    // The registered layouts of the category and borderless state, in order.
    virtual std::vector<std::shared_ptr<RegisteredLayoutSetting>>
    getRegisteredLayoutSettings(TypeID category, bool borderless) const = 0;
    // The folder that holds the layouts' own files.
    virtual std::string folderPath() const = 0;
    // Reads one layout's own file from the folder; false on failure.
    virtual bool loadLayoutSettingFromFile(RegisteredLayoutSetting& setting,
                                           const std::string& folderPath) const = 0;
};

} // namespace qmk::model
