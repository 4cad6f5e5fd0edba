// Brackets one command of the print settings model; only the outermost
// scope ends it, so nested commands announce once, when the outer one is done.
#pragma once

#include "qmk/printsettings/PrintSettingCommandHost.h"

namespace qmk::model {

// Brackets one command; only the outermost scope ends it.
class PrintSettingCommandScope {
public:
    explicit PrintSettingCommandScope(IPrintSettingCommandHost& host)
        : host_(host)
        , outermost_(host.printSettingCommandBegins()) {}
    ~PrintSettingCommandScope() {
        if (outermost_) {
            host_.printSettingCommandEnds();
        }
    }
    PrintSettingCommandScope(const PrintSettingCommandScope&) = delete;
    PrintSettingCommandScope& operator=(const PrintSettingCommandScope&) = delete;

private:
    IPrintSettingCommandHost& host_;
    bool outermost_;
};

} // namespace qmk::model
