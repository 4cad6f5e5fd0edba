// The mouse rule of the edit windows' previews (the trim window's and the
// gallery-wrap image edit window's): a press goes down as mouseDown, every
// move with a button held as mouseDrag and makes the press a drag, a hover
// move only while no drag runs; a release ends a drag with mouseDragEnd,
// then goes as mouseUp and, when it lies outside the view, mouseLeave. The
// pointer leaving sends mouseLeave only while no drag runs, and once: the
// leave Qt reports after a release outside, which already sent one, sends
// nothing more. Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKMouseEventData.h"

#include <functional>

namespace qmk::ui {

class MQTEditPreviewMouse {
public:
    enum class Command { Down, Drag, Up, DragEnd, Leave };
    using Sink = std::function<void(Command, const QMKMouseEventData&)>;

    explicit MQTEditPreviewMouse(Sink sink);

    bool isDragging() const { return dragging_; }

    void pressed(const QMKMouseEventData& record);
    // buttonHeld: a move with a button down (a drag event).
    void moved(const QMKMouseEventData& record, bool buttonHeld);
    // inside: the release lies within the view's bounds.
    void released(const QMKMouseEventData& record, bool inside);
    void entered();
    void exited(const QMKMouseEventData& record);

private:
    Sink sink_;
    bool dragging_ = false;
    // mouseLeave went out since the pointer was last seen inside.
    bool leaveSent_ = false;
};

} // namespace qmk::ui
