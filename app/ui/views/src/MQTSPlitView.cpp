// The main window's split view.
#include "qmk/ui/views/MQTSPlitView.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTSPlitView::MQTSPlitView(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent) {
    setPalette(MQTDarkPanelPalette(palette()));
    setAutoFillBackground(true);
}

} // namespace qmk::ui
