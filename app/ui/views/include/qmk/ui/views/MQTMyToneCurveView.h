// The tone-curve editor the colour panel places: the line colour, the
// anchor images ("tone_curve_point_normal_N", "tone_curve_point_highlight_N")
// and the cursors ("tone_curve_cursor_cross_N", "tone_curve_cursor_move_N",
// hot spot (7, 7)) from the application's images, the member names "x" and
// "y", and the Delete key (Backspace, code 51) turned into the
// "MQTPushDeleteKeyEvent" notification after the view model had the key.
// An image the lookup lacks stays empty (substitute squares, Qt's cursors).
#pragma once

#include "qmk/ui/views/MQTToneCurveView.h"

namespace qmk::ui {

class MQTMyToneCurveView : public MQTToneCurveView {
public:
    static constexpr uint16_t DELETE_KEY_CODE = 51;

    using MQTToneCurveView::MQTToneCurveView;

    // The artwork, then the editor's set-up.
    void awakeFromNib() override;

protected:
    // Delete and Backspace stay the editor's while it has the focus, not the
    // main window's Edit > Delete.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qmk::ui
