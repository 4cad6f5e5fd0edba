// Draws the application's icon images at build time: the roll-paper strip's
// left end, centre piece and right end, the preview's six cursors, the
// application's icon, the tone-curve editor's background, anchors and
// cursors, the tool bar's page-direction pictures and fit button, the print
// presets' stop and error marks, the busy animation ("Animation.gif"), the
// skinned controls' artwork (SkinArtwork.h) and one gallery-wrap split icon
// per position of each split given as ROWSxCOLUMNS.
//
//   mqt_icon_maker <folder> 1x1 1x2 2x1 ...
#include "AnimatedGif.h"
#include "SkinArtwork.h"
#include "qmk/platform/qt/DecodedImageFile.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kRollHeight = 24;
const QColor kPaper(250, 250, 246);
const QColor kEdge(150, 150, 150);

// An image of the size on its ground, drawn by draw with a painter made for
// it (smoothed where asked) and ended before the image is given.
QImage painted(int width, int height, const QColor& ground, bool smooth,
               const std::function<void(QPainter&)>& draw) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    {
        QPainter painter(&image);
        if (smooth) {
            painter.setRenderHint(QPainter::Antialiasing);
        }
        draw(painter);
    }
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = folder + "/" + name + ".png";
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "mqt_icon_maker: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage rollEnd(bool left) {
    return painted(12, kRollHeight, Qt::transparent, false, [&](QPainter& painter) {
        painter.setPen(kEdge);
        painter.setBrush(kPaper);
        // The roll's end seen from the side: a half ellipse on the outer side.
        const QRect body = left ? QRect(6, 0, 6, kRollHeight - 1) : QRect(0, 0, 6, kRollHeight - 1);
        painter.fillRect(body, kPaper);
        painter.drawEllipse(QRect(0, 0, 11, kRollHeight - 1));
        painter.drawLine(0, 0, 11, 0);
        painter.drawLine(0, kRollHeight - 1, 11, kRollHeight - 1);
    });
}

QImage rollCenter() {
    return painted(4, kRollHeight, kPaper, false, [&](QPainter& painter) {
        painter.setPen(kEdge);
        painter.drawLine(0, 0, 3, 0);
        painter.drawLine(0, kRollHeight - 1, 3, kRollHeight - 1);
    });
}

// A grid of rows × columns with the cell of the position (row by row)
// filled; a position of -1 fills none.
QImage splitIcon(int rows, int columns, int position) {
    constexpr int size = 24;
    return painted(size, size, Qt::transparent, false, [&](QPainter& painter) {
        const double cellWidth = double(size - 1) / columns;
        const double cellHeight = double(size - 1) / rows;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QRectF cell(c * cellWidth, r * cellHeight, cellWidth, cellHeight);
                painter.fillRect(cell, r * columns + c == position ? QColor(40, 110, 200)
                                                                   : QColor(230, 230, 230));
                painter.setPen(QColor(90, 90, 90));
                painter.drawRect(cell);
            }
        }
    });
}

// The tool bar's page-direction pictures: a sheet standing (taller than
// wide) or lying, with a photograph on it kept the right way up, so that
// the lying sheet of a portrait page shows its photograph turned. The
// highlighted picture has a blue edge.
QImage pageDirection(bool standing, bool photographUpright, bool highlighted) {
    constexpr int size = 20;
    return painted(size, size, Qt::transparent, true, [&](QPainter& painter) {
        const QRectF sheet = standing ? QRectF(4.5, 1.5, 11, 17) : QRectF(1.5, 4.5, 17, 11);
        painter.setPen(QPen(highlighted ? QColor(40, 110, 200) : QColor(120, 120, 120), 1.0));
        painter.setBrush(kPaper);
        painter.drawRect(sheet);
        // The photograph: a sky above a hill, or the same turned a quarter.
        const bool tall = standing == photographUpright;
        const QRectF photo = tall ? QRectF(sheet.center().x() - 3.5, sheet.center().y() - 5, 7, 10)
                                  : QRectF(sheet.center().x() - 5, sheet.center().y() - 3.5, 10, 7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(110, 160, 215));
        painter.drawRect(photo);
        painter.setBrush(QColor(80, 150, 80));
        if (photographUpright) {
            painter.drawRect(QRectF(photo.left(), photo.center().y() + 0.5, photo.width(),
                                    photo.height() / 2 - 0.5));
        } else {
            painter.drawRect(
                QRectF(photo.left(), photo.top(), photo.width() / 2 - 0.5, photo.height()));
        }
    });
}

// The preview's fit button: a two-headed arrow from corner to corner, the
// size and light grey of the tool bar's glyphs beside it.
QImage previewFit() {
    constexpr int size = 10;
    return painted(size, size, Qt::transparent, true, [&](QPainter& painter) {
        const QColor light(242, 242, 242);
        painter.setPen(QPen(light, 1.2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(2.6, 7.4), QPointF(7.4, 2.6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawPolygon(QPolygonF({QPointF(9.2, 0.8), QPointF(4.8, 1.4), QPointF(8.6, 5.2)}));
        painter.drawPolygon(QPolygonF({QPointF(0.8, 9.2), QPointF(5.2, 8.6), QPointF(1.4, 4.8)}));
    });
}

// A print preset's state mark: a red square (stopped) or a yellow
// triangle with a bar (an error).
QImage presetState(bool error) {
    constexpr int size = 16;
    return painted(size, size, Qt::transparent, true, [&](QPainter& painter) {
        painter.setPen(QPen(QColor(60, 60, 60), 1.0));
        if (!error) {
            painter.setBrush(QColor(205, 50, 45));
            painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
            return;
        }
        painter.setBrush(QColor(240, 190, 40));
        painter.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 14), QPointF(1.5, 14)}));
        painter.setPen(QPen(QColor(40, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(8, 6), QPointF(8, 9.5));
        painter.drawPoint(QPointF(8, 12));
    });
}

// A 16 × 16 cursor: black strokes with a white rim, so it shows on any
// ground.
constexpr int kCursorSize = 16;

QImage cursorImage(const std::function<void(QPainter&)>& draw) {
    return painted(kCursorSize, kCursorSize, Qt::transparent, true, [&](QPainter& painter) {
        for (const auto& [colour, width] :
             {std::pair{QColor(Qt::white), 3.5}, {QColor(Qt::black), 1.5}}) {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            draw(painter);
        }
    });
}

// A double-headed arrow through the centre at the angle (degrees, 0 along x);
// both axes for the four-way cursor.
QImage arrowCursor(double angle, bool fourWay) {
    return cursorImage([angle, fourWay](QPainter& painter) {
        const double headings[] = {angle, angle + 90};
        for (int axis = 0; axis < (fourWay ? 2 : 1); ++axis) {
            const double radians = headings[axis] * M_PI / 180.0;
            const QPointF along(std::cos(radians) * 6.5, std::sin(radians) * 6.5);
            const QPointF across(-along.y() * 0.4, along.x() * 0.4);
            const QPointF centre(8, 8);
            painter.drawLine(centre - along, centre + along);
            for (const double end : {1.0, -1.0}) {
                const QPointF tip = centre + along * end;
                const QPointF back = centre + along * end * 0.55;
                painter.drawLine(tip, back + across);
                painter.drawLine(tip, back - across);
            }
        }
    });
}

// An open hand whose fingertips meet the top edge (the hot spot is (8, 1)).
QImage handCursor() {
    return cursorImage([](QPainter& painter) {
        for (const double x : {4.5, 7.0, 9.5, 12.0}) {
            painter.drawLine(QPointF(x, x == 7.0 || x == 9.5 ? 1.5 : 3.0), QPointF(x, 8.5));
        }
        painter.drawLine(QPointF(2.0, 7.5), QPointF(4.5, 10.5));
        QPolygonF palm;
        palm << QPointF(4.5, 8.5) << QPointF(4.5, 12.0) << QPointF(6.5, 14.5) << QPointF(11.0, 14.5)
             << QPointF(12.5, 12.0) << QPointF(12.0, 8.5);
        painter.drawPolyline(palm);
    });
}

// The application's icon: a sheet laid with three photographs, as a page of
// the program's own.
QImage applicationIcon() {
    constexpr int kSize = 128;
    return painted(kSize, kSize, Qt::transparent, true, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRoundedRect(QRectF(22, 12, 92, 112), 6, 6);
        painter.setPen(QPen(kEdge, 1.5));
        painter.setBrush(kPaper);
        painter.drawRoundedRect(QRectF(18, 8, 92, 112), 6, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(232, 142, 36));
        painter.drawRect(QRectF(28, 18, 72, 48));
        painter.setBrush(QColor(52, 120, 186));
        painter.drawRect(QRectF(28, 72, 34, 38));
        painter.setBrush(QColor(92, 150, 72));
        painter.drawRect(QRectF(66, 72, 34, 38));
    });
}

// The tone-curve editor's artwork. The background: a dark square with a
// frame round the editing area (inset by half an anchor and one point, as
// the editor maps its 0..255 square) and a grid of quarters, the diagonal
// of the unchanged curve faint under it.
constexpr int kToneCurveSide = 258;
constexpr int kToneCurveAnchor = 9;

QImage toneCurveBackground() {
    return painted(
        kToneCurveSide, kToneCurveSide, QColor(34, 34, 34), false, [&](QPainter& painter) {
            const double inset = kToneCurveAnchor / 2 + 1;
            const QRectF area(inset, inset, kToneCurveSide - 2 * inset, kToneCurveSide - 2 * inset);
            painter.setPen(QPen(QColor(72, 72, 72), 1));
            for (int quarter = 1; quarter < 4; ++quarter) {
                const double x = area.left() + area.width() * quarter / 4;
                const double y = area.top() + area.height() * quarter / 4;
                painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
                painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            }
            painter.setPen(QPen(QColor(58, 58, 58), 1, Qt::DashLine));
            painter.drawLine(area.bottomLeft(), area.topRight());
            painter.setPen(QPen(QColor(130, 130, 130), 1));
            painter.drawRect(area);
        });
}

// An anchor: a light square, outlined or (the selected one) filled.
QImage toneCurvePoint(bool selected) {
    return painted(
        kToneCurveAnchor, kToneCurveAnchor, Qt::transparent, false, [&](QPainter& painter) {
            painter.setPen(QPen(QColor(230, 230, 230), 1));
            painter.setBrush(selected ? QBrush(QColor(255, 255, 255)) : QBrush(QColor(34, 34, 34)));
            painter.drawRect(QRectF(0.5, 0.5, kToneCurveAnchor - 1, kToneCurveAnchor - 1));
        });
}

// The monochrome tone map: the tone plane the toning point is picked on,
// -100 to 100 across and -50 to 50 up, one pixel a step. Each point shows
// the tint it gives a middle grey: the hue turns with the point's angle
// from the centre (warm along the right, cool along the left) and grows
// stronger with its distance; the centre is the neutral grey.
QImage toneMap() {
    constexpr int kWidth = 200;
    constexpr int kHeight = 100;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int row = 0; row < kHeight; ++row) {
        const double y = 50.0 - (row + 0.5);
        for (int column = 0; column < kWidth; ++column) {
            const double x = column + 0.5 - 100.0;
            const double reach = 0.5 * std::hypot(x, y);
            double hue = 60.0 + std::atan2(y, x) * 180.0 / M_PI;
            hue = std::fmod(hue + 360.0, 360.0);
            const double value = (127.5 + reach) / 255.0;
            const double saturation = 2.0 * reach / (127.5 + reach);
            image.setPixelColor(column, row, QColor::fromHsvF(hue / 360.0, saturation, value));
        }
    }
    return image;
}

// The toning point's marker: a ring, dark within light, seen on any tint.
QImage toneMapMarker() {
    constexpr int kSide = 11;
    return painted(kSide, kSide, Qt::transparent, true, [&](QPainter& painter) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255), 3));
        painter.drawEllipse(QRectF(2, 2, kSide - 4, kSide - 4));
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.drawEllipse(QRectF(2, 2, kSide - 4, kSide - 4));
    });
}

// The busy animation: twelve dots on a ring, the leading one dark and those
// behind it fading, one step round per frame.
std::vector<QImage> busyFrames() {
    constexpr int kSize = 48;
    constexpr int kDots = 12;
    std::vector<QImage> frames;
    for (int frame = 0; frame < kDots; ++frame) {
        frames.push_back(painted(kSize, kSize, Qt::transparent, true, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            for (int dot = 0; dot < kDots; ++dot) {
                const int behind = (frame - dot + kDots) % kDots;
                const int grey = 40 + behind * 190 / (kDots - 1);
                painter.setBrush(QColor(grey, grey, grey));
                const double radians = dot * 2 * M_PI / kDots - M_PI / 2;
                const QPointF centre(kSize / 2.0 + std::cos(radians) * 16.0,
                                     kSize / 2.0 + std::sin(radians) * 16.0);
                painter.drawEllipse(centre, 3.5, 3.5);
            }
        }));
    }
    return frames;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mqt_icon_maker <folder> [ROWSxCOLUMNS ...]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "mqt_icon_maker: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = save(rollEnd(true), folder, "p_roll_left_N") &&
              save(rollCenter(), folder, "p_roll_center_N") &&
              save(rollEnd(false), folder, "p_roll_right_N") &&
              save(arrowCursor(0, true), folder, "p_cursor_sizeAll_N") &&
              save(arrowCursor(-45, false), folder, "p_cursor_sizeNESW_N") &&
              save(arrowCursor(90, false), folder, "p_cursor_sizeNS_N") &&
              save(arrowCursor(45, false), folder, "p_cursor_sizeNWSE_N") &&
              save(arrowCursor(0, false), folder, "p_cursor_sizeWE_N") &&
              save(handCursor(), folder, "p_cursor_hand_N") &&
              save(applicationIcon(), folder, "AppIcon") &&
              save(toneCurveBackground(), folder, "tone_curve_background_N") &&
              save(toneCurvePoint(false), folder, "tone_curve_point_normal_N") &&
              save(toneCurvePoint(true), folder, "tone_curve_point_highlight_N") &&
              save(toneMap(), folder, "tone_map_N") &&
              save(toneMapMarker(), folder, "tone_map_cursor_N") &&
              save(cursorImage([](QPainter& painter) {
                       painter.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
                       painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
                   }),
                   folder, "tone_curve_cursor_cross_N") &&
              save(arrowCursor(0, true), folder, "tone_curve_cursor_move_N") &&
              save(presetState(false), folder, "priset_print_stop_N") &&
              save(presetState(true), folder, "priset_print_errot_N") &&
              save(previewFit(), folder, "tool_preview_fit_N");
    // The page-direction pictures of a portrait paper (standing: the page
    // as laid out; lying: turned) and of a landscape one, each with the
    // highlighted picture the tool pop-up names by its last letter R.
    struct Direction {
        const char* name;
        bool standing;
        bool photographUpright;
    };
    for (const Direction& direction :
         {Direction{"tool_paper_port_V", true, true}, Direction{"tool_paper_port_H", false, false},
          Direction{"tool_paper_land_H", false, true},
          Direction{"tool_paper_land_V", true, false}}) {
        for (const bool highlighted : {false, true}) {
            ok = ok &&
                 save(pageDirection(direction.standing, direction.photographUpright, highlighted),
                      folder, QString::fromLatin1(direction.name) + (highlighted ? "_R" : "_N"));
        }
    }
    if (ok && !qmk::iconmaker::writeAnimatedGif(folder + "/Animation.gif", busyFrames(), 8)) {
        std::fprintf(stderr, "mqt_icon_maker: cannot write the busy animation\n");
        ok = false;
    }
    if (ok && !qmk::iconmaker::writeSkinArtwork(folder)) {
        std::fprintf(stderr, "mqt_icon_maker: cannot write the controls' artwork\n");
        ok = false;
    }
    // The frame settings area's split list: one icon per split of up to
    // three columns and three rows, no cell marked.
    for (int columns = 1; ok && columns <= 3; ++columns) {
        for (int rows = 1; ok && rows <= 3; ++rows) {
            ok = save(splitIcon(rows, columns, -1), folder,
                      QStringLiteral("gw_split_icon_%1_%2_N").arg(columns).arg(rows));
        }
    }
    for (int i = 2; ok && i < argc; ++i) {
        int rows = 0;
        int columns = 0;
        if (std::sscanf(argv[i], "%dx%d", &rows, &columns) != 2 || rows < 1 || columns < 1 ||
            rows > 16 || columns > 16) {
            std::fprintf(stderr, "mqt_icon_maker: not a split: %s\n", argv[i]);
            return 2;
        }
        for (int position = 0; ok && position < rows * columns; ++position) {
            ok = save(
                splitIcon(rows, columns, position), folder,
                QStringLiteral("i_gw_icon_%1_%2_%3_N").arg(columns).arg(rows).arg(position + 1));
        }
    }
    // Each PNG's decoded form beside it, made from the file as written so
    // that the program reads the same pixels as from the PNG; one the form
    // cannot keep is read from its PNG.
    const QStringList pngs = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& png : pngs) {
        const QString file = folder + "/" + png;
        if (ok && !qmk::platform::DecodedImageFile::write(file)) {
            QFile::remove(qmk::platform::DecodedImageFile::pathFor(file));
            std::fprintf(stderr, "mqt_icon_maker: %s is read from its PNG\n", qPrintable(png));
        }
    }
    return ok ? 0 : 1;
}
