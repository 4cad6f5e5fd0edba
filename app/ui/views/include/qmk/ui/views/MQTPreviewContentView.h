// The base of the views the canvas makes, one per drawing item: the order
// the canvas stacks them in (zIndex) and the clip to the visible part while
// the canvas is dragged (needClip). Once registered it repaints after the
// enclosing scroll area scrolls, but only while part of it is visible.
// Subclasses call prepareClip on their painter before they draw.
// Main thread only.
#pragma once

#include "qmk/ui/views/MQTFlippedView.h"

#include <cstdint>

class QPainter;

namespace qmk::ui {

class MQTPreviewContentView : public MQTFlippedView {
public:
    using MQTFlippedView::MQTFlippedView;

    int64_t zIndex = 0;
    bool needClip = false;

    // Follows the scrolling of the enclosing scroll area (nothing without one).
    void registerScrollNotification();
    // The scroll area scrolled: a repaint when part of the view is visible.
    void didScrollNotification();
    // Clips the painter to the visible part when needClip is set.
    void prepareClip(QPainter& painter) const;

protected:
    // Asks for the repaint (update()); a test may count it.
    virtual void markNeedsDisplay();
};

} // namespace qmk::ui
