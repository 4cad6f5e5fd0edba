// Which input bins can feed which paper size, from the capability's
// "ravo:availableinputbin" elements.
#pragma once

#include "dp/Export.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace dp::discovery {

class Node;

class DP_EXPORT AvailableInputBinInfo {
public:
    AvailableInputBinInfo() = default;
    // Every "ravo:availableinputbin" below the parameter set that carries
    // "papersize": its bin names split at "," and sorted; the first element
    // for a paper size wins.
    explicit AvailableInputBinInfo(const Node& paramSet);

    // The bin names for the paper size, sorted; empty for an empty or
    // unknown paper size.
    std::vector<std::string> getAvailableInputBinIDs(const std::string& paperSize) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> availableInputBins_;
};

} // namespace dp::discovery
