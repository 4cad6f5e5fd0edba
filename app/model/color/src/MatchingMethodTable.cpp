// MatchingMethodTable.
#include "MatchingMethodTable.h"

#include "qmk/color/ColorMode.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <array>
#include <mutex>

namespace qmk::model {

// The settings matter only in driver matching. Both intents are required: with just one of them,
// or with null settings, the plain driver matching value results.
ColorModeAndRendering
MatchingMethodTable::colorModeAndRendering(const ColorMode* current,
                                           const IPrintSettingAccessor* settings) {
    if (current == nullptr || current->getId() != ColorModeID::DriverMatching) {
        return ColorModeAndRendering::OtherColorMode;
    }
    if (settings != nullptr && settings->hasPosterColorModeIntent() &&
        settings->hasProColorModeIntent()) {
        return ColorModeAndRendering::DriverMatchingWithPosterAndPro;
    }
    return ColorModeAndRendering::DriverMatching;
}

// Any value but the poster-and-pro one, even one outside the enumeration, gets the perceptual and
// relative colorimetric pair.
std::vector<RenderingIntent> MatchingMethodTable::methodsFor(int32_t colorModeAndRendering) {
    if (colorModeAndRendering ==
        static_cast<int32_t>(ColorModeAndRendering::DriverMatchingWithPosterAndPro)) {
        return {RenderingIntent::PerceptualPhotograph, RenderingIntent::Saturation};
    }
    return {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric};
}

// True only for a switch between the two driver matching values, in either direction; an unchanged
// value or a step to or from another colour mode gives false.
bool MatchingMethodTable::crossesDriverIntents(int32_t value, int32_t last) {
    constexpr auto both =
        static_cast<int32_t>(ColorModeAndRendering::DriverMatchingWithPosterAndPro);
    constexpr auto plain = static_cast<int32_t>(ColorModeAndRendering::DriverMatching);
    return (value == plain && last == both) || (value == both && last == plain);
}

std::string MatchingMethodTable::nameOf(RenderingIntent intent) {
    // Looked up once for the life of the process.
    static std::once_flag once;
    // Indexed by the numeric value of the intent, so the order of the names below must follow the
    // enumeration.
    static std::array<std::string, 4> names;
    // Threads arriving during the first call wait until the array is filled, so none reads
    // half-written names.
    std::call_once(once, [] {
        names = {ResourceManager::getString("IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL"),
                 ResourceManager::getString("IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC"),
                 ResourceManager::getString("IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL_PHOTOGRAPH"),
                 ResourceManager::getString("IDS_MAIN_COLORMANAGEMENT_SATURATION")};
    });
    const auto index = static_cast<int32_t>(intent);
    // With four names, 3 is the last valid index; -1 or 4 gives an empty name instead of reading
    // outside the array.
    if (index < 0 || index >= static_cast<int32_t>(names.size())) {
        return {};
    }
    return names[static_cast<size_t>(index)];
}

} // namespace qmk::model
