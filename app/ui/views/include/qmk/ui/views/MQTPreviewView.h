// The base of every preview surface (the main canvas and the dialogs'
// previews), a drop view: its six cursors and the geometry all previews
// share. The cursors come from the application's images ("p_cursor_…_N")
// when the view is set up from its interface (loadCursors); an image the
// lookup cannot find gives Qt's cursor of the same role and one warning
// naming it. Main thread only.
#pragma once

#include "qmk/ui/views/MQTDropView.h"

#include <QCursor>
#include <QRectF>

#include <cstdint>
#include <optional>

namespace qmk::ui {

class MQTPreviewView : public MQTDropView {
public:
    using MQTDropView::MQTDropView;

    // What the interface's set-up runs: the six cursors.
    void loadCursors();

    // The view models' cursor numbers: 1 the arrow, 2 size-all, 3 size NE-SW,
    // 4 size N-S, 5 size NW-SE, 6 size W-E, 7 the hand, 8 the cursor stays,
    // any other the arrow. 2 to 7 change nothing before the cursors exist.
    void updateMouseCursor(int32_t cursorType);

    std::optional<QCursor> sizeAllCursor;
    std::optional<QCursor> sizeNESWCursor;
    std::optional<QCursor> sizeNSCursor;
    std::optional<QCursor> sizeNWSECursor;
    std::optional<QCursor> sizeWECursor;
    std::optional<QCursor> handCursor;

    // The view rectangle of a rectangle with left, top, width and height
    // (origin at the left and top). Rounded, the origin goes to the nearest
    // whole numbers (halves away from zero) and a size grows by its origin's
    // dropped fraction first when that fraction is below one half.
    static QRectF rectForDoubleRect(double left, double top, double width, double height,
                                    bool needRound);
    template <class Rect> static QRectF rectForMQTDoubleRect(const Rect& rect, bool needRound) {
        return rectForDoubleRect(rect.left(), rect.top(), rect.width(), rect.height(), needRound);
    }
    // The angle in degrees of a quarter-turn index (taken modulo 4; a
    // negative index counts back); needFlip swaps 90 and 270.
    static int angleForRotate(int rotate, bool needFlip);
};

} // namespace qmk::ui
