// The input bins per paper size.
#include "dp/discovery/AvailableInputBinInfo.h"

#include "discovery/ElementNames.h"
#include "dp/discovery/Node.h"

#include <algorithm>

namespace dp::discovery {

AvailableInputBinInfo::AvailableInputBinInfo(const Node& paramSet) {
    for (const std::unique_ptr<Node>& element :
         paramSet.getElementsByElementName(elementName_AvailableInputBin)) {
        std::string paperSize;
        if (!element->getAttributeValueByAttributeName(attributeName_PaperSize, &paperSize)) {
            continue;
        }
        std::vector<std::string> bins = element->getElementValue(',');
        std::sort(bins.begin(), bins.end());
        // emplace keeps the first entry of a paper size.
        availableInputBins_.emplace(paperSize, std::move(bins));
    }
}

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
