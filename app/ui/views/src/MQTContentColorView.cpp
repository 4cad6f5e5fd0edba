// The content area's flat background.
#include "qmk/ui/views/MQTContentColorView.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTContentColorView::MQTContentColorView(QWidget* parent)
    : MQTColorView(parent) {
    setBackgroundColor(MQTContentBackgroundColor());
}

} // namespace qmk::ui
