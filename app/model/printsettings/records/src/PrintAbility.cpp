/*
 * Creates print ability records and sets the DRP flag at startup.
 */
#include "qmk/printsettings/PrintAbility.h"

#include "qmk/common/Environment.h"

namespace qmk::model {

std::shared_ptr<PrintAbility> PrintAbility::create() {
    return createInstance<PrintAbility, PrintAbilityBase>();
}

void PrintAbility::initializeAtStartup(bool hasDepthReproductionImage) {
    // Both the launch type and the image flag must hold; otherwise false is stored.
    setIsDrpSupported(Environment::launchAppType() == LaunchAppType::RawDevelopmentHost &&
                      hasDepthReproductionImage);
}

} // namespace qmk::model
