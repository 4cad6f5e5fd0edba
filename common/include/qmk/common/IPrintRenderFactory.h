// The platform's maker of band renderers (PlatformServices::printRenders).
#pragma once

#include "qmk/common/IPrintRender.h"

#include <memory>

namespace dp::print {
class Context;
}

namespace qmk::common {

class IPrintRenderFactory {
public:
    virtual ~IPrintRenderFactory() = default;
    // A renderer over the band's context; it must not outlive the context.
    virtual std::unique_ptr<IPrintRender> create(dp::print::Context& context) = 0;
};

} // namespace qmk::common
