// The window's flat background.
#include "qmk/ui/views/MQTWindowColorView.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTWindowColorView::MQTWindowColorView(QWidget* parent)
    : MQTColorView(parent) {
    setBackgroundColor(MQTWindowBackgroundColor());
}

} // namespace qmk::ui
