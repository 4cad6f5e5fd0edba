// The correction setting table's row.
#include "qmk/ui/views/MQTCorrectionSettingTableCellView.h"

#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTColors.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace qmk::ui {

// Shows one table row with a thumbnail and a check button, and paints its hover and selection
// state itself. The owner supplies callbacks for the label text, the check and the preview, and
// sets the selected flag; mouse events set the hover flag. The background child paints nothing
// here: it lies beneath the others, lets the mouse through and serves as the row's area.
MQTCorrectionSettingTableCellView::MQTCorrectionSettingTableCellView(QWidget* parent)
    : QWidget(parent)
    , thumbnailView_(new QLabel)
    , backgroundView_(new QWidget(this))
    , checkButton_(new MQTCheckButton) {
    setMouseTracking(true);
    backgroundView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    backgroundView_->lower();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    thumbnailView_->setFixedSize(48, 48);
    thumbnailView_->setAlignment(Qt::AlignCenter);
    row->addWidget(thumbnailView_);
    row->addWidget(checkButton_, 1);
    QObject::connect(checkButton_, &QAbstractButton::clicked, this, [this] {
        // The window acts on the next turn, after the click has ended.
        const QPointer<MQTCorrectionSettingTableCellView> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->updateCheck_) {
                self->updateCheck_(self.data());
            }
        });
    });
}

void MQTCorrectionSettingTableCellView::setSelected(bool value) {
    selected_ = value;
    update();
}

// The function is kept and not just its present text, so typeLabelChanged() can ask it again when
// the wording changes. An empty function gives an empty label.
void MQTCorrectionSettingTableCellView::setTypeLabel(std::function<QString()> label) {
    typeLabel_ = std::move(label);
    typeLabelChanged();
}

void MQTCorrectionSettingTableCellView::typeLabelChanged() {
    checkButton_->setText(typeLabel_ ? typeLabel_() : QString());
}

void MQTCorrectionSettingTableCellView::mouseMoveEvent(QMouseEvent* event) {
    backgroundView_->setGeometry(rect());
    // While a button is held, moves keep arriving from outside the row, so the position is tested
    // and not taken as inside.
    mouseOver_ = backgroundView_->geometry().contains(event->position().toPoint());
    update();
    QWidget::mouseMoveEvent(event);
}

void MQTCorrectionSettingTableCellView::leaveEvent(QEvent* event) {
    mouseOver_ = false;
    update();
    QWidget::leaveEvent(event);
}

void MQTCorrectionSettingTableCellView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (thumbnailView_->geometry().contains(event->position().toPoint())) {
        if (showPreview_) {
            showPreview_(this);
        }
        // A double click on the thumbnail is consumed even with no preview callback set.
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MQTCorrectionSettingTableCellView::paintEvent(QPaintEvent*) {
    // The background is in no layout, so its size is brought up to date before its geometry is
    // used.
    backgroundView_->setGeometry(rect());
    QPainter painter(this);
    const QRectF area(backgroundView_->geometry());
    if (mouseOver_ || selected_) {
        painter.fillRect(area, MQTViewBackgroundColor());
    }
    // Hovered and selected rows share the fill; the frame marks the selected one.
    if (selected_) {
        QPen pen(MQTThumbnailItemViewSelectedFrameColor());
        pen.setWidthF(1.0);
        painter.setPen(pen);
        painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace qmk::ui
