// The data format capability document.
#include "dp/discovery/SupportDataFormatCapabilityInfo.h"

#include "discovery/CapabilityDocument.h"
#include "dp/discovery/PrintCapabilityIDCoverter.h"

namespace dp::discovery {

// Reads the list of supported data formats from a capability document, taking the element's value
// with a comma as separator and converting it to enumerators. A document without a parameter set,
// or without the format element, gives a default record.
SupportDataFormatCapabilityInfo SupportDataFormatCapabilityInfo::Create(const std::string& path,
                                                                        Result* result) {
    const internal::CapabilityDocument document(path, result);
    if (document.paramSet() == nullptr) {
        return SupportDataFormatCapabilityInfo();
    }
    const std::unique_ptr<Node> formats =
        document.paramSet()->getFirstElementByElementName(elementName_SupportDataFormat);
    if (!formats) {
        return SupportDataFormatCapabilityInfo();
    }
    return SupportDataFormatCapabilityInfo(
        PrintCapabilityIDCoverter::convertSupportDataFormat(formats->getElementValue(',')));
}

} // namespace dp::discovery
