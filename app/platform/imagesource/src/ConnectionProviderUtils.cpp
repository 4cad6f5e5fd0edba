/*
 * Translates host codes without keeping state: a result of 3 stays 3, while 4 or -1 becomes
 * HostError, and a colour mode of 7 falls back to RGB.
 */
#include "qmk/imagesource/ConnectionProviderUtils.h"

#include "qmk/image/ImageLoaderTypes.h"

namespace qmk::model {

unsigned int ConnectionProviderUtils::ConvertError(int hostResult) {
    return hostResult >= 0 && hostResult <= 3 ? static_cast<unsigned int>(hostResult)
                                              : ILResult::HostError;
}

ColorFormat ConnectionProviderUtils::ConvertColorMode(int hostColorMode) {
    switch (hostColorMode) {
    case 2:
        return ColorFormat::Gray;
    case 1:
        return ColorFormat::CMYK;
    default:
        return ColorFormat::RGB;
    }
}

} // namespace qmk::model
