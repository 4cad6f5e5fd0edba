/*
 * Turns Qt mouse and key events into the data records the view models take. Both kinds send their
 * modifiers through one mapping, so a flag means the same in each. Mouse positions are converted
 * from the screen to the given view, which need not be the widget that received the event.
 */
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qmk::ui {

uint64_t QMKModifierFlagsWithModifiers(Qt::KeyboardModifiers modifiers) {
    uint64_t flags = 0;
    if (modifiers & Qt::ShiftModifier) {
        flags |= kQMKShiftKeyMask;
    }
    if (modifiers & Qt::ControlModifier) {
        // Qt on macOS reports the Command key as Control and the Control key as Meta, hence the
        // crossed names. On other platforms Ctrl therefore sets the command flag.
        flags |= kQMKCommandKeyMask;
    }
    if (modifiers & Qt::MetaModifier) {
        flags |= kQMKControlKeyMask;
    }
    if (modifiers & Qt::AltModifier) {
        flags |= kQMKOptionKeyMask;
    }
    return flags;
}

QMKMouseEventData QMKMakeMouseEventData(QEvent::Type type, const QPointF& globalPosition,
                                        Qt::MouseButton button, Qt::MouseButtons buttons,
                                        Qt::KeyboardModifiers modifiers, const QWidget& view) {
    QMKMouseEventData data;
    const QPointF local = view.mapFromGlobal(globalPosition);
    data.x = local.x();
    data.y = local.y();
    data.modifierFlags = QMKModifierFlagsWithModifiers(modifiers);
    // A double click stands in for the second press, so it counts as one. Releases and moves set
    // neither pressed flag here.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        data.clickCount = 1;
        break;
    case QEvent::MouseButtonDblClick:
        data.clickCount = 2;
        break;
    case QEvent::MouseMove:
        // A drag counts as 1, a move with no button held as 0.
        data.clickCount = buttons != Qt::NoButton ? 1 : 0;
        break;
    default:
        data.clickCount = 0;
        break;
    }
    if (press && button == Qt::RightButton) {
        data.rightPressed = true;
    } else if (press && button == Qt::LeftButton) {
        // A left press with the control flag is reported as a right press, and not as a left one
        // too.
        if (data.modifierFlags & kQMKControlKeyMask) {
            data.rightPressed = true;
        } else {
            data.leftPressed = true;
        }
    }
    return data;
}

QMKMouseEventData QMKMakeMouseEventData(const QMouseEvent& event, const QWidget& view) {
    return QMKMakeMouseEventData(event.type(), event.globalPosition(), event.button(),
                                 event.buttons(), event.modifiers(), view);
}

// Keys not listed, letters among them, keep kUnknownKeyCode but still carry their modifiers. Tab
// and Backtab share a code, while Return and Enter have one each.
std::shared_ptr<model::KeyEventData> QMKMakeKeyEventData(const QKeyEvent& event) {
    model::Key code = kUnknownKeyCode;
    switch (event.key()) {
    case Qt::Key_Left:
        code = 123;
        break;
    case Qt::Key_Right:
        code = 124;
        break;
    case Qt::Key_Down:
        code = 125;
        break;
    case Qt::Key_Up:
        code = 126;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        code = 48;
        break;
    case Qt::Key_Backspace:
        code = 51;
        break;
    case Qt::Key_Delete:
        code = 117;
        break;
    case Qt::Key_Return:
        code = 36;
        break;
    case Qt::Key_Enter:
        code = 76;
        break;
    case Qt::Key_Escape:
        code = 53;
        break;
    case Qt::Key_Space:
        code = 49;
        break;
    default:
        break;
    }
    auto data = model::KeyEventData::create();
    data->setKey(code);
    data->setModifiers(
        static_cast<model::ModifierKeys>(QMKModifierFlagsWithModifiers(event.modifiers())));
    return data;
}

} // namespace qmk::ui
