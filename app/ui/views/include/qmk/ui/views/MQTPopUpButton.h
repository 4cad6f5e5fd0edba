// The skinned pop-up: the three "p_combobox" slices of the draw state (the
// right one carries the arrow), the current item's icon filling the content
// height and its title clipped, never elided, in textColor. Pressed while
// its list is open.
#pragma once

#include "qmk/ui/views/MQTHoverTracking.h"

#include <QColor>
#include <QComboBox>
#include <QImage>

namespace qmk::ui {

class MQTPopUpButton : public MQTHoverTracking<QComboBox> {
public:
    static constexpr double contentMarginLeft = 5.0;
    static constexpr double contentMarginTop = 2.0;
    static constexpr double contentMarginRight = 18.0;
    static constexpr double contentMarginBottom = 8.0;

    explicit MQTPopUpButton(QWidget* parent = nullptr);

    int drawState() const;
    const QColor& textColor() const { return textColor_; }
    void setTextColor(const QColor& color);

    void showPopup() override;
    void hidePopup() override;

    virtual QImage leftImageFor(int state) const;
    virtual QImage centerImageFor(int state) const;
    virtual QImage rightImageFor(int state) const;
    // The height of one line of the title, whole points.
    double calcLineHeight() const;
    // The rectangle the current item's title is drawn in.
    QRectF titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void drawWithState(QPainter& painter, int state);
    // The current item's icon as an image; null without one.
    QImage currentIconImage() const;

private:
    QRectF iconRect(const QRectF& content, const QImage& icon) const;

    QColor textColor_;
    bool popupShown_ = false;
};

} // namespace qmk::ui
