// Conversions of the host applications' result and colour-mode codes, for
// the host sources.
#pragma once

#include "qmk/image/ImageDataFormat.h"

namespace qmk::model {

class ConnectionProviderUtils {
public:
    // Host results 0 to 3 are the same codes here; any other becomes 7.
    static unsigned int ConvertError(int hostResult);
    // Host colour mode 2 is gray, 1 CMYK, 0 and any other RGB.
    static ColorFormat ConvertColorMode(int hostColorMode);
};

} // namespace qmk::model
