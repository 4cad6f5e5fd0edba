// The input bins per paper size.
#include "dp/discovery/AvailableInputBinInfo.h"

namespace dp::discovery {

std::vector<std::string>
AvailableInputBinInfo::getAvailableInputBinIDs(const std::string& paperSize) const {
    if (paperSize.empty()) {
        return {};
    }
    const auto found = availableInputBins_.find(paperSize);
    if (found == availableInputBins_.end()) {
        return {};
    }
    return found->second;
}

} // namespace dp::discovery
