// The skinned controls' artwork, drawn in the panels' greys with the
// orange of a selection.
#include "SkinArtwork.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <vector>

namespace qmk::iconmaker {
namespace {

// A state is an index into this table: 0 N, 1 R, 2 C, 3 D. skinFace and the tests on state 1, 2 or
// 3 further down rely on the same order, so moving a letter would save pictures under another
// state's name.
const char* const kSkinLetters[] = {"N", "R", "C", "D"};

// The face colour of a draw state.
QColor skinFace(int state) {
    // State 0 takes the default branch, as would a number outside the table. State 3 alone is
    // translucent (alpha 160), so whatever lies behind the control shows through.
    switch (state) {
    case 1:
        return QColor(102, 102, 102);
    case 2:
        return QColor(51, 51, 51);
    case 3:
        return QColor(64, 64, 64, 160);
    default:
        return QColor(82, 82, 82);
    }
}

QImage skinCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A QImage made from a size holds uninitialised pixels, so the fill is what makes the area
    // outside the rounded shapes transparent.
    image.fill(Qt::transparent);
    return image;
}

// The folder must already exist, because QImage::save makes none. A failure is only returned, not
// printed; main prints one message for the whole set.
bool skinSave(const QImage& image, const QString& folder, const QString& name) {
    return image.save(folder + "/" + name + ".png", "PNG");
}

// A rounded face of the given size cut into a left end, a middle and a
// right end of the given widths, saved under the three names.
bool skinSlices(const QString& folder, const QString& left, const QString& centre,
                const QString& right, int leftWidth, int rightWidth, int height, const QColor& face,
                const std::function<void(QPainter&, int)>& decorateRight) {
    // The face is drawn once and then cut, so that outline and colour run on across the joins.
    // Ends of 6 and 6 give a width of 16, with the middle in columns 6 to 9. The corners have a
    // radius of 4, so ends of at least 6 hold the whole curve and the columns of the middle are
    // all alike.
    const int width = leftWidth + 4 + rightWidth;
    QImage whole = skinCanvas(width, height);
    {
        // The inner block ends the painter before the slices are copied out of the image.
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(face.lighter(140), 1.0));
        painter.setBrush(face);
        // A one-point pen straddles its path, so the half-point inset puts the outline exactly on
        // the outermost pixels: at width 16 the path runs from 0.5 to 15.5 and the stroke fills
        // columns 0 and 15.
        painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 4.0, 4.0);
        // Callers with nothing to add pass {}, an empty std::function, which would throw if it
        // were called.
        if (decorateRight) {
            decorateRight(painter, width);
        }
    }
    // Saving stops at the first failure, and slices already written stay in the folder.
    return skinSave(whole.copy(0, 0, leftWidth, height), folder, left) &&
           skinSave(whole.copy(leftWidth, 0, 4, height), folder, centre) &&
           skinSave(whole.copy(leftWidth + 4, 0, rightWidth, height), folder, right);
}

// Draws a filled triangle in the middle of the box. It points down at angle 0, and QPainter turns
// clockwise for positive angles, so 180 points up, 90 left and -90 right.
void skinArrow(QPainter& painter, const QRectF& box, double angle, const QColor& colour) {
    // The save and restore pair keeps the shifted and turned coordinates, the pen and the brush
    // from reaching what the caller draws next.
    painter.save();
    painter.translate(box.center());
    painter.rotate(angle);
    // The shorter side sets the size, so the arrow fits at any quarter turn: a box of 18 by 22
    // gives 5.4, a triangle 10.8 wide.
    const double size = std::min(box.width(), box.height()) * 0.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF(
        {QPointF(-size, -size * 0.5), QPointF(size, -size * 0.5), QPointF(0.0, size * 0.6)}));
    painter.restore();
}

// Draws the check boxes and the radio buttons alike. The accent colours the mark alone, and in
// state 3 the mark takes the dim outline colour instead.
QImage skinBox(bool round, int mark, int state, const QColor& accent) {
    // mark: 0 none, 1 check or dot, 2 dash
    QImage image = skinCanvas(14, 14);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = state == 3 ? QColor(140, 140, 140) : QColor(230, 230, 230);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(skinFace(state));
    const QRectF frame(0.5, 0.5, 13.0, 13.0);
    if (round) {
        painter.drawEllipse(frame);
    } else {
        painter.drawRoundedRect(frame, 2.0, 2.0);
    }
    if (mark == 1 && round) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(state == 3 ? ink : accent);
        // The dot spans 4 to 10 in both directions, centred on 7 like the 14-point box.
        painter.drawEllipse(QRectF(4.0, 4.0, 6.0, 6.0));
    } else if (mark == 1) {
        painter.setPen(QPen(state == 3 ? ink : accent, 2.0));
        // A polyline is neither closed nor filled, so the face brush that is still set does not
        // fill the tick.
        painter.drawPolyline(
            QPolygonF({QPointF(3.0, 7.0), QPointF(6.0, 10.0), QPointF(11.0, 4.0)}));
    } else if (mark == 2) {
        painter.setPen(QPen(state == 3 ? ink : accent, 2.0));
        painter.drawLine(QPointF(3.5, 7.0), QPointF(10.5, 7.0));
    }
    return image;
}

} // namespace

// Returns true only if every picture was saved. After a failure ok stays false and the remaining
// saves are skipped, though some pictures are still drawn; files written earlier are left in
// place.
bool writeSkinArtwork(const QString& folder) {
    const QColor orange(240, 150, 40);
    bool ok = true;
    for (int state = 0; ok && state < 4; ++state) {
        const QString letter = QString::fromLatin1(kSkinLetters[state]);
        const QColor face = skinFace(state);
        const QColor ink = state == 3 ? QColor(140, 140, 140) : QColor(230, 230, 230);
        // Plain assignment loses no earlier failure here, since the loop runs only while ok is
        // true. For the print button, darker(100) leaves the orange as it is in state 0, and
        // states 1 and 2 use 120 and 140.
        ok =
            skinSlices(folder, "p_btn_l_" + letter, "p_btn_c_" + letter, "p_btn_r_" + letter, 6, 6,
                       22, face, {}) &&
            skinSlices(folder, "f_printbtn_L_" + letter, "f_printbtn_C_" + letter,
                       "f_printbtn_R_" + letter, 8, 8, 40,
                       state == 3 ? QColor(120, 80, 30, 160) : orange.darker(100 + 20 * state), {});
        // The box is 18 wide, the same as the right slice of the combo boxes below, so the arrow
        // falls wholly within that slice and the middle stays plain. The lambda holds ink by
        // reference, which is sound because skinSlices calls it before returning.
        const auto arrow = [&](QPainter& painter, int width) {
            skinArrow(painter, QRectF(width - 18.0, 0.0, 18.0, 22.0), 0.0, ink);
        };
        for (const QString kind : {"p_combobox_", "p_combobox_wide_"}) {
            ok = ok && skinSlices(folder, kind + "l_" + letter, kind + "c_" + letter,
                                  kind + "r_" + letter, 6, 18, 22, face, arrow);
        }
        for (const QString side : {"l", "r"}) {
            ok =
                ok && skinSlices(folder, side + "_tab_on_L_" + letter, side + "_tab_on_C_" + letter,
                                 side + "_tab_on_R_" + letter, 8, 8, 30, face, {});
        }
        ok = ok && skinSave(skinBox(false, 1, state, orange), folder, "p_checkbox_on_" + letter) &&
             skinSave(skinBox(false, 0, state, orange), folder, "p_checkbox_off_" + letter) &&
             skinSave(skinBox(false, 2, state, orange), folder, "p_checkbox_mix_" + letter) &&
             skinSave(skinBox(true, 1, state, orange), folder, "p_radiobtn_on_" + letter) &&
             skinSave(skinBox(true, 0, state, orange), folder, "p_radiobtn_off_" + letter);
        // These pictures have no D form, so state 3 is left out.
        if (state < 3) {
            ok = ok &&
                 skinSave(skinBox(true, 1, state, orange), folder,
                          "p_checkbox_button_On_" + letter) &&
                 skinSave(skinBox(true, 0, state, orange), folder,
                          "p_checkbox_button_Off_" + letter);
        }
        for (const bool vertical : {false, true}) {
            QImage knob = skinCanvas(vertical ? 16 : 12, vertical ? 12 : 16);
            QPainter painter(&knob);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ink, 1.0));
            painter.setBrush(state == 2 ? orange : face.lighter(130));
            // QRectF made from a QRect keeps the full width and height, so a 12 by 16 knob gets a
            // path of 11 by 15 whose outline stays inside the image.
            painter.drawRoundedRect(QRectF(knob.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
            // The painter is still in scope here, so it is ended by hand before the image is
            // saved.
            painter.end();
            ok = ok && skinSave(knob, folder,
                                (vertical ? "p_sliderbar_port_" : "p_sliderbar_land_") + letter);
        }
        // The scroll knob: a rounded bar cut into caps and a one-point middle.
        const QColor knobFace = state == 2 ? orange : face.lighter(150);
        for (const bool vertical : {false, true}) {
            // The long side is 13: caps of 6, a middle of 1 and another cap of 6. The one-point
            // margin leaves a bar 8 thick, which the radius of 4 rounds into half circles. These
            // span 1 to 5 and 8 to 12, so the middle at 6 is straight.
            QImage whole = skinCanvas(vertical ? 10 : 13, vertical ? 13 : 10);
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(knobFace);
            painter.drawRoundedRect(QRectF(whole.rect()).adjusted(1.0, 1.0, -1.0, -1.0), 4.0, 4.0);
            painter.end();
            if (vertical) {
                ok = ok &&
                     skinSave(whole.copy(0, 0, 10, 6), folder,
                              "p_scroll_tumami_port_top_" + letter) &&
                     skinSave(whole.copy(0, 6, 10, 1), folder,
                              "p_scroll_tumami_port_center_" + letter) &&
                     skinSave(whole.copy(0, 7, 10, 6), folder,
                              "p_scroll_tumami_port_bottom_" + letter);
            } else {
                ok =
                    ok &&
                    skinSave(whole.copy(0, 0, 6, 10), folder, "p_scroll_tumami_land_l_" + letter) &&
                    skinSave(whole.copy(6, 0, 1, 10), folder,
                             "p_scroll_tumami_land_center_" + letter) &&
                    skinSave(whole.copy(7, 0, 6, 10), folder, "p_scroll_tumami_land_r_" + letter);
            }
        }
    }
    // The selected tab.
    for (const QString side : {"l", "r"}) {
        // H is not among the state letters, so this picture is made outside the loop, in a grey
        // lighter than the other tabs' faces.
        ok = ok && skinSlices(folder, side + "_tab_on_L_H", side + "_tab_on_C_H",
                              side + "_tab_on_R_H", 8, 8, 30, QColor(128, 128, 128), {});
    }
    // Section arrows (up when deployed) and the close bar's arrows.
    const struct {
        const char* name;
        int size;
        // Degrees as skinArrow takes them, with 0 pointing down.
        double angle;
        QColor colour;
    } arrows[] = {
        {"title_up_R_N", 16, 180.0, QColor(230, 230, 230)},
        {"title_up_R_R", 16, 180.0, orange},
        {"title_down_R_N", 16, 0.0, QColor(230, 230, 230)},
        {"title_down_R_R", 16, 0.0, orange},
        {"p_close_land_open_N", 12, 180.0, QColor(230, 230, 230)},
        {"p_close_land_close_N", 12, 0.0, QColor(230, 230, 230)},
        {"p_close_port_open_N", 12, 90.0, QColor(230, 230, 230)},
        {"p_close_port_close_N", 12, -90.0, QColor(230, 230, 230)},
    };
    for (const auto& one : arrows) {
        QImage image = skinCanvas(one.size, one.size);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        skinArrow(painter, QRectF(image.rect()), one.angle, one.colour);
        painter.end();
        ok = ok && skinSave(image, folder, QString::fromLatin1(one.name));
    }
    // The main window's layout buttons: a page with the strip at the left,
    // at the bottom or at the right; N, R and C in the button greys, H (the
    // selected one) with the strip in orange.
    const struct {
        const char* prefix;
        // Each strip lies inside the page drawn below, which spans 4 to 20 across and 4 to 16
        // down, and is painted after it so as to cover that edge.
        QRectF strip;
    } layouts[] = {
        {"f_grp_l_", QRectF(4.0, 4.0, 4.0, 12.0)},
        {"f_grp_default_", QRectF(4.0, 12.0, 16.0, 4.0)},
        {"f_grp_r_", QRectF(16.0, 4.0, 4.0, 12.0)},
    };
    for (const auto& layout : layouts) {
        for (const QString letter : {"N", "R", "C", "H"}) {
            QImage image = skinCanvas(24, 20);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // N and H both give state 0, so they differ only in the colour of the strip.
            const int state = letter == "R" ? 1 : letter == "C" ? 2 : 0;
            painter.setPen(QPen(skinFace(state).lighter(140), 1.0));
            painter.setBrush(skinFace(state));
            painter.drawRoundedRect(QRectF(0.5, 0.5, 23.0, 19.0), 3.0, 3.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 200, 200));
            painter.drawRect(QRectF(4.0, 4.0, 16.0, 12.0));
            painter.setBrush(letter == "H" ? orange : QColor(120, 120, 120));
            painter.drawRect(layout.strip);
            painter.end();
            ok = ok && skinSave(image, folder, QString::fromLatin1(layout.prefix) + letter);
        }
    }
    // An unusable photograph: a frame with a question mark.
    QImage unknown = skinCanvas(48, 48);
    {
        QPainter painter(&unknown);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(200, 200, 200), 2.0));
        painter.setBrush(QColor(70, 70, 70));
        painter.drawRoundedRect(QRectF(2.0, 2.0, 44.0, 44.0), 4.0, 4.0);
        // A question mark of strokes (the maker runs without fonts).
        painter.setPen(QPen(QColor(220, 220, 220), 4.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counter-clockwise from the right. The arc starts
        // at the left and goes 270 degrees clockwise over the top, ending at the bottom centre
        // (24, 24), where the stem begins.
        painter.drawArc(QRectF(16.0, 10.0, 16.0, 14.0), 180 * 16, -270 * 16);
        painter.drawLine(QPointF(24.0, 24.0), QPointF(24.0, 29.0));
        // With the round cap, a single point comes out as a dot as wide as the pen, 4.
        painter.drawPoint(QPointF(24.0, 36.0));
    }
    return ok && skinSave(unknown, folder, QStringLiteral("unknown_N"));
}

} // namespace qmk::iconmaker
