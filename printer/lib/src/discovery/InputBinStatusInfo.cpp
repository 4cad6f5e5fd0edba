// An input bin's item of the status document.
#include "dp/discovery/InputBinStatusInfo.h"

#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "dp/discovery/RAVOStrDPParamConverter.h"

namespace dp::discovery {

InputBinStatusInfo InputBinStatusInfo::create(const Node& item) {
    const std::string bin = internal::attributeOrEmpty(item, attributeName_PhysicalInpuBin);
    Detection detection = static_cast<Detection>(-1);
    RAVOStrToDPParam(internal::firstElementText(item, elementName_Detection), &detection);
    const std::int32_t percent =
        internal::leadingSigned(internal::firstElementText(item, elementName_LingerPercent))
            .value_or(0);
    const std::int32_t length =
        internal::leadingSigned(internal::firstElementText(item, elementName_LingerLength))
            .value_or(0);
    return InputBinStatusInfo(bin, detection, percent, length);
}

} // namespace dp::discovery
