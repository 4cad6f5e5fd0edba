// The printing abilities that depend on how the application was launched.
#pragma once

#include "qmk/printsettings/PrintAbilityBase.h"

#include <memory>

namespace qmk::model {

class PrintAbility : public PrintAbilityBase {
public:
    ~PrintAbility() override = default;
    static std::shared_ptr<PrintAbility> create();

    // Depth reproduction follows the flag (an image usable for it is there)
    // when the RAW development application launched this program, and is
    // off for every other launch.
    void initializeAtStartup(bool hasDepthReproductionImage);
};

} // namespace qmk::model
