// QtPrintRenderFactory: a PrintRender per band.
#include "qmk/platform/qt/QtPrintRenderFactory.h"

#include "qmk/common/PlatformServices.h"
#include "qmk/platform/qt/PrintRender.h"

namespace qmk::platform {

// Registers a factory that gives each print context its own new PrintRender, owned by the caller.
// install() changes only printRenders in a copy of the services and registers that copy.
void QtPrintRenderFactory::install() {
    common::PlatformServices services = common::platformServices();
    services.printRenders = std::make_shared<QtPrintRenderFactory>();
    common::installPlatformServices(services);
}

std::unique_ptr<common::IPrintRender> QtPrintRenderFactory::create(dp::print::Context& context) {
    return std::make_unique<model::PrintRender>(context);
}

} // namespace qmk::platform
