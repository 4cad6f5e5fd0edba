// Which input bins can feed which paper size, from the capability's
// "ravo:availableinputbin" elements.
#pragma once

#include "dp/Export.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace dp::discovery {

class DP_EXPORT AvailableInputBinInfo {
public:
    AvailableInputBinInfo() = default;

    // The bin names for the paper size, sorted; empty for an empty or
    // unknown paper size.
    std::vector<std::string> getAvailableInputBinIDs(const std::string& paperSize) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> availableInputBins_;
};

} // namespace dp::discovery
