// Whether everything drawn on the paper lies inside the area the printer can
// print: 0 when it does, 5 with nothing to print, 46 when some drawn part
// lies outside, 59 for that in the gallery wrap's whole preview.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

namespace qmk::service {

class IDrawContentsPrintableCheckService {
public:
    virtual ~IDrawContentsPrintableCheckService() = default;
    virtual MQTResult canPrintAllDrawContents() const = 0;
};

} // namespace qmk::service
