/*
 * Proposes a name for a custom size from its two length texts, adding a numbered suffix while the
 * test function rejects the candidate.
 */
#include "qmk/printsettings/CustomSizeNameGenerator.h"

#include <climits>
#include <cstdio>

namespace qmk::model {

std::string CustomSizeNameGenerator::generate(const Length100mm& width,
                                              const Length100mm& height) const {
    const std::string base = width.getText() + "x" + height.getText();
    if (!test_ || test_(base)) {
        return base;
    }
    // Tries _001, _002 and so on; %03d pads but does not cut, so 1000 gives _1000.
    for (int32_t n = 1; n < INT_MAX; ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%03d", n);
        const std::string candidate = base + suffix;
        if (test_(candidate)) {
            return candidate;
        }
    }
    return {};
}

} // namespace qmk::model
