// The tab bar's flat background.
#include "qmk/ui/views/MQTTabBarView.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTTabBarView::MQTTabBarView(QWidget* parent)
    : MQTColorView(parent) {
    setBackgroundColor(MQTViewBackgroundColor());
}

} // namespace qmk::ui
