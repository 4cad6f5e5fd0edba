// The thumbnail strip's list of entries, in one row or one column (its
// scroll direction). A click selects by the modifier keys (Shift or Command,
// which is Ctrl here, toggles an entry; Option, Alt here, picks one entry
// alone; a plain click keeps a selection that holds the entry) and, when the
// click may go on, lets a drag of the selection start; a click outside an
// entry's controls and thumbnail leaves the selection alone. While a drag
// is over the view, the drop index places a bar of dropIndicatorWidth in
// the gap before that entry (inside the last entry's trailing edge for a
// drop after it), clamped to the view.
//
// By keys: the view is one Tab stop that rings its current entry (the one
// last clicked or moved to, else the first selected, else the first) while
// it has the focus; the arrow keys of its direction move the current entry
// and select it alone (Shift adds it where several may be selected); Tab
// then reaches the current entry's count buttons and print box before it
// leaves the strip. An entry rebuilt while one of its controls has the
// focus gives the focus to the same control of its successor.
#pragma once

#include "qmk/ui/views/MQTCollectionViewDelegate.h"

#include <QBoxLayout>
#include <QColor>
#include <QPoint>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

namespace qmk::ui {

class MQTColorView;

class MQTCollectionView : public QWidget {
public:
    explicit MQTCollectionView(QWidget* parent = nullptr);
    ~MQTCollectionView() override;

    // The entries' views, in order; the view takes them as children.
    void setItemViews(const QList<QWidget*>& views);
    int numberOfItems() const { return static_cast<int>(items_.size()); }
    QWidget* itemView(int index) const;
    int indexOfItemView(const QWidget* view) const;
    // The entry under a point of the view; -1 for none.
    int indexOfItemAt(const QPoint& point) const;

    Qt::Orientation scrollDirection() const { return direction_; }
    void setScrollDirection(Qt::Orientation direction);

    std::shared_ptr<MQTCollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MQTCollectionViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    unsigned dropIndicatorWidth() const { return dropIndicatorWidth_; }
    void setDropIndicatorWidth(unsigned width) { dropIndicatorWidth_ = width; }
    const QColor& dropIndicatorColor() const { return dropIndicatorColor_; }
    void setDropIndicatorColor(const QColor& color) { dropIndicatorColor_ = color; }
    std::optional<int> dropIndex() const { return dropIndex_; }
    void setDropIndex(std::optional<int> index);
    // The bar while a drop is pending; null otherwise.
    MQTColorView* dropIndicator() const { return dropIndicator_; }
    bool isInDragging() const { return inDragging_; }

    bool isSelectable() const { return selectable_; }
    void setSelectable(bool value) { selectable_ = value; }
    bool allowsEmptySelection() const { return allowsEmptySelection_; }
    void setAllowsEmptySelection(bool value) { allowsEmptySelection_ = value; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool value) { allowsMultipleSelection_ = value; }
    const QSet<int>& selectionIndexes() const { return selection_; }
    virtual void setSelectionIndexes(const QSet<int>& selection);

    // Applies a click on an entry with the modifiers; true when the click may
    // go on to start a drag.
    bool selectWithModifiers(Qt::KeyboardModifiers modifiers, int index);

    // The current entry; -1 while there is none.
    int currentIndex() const { return current_; }
    // Scrolls the enclosing scroll area so that the entry shows.
    void scrollToItem(int index);

protected:
    void updateDropIndicator();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Makes the entry current (clamped to the entries) and chains its
    // controls after the view for Tab.
    void setCurrent(int index);

    QBoxLayout* layout_;
    QList<QWidget*> items_;
    Qt::Orientation direction_ = Qt::Horizontal;
    std::weak_ptr<MQTCollectionViewDelegate> delegate_;
    unsigned dropIndicatorWidth_ = 2;
    QColor dropIndicatorColor_ = Qt::white;
    std::optional<int> dropIndex_;
    MQTColorView* dropIndicator_ = nullptr;
    bool inDragging_ = false;
    bool selectable_ = true;
    bool allowsEmptySelection_ = true;
    bool allowsMultipleSelection_ = false;
    QSet<int> selection_;
    int current_ = -1;
    QPoint pressPoint_;
    bool dragPossible_ = false;
};

} // namespace qmk::ui
