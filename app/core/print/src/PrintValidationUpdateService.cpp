/*
 * Refreshes whether an effective page exists by handing the updater a validator bound to one
 * printable.
 */
#include "qmk/core/print/PrintValidationUpdateService.h"

#include "qmk/layout/IPrintValidationUpdater.h"

namespace qmk::service {

// The validator is built from printable_, so that member must be declared before it.
PrintValidationUpdateService::PrintValidationUpdateService(
    model::IPrintValidationUpdater& updater, const model::IPrintable& printable,
    const model::IPrintValidatorDelegate* delegate)
    : updater_(updater)
    , printable_(printable)
    , validator_(printable_, delegate) {}

void PrintValidationUpdateService::updateIsPrintable() {
    updater_.updateIsExistEffectivePage(validator_);
}

} // namespace qmk::service
