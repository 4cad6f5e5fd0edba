// The tool pop-up's look.
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace qmk::ui {

// The pictures are loaded once per state and kept under the state's number, where drawWithState()
// finds them.
void MQTToolPopUpButton::setImageNamePrefix(const QString& prefix) {
    imageNamePrefix_ = prefix;
    for (int state = MQTDrawStateNormal; state <= MQTDrawStateDisabled; ++state) {
        stateImages_[state] = MQTStateImage(prefix + QStringLiteral("_%1"), state);
    }
    update();
}

// An empty text brings back the current item's own text, see shownText().
void MQTToolPopUpButton::setDisplayString(const QString& text) {
    displayString_ = text;
    update();
}

void MQTToolPopUpButton::setIconImage(const QImage& image) {
    iconImage_ = image;
    update();
}

MQTToolPopUpButton::MQTToolPopUpButton(QWidget* parent)
    : MQTPopUpButton(parent) {
    connect(this, &QComboBox::highlighted, this, [this](int index) { willHighlightItem(index); });
}

// itemImages_ runs parallel to the combo box's items, and addMenuItem() extends both. An index
// missing from either list is ignored.
void MQTToolPopUpButton::setMenuItemImages(int index, const QImage& normalImage,
                                           const QImage& highlightedImage) {
    if (index < 0 || index >= itemImages_.size() || index >= count()) {
        return;
    }
    itemImages_[index] = {normalImage, highlightedImage};
    update();
    // Closed, or the item highlighted, it shows its normal image.
    const bool highlightedRow =
        view() && view()->isVisible() && view()->currentIndex().row() != index;
    // With the list open on row 2, a call for row 0 shows the highlighted image and a call for row
    // 2 the normal one, the same split as in willHighlightItem().
    const QImage& shown = highlightedRow ? highlightedImage : normalImage;
    setItemIcon(index, QIcon(QPixmap::fromImage(shown)));
    // The image itself is kept beside the icon so that itemImage() can return what the row shows
    // now.
    setItemData(index, shown, Qt::UserRole + 1);
}

void MQTToolPopUpButton::addMenuItem(const QString& text, const QImage& normalImage,
                                     const QString& highlightedImageName) {
    // The images go in before the item, because adding the first item to an empty combo box
    // already makes it current.
    itemImages_.append({normalImage, MQTNamedImage(highlightedImageName)});
    addItem(QIcon(QPixmap::fromImage(normalImage)), text);
    setItemData(count() - 1, normalImage, Qt::UserRole + 1);
}

// An index out of range, or an item without this data, gives a null image.
QImage MQTToolPopUpButton::itemImage(int index) const {
    return itemData(index, Qt::UserRole + 1).value<QImage>();
}

// The row under the highlight gets its normal image and the others their highlighted one: with
// three items and index 1, rows 0 and 2 change to highlighted.
void MQTToolPopUpButton::willHighlightItem(int index) {
    for (int item = 0; item < itemImages_.size() && item < count(); ++item) {
        const QImage& image =
            item == index ? itemImages_[item].normal : itemImages_[item].highlighted;
        setItemIcon(item, QIcon(QPixmap::fromImage(image)));
        setItemData(item, image, Qt::UserRole + 1);
    }
}

void MQTToolPopUpButton::hidePopup() {
    MQTPopUpButton::hidePopup();
    // Undoes what the last highlight left behind, so a closed pop-up has normal images in its rows
    // again.
    for (int item = 0; item < itemImages_.size() && item < count(); ++item) {
        setItemIcon(item, QIcon(QPixmap::fromImage(itemImages_[item].normal)));
        setItemData(item, itemImages_[item].normal, Qt::UserRole + 1);
    }
}

QString MQTToolPopUpButton::shownText() const {
    return displayString_.isEmpty() ? currentText() : displayString_;
}

void MQTToolPopUpButton::drawWithState(QPainter& painter, int state) {
    // A state outside this range has no entry in stateImages_ and gets no background.
    if (state >= MQTDrawStateNormal && state <= MQTDrawStateDisabled) {
        MQTDrawImageInRect(painter, stateImages_[state], rect());
    }
    // Without an icon of its own the button shows its current item's
    // picture (the page-direction pop-up's items are pictures only), faint
    // while disabled.
    const int current = currentIndex();
    // With neither an own icon nor a valid current item this is the null iconImage_, and the
    // drawing below is skipped.
    const QImage& icon = !iconImage_.isNull() || current < 0 || current >= itemImages_.size()
                             ? iconImage_
                             : itemImages_[current].normal;
    if (!icon.isNull()) {
        // Saved and restored so that the reduced opacity does not reach the text.
        painter.save();
        if (state == MQTDrawStateDisabled) {
            painter.setOpacity(0.45);
        }
        // Sits 4 pixels left of the centre: a 16 pixel icon in a 40 pixel button starts at 8, not
        // 12.
        painter.drawImage(
            QPointF((width() - icon.width()) * 0.5 - 4.0, (height() - icon.height()) * 0.5), icon);
        painter.restore();
    }
    painter.setPen(textColor());
    // Up to 8 pixels above and below the text, never so many that the
    // line no longer fits (the tool bar's pop-ups are low).
    const qreal inset = std::clamp((height() - painter.fontMetrics().height()) * 0.5, 0.0, 8.0);
    // Narrower than its text, the button ends it in an ellipsis.
    const QRectF textRect = QRectF(rect()).adjusted(5.0, inset, -5.0, -inset);
    painter.drawText(textRect, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(shownText(), Qt::ElideRight,
                                                      static_cast<int>(textRect.width())));
}

} // namespace qmk::ui
