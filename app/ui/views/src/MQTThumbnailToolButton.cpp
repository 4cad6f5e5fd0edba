// The entry's tool button selecting its entry.
#include "qmk/ui/views/MQTThumbnailToolButton.h"

#include "qmk/ui/views/MQTCollectionView.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"

#include <QMouseEvent>

namespace qmk::ui {

// Selects the entry first and then lets the base class handle the press, so the button's action
// meets its own entry selected. The search climbs because the button lies inside the counter, not
// directly in the entry.
void MQTThumbnailToolButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        QWidget* entry = parentWidget();
        while (entry && !dynamic_cast<MQTThumbnailItemView*>(entry)) {
            entry = entry->parentWidget();
        }
        if (auto* strip =
                entry ? dynamic_cast<MQTCollectionView*>(entry->parentWidget()) : nullptr) {
            const int index = strip->indexOfItemView(entry);
            // A negative index means that the strip does not list this entry.
            if (index >= 0) {
                strip->setSelectionIndexes({index});
            }
        }
    }
    MQTToolButton::mousePressEvent(event);
}

} // namespace qmk::ui
