// Turned text drawn into real images and probed pixel by pixel: where each
// quarter turn lands, the preview's 270° rule, the cut last line, and the
// same pixels as the print drawing.
#include "ViewsTestApplication.h"
#include "dp/print/Context.h"
#include "qmk/platform/qt/PrintRender.h"
#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/ui/views/MQTStringExtension.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace qmk::ui {
namespace {

// value() throws on an empty result, so a test without a chosen font stops here and doesn't go on
// to probe pixels drawn in another one.
QFont dejaVuSans(double size) {
    return platform::chooseFont("DejaVu Sans", size, true, false, false).value();
}

QImage whiteImage(int width, int height) {
    // Four bytes a pixel with the last one unused as alpha. The comparison with the print drawing
    // relies on this layout, as it goes byte by byte.
    QImage image(width, height, QImage::Format_RGBX8888);
    image.fill(Qt::white);
    return image;
}

// Pixels that are not white inside the rectangle.
int inkInside(const QImage& image, const QRect& rect) {
    int ink = 0;
    // Clipping to the image lets callers pass areas that reach past its edge, since pixelColor()
    // must not be asked for a point outside. QRect's bottom() and right() are the last row and
    // column inside it, hence the <= in the loops.
    const QRect within = rect.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            // Any shade other than pure white counts, so the grey edges of smoothed glyphs are ink
            // too.
            ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
    }
    return ink;
}

int inkOf(const QImage& image) {
    return inkInside(image, image.rect());
}

struct Drawing {
    // Takes what nearly every drawing sets. The preview flag, the transform and the background
    // keep their defaults unless a test assigns them afterwards.
    Drawing(QString drawnText, QRectF drawnRect, double drawnAngle, bool truncateLast = true)
        : text(std::move(drawnText))
        , rect(drawnRect)
        , angle(drawnAngle)
        , truncate(truncateLast) {}

    QString text;
    QRectF rect;
    double angle = 0.0;
    bool truncate = true;
    bool inPreview = false;
    std::optional<QTransform> transform;
    std::optional<QColor> background;
};

// 72 dots an inch unless dotsPerMetre says otherwise.
QImage draw(const Drawing& drawing, int dotsPerMetre = 2835) {
    QImage image = whiteImage(160, 140);
    // 2835 dots a metre times 0.0254 is about 72 an inch, so one point is one pixel and the
    // rectangles can be read as pixels. 3780 gives about 96.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    MQTStringExtension::drawWithRect(drawing.text, &painter, drawing.rect, drawing.angle,
                                     dejaVuSans(10.0), std::nullopt, QColor(Qt::black), false,
                                     drawing.background, drawing.truncate, drawing.transform,
                                     drawing.inPreview);
    // Painting has to be over before the image is handed back, as the painter still refers to it.
    painter.end();
    return image;
}

class MQTStringDrawing : public ::testing::Test {
protected:
    QApplication& application_ = test::viewsTestApplication();
};

// Angles turn clockwise about the rectangle's corner (60, 50). At 90 the 40 of width runs
// downwards and the 20 of height to the left, which gives x 40 to 60 and y 50 to 90. At 270 it
// runs upwards, over x 60 to 80 and y 10 to 50. In a preview 270 is moved to the place that 90
// has, but the text still reads upwards, so it starts in the lower left quarter.
TEST_F(MQTStringDrawing, TurnsTheTextAboutTheRectanglesCornerAndThePreviewMovesOnly270) {
    // A rectangle 40 wide and 20 high at (60, 50); the text starts at the
    // corner its layout starts from.
    const QRectF rect(60, 50, 40, 20);
    struct Case {
        const char* name;
        double angle;
        bool inPreview;
        std::optional<QTransform> transform;
        QRect area;  // where the turned rectangle lies
        QRect start; // the quarter of it the first characters fall in
    };
    const Case cases[] = {
        {"0", 0.0, false, std::nullopt, QRect(60, 50, 40, 20), QRect(60, 50, 20, 10)},
        {"90", 90.0, false, std::nullopt, QRect(40, 50, 20, 40), QRect(50, 50, 10, 20)},
        {"180", 180.0, false, std::nullopt, QRect(20, 30, 40, 20), QRect(40, 40, 20, 10)},
        {"270", 270.0, false, std::nullopt, QRect(60, 10, 20, 40), QRect(60, 30, 10, 20)},
        {"270 in a preview", 270.0, true, std::nullopt, QRect(40, 50, 20, 40),
         QRect(40, 70, 10, 20)},
        {"90 in a preview", 90.0, true, std::nullopt, QRect(40, 50, 20, 40), QRect(50, 50, 10, 20)},
        {"0 after a transform", 0.0, false, QTransform::fromTranslate(20, 10),
         QRect(80, 60, 40, 20), QRect(80, 60, 20, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing{"MMMM", rect, c.angle};
        drawing.inPreview = c.inPreview;
        drawing.transform = c.transform;
        const QImage image = draw(drawing);
        const int ink = inkOf(image);
        // Without a minimum of ink a blank image would pass the next check, as zero equals zero.
        EXPECT_GT(ink, 20);
        EXPECT_EQ(inkInside(image, c.area), ink) << "all of it inside the turned rectangle";
        EXPECT_GT(inkInside(image, c.start), 0) << "it starts from the right corner";
    }

    // The preview's background fills the moved rectangle, not the plain one.
    Drawing filled{"", rect, 270.0};
    filled.inPreview = true;
    filled.background = QColor(Qt::red);
    const QImage image = draw(filled);
    // The moved rectangle covers columns 40 to 59 and rows 50 to 89, so these two probes sit just
    // inside opposite corners. The third, (70, 30), is in the middle of where a plain 270 would
    // have put it.
    EXPECT_EQ(image.pixelColor(41, 89), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(59, 51), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(70, 30), QColor(Qt::white));
    // The text is empty, so the 800 pixels are the background alone, with nothing painted outside
    // it.
    EXPECT_EQ(inkOf(image), 20 * 40);
}

TEST_F(MQTStringDrawing, CutsTheLastVisibleLineOnlyWhenAskedAndWhenMoreTextFollows) {
    // Four Ms to a line, two lines in the rectangle.
    const QFont font = dejaVuSans(10.0);
    const double lineHeight = QFontMetricsF(platform::pointsFont(font)).height();
    // Two and a half lines high: two lines fit whole, and the half line left over shows whether a
    // third one is painted in part.
    const QRectF rect(10, 10, 40, 2.5 * lineHeight);
    const QRect firstLine(10, 10, 40, static_cast<int>(lineHeight));
    // Starts one row further down, because the line height was cut to a whole number and the first
    // line may reach into that row.
    const QRect secondLine(10, 10 + static_cast<int>(lineHeight) + 1, 40,
                           static_cast<int>(lineHeight));

    // At four Ms to a line, 16 of them need four lines and 8 need exactly two. So the first two
    // drawings have text left over after the second line and the third has none.
    const QImage cut = draw(Drawing(QString(16, 'M'), rect, 0.0, true));
    const QImage uncut = draw(Drawing(QString(16, 'M'), rect, 0.0, false));
    const QImage exact = draw(Drawing(QString(8, 'M'), rect, 0.0, true));

    EXPECT_GT(inkInside(uncut, firstLine), 0);
    EXPECT_EQ(inkInside(cut, firstLine), inkInside(uncut, firstLine));
    EXPECT_EQ(inkInside(exact, firstLine), inkInside(uncut, firstLine));
    EXPECT_LT(inkInside(cut, secondLine), inkInside(uncut, secondLine))
        << "the second line ends in an ellipsis";
    EXPECT_EQ(exact, uncut) << "nothing follows two full lines, so nothing is cut";
    // A font sized by the image's resolution would come out a third larger at 96 dots an inch than
    // at 72, and would wrap and cut elsewhere.
    EXPECT_EQ(draw(Drawing(QString(16, 'M'), rect, 0.0, true), 3780), cut)
        << "a screen of 96 dots an inch draws the cut line in the same points";
    const QRect below(0, 10 + static_cast<int>(2 * lineHeight) + 1, 160, 100);
    EXPECT_EQ(inkInside(cut, below), 0);
    EXPECT_EQ(inkInside(uncut, below), 0) << "a line that does not fit whole is left out";
}

TEST_F(MQTStringDrawing, OutsideAPreviewPaintsThePixelsOfThePrintDrawing) {
    // The print drawing turns its rectangle so that the text fills it; the
    // views are handed the rectangle already turned about its corner.
    const std::string text = "Photograph 12 of the summer set, printed on fine art paper";
    const qmk::common::RectValue<double> printed{10, 20, 60, 30};
    struct Case {
        double angle;
        QRectF rect;
    };
    // Each rectangle, turned about its own corner, covers the printed one, x 10 to 70 and y 20 to
    // 50. For 90 the corner is (70, 20): the 60 of height runs left to 10 and the 30 of width down
    // to 50. Width and height are swapped for the two quarter turns.
    const Case cases[] = {
        {0.0, QRectF(10, 20, 60, 30)},
        {90.0, QRectF(70, 20, 30, 60)},
        {180.0, QRectF(70, 50, 60, 30)},
        {270.0, QRectF(10, 50, 30, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        dp::print::Context band(120, 100, 8, dp::print::Context::Transform{1, 0, 0, 1, 0, 0});
        qmk::model::PrintRender(band).drawText(printed, text, 1, "DejaVu Sans", 9.5, true, false,
                                               false, qmk::model::TextAlignment::Center,
                                               qmk::common::RgbaColorValue(255, 0, 0, 0), c.angle);

        QImage image(120, 100, QImage::Format_RGBX8888);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image's bytes are read.
            QPainter painter(&image);
            MQTStringExtension::drawWithRect(
                QString::fromStdString(text), &painter, c.rect, c.angle, dejaVuSans(9.5),
                Qt::AlignHCenter, QColor(Qt::black), false, std::nullopt, true, std::nullopt);
        }
        int differing = 0;
        int inked = 0;
        for (int y = 0; y < 100; ++y) {
            // Rows are found through the band's own bytesPerRow(), which need not equal 120 * 4,
            // and just the bytes that hold pixels are compared.
            const uint8_t* printedRow = band.data() + static_cast<size_t>(y) * band.bytesPerRow();
            const uint8_t* viewRow = image.constScanLine(y);
            for (int x = 0; x < 120 * 4; ++x) {
                differing += printedRow[x] != viewRow[x] ? 1 : 0;
                inked += printedRow[x] != 0xff ? 1 : 0;
            }
        }
        // Keeps two blank drawings from counting as a match.
        EXPECT_GT(inked, 100);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(MQTStringDrawing, DrawsNothingWithoutAnActivePainterAndLeavesThePainterAsItWas) {
    MQTStringExtension::drawWithRect("MMMM", nullptr, QRectF(0, 0, 40, 20), 90.0, std::nullopt,
                                     std::nullopt, std::nullopt, true, std::nullopt, true,
                                     std::nullopt);
    // This painter was never begun on a device, so it is not active. Like the null painter above,
    // it must be turned away without a crash.
    QPainter idle;
    MQTStringExtension::drawInPreviewTextWithRect("MMMM", &idle, QRectF(0, 0, 40, 20), 270.0,
                                                  std::nullopt, std::nullopt, std::nullopt, true,
                                                  std::nullopt, true, std::nullopt);

    QImage image = whiteImage(100, 60);
    QPainter painter(&image);
    // A transform other than the identity, so that a drawing which resets the painter instead of
    // restoring it would be noticed below.
    painter.translate(3, 4);
    MQTStringExtension::drawWithRect("MMMM", &painter, QRectF(10, 10, 60, 30), 90.0, std::nullopt,
                                     std::nullopt, std::nullopt, true, QColor(Qt::blue), true,
                                     QTransform::fromScale(0.5, 0.5));
    // The call turned by 90 degrees, scaled by a half and was asked to clip nothing that may
    // outlast it: the caller's translation is back exactly and no clip remains.
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(3, 4));
    EXPECT_FALSE(painter.hasClipping());
    painter.end();
    EXPECT_GT(inkOf(image), 0) << "the default font and colour draw";
}

} // namespace
} // namespace qmk::ui
