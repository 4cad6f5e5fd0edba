// The input bins of a printer's capability: their names, and how ids, names
// and physical bins correspond.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/ElementAttributePair.h"

#include <string>
#include <vector>

namespace dp::discovery {

class Node;

class DP_EXPORT InputBinCapabilityInfo {
public:
    using IdNamePair = ElementAttributePair<std::string, std::string>;

    InputBinCapabilityInfo() = default;
    InputBinCapabilityInfo(const std::vector<std::string>& inputBins,
                           const std::vector<IdNamePair>& inputBinIds,
                           const std::vector<IdNamePair>& physicalInputBinIds);

    // From the capability's parameter set; missing elements give empty lists.
    static InputBinCapabilityInfo create(const Node& paramSet);

    // Each lookup takes the first entry whose key matches exactly (an empty
    // key matches an empty string) and writes the entry's other string;
    // false, writing nothing, when none matches. The out-parameter must not
    // be null.
    // The name of the bin with that id.
    bool findInputBin(const std::string& inputBinId, std::string* inputBin) const;
    // The id of the bin with that name.
    bool findInputBinId(const std::string& inputBin, std::string* inputBinId) const;
    // The id of the physical bin with that name.
    bool findPhysicalInputBinId(const std::string& physicalInputBin,
                                std::string* physicalInputBinId) const;
    // The ids of the named bins, in order; names without an id are dropped.
    std::vector<std::string> findInputBinIds(const std::vector<std::string>& inputBins) const;

    // The bin names ("ravo:inputbin").
    std::vector<std::string> inputBins;
    // (id, name) per "ravo:inputbinid".
    std::vector<IdNamePair> inputBinIds;
    // (physical id, physical name) per "ravo:physicalinputbinid".
    std::vector<IdNamePair> physicalInputBinIds;
};

} // namespace dp::discovery
