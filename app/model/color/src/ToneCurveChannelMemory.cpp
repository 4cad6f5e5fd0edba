// The tone-curve channel remembered per kind of colour mode.
#include "ToneCurveChannelMemory.h"

#include "qmk/color/CorrectionSettings.h"

namespace qmk::model {

// Keeps three channel settings in step: the current one and one remembered for each kind of mode.
// change writes the remembered channel before the current one, restore copies a remembered one
// back, and reset sets all three. The state lives in the settings object, held by reference, so
// that object must outlive this one.
void ToneCurveChannelMemory::change(ToneCurveChannelID channel, bool isColor) {
    if (channel == settings_.getCurrentToneCurveChannelID()) {
        return;
    }
    if (isColor) {
        settings_.setCurrentColorToneCurveChannelID(channel);
    } else {
        settings_.setCurrentMonoToneCurveChannelID(channel);
    }
    settings_.setCurrentToneCurveChannelID(channel);
}

void ToneCurveChannelMemory::restore(bool isColor) {
    settings_.setCurrentToneCurveChannelID(isColor ? settings_.getCurrentColorToneCurveChannelID()
                                                   : settings_.getCurrentMonoToneCurveChannelID());
}

// The flag has the opposite sense to the one change and restore take: true means grayscale here.
void ToneCurveChannelMemory::reset(bool isMonochrome) {
    settings_.setCurrentToneCurveChannelID(isMonochrome ? ToneCurveChannelID::Gray
                                                        : ToneCurveChannelID::RGB);
    settings_.setCurrentColorToneCurveChannelID(ToneCurveChannelID::RGB);
    settings_.setCurrentMonoToneCurveChannelID(ToneCurveChannelID::Gray);
}

} // namespace qmk::model
