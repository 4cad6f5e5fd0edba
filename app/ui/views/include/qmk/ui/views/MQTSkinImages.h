// The skinned controls' artwork: the four draw states and their letters, the
// named images (looked up through the application's images and kept once
// read) and the three-slice drawing of buttons, tabs and pop-ups. A name that
// the resources lack gives a null image, which the drawing skips. Main thread
// only.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

class QWidget;

namespace qmk::ui {

// 0 normal, 1 pointer over, 2 pressed, 3 disabled.
inline constexpr int MQTDrawStateNormal = 0;
inline constexpr int MQTDrawStateMouseOver = 1;
inline constexpr int MQTDrawStatePressed = 2;
inline constexpr int MQTDrawStateDisabled = 3;

// Disabled first, then pressed, then the pointer over the control.
int MQTDrawStateFor(bool enabled, bool pressed, bool mouseEntering);
// "N", "R", "C" or "D"; empty outside 0 to 3.
QString MQTDrawStateLetter(int state);
// The image of that name; null when there is none.
QImage MQTNamedImage(const QString& name);
// The image named by the format with "%1" replaced by the state's letter;
// null for a state outside 0 to 3.
QImage MQTStateImage(const QString& format, int state);
// Draws the left image at x 0, the centre one from the left one's width
// stretched to the width less both ends, the right one at the width less its
// own, each at its natural height: at y 0, or at the height less the image's
// own when bottomAligned. Returns the centre slice's rectangle.
QRectF MQTDrawThreeSlices(QPainter& painter, const QImage& left, const QImage& centre,
                          const QImage& right, qreal width, qreal height, bool bottomAligned);
// Draws the image stretched over the rectangle; a null image draws nothing.
void MQTDrawImageInRect(QPainter& painter, const QImage& image, const QRectF& rect);
// The keyboard focus on a skinned control, drawn over its artwork while it
// has the focus: a two-point ring in the palette's highlight just inside the
// rectangle (the control's own when none is given). Nothing otherwise.
void MQTDrawFocusRing(QPainter& painter, const QWidget& control, const QRectF& rect = {});

} // namespace qmk::ui
