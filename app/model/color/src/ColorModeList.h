// The colour-mode part of the colour management: the four colour modes in
// their order with their names from the string resources, and lookups.
#pragma once

#include "qmk/color/ColorMode.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class ColorModeList {
public:
    using Modes = std::vector<std::shared_ptr<ColorMode>>;

    // ICC profile, driver matching, no colour mode, grayscale.
    static Modes build();
    // The first mode with the id; null when none.
    static std::shared_ptr<ColorMode> find(const Modes& modes, ColorModeID id);
    // The name of the first mode with the id; empty when none.
    static std::string nameOf(const Modes& modes, ColorModeID id);
};

} // namespace qmk::model
