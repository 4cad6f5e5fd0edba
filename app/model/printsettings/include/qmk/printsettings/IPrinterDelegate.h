// What a layout mode that works on its own copy of the printer model (the
// pattern print) installs there; the printer model makes no call on it.
#pragma once

namespace qmk::model {

class IPrinterDelegate {
public:
    virtual ~IPrinterDelegate() = default;
};

} // namespace qmk::model
