// Re-evaluates whether a layout or the gallery wrap has a page that can be
// printed, and lets it record the answer. Opens no transaction.
#pragma once

#include "qmk/printjob/PrintValidator.h"

namespace qmk::model {
class IPrintValidationUpdater;
} // namespace qmk::model

namespace qmk::service {

class PrintValidationUpdateService {
public:
    // Neither is owned; the delegate may be null.
    PrintValidationUpdateService(model::IPrintValidationUpdater& updater,
                                 const model::IPrintable& printable,
                                 const model::IPrintValidatorDelegate* delegate);

    void updateIsPrintable();

    const model::PrintValidator& validator() const { return validator_; }

private:
    model::IPrintValidationUpdater& updater_;
    const model::IPrintable& printable_;
    model::PrintValidator validator_;
};

} // namespace qmk::service
