// ColorModeList.
#include "ColorModeList.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::model {

// Each call walks the row table and fills one mode from ColorMode::create() per row, so the order
// of the rows is the order of the list.
ColorModeList::Modes ColorModeList::build() {
    struct ModeRow {
        ColorModeID id;
        const char* nameKey;
        bool isColor;
        bool usesProfile;
    };
    static constexpr ModeRow rows[] = {
        {ColorModeID::ICCProfile, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_ICCPROFILE", true, true},
        {ColorModeID::DriverMatching, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_DRIVERMATCHING", true,
         false},
        {ColorModeID::NoColorMode, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_NOCOLORMODE", true, false},
        {ColorModeID::Grayscale, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_GRAYSCALE", false, false},
    };
    Modes modes;
    for (const ModeRow& row : rows) {
        auto mode = ColorMode::create();
        mode->setId(row.id);
        mode->setName(ResourceManager::getString(row.nameKey));
        mode->setIsColor(row.isColor);
        // Derived rather than listed, so a row cannot claim both or neither: grayscale has isColor
        // false and becomes monochrome, the other three do not.
        mode->setIsMonochrome(!row.isColor);
        mode->setIsUsingProfile(row.usesProfile);
        modes.push_back(mode);
    }
    return modes;
}

std::shared_ptr<ColorMode> ColorModeList::find(const Modes& modes, ColorModeID id) {
    for (const auto& mode : modes) {
        // Null entries are stepped over, so a list with gaps can still be searched.
        if (mode && mode->getId() == id) {
            return mode;
        }
    }
    return nullptr;
}

std::string ColorModeList::nameOf(const Modes& modes, ColorModeID id) {
    const auto mode = find(modes, id);
    // A found mode whose name is empty gives the same result as no mode at all.
    return mode ? mode->getName() : std::string();
}

} // namespace qmk::model
