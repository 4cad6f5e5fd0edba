// The thumbnail strip's entry view.
#include "qmk/ui/views/MQTThumbnailItemView.h"

#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTCollectionView.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTTextField.h"
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace qmk::ui {

// Stacks thumbnail, name, counter and print box in one column. The image label is a child of
// thumbnailSubView_ rather than of the column, so it is placed by hand and leaves a border for the
// frame that paintEvent draws.
MQTThumbnailItemView::MQTThumbnailItemView(QWidget* parent)
    : QWidget(parent)
    , thumbnailSubView_(new QWidget(this))
    , thumbnailImageView_(new QLabel(thumbnailSubView_))
    , nameTextField_(new QLabel(this))
    , countOperationView_(new MQTThumbnailCountOperationView(this))
    , targetToPrintButton_(new MQTCheckButton(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    thumbnailSubView_->setFixedSize(96, 96);
    // The border is 4 pixels on each side: 4 + 88 + 4 fills the square of 96.
    thumbnailImageView_->setGeometry(4, 4, 88, 88);
    thumbnailImageView_->setAlignment(Qt::AlignCenter);
    column->addWidget(thumbnailSubView_, 0, Qt::AlignHCenter);
    nameTextField_->setAlignment(Qt::AlignCenter);
    QPalette colours = nameTextField_->palette();
    colours.setColor(QPalette::WindowText, MQTMainControlEnabledTextColor());
    nameTextField_->setPalette(colours);
    column->addWidget(nameTextField_);
    column->addWidget(countOperationView_, 0, Qt::AlignHCenter);
    targetToPrintButton_->setFixedSize(20, 18);
    column->addWidget(targetToPrintButton_, 0, Qt::AlignHCenter);
    // A strip taller than the entry leaves the room below it.
    column->addStretch();
    setFixedWidth(104);
    // Called for its effect on the controls: it takes them out of the Tab order until the strip
    // makes this entry current.
    setIsCurrent(false);
}

// setIsCurrent gives and takes focus through this list, so a new control that Tab should reach
// belongs in it.
QList<QWidget*> MQTThumbnailItemView::tabControls() const {
    return {countOperationView_->minusButton(), countOperationView_->plusButton(),
            targetToPrintButton_};
}

void MQTThumbnailItemView::setIsCurrent(bool value) {
    isCurrent_ = value;
    for (QWidget* control : tabControls()) {
        // Tab stops at the controls of the current entry alone, not at those of every thumbnail in
        // the strip. Neither policy lets a click take the focus.
        control->setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
    }
    update();
}

// State 1 is painted like a selection, see paintEvent. An unchanged state causes no repaint.
void MQTThumbnailItemView::setHighlightState(int state) {
    if (state != highlightState_) {
        highlightState_ = state;
        update();
    }
}

void MQTThumbnailItemView::setSelected(bool value) {
    if (value != isSelected_) {
        isSelected_ = value;
        update();
    }
}

void MQTThumbnailItemView::setIsDragging(bool value) {
    dragging_ = value;
    update();
}

// Tells which widget a point, given in this view's coordinates, belongs to. A button is returned
// itself, the count field and the thumbnail count as the entry, and elsewhere, as on the name, the
// result is null.
QWidget* MQTThumbnailItemView::hitTest(const QPoint& point) const {
    const auto* strip = dynamic_cast<const MQTCollectionView*>(parentWidget());
    if (strip && strip->isInDragging()) {
        QWidget* child = childAt(point);
        // While the strip is dragging, the result is never null: a point that meets no child
        // belongs to the entry.
        return child ? child : const_cast<MQTThumbnailItemView*>(this);
    }
    // The point is mapped into the candidate's own coordinates because the count buttons lie one
    // level deeper, inside countOperationView_. Hidden controls are passed over, disabled ones are
    // not.
    const auto hits = [&](const QWidget* view) {
        return view && view->isVisible() &&
               view->rect().contains(view->mapFrom(const_cast<MQTThumbnailItemView*>(this), point));
    };
    for (QWidget* control : {static_cast<QWidget*>(targetToPrintButton_),
                             static_cast<QWidget*>(countOperationView_->minusButton()),
                             static_cast<QWidget*>(countOperationView_->plusButton())}) {
        if (hits(control)) {
            return control;
        }
    }
    if (hits(countOperationView_->countTextField()) || hits(thumbnailSubView_)) {
        return const_cast<MQTThumbnailItemView*>(this);
    }
    return nullptr;
}

void MQTThumbnailItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel is taken off each side, so the thumbnail's 96 pixels give an area of 94.
    const QRectF area = QRectF(thumbnailSubView_->geometry()).adjusted(1.0, 1.0, -1.0, -1.0);
    // Selection comes before hovering: a selected entry keeps its frame under the mouse and
    // changes only its fill.
    if (isSelected_ || highlightState_ == 1) {
        painter.fillRect(area, mouseEntering_ ? MQTExpandViewButtonHighlightBackgroundColor()
                                              : MQTViewBackgroundColor());
        QPen pen(MQTThumbnailItemViewSelectedFrameColor());
        pen.setWidthF(1.0);
        painter.setPen(pen);
        // Half the pen's width is taken off each side, which keeps the line within the filled
        // area.
        painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    } else if (mouseEntering_ && !dragging_) {
        painter.fillRect(area, MQTExpandViewButtonHighlightBackgroundColor());
    }
    // The ring comes last, so that neither fill nor frame covers it. It is left out of a drag
    // image, as the hover fill is.
    if (isCurrent_ && !dragging_ && parentWidget()) {
        MQTDrawFocusRing(painter, *parentWidget(), thumbnailSubView_->geometry());
    }
}

void MQTThumbnailItemView::enterEvent(QEnterEvent* event) {
    mouseEntering_ = true;
    update();
    QWidget::enterEvent(event);
}

void MQTThumbnailItemView::leaveEvent(QEvent* event) {
    mouseEntering_ = false;
    update();
    QWidget::leaveEvent(event);
}

void MQTThumbnailItemView::contextMenuEvent(QContextMenuEvent* event) {
    // Hovering ends before the menu opens, otherwise the entry would stay lit for as long as exec
    // blocks.
    mouseEntering_ = false;
    update();
    QMenu* menu = menuDelegate_ ? menuDelegate_(this, event) : nullptr;
    if (menu) {
        menu->exec(event->globalPos());
        event->accept();
        return;
    }
    // Without a delegate, or when it gives no menu, the base class ignores the event and Qt offers
    // it to the parent.
    QWidget::contextMenuEvent(event);
}

} // namespace qmk::ui
