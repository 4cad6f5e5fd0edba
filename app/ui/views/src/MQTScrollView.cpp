// The dark panels' scroll area.
#include "qmk/ui/views/MQTScrollView.h"

#include "qmk/ui/views/MQTColorView.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTScroller.h"

namespace qmk::ui {

MQTScrollView::MQTScrollView(QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    const QPalette colours = MQTDarkPanelPalette(palette());
    setPalette(colours);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(colours);
    setVerticalScrollBar(new MQTScroller(Qt::Vertical, this));
    setHorizontalScrollBar(new MQTScroller(Qt::Horizontal, this));
    // Qt shows the corner widget only while both scroll bars show.
    auto* corner = new MQTColorView(this);
    corner->setBackgroundColor(MQTViewBackgroundColor());
    setCornerWidget(corner);
}

} // namespace qmk::ui
