// The display name of one media type in one language; "" when the media's
// names file has none for the language.
#pragma once

#include <string>

namespace dp::discovery {

class HMNInfo {
public:
    std::string mediaName;
};

} // namespace dp::discovery
