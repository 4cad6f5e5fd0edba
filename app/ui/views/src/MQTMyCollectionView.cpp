// The thumbnail strip's keys and selection reports.
#include "qmk/ui/views/MQTMyCollectionView.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTNotificationCenter.h"

#include <QKeyEvent>
#include <QPainter>

namespace qmk::ui {

MQTMyCollectionView::MQTMyCollectionView(QWidget* parent)
    : MQTCollectionView(parent) {
    setDropIndicatorColor(MQTCollectionViewDropIndicatorColor());
}

void MQTMyCollectionView::setSelectionIndexes(const QSet<int>& selection) {
    // The old selection has to be taken before the base class replaces it, since both differences
    // are worked out from it. Going from {1, 2} to {2, 3} reports 1 as deselected and 3 as
    // selected; an unchanged selection reports nothing.
    const QSet<int> old = selectionIndexes();
    MQTCollectionView::setSelectionIndexes(selection);
    const QSet<int> deselected = old - selection;
    const QSet<int> selected = selection - old;
    const auto held = delegate();
    if (held && !deselected.isEmpty()) {
        held->didDeselectItems(this, deselected);
    }
    if (held && !selected.isEmpty()) {
        held->didSelectItems(this, selected);
    }
}

bool MQTMyCollectionView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
            // Accepting the override makes Qt deliver the key to this view as a normal key press,
            // which keyPressEvent needs, instead of firing a shortcut bound to Delete or
            // Backspace.
            event->accept();
            return true;
        }
    }
    return MQTCollectionView::event(event);
}

void MQTMyCollectionView::keyPressEvent(QKeyEvent* event) {
    const bool horizontal = scrollDirection() == Qt::Horizontal;
    const int next = horizontal ? Qt::Key_Right : Qt::Key_Down;
    const int previous = horizontal ? Qt::Key_Left : Qt::Key_Up;
    const int key = event->key();
    // The arrow along the scroll direction moves a single selection by one. At either end target
    // stays -1 and the key goes on to the base class.
    if (!allowsMultipleSelection() && selectionIndexes().size() == 1 &&
        (key == next || key == previous)) {
        const int current = *selectionIndexes().begin();
        const int count = numberOfItems();
        int target = -1;
        if (key == next && current < count - 1) {
            target = current + 1;
        } else if (key == previous && current > 0) {
            target = current - 1;
        }
        if (target >= 0) {
            if (const auto held = delegate()) {
                // The delegate is told directly, without a call to setSelectionIndexes here. The
                // target was worked out beforehand, so a delegate that changes the selection
                // during these calls doesn't shift it.
                held->didDeselectItems(this, selectionIndexes());
                held->didSelectItems(this, {target});
            }
            scrollToItem(target);
            event->accept();
            return;
        }
    }
    MQTCollectionView::keyPressEvent(event);
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        MQTNotificationCenter::defaultCenter().post(
            QString::fromLatin1(DELETE_KEY_EVENT_NOTIFICATION), this);
    }
}

void MQTMyCollectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), MQTContentBackgroundColor());
}

} // namespace qmk::ui
