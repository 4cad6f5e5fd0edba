// What the preview canvas's busy-animation view shows of a progress drawing
// item: the plain values its view model will carry.
#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>

namespace qmk::ui {

struct MQTPreviewProgressItem {
    // The application image the animation plays ("Animation.gif" when
    // empty).
    QString resourceKey;
    // The animation runs and the view is visible.
    bool isPlaying = false;
    // The view's centre in canvas points; none leaves the view where it is.
    std::optional<QPointF> dstCenterPoint;
    // The drawing order among the canvas's item views, highest in front.
    int32_t zIndex = 0;
};

} // namespace qmk::ui
