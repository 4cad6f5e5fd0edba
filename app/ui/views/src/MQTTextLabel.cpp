// The text label's measurements.
#include "qmk/ui/views/MQTTextLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

namespace qmk::ui {

MQTTextLabel::MQTTextLabel(QWidget* parent)
    : QLabel(parent) {}

MQTTextLabel::MQTTextLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {}

MQTTextLabel::Inputs MQTTextLabel::inputs() const {
    // The font's metrics follow the resolution of the screen it shows on.
    return {text(),   alignment(), wordWrap(),   textFormat(), textInteractionFlags(),
            indent(), margin(),    frameWidth(), logicalDpiY()};
}

bool MQTTextLabel::plainText(const Inputs& inputs) {
    // An empty label, or one showing a picture, has no text.
    if (inputs.text.isEmpty() || inputs.text.contains(QLatin1Char('&')) ||
        inputs.text.isRightToLeft()) {
        return false;
    }
    if (inputs.format == Qt::RichText ||
        (inputs.format == Qt::AutoText && Qt::mightBeRichText(inputs.text))) {
        return false;
    }
    // Selectable text is laid out as a document.
    return !(inputs.interaction & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

bool MQTTextLabel::measuresOneLine(const Inputs& inputs) {
    if (!plainText(inputs) || inputs.wordWrap) {
        return false;
    }
    // Laid out from the left edge, the text's size is the same in a box of
    // any width; from the right it is placed at each box's own edge.
    const Qt::Alignment placed = QStyle::visualAlignment(Qt::LeftToRight, inputs.alignment);
    if (placed & (Qt::AlignRight | Qt::AlignJustify)) {
        return false;
    }
    // A frame without an indent takes the width of an "x" as the indent.
    return !(inputs.indent < 0 && inputs.frameWidth != 0);
}

// The size the toolkit's label gives such a text at each of its three
// layouts.
QSize MQTTextLabel::oneLineSize(const Inputs& inputs) const {
    const QMargins contents = contentsMargins();
    const QSize contentsMargin(contents.left() + contents.right(),
                               contents.top() + contents.bottom());
    int hextra = 2 * inputs.margin;
    int vextra = hextra;
    const Qt::Alignment placed = QStyle::visualAlignment(Qt::LeftToRight, inputs.alignment);
    if (inputs.indent > 0) {
        if (placed & (Qt::AlignLeft | Qt::AlignRight)) {
            hextra += inputs.indent;
        }
        if (placed & (Qt::AlignTop | Qt::AlignBottom)) {
            vextra += inputs.indent;
        }
    }
    const int flags = int(placed & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const int width = 2000 - (hextra + contentsMargin.width());
    const QRect bounds = fontMetrics().boundingRect(0, 0, width, 2000, flags, inputs.text);
    const QSize contentsSize(bounds.width() + hextra, bounds.height() + vextra);
    return (contentsSize + contentsMargin).expandedTo(minimumSize());
}

QSize MQTTextLabel::minimumSizeHint() const {
    if (hintValid_ && hintedPolicy_ == sizePolicy() && hinted_ == inputs()) {
        return hint_;
    }
    ensurePolished();
    const Inputs now = inputs();
    if (!measuresOneLine(now)) {
        hintValid_ = false;
        return QLabel::minimumSizeHint();
    }
    hint_ = oneLineSize(now);
    hinted_ = now;
    hintedPolicy_ = sizePolicy();
    hintValid_ = true;
    return hint_;
}

QSize MQTTextLabel::sizeHint() const {
    const QSize size = minimumSizeHint();
    return hintValid_ ? size : QLabel::sizeHint();
}

int MQTTextLabel::heightForWidth(int width) const {
    const Inputs now = inputs();
    // A width below 0 takes the label's maximum width into its layout.
    if (width < 0 || !plainText(now) || !now.wordWrap) {
        return QLabel::heightForWidth(width);
    }
    if (!(heightsFor_ == now)) {
        forgetHeights();
        heightsFor_ = now;
    }
    const QSize minimum = minimumSize();
    for (int i = 0; i < heightCount_; ++i) {
        if (heights_[i].width == width && heights_[i].minimum == minimum) {
            return heights_[i].height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    heights_[nextHeight_] = {width, minimum, height};
    nextHeight_ = (nextHeight_ + 1) % int(heights_.size());
    if (heightCount_ < int(heights_.size())) {
        ++heightCount_;
    }
    return height;
}

void MQTTextLabel::forgetHeights() const {
    heightCount_ = 0;
    nextHeight_ = 0;
}

void MQTTextLabel::forgetSizes() {
    hintValid_ = false;
    forgetHeights();
}

bool MQTTextLabel::event(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        forgetSizes();
    }
    return QLabel::event(event);
}

void MQTTextLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ContentsRectChange:
        forgetSizes();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace qmk::ui
