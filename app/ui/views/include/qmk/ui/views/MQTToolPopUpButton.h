// The tool bar's pop-up: the "<prefix>_N", "_R", "_C" or "_D" image
// stretched over it, the icon (or else the current item's picture) a little
// left of the middle and, centred, its displayString when set (the zoom pop-up shows the current
// zoom so), otherwise the current item's title. While its list is open, the item being highlighted
// shows its normal image and every other item its highlighted one (the artwork is drawn for the
// list's dark rows); closing the list gives every item its normal image back.
#pragma once

#include "qmk/ui/views/MQTPopUpButton.h"

#include <QList>

namespace qmk::ui {

class MQTToolPopUpButton : public MQTPopUpButton {
public:
    explicit MQTToolPopUpButton(QWidget* parent = nullptr);

    const QString& imageNamePrefix() const { return imageNamePrefix_; }
    void setImageNamePrefix(const QString& prefix);
    const QString& displayString() const { return displayString_; }
    void setDisplayString(const QString& text);
    const QImage& iconImage() const { return iconImage_; }
    void setIconImage(const QImage& image);
    // The text the button shows.
    QString shownText() const;
    // An item with its normal image and the name of its highlighted one.
    void addMenuItem(const QString& text, const QImage& normalImage,
                     const QString& highlightedImageName);
    // Gives an item new normal and highlighted images, shown at once as the
    // open list's rule has it; nothing for an index without item.
    void setMenuItemImages(int index, const QImage& normalImage, const QImage& highlightedImage);
    // The image an item shows now.
    QImage itemImage(int index) const;
    void hidePopup() override;
    // The list is about to highlight the item (-1 for none).
    void willHighlightItem(int index);

protected:
    void drawWithState(QPainter& painter, int state) override;

private:
    struct MenuItemImages {
        QImage normal;
        QImage highlighted;
    };

    QList<MenuItemImages> itemImages_;
    QString imageNamePrefix_;
    QString displayString_;
    QImage stateImages_[4];
    QImage iconImage_;
};

} // namespace qmk::ui
