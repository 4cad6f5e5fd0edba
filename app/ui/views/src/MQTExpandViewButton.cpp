// The collapsible section's header bar.
#include "qmk/ui/views/MQTExpandViewButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>

namespace qmk::ui {

MQTExpandViewButton::MQTExpandViewButton(QWidget* parent)
    : MQTHighlightButton(parent)
    , normalBackColor_(MQTExpandViewButtonNormalBackgroundColor())
    , highlightBackColor_(MQTExpandViewButtonHighlightBackgroundColor()) {
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, [this](bool) { expandOrCollapse(); });
    expandOrCollapse();
}

void MQTExpandViewButton::setIsDeployed(bool value) {
    if (value != isChecked()) {
        setChecked(value);
    }
}

void MQTExpandViewButton::setExpandView(QWidget* view) {
    expandView_ = view;
    isDeplyedChanged();
}

void MQTExpandViewButton::expandOrCollapse() {
    isDeployed_ = isChecked();
    isDeplyedChanged();
    if (deployedObserver_) {
        deployedObserver_(isDeployed_);
    }
}

void MQTExpandViewButton::isDeplyedChanged() {
    if (!expandView_) {
        return;
    }
    expandView_->setVisible(isDeployed_);
    if (!isDeployed_) {
        correctScrollView();
    }
}

void MQTExpandViewButton::correctScrollView() {
    QScrollArea* area = nullptr;
    for (QWidget* view = expandView_; view && !area; view = view->parentWidget()) {
        area = qobject_cast<QScrollArea*>(view);
    }
    if (!area || !area->widget()) {
        return;
    }
    QWidget* document = area->widget();
    if (document->layout()) {
        document->layout()->activate();
    }
    document->setGeometry(QRect(document->pos(), area->viewport()->size()));
}

void MQTExpandViewButton::drawWithState(QPainter& painter, int state) {
    const bool over = state == MQTDrawStateMouseOver;
    const QColor& fill = over ? highlightBackColor_ : normalBackColor_;
    const QString arrowName = QStringLiteral("%1_R_%2").arg(
        isChecked() ? QStringLiteral("title_up") : QStringLiteral("title_down"),
        over ? QStringLiteral("R") : QStringLiteral("N"));
    if (fill.isValid()) {
        painter.fillRect(rect(), fill);
    }
    const double titleHeight = QFontMetricsF(font()).height();
    QRectF title = QRectF(rect()).adjusted(5.0, 1.0, -5.0, -1.0);
    title.moveTop((height() - titleHeight) * 0.5);
    title.setHeight(titleHeight);
    painter.setPen(textColor());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, text());
    const QImage arrow = MQTNamedImage(arrowName);
    if (!arrow.isNull()) {
        painter.drawImage(QPointF(width() - arrow.width(), 0.0), arrow);
    }
}

} // namespace qmk::ui
