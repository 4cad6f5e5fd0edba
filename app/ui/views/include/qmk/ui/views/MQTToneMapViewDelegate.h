// What the tone map tells its delegate: a mouse press begins (countStart)
// and ends (countEnd). The colour panel's controller maps them to the start
// and end of a continuous colour change. Both do nothing by default.
#pragma once

namespace qmk::ui {

class MQTToneMapView;

class MQTToneMapViewDelegate {
public:
    virtual ~MQTToneMapViewDelegate() = default;
    virtual void countStart(MQTToneMapView&) {}
    virtual void countEnd(MQTToneMapView&) {}
};

} // namespace qmk::ui
