// The colour stack views' background.
#include "qmk/ui/views/MQTColorStackView.h"

#include "qmk/ui/views/MQTColors.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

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
    // The texts on the stack stay readable on its colour: the application's
    // text colour, or its window colour where that stands out more (a dark
    // background).
    if (color.isValid()) {
        const QPalette application = QApplication::palette();
        const QColor dark = application.color(QPalette::WindowText);
        const QColor light = application.color(QPalette::Window);
        QPalette own = palette();
        own.setColor(QPalette::WindowText,
                     MQTContrastRatio(dark, color) >= MQTContrastRatio(light, color) ? dark
                                                                                     : light);
        setPalette(own);
    }
    update();
}

void MQTColorStackView::paintEvent(QPaintEvent*) {
    if (backgroundColor_.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), backgroundColor_);
    }
}

} // namespace qmk::ui
