// What the launching host application offers besides its images: its
// version, its monitor profile and strings. Every operation returns a result
// code of ILResult (0 success).
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/image/ColorProfileData.h"

#include <memory>
#include <string>

namespace qmk::model {

class IAppSettings {
public:
    virtual ~IAppSettings() = default;

    // The host's major and minor version and its kind.
    virtual unsigned int getAppVersion(unsigned int* major, unsigned int* minor,
                                       PluginAppType* type) const = 0;
    // The monitor profile the host uses, with a numeric selector.
    virtual unsigned int createMonitorProfile(unsigned int* selector,
                                              std::shared_ptr<ColorProfileData>* profile) const = 0;
    // A string the host supplies for a numeric key.
    virtual unsigned int createStringForKey(unsigned int key, std::string* value) const = 0;
};

} // namespace qmk::model
