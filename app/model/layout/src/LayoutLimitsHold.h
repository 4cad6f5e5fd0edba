// Holds the limit properties of the current slot back while a command runs;
// the outermost hold publishes them once, after the command.
#pragma once

#include "qmk/layout/LayoutCommandHost.h"

namespace qmk::model {

class LayoutLimitsHold {
public:
    explicit LayoutLimitsHold(ILayoutCommandHost& host)
        : host_(host)
        , outermost_(host.layoutCommandBegins()) {}
    ~LayoutLimitsHold() {
        if (outermost_) {
            host_.layoutCommandEnds();
        }
    }
    LayoutLimitsHold(const LayoutLimitsHold&) = delete;
    LayoutLimitsHold& operator=(const LayoutLimitsHold&) = delete;

private:
    ILayoutCommandHost& host_;
    bool outermost_;
};

} // namespace qmk::model
