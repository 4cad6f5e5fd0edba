// The colour stack views' background.
#include "qmk/ui/views/MQTColorStackView.h"

#include "qmk/ui/views/MQTColors.h"

#include <QPainter>

namespace qmk::ui {

MQTColorStackView::MQTColorStackView(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , layout_(new QBoxLayout(
          orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void MQTColorStackView::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

void MQTColorStackView::paintEvent(QPaintEvent*) {
    if (backgroundColor_.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), backgroundColor_);
    }
}

} // namespace qmk::ui
