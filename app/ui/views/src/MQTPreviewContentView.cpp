/*
 * Common base of the canvas's item views: it repaints a view when the surrounding scroll area
 * moves and, on request, limits painting to the visible region.
 */
#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

namespace qmk::ui {

void MQTPreviewContentView::registerScrollNotification() {
    QWidget* ancestor = parentWidget();
    // The walk stops at the nearest scroll area; without one there is nothing to connect to. The
    // parent must therefore be set before registering.
    while (ancestor && !qobject_cast<QAbstractScrollArea*>(ancestor)) {
        ancestor = ancestor->parentWidget();
    }
    auto* area = qobject_cast<QAbstractScrollArea*>(ancestor);
    if (!area) {
        return;
    }
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { didScrollNotification(); });
    }
}

void MQTPreviewContentView::didScrollNotification() {
    if (!visibleRegion().isEmpty()) {
        markNeedsDisplay();
    }
}

void MQTPreviewContentView::prepareClip(QPainter& painter) const {
    if (needClip) {
        painter.setClipRegion(visibleRegion());
    }
}

void MQTPreviewContentView::markNeedsDisplay() {
    update();
}

} // namespace qmk::ui
