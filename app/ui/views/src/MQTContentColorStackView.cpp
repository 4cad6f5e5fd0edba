// The content area's stack on its flat background.
#include "qmk/ui/views/MQTContentColorStackView.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTContentColorStackView::MQTContentColorStackView(Qt::Orientation orientation, QWidget* parent)
    : MQTColorStackView(orientation, parent) {
    setBackgroundColor(MQTContentBackgroundColor());
}

} // namespace qmk::ui
