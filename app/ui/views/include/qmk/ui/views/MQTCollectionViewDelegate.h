// Told by the thumbnail strip's collection view what the user did: the
// entries a change of selection deselected and selected, and a drag of the
// selected entries starting. Every answer has an empty default.
#pragma once

#include <QSet>

namespace qmk::ui {

class MQTCollectionView;

class MQTCollectionViewDelegate {
public:
    virtual ~MQTCollectionViewDelegate() = default;
    virtual void didDeselectItems(MQTCollectionView* view, const QSet<int>& items) {
        (void)view;
        (void)items;
    }
    virtual void didSelectItems(MQTCollectionView* view, const QSet<int>& items) {
        (void)view;
        (void)items;
    }
    virtual void startDrag(MQTCollectionView* view, const QSet<int>& items) {
        (void)view;
        (void)items;
    }
};

} // namespace qmk::ui
