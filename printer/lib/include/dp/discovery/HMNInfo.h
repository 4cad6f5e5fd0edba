// The display name of one media type in one language; "" when the media's
// names file has none for the language.
#pragma once

#include "dp/Export.h"

#include <string>

struct sMediaNames;

namespace dp::discovery {

class DP_EXPORT HMNInfo {
public:
    HMNInfo() = default;
    // The name of the record's first entry whose language code equals the
    // given one byte for byte ("JA" is not "ja").
    HMNInfo(const sMediaNames& names, const std::string& languageCode);

    std::string mediaName;
};

} // namespace dp::discovery
