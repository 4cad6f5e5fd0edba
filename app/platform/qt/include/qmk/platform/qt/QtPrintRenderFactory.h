// The print bands' renderers on Qt: a PrintRender over each band's context.
#pragma once

#include "qmk/common/IPrintRenderFactory.h"

namespace qmk::platform {

class QtPrintRenderFactory : public common::IPrintRenderFactory {
public:
    // Puts a QtPrintRenderFactory into the installed set; the application
    // calls it once at start-up, after the platform set is installed.
    static void install();

    std::unique_ptr<common::IPrintRender> create(dp::print::Context& context) override;
};

} // namespace qmk::platform
