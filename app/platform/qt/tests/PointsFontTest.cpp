// Text laid out in points beside the screen's fonts: the menus' font of as
// many pixels as the text has points keeps its size.
#include "QtTestApplication.h"
#include "qmk/layoutgen/TextSlotContent.h"
#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/platform/qt/TextSizeGetter.h"
#include "qmk/platform/qt/WrappedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <functional>
#include <string>

namespace qmk::platform {
namespace {

class PointsFontTest : public ::testing::Test {
protected:
    QtTestApplication application_;
};

// A menu in the font as the screen shows it.
QImage menuPicture(const QFont& font) {
    QMenu menu;
    menu.setFont(font);
    menu.addAction(QStringLiteral("Instructions"));
    menu.addAction(QStringLiteral("Privacy Policy"));
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    return menu.grab().toImage();
}

TEST_F(PointsFontTest, TextLaidOutInPointsLeavesTheMenusFontOfAsManyPixelsAlone) {
    const std::string family = sansSerifFamily();
    // Each routine that lays text out in points, with a font of that many
    // points (the text drawn as the preview and the print draw it: on the
    // screen's resolution and on the print's band of 72 dots an inch).
    const struct {
        const char* routine;
        std::function<void(double points)> layOut;
    } kRoutines[] = {
        {"paintWrappedText on the screen",
         [&](double points) {
             QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
             image.fill(Qt::white);
             QPainter painter(&image);
             painter.scale(96.0 / 72.0, 96.0 / 72.0);
             paintWrappedText(painter, QStringLiteral("Brightness +10 Contrast -5"),
                              *chooseFont(family, points, true, false, false), QSizeF(250, 100),
                              Qt::AlignLeft);
         }},
        {"paintWrappedText on a band",
         [&](double points) {
             QImage image(400, 200, QImage::Format_RGBX8888);
             image.setDotsPerMeterX(kPointsDevicePerMetre);
             image.setDotsPerMeterY(kPointsDevicePerMetre);
             QPainter painter(&image);
             paintWrappedText(painter, QStringLiteral("Saturation 0"),
                              *chooseFont(family, points, true, false, false), QSizeF(250, 100),
                              Qt::AlignLeft);
         }},
        {"TextSizeGetter::getLineHeight",
         [&](double points) {
             const auto content = model::TextSlotContent::create(
                 "g", model::TextDecoration::create(
                          model::TextAlignment::Left, nullptr,
                          model::Font::createWithFontFamilyName(family, nullptr, false, false)));
             static_cast<void>(model::TextSizeGetter().getLineHeight(content, points));
         }},
    };
    double menuPoints = 8.0;
    for (const auto& routine : kRoutines) {
        // A size of its own for each routine: the faces' engines of earlier
        // sizes are loaded already.
        menuPoints += 1.0;
        // The application's family ("Sans Serif"), which gives the same face
        // as the text's.
        QFont menuFont = QApplication::font();
        menuFont.setPointSizeF(menuPoints);
        const QImage before = menuPicture(menuFont);
        const int pixels = QFontInfo(menuFont).pixelSize();
        routine.layOut(pixels);
        // The menu's style draws in the points the font's face reports.
        QFont drawn(menuFont);
        drawn.setPointSizeF(QFontInfo(menuFont).pointSizeF());
        EXPECT_EQ(QFontInfo(drawn).pixelSize(), pixels) << routine.routine;
        EXPECT_TRUE(menuPicture(menuFont) == before)
            << routine.routine << " at " << pixels << " pt changed the menu drawn in " << menuPoints
            << " pt";
    }
}

// Laid out in points, a font's lines are as tall as its points on a device
// of 72 dots an inch make them, at sizes between whole pixels too.
TEST_F(PointsFontTest, ThePointsFontMeasuresAsTheFontOnADeviceOf72DotsAnInch) {
    QImage device(1, 1, QImage::Format_RGBX8888);
    device.setDotsPerMeterX(kPointsDevicePerMetre);
    device.setDotsPerMeterY(kPointsDevicePerMetre);
    for (const double points : {6.0, 9.0, 10.4, 10.5, 10.6, 12.0, 17.25, 100.0}) {
        QFont font = *chooseFont("DejaVu Sans", points, true, false, false);
        const QFontMetricsF onDevice(font, &device);
        const QFontMetricsF inPoints(pointsFont(font));
        EXPECT_EQ(inPoints.height(), onDevice.height()) << points << " pt";
        EXPECT_EQ(inPoints.horizontalAdvance(QStringLiteral("Contrast")),
                  onDevice.horizontalAdvance(QStringLiteral("Contrast")))
            << points << " pt";
    }
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(14);
    EXPECT_EQ(pointsFont(pixels).pixelSize(), 14) << "a font sized in pixels stays";
}

} // namespace
} // namespace qmk::platform
