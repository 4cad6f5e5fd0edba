// The settings panel's scroll area keeping its document to the visible size.
#include "qmk/ui/views/MQTSettingAreaScrollView.h"

#include <QEvent>
#include <QScrollBar>

namespace qmk::ui {

// Resizes the content widget when one of the scroll bars is shown or hidden. The constructor
// watches both bars, and the filter consumes nothing: each event goes on to the base class.
MQTSettingAreaScrollView::MQTSettingAreaScrollView(QWidget* parent)
    : MQTScrollView(parent) {
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

bool MQTSettingAreaScrollView::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    if ((shown || event->type() == QEvent::Hide) && widget()) {
        QWidget* document = widget();
        QRect frame = document->geometry();
        if (watched == verticalScrollBar()) {
            frame.setWidth(shown ? width() - verticalScrollBar()->width() : width());
            document->setGeometry(frame);
        } else if (watched == horizontalScrollBar()) {
            const int bar = horizontalScrollBar()->height();
            // The width above is set afresh from the view, but the height is adjusted from its
            // current value: with a bar 12 high, 300 becomes 288 on show and 300 again on hide.
            frame.setHeight(frame.height() + (shown ? -bar : bar));
            document->setGeometry(frame);
        }
    }
    return MQTScrollView::eventFilter(watched, event);
}

} // namespace qmk::ui
