// The colour stack views' background.
#include "qmk/ui/views/MQTColorStackView.h"

#include "qmk/ui/views/MQTColors.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace qmk::ui {
namespace {

// The colour's relative luminance (sRGB, 0 for black to 1 for white).
double luminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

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
                     contrast(dark, color) >= contrast(light, color) ? dark : light);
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
