// What the tone-curve editor tells its delegate: a mouse press begins
// (countStart, before the view model sees the press) and ends (countEnd,
// after it saw the release). The colour panel's controller maps them to the
// start and end of a continuous colour change. Both do nothing by default.
#pragma once

namespace qmk::ui {

class MQTToneCurveView;

class MQTToneCurveViewDelegate {
public:
    virtual ~MQTToneCurveViewDelegate() = default;
    virtual void countStart(MQTToneCurveView&) {}
    virtual void countEnd(MQTToneCurveView&) {}
};

} // namespace qmk::ui
