// Told when the printer marks were reset or restored from a favourite.
#pragma once

namespace qmk::model {

class IPrinterMarksObserver {
public:
    virtual ~IPrinterMarksObserver() = default;
    virtual void printerMarksUpdated() = 0;
};

} // namespace qmk::model
