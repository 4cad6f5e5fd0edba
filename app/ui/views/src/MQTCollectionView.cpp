// The thumbnail strip's click selection and drop bar.
#include "qmk/ui/views/MQTCollectionView.h"

#include "qmk/ui/views/MQTColorView.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>

namespace qmk::ui {

// Lays out a strip of entry widgets in a row or column and handles selection, the current entry,
// keyboard focus and drags on them. The selection and the current entry are kept as positions in
// the item list, so replacing the list has to trim both. Mouse and key input go through
// setSelectionIndexes() and then setCurrent(), in that order, because the first may move the
// current entry itself. A press that selects arms a drag, which a long enough move hands to the
// delegate. The drop bar is a child widget that exists only while a drop index is set.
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
    // The control of an entry that holds the focus, by its entry and its
    // place among the entry's controls, for the same one in the new views.
    int focusedItem = -1;
    // Stays -1 when the focused widget is not among the entry's tab controls; the focus then
    // remains on the strip.
    qsizetype focusedControl = -1;
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        for (int index = 0; index < items_.size() && focusedItem < 0; ++index) {
            // An entry that is also in the new list keeps its focus by itself and needs no handing
            // over.
            if (const auto* entry = dynamic_cast<MQTThumbnailItemView*>(items_[index]);
                entry && !views.contains(items_[index]) && entry->isAncestorOf(focused)) {
                focusedItem = index;
                focusedControl = entry->tabControls().indexOf(focused);
            }
        }
    }
    if (focusedItem >= 0) {
        // Kept in the strip while its entry goes.
        setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* old : items_) {
        if (!views.contains(old)) {
            // Hidden at once: until it is deleted it would still be drawn
            // where it was, under the view that takes its place.
            old->hide();
            // The strip disposes of the entries left out of the new list, so a caller must not use
            // them afterwards. Deferred deletion lets an entry whose own event led here finish
            // handling it.
            old->deleteLater();
        }
        // Reused views are taken out too, so that inserting them again gives the new list's order.
        layout_->removeWidget(old);
    }
    items_ = views;
    for (int index = 0; index < items_.size(); ++index) {
        // Inserting at the item's index keeps the constructor's stretch last, which packs the
        // entries at the start of the strip.
        layout_->insertWidget(index, items_[index]);
        // Shown now, not on a later turn of the loop, so that the focus
        // can be handed to a control of it at once.
        if (!items_[index]->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            items_[index]->show();
        }
    }
    // Positions past the new end are dropped: {1, 4} with three items left becomes {1}.
    QSet<int> kept;
    for (const int index : selection_) {
        if (index < items_.size()) {
            kept.insert(index);
        }
    }
    selection_ = kept;
    layout_->activate();
    // Clamps the old position to the new count and builds the tab order again for the new widgets.
    setCurrent(current_);
    if (focusedItem >= 0) {
        const auto* entry = dynamic_cast<MQTThumbnailItemView*>(itemView(focusedItem));
        const QList<QWidget*> controls = entry ? entry->tabControls() : QList<QWidget*>{};
        // The new entry may have fewer controls, or have this one disabled or hidden.
        // isVisibleTo() asks about the control relative to the strip, so a strip that is itself
        // hidden does not spoil the answer.
        if (focusedControl >= 0 && focusedControl < controls.size() &&
            controls[focusedControl]->isEnabled() && controls[focusedControl]->isVisibleTo(this)) {
            setCurrent(focusedItem);
            controls[focusedControl]->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Accepts any index and clamps it: 7 among three items gives 2, and anything below 0 gives -1, no
// current entry. The selection is not touched.
void MQTCollectionView::setCurrent(int index) {
    const int count = numberOfItems();
    current_ = count == 0 ? -1 : std::clamp(index, -1, count - 1);
    QWidget* previous = this;
    for (int each = 0; each < count; ++each) {
        auto* entry = dynamic_cast<MQTThumbnailItemView*>(items_[each]);
        if (!entry) {
            continue;
        }
        entry->setIsCurrent(each == current_);
        if (each == current_) {
            for (QWidget* control : entry->tabControls()) {
                // Chains the strip, then the current entry's controls one after another, so Tab
                // goes from the strip into that entry.
                QWidget::setTabOrder(previous, control);
                previous = control;
            }
        }
    }
}

// Scrolls the nearest enclosing scroll area; with no such area, or an index out of range, nothing
// happens.
void MQTCollectionView::scrollToItem(int index) {
    QWidget* item = itemView(index);
    if (!item) {
        return;
    }
    for (QWidget* view = parentWidget(); view; view = view->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(view)) {
            area->ensureWidgetVisible(item, 0, 0);
            return;
        }
    }
}

// Null for an index out of range, which lets callers pass a current entry of -1 without a check.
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

// The point is in the strip's coordinates. Hidden items and the gaps between entries give -1.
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
    // Repeating the index already shown does no work, as happens while a drag moves within one
    // place.
    if (!dropIndex_ || index != dropIndex_) {
        dropIndex_ = index;
        updateDropIndicator();
    }
}

// An index below the item count puts the bar before that item; the count itself or more puts it at
// the end of the last one. The bar is laid over the entries and takes no room in the layout.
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
            // With a width of 2, an item at x = 104 gets its bar at x = 102, in the gap before it.
            frame = QRect(frame.x() - width, frame.y(), width, frame.height());
        } else {
            frame = QRect(frame.x(), frame.y() - width, frame.width(), width);
        }
    } else {
        if (const QWidget* view = itemView(count - 1)) {
            frame = view->geometry();
        }
        if (direction_ == Qt::Horizontal) {
            // After the last item the bar lies inside its far edge: an item at x = 104 and 100
            // wide gives x = 202.
            frame = QRect(frame.x() + frame.width() - width, frame.y(), width, frame.height());
        } else {
            frame = QRect(frame.x(), frame.y() + frame.height() - width, frame.width(), width);
        }
    }
    // The first item at x = 0 would give -2, so the bar is moved to 0 and covers the item's edge
    // instead.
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
    // A current entry the selection left gives way to its first entry.
    if (!selection_.isEmpty() && !selection_.contains(current_)) {
        // With the selection {2, 4} and current entry 0, entry 2 becomes current. An empty
        // selection leaves the current entry alone.
        setCurrent(*std::min_element(selection_.begin(), selection_.end()));
    }
}

// Returns whether the press may go on to a drag. Shift or Control toggles the entry and Alt
// selects it alone. An index out of range, or a strip that is not selectable, clears the selection
// and returns true.
bool MQTCollectionView::selectWithModifiers(Qt::KeyboardModifiers modifiers, int index) {
    if (!selectable_ || index < 0 || index >= numberOfItems()) {
        setSelectionIndexes({});
        return true;
    }
    QSet<int> selection = selection_;
    bool goOn = true;
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (selection.contains(index)) {
            // The last selected entry is kept unless an empty selection is allowed; the press
            // still does not arm a drag.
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
    // Must follow the selection change. Control-clicking 3 out of {1, 3} first makes 1 current
    // there, and this makes 3 current again, although it is no longer selected.
    setCurrent(index);
    setFocus(Qt::MouseFocusReason);
    return goOn;
}

void MQTCollectionView::keyPressEvent(QKeyEvent* event) {
    const bool horizontal = direction_ == Qt::Horizontal;
    const int key = event->key();
    const int step = key == (horizontal ? Qt::Key_Right : Qt::Key_Down) ? 1
                     : key == (horizontal ? Qt::Key_Left : Qt::Key_Up)  ? -1
                                                                        : 0;
    const int count = numberOfItems();
    // The keypad flag is let through because arrow keys can carry it on some platforms. Other
    // modifiers leave the key to the base class.
    if (step == 0 || !selectable_ || count == 0 ||
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first press in a strip with no current entry starts at its first.
    const int target = current_ < 0 ? 0 : current_ + step;
    // At either end the key is still consumed, so a surrounding scroll area does not act on it.
    if (target < 0 || target >= count) {
        event->accept();
        return;
    }
    QSet<int> selection{target};
    if ((event->modifiers() & Qt::ShiftModifier) && allowsMultipleSelection_) {
        // Shift only adds: from {2}, Shift and a step forward give {2, 3}, and stepping back
        // leaves {2, 3} with 2 current.
        selection += selection_;
    }
    setSelectionIndexes(selection);
    setCurrent(target);
    scrollToItem(target);
    event->accept();
}

void MQTCollectionView::focusInEvent(QFocusEvent* event) {
    if (current_ < 0 && numberOfItems() > 0) {
        // A strip focused with no current entry takes the lowest selected position, or the first
        // item when nothing is selected.
        setCurrent(selection_.isEmpty() ? 0
                                        : *std::min_element(selection_.begin(), selection_.end()));
    }
    if (QWidget* item = itemView(current_)) {
        item->update();
        // Tab brings the ringed entry into sight; a click or the window
        // coming back leaves the strip where it was scrolled to.
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            scrollToItem(current_);
        }
    }
    QWidget::focusInEvent(event);
}

void MQTCollectionView::focusOutEvent(QFocusEvent* event) {
    if (QWidget* item = itemView(current_)) {
        item->update();
    }
    QWidget::focusOutEvent(event);
}

void MQTCollectionView::mousePressEvent(QMouseEvent* event) {
    // Cleared before the early returns, so a press that selects nothing cannot inherit a drag from
    // an earlier one.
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
    // An entry may refuse points inside its own rectangle through hitTest(); any other widget
    // takes its whole rectangle.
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
        // Cleared before the delegate is called, so one press starts at most one drag even if
        // startDrag() runs its own event loop.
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
    // Removes the drop bar as soon as the drag leaves the strip.
    setDropIndex(std::nullopt);
    QWidget::dragLeaveEvent(event);
}

void MQTCollectionView::dropEvent(QDropEvent* event) {
    QWidget::dropEvent(event);
    inDragging_ = false;
    setDropIndex(std::nullopt);
}

} // namespace qmk::ui
