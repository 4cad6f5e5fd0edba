// The thumbnail strip's click selection and drop bar.
#include "qmk/ui/views/MQTCollectionView.h"

#include "qmk/ui/views/MQTColorView.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>

#include <algorithm>

namespace qmk::ui {

MQTCollectionView::MQTCollectionView(QWidget* parent)
    : QWidget(parent)
    , layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    layout_->addStretch(1);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

MQTCollectionView::~MQTCollectionView() = default;

void MQTCollectionView::setItemViews(const QList<QWidget*>& views) {
    for (QWidget* old : items_) {
        if (!views.contains(old)) {
            // Hidden at once: until it is deleted it would still be drawn
            // where it was, under the view that takes its place.
            old->hide();
            old->deleteLater();
        }
        layout_->removeWidget(old);
    }
    items_ = views;
    for (int index = 0; index < items_.size(); ++index) {
        layout_->insertWidget(index, items_[index]);
    }
    QSet<int> kept;
    for (const int index : selection_) {
        if (index < items_.size()) {
            kept.insert(index);
        }
    }
    selection_ = kept;
    layout_->activate();
}

QWidget* MQTCollectionView::itemView(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

int MQTCollectionView::indexOfItemView(const QWidget* view) const {
    for (int index = 0; index < items_.size(); ++index) {
        if (items_[index] == view) {
            return index;
        }
    }
    return -1;
}

int MQTCollectionView::indexOfItemAt(const QPoint& point) const {
    for (int index = 0; index < items_.size(); ++index) {
        if (items_[index]->isVisible() && items_[index]->geometry().contains(point)) {
            return index;
        }
    }
    return -1;
}

void MQTCollectionView::setScrollDirection(Qt::Orientation direction) {
    direction_ = direction;
    layout_->setDirection(direction == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                      : QBoxLayout::TopToBottom);
    updateDropIndicator();
}

void MQTCollectionView::setDropIndex(std::optional<int> index) {
    if (!dropIndex_ || index != dropIndex_) {
        dropIndex_ = index;
        updateDropIndicator();
    }
}

void MQTCollectionView::updateDropIndicator() {
    if (!dropIndex_) {
        delete dropIndicator_;
        dropIndicator_ = nullptr;
        return;
    }
    if (!dropIndicator_) {
        dropIndicator_ = new MQTColorView(this);
        dropIndicator_->setBackgroundColor(dropIndicatorColor_);
        dropIndicator_->show();
    }
    const int width = static_cast<int>(dropIndicatorWidth_);
    const int count = numberOfItems();
    const int item = *dropIndex_;
    QRect frame;
    if (item < count) {
        if (const QWidget* view = itemView(item)) {
            frame = view->geometry();
        }
        if (direction_ == Qt::Horizontal) {
            frame = QRect(frame.x() - width, frame.y(), width, frame.height());
        } else {
            frame = QRect(frame.x(), frame.y() - width, frame.width(), width);
        }
    } else {
        if (const QWidget* view = itemView(count - 1)) {
            frame = view->geometry();
        }
        if (direction_ == Qt::Horizontal) {
            frame = QRect(frame.x() + frame.width() - width, frame.y(), width, frame.height());
        } else {
            frame = QRect(frame.x(), frame.y() + frame.height() - width, frame.width(), width);
        }
    }
    frame.moveTo(std::max(0, frame.x()), std::max(0, frame.y()));
    dropIndicator_->setGeometry(frame);
    dropIndicator_->raise();
}

void MQTCollectionView::setSelectionIndexes(const QSet<int>& selection) {
    selection_ = selection;
    for (int index = 0; index < items_.size(); ++index) {
        if (auto* entry = dynamic_cast<MQTThumbnailItemView*>(items_[index])) {
            entry->setSelected(selection_.contains(index));
        }
    }
}

bool MQTCollectionView::selectWithModifiers(Qt::KeyboardModifiers modifiers, int index) {
    if (!selectable_ || index < 0 || index >= numberOfItems()) {
        setSelectionIndexes({});
        return true;
    }
    QSet<int> selection = selection_;
    bool goOn = true;
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (selection.contains(index)) {
            if (allowsEmptySelection_ || selection.size() >= 2) {
                selection.remove(index);
                setSelectionIndexes(selection);
            }
            goOn = false;
        } else {
            if (!allowsMultipleSelection_) {
                selection.clear();
            }
            selection.insert(index);
            setSelectionIndexes(selection);
        }
    } else if (modifiers & Qt::AltModifier) {
        setSelectionIndexes({index});
    } else if (!selection.contains(index)) {
        setSelectionIndexes({index});
    }
    setFocus(Qt::MouseFocusReason);
    return goOn;
}

void MQTCollectionView::mousePressEvent(QMouseEvent* event) {
    dragPossible_ = false;
    const QPoint point = event->position().toPoint();
    const int index = indexOfItemAt(point);
    if (event->button() != Qt::LeftButton || index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget* view = itemView(index);
    const auto* entry = dynamic_cast<MQTThumbnailItemView*>(view);
    const QPoint inEntry = view->mapFrom(this, point);
    if (entry ? !entry->hitTest(inEntry) : !view->rect().contains(inEntry)) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (selectWithModifiers(event->modifiers(), index)) {
        pressPoint_ = point;
        dragPossible_ = true;
    }
    event->accept();
}

void MQTCollectionView::mouseMoveEvent(QMouseEvent* event) {
    if (dragPossible_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressPoint_).manhattanLength() >=
            QApplication::startDragDistance()) {
        dragPossible_ = false;
        if (const auto held = delegate_.lock()) {
            held->startDrag(this, selection_);
        }
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void MQTCollectionView::mouseReleaseEvent(QMouseEvent* event) {
    dragPossible_ = false;
    QWidget::mouseReleaseEvent(event);
}

void MQTCollectionView::dragEnterEvent(QDragEnterEvent* event) {
    inDragging_ = true;
    QWidget::dragEnterEvent(event);
}

void MQTCollectionView::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropIndex(std::nullopt);
    QWidget::dragLeaveEvent(event);
}

void MQTCollectionView::dropEvent(QDropEvent* event) {
    QWidget::dropEvent(event);
    inDragging_ = false;
    setDropIndex(std::nullopt);
}

} // namespace qmk::ui
