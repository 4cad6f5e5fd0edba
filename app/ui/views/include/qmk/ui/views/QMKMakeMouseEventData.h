// The views' input records: a mouse event as the record the view models'
// mouse commands take, and a key event as the model's key record.
//
// The modifier bits are the core's (the bits the presentation layer tests):
// Shift 1 << 17, Control 1 << 18, Option 1 << 19, Command 1 << 20. Qt's
// Control key sets Command and its Meta key sets Control, as Qt maps them on
// the desktop the design comes from, so that a Ctrl-click extends a selection
// and a Meta-click is the context-menu click. Keys take the core's codes:
// the arrows 123 (left) to 126 (up), Tab 48, Backspace 51 (Delete), Delete
// 117 (forward delete), Return 36, Enter 76, Escape 53 and Space 49; any
// other key kUnknownKeyCode.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"

#include <QEvent>
#include <QPointF>

#include <cstdint>
#include <memory>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace qmk::ui {

inline constexpr uint64_t kQMKShiftKeyMask = 1u << 17;
inline constexpr uint64_t kQMKControlKeyMask = 1u << 18;
inline constexpr uint64_t kQMKOptionKeyMask = 1u << 19;
inline constexpr uint64_t kQMKCommandKeyMask = 1u << 20;
inline constexpr model::Key kUnknownKeyCode = 0xFFFF;

// The core's modifier bits of Qt's modifiers.
uint64_t QMKModifierFlagsWithModifiers(Qt::KeyboardModifiers modifiers);

// The record of a mouse event for the view: the position mapped from the
// screen into the view (top-down, as every widget is), the modifier bits,
// the click count of press, double-click, release and drag events (a move
// with a button held), 0 for other kinds, and the pressed flags: a right
// press sets right, a left press with Control (Qt's Meta) sets right and
// otherwise left; every other event leaves both clear.
QMKMouseEventData QMKMakeMouseEventData(const QMouseEvent& event, const QWidget& view);

// The same from the parts of an event, for the events that are no mouse
// events (entering and leaving): a type that is no button or move event
// gives click count 0 and no button.
QMKMouseEventData QMKMakeMouseEventData(QEvent::Type type, const QPointF& globalPosition,
                                        Qt::MouseButton button, Qt::MouseButtons buttons,
                                        Qt::KeyboardModifiers modifiers, const QWidget& view);

// The model's key record of a key event: the core's code and modifier bits.
std::shared_ptr<model::KeyEventData> QMKMakeKeyEventData(const QKeyEvent& event);

} // namespace qmk::ui
