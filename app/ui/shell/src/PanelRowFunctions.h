// What the panels' rows (interfaces/PanelRows.rows) do beyond their plain
// fields: a pop-up named for assistive technology by a key's text, the
// tone curve's editor and its selected anchor's fields, the monochrome
// tone map and its point's fields.
#pragma once

#include <any>

class QWidget;

namespace qmk::ui {

struct PanelRowFunctions {
    // A pop-up named for assistive technology as the choice above it is.
    static void namedByText(QWidget* control, const std::any& value);
    // The tone curve's editor with its artwork: the framed grid it draws the
    // curve on, the anchors and the cursors.
    static QWidget* toneCurveView(QWidget* parent);
    // The selected anchor's Input and Output, each a labelled field of a
    // level 0 to 255 (the controller ties them to the editor).
    static QWidget* toneCurveAnchorFields(QWidget* parent);
    // The monochrome tone map the toning point is picked on, with its
    // marker, and the point's X and Y fields beneath it.
    static QWidget* toneMapView(QWidget* parent);
    static QWidget* toneMapFields(QWidget* parent);
};

} // namespace qmk::ui
