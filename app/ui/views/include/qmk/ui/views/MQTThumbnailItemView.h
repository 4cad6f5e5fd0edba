// One entry of the thumbnail strip: the thumbnail in its sub-view, the name,
// the use-count control and the print-target check box. Selected (or
// highlighted for selection) it fills its thumbnail area with the selected
// background (the hover one while the pointer is in it) and outlines it;
// otherwise it shows the hover background only while the pointer is in it
// and it is not being drawn as a drag image. A click counts only on its
// controls and thumbnail; the context menu comes from its menu delegate.
#pragma once

#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <functional>

namespace qmk::ui {

class MQTCheckButton;
class MQTThumbnailCountOperationView;

class MQTThumbnailItemView : public QWidget {
public:
    using MenuDelegate = std::function<QMenu*(MQTThumbnailItemView*, QContextMenuEvent*)>;

    explicit MQTThumbnailItemView(QWidget* parent = nullptr);

    QWidget* thumbnailSubView() const { return thumbnailSubView_; }
    QLabel* thumbnailImageView() const { return thumbnailImageView_; }
    QLabel* nameTextField() const { return nameTextField_; }
    MQTThumbnailCountOperationView* countOperationView() const { return countOperationView_; }
    MQTCheckButton* targetToPrintButton() const { return targetToPrintButton_; }

    int highlightState() const { return highlightState_; }
    void setHighlightState(int state);
    bool isSelected() const { return isSelected_; }
    void setSelected(bool value);
    bool isMouseEntering() const { return mouseEntering_; }
    bool isDragging() const { return dragging_; }
    void setIsDragging(bool value);
    void setMenuDelegate(MenuDelegate delegate) { menuDelegate_ = std::move(delegate); }
    // The strip's current entry: while the strip has the keyboard focus it
    // rings its thumbnail, and only its count buttons and print box are
    // reached by Tab (a click on them leaves the focus where it was).
    bool isCurrent() const { return isCurrent_; }
    void setIsCurrent(bool value);
    // The count buttons and the print box, in the order Tab reaches them.
    QList<QWidget*> tabControls() const;

    // The control a click at the point (in the entry) lands on: the check box
    // or a count button itself, the entry for the count field or the
    // thumbnail, nothing elsewhere. While a drag is over the strip, the child
    // under the point.
    QWidget* hitTest(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* thumbnailSubView_;
    QLabel* thumbnailImageView_;
    QLabel* nameTextField_;
    MQTThumbnailCountOperationView* countOperationView_;
    MQTCheckButton* targetToPrintButton_;
    int highlightState_ = 0;
    bool isSelected_ = false;
    bool isCurrent_ = false;
    bool mouseEntering_ = false;
    bool dragging_ = false;
    MenuDelegate menuDelegate_;
};

} // namespace qmk::ui
