// The fields of one screen-view report.
#pragma once

#include <string>

namespace qmk::common {

struct ScreenViewBuilderParam {
    std::string screenName;
    // Empty: the client then reports the screen name as the location.
    std::string location;

    // Sets the screen name; the location is left as it is.
    void create(const std::string& screenName);
};

} // namespace qmk::common
