// What a print mode other than the application's own adds to a print: the
// delegate that chooses the printed pages, and its usage event.
#pragma once

#include <cstdint>

namespace qmk::model {

class IPrintValidatorDelegate;

class IPrintDelegate {
public:
    // May be null: the document then chooses.
    virtual const IPrintValidatorDelegate* printGetPrintValidatorDelegate() const = 0;
    virtual void sendGAInfoEventPrintMode(int64_t mode) = 0;

protected:
    ~IPrintDelegate() = default;
};

} // namespace qmk::model
