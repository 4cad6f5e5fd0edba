// One tone-curve channel of the corrections (one curve of the tone-curve set)
// for the colour adjustment panel and the user interface: its channel, its
// shown name, its anchors as point presentation models and the anchor the
// panel has selected. Channel, name and anchors follow the curve both ways;
// the selected index lives here only, and the channel never changes it on
// its own. Observable, so the panel hears every change; one per curve
// through convert.
#pragma once

#include "qmk/presentation/color/ToneCurveChannelPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ToneCurveChannelPresentationModel : public ToneCurveChannelPresentationModelBase {
public:
    // Every property empty or zero, no curve.
    static std::shared_ptr<ToneCurveChannelPresentationModel> create();
};

} // namespace qmk::view_model
