// The media capability reader.
#include "dp/discovery/MediaCapabilityInfo.h"

#include "discovery/ElementNames.h"
#include "dp/discovery/Node.h"
#include "dp/discovery/PrintCapabilityIDCoverter.h"

namespace dp::discovery {

MediaCapabilityInfo MediaCapabilityInfo::create(const Node& paramSet) {
    std::vector<std::string> paperSizes;
    if (const std::unique_ptr<Node> element =
            paramSet.getFirstElementByElementName(elementName_PaperSize)) {
        paperSizes = element->getElementValue(',');
    }
    ListOptional<RollMediaWidth> widths;
    if (const std::unique_ptr<Node> element =
            paramSet.getFirstElementByElementName(elementName_RollMediaWidth)) {
        widths.values =
            PrintCapabilityIDCoverter::convertRollMediaWidth(element->getElementValue(','));
        widths.exists = true;
    }
    return MediaCapabilityInfo(paperSizes, widths);
}

} // namespace dp::discovery
