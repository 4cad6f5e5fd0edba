// The skinned scroll bar: its slot filled with backColor and its knob drawn
// from the "p_scroll_tumami" artwork of the state (disabled, else being
// dragged, else the pointer over it, else normal): start cap, middle and end
// cap; a vertical middle is drawn as one-point rows between whole-point
// caps.
#pragma once

#include "qmk/ui/views/MQTHoverTracking.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QScrollBar>

namespace qmk::ui {

class MQTScroller : public MQTHoverTracking<QScrollBar> {
public:
    // One image drawn into one rectangle.
    struct KnobPiece {
        int part; // 0 start cap, 1 middle, 2 end cap
        QRectF rect;
    };

    explicit MQTScroller(Qt::Orientation orientation, QWidget* parent = nullptr);

    const QColor& backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    bool isHorizontal() const { return orientation() == Qt::Horizontal; }
    int drawState() const;
    // The three knob images of the state: start cap, middle, end cap.
    QList<QImage> knobImagesFor(int state) const;
    QRectF knobRect() const;
    // Where the pieces of a knob go, given the caps' sizes.
    static QList<KnobPiece> knobPieces(const QRectF& knob, bool horizontal, const QSizeF& startCap,
                                       const QSizeF& endCap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColor_;
};

} // namespace qmk::ui
