// Which tone curve the curve editor shows, remembered per kind of colour
// mode: the channel last chosen in a colour mode and the one last chosen in
// grayscale come back when the mode switches to that kind again. The three
// channels are properties of the corrections; this keeps their rules.
#pragma once

#include "qmk/image/ColorTypes.h"

namespace qmk::model {

class CorrectionSettingsBase;

class ToneCurveChannelMemory {
public:
    explicit ToneCurveChannelMemory(CorrectionSettingsBase& settings)
        : settings_(settings) {}
    ToneCurveChannelMemory(const ToneCurveChannelMemory&) = delete;
    ToneCurveChannelMemory& operator=(const ToneCurveChannelMemory&) = delete;

    // Nothing when the channel is the current one; otherwise it becomes the
    // last channel of the mode's kind, then the current one.
    void change(ToneCurveChannelID channel, bool isColor);
    // The last channel of the mode's kind becomes the current one.
    void restore(bool isColor);
    // Gray (grayscale) or RGB current; RGB and gray remembered.
    void reset(bool isMonochrome);

private:
    CorrectionSettingsBase& settings_;
};

} // namespace qmk::model
