// The coupling of the monochrome tone and point.
#include "MonochromeToneCoupling.h"

#include "qmk/color/CorrectionSettings.h"

namespace qmk::model {

void MonochromeToneCoupling::currentToneChanged() {
    if (isSettingMonochroTone_) {
        return;
    }
    // While this flag is up pointChanged returns at once, so the preset just chosen is not swapped
    // for the custom tone.
    Hold hold(isSettingMonochromePoint_);
    const auto tone = settings_.getCurrentMonochroTone();
    if (tone && tone->getId() != monochrome_tone::Custom) {
        settings_.setMonochromePoint(tone->getPoint());
    }
}

void MonochromeToneCoupling::pointChanged() {
    if (isSettingMonochromePoint_) {
        return;
    }
    Hold hold(isSettingMonochroTone_);
    const auto tone = settings_.getCurrentMonochroTone();
    // The custom tone already goes with any point. A null current tone passes on to the search
    // below, which changes nothing if the list has no custom entry.
    if (tone && tone->getId() == monochrome_tone::Custom) {
        return;
    }
    for (const auto& entry : settings_.getMonochroToneList()) {
        if (entry && entry->getId() == monochrome_tone::Custom) {
            settings_.setCurrentMonochroTone(entry);
            return;
        }
    }
}

} // namespace qmk::model
