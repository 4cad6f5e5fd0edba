// The usage-analytics manager as the layout reports to it: string parameters
// of named events. The analytics client replaces the instance when it starts;
// until then events are dropped.
#pragma once

#include <string>

namespace qmk::common {

class GAManager {
public:
    virtual ~GAManager() = default;

    static GAManager& instance();
    // Installs another manager (not owned); null restores the silent one.
    static void setInstance(GAManager* manager);

    virtual void setParamString(const std::string& event, const std::string& key,
                                const std::string& value);
};

} // namespace qmk::common
