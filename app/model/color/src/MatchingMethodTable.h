// The matching-method part of the colour management: which methods the
// colour mode and the printer's colour-mode intents allow, when a change of
// printer puts the mode back to ICC profile, and the methods' shown names.
#pragma once

#include "qmk/color/ColorModeAndRendering.h"
#include "qmk/image/ColorTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model {

class ColorMode;
class IPrintSettingAccessor;

class MatchingMethodTable {
public:
    // 2 unless the mode is driver matching; then 0 when the print settings
    // report both the poster and the pro intent, else 1.
    static ColorModeAndRendering colorModeAndRendering(const ColorMode* current,
                                                       const IPrintSettingAccessor* settings);
    // Value 0: perceptual for photographs and saturation; otherwise
    // perceptual and relative colorimetric.
    static std::vector<RenderingIntent> methodsFor(int32_t colorModeAndRendering);
    // The value moved between the printers' two kinds of driver matching.
    static bool crossesDriverIntents(int32_t value, int32_t last);
    // The shown name from the string resources; empty outside the four.
    static std::string nameOf(RenderingIntent intent);
};

} // namespace qmk::model
