/*
 * Sets up the tone curve's look and reports the Delete key to the rest of the program. The colour,
 * point images, cursors and member names are filled in before the base class wakes up. For the
 * key, event() first claims it from the shortcuts, then keyPressEvent lets the base class handle
 * it and posts a notification with this view as its object.
 */
#include "qmk/ui/views/MQTMyToneCurveView.h"

#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTNotificationCenter.h"

#include <QKeyEvent>

namespace qmk::ui {

void MQTMyToneCurveView::awakeFromNib() {
    using platform::ApplicationImages;
    toneCurveColor = MQTToneCurveLineColor();
    normalPointImage = ApplicationImages::image("tone_curve_point_normal_N");
    hilightPointImage = ApplicationImages::image("tone_curve_point_highlight_N");
    crossCursorImage = ApplicationImages::image("tone_curve_cursor_cross_N");
    crossCursorHotSpot = QPoint(7, 7);
    moveCursorImage = ApplicationImages::image("tone_curve_cursor_move_N");
    moveCursorHotSpot = QPoint(7, 7);
    // These names and the images above are set before the base awakeFromNib call, so that it
    // already finds them in place.
    itemXMemberName = QStringLiteral("x");
    itemYMemberName = QStringLiteral("y");
    MQTToneCurveView::awakeFromNib();
}

bool MQTMyToneCurveView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
            event->accept();
            return true;
        }
    }
    return MQTToneCurveView::event(event);
}

void MQTMyToneCurveView::keyPressEvent(QKeyEvent* event) {
    MQTToneCurveView::keyPressEvent(event);
    // The key is judged by its translated key code, not by Qt's key value as in event().
    if (event->type() == QEvent::KeyPress && keyRecord(*event).keyCode == DELETE_KEY_CODE) {
        MQTNotificationCenter::defaultCenter().post(
            QString::fromLatin1(DELETE_KEY_EVENT_NOTIFICATION), this);
    }
}

} // namespace qmk::ui
