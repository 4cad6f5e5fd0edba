// Band drawing with QPainter on a QImage laid over the band's own pixels.
#include "qmk/platform/qt/PrintRender.h"

#include "dp/print/Context.h"
#include "qmk/image/PixelThreads.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/platform/qt/WrappedText.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <optional>

namespace qmk::model {
namespace {

// The fewest band rows a slice of image drawing takes.
constexpr std::size_t kMinSliceRows = 64;

// The band's pixels as an image (no copy); null without pixels.
QImage bandImage(dp::print::Context& context) {
    if (context.data() == nullptr || context.width() <= 0 || context.height() <= 0) {
        return {};
    }
    // Both formats have four samples a pixel, the fourth unused: 8 bytes a pixel at 16 bits, 4
    // bytes at any other depth. The band's rows must be laid out that way.
    const QImage::Format format =
        context.bitsPerComponent() == 16 ? QImage::Format_RGBX64 : QImage::Format_RGBX8888;
    // Painting writes straight into the band as long as this is the only QImage on the buffer:
    // with a second copy alive, Qt would detach and draw into memory of its own. The context's
    // pixels must outlive the image.
    QImage image(context.data(), context.width(), context.height(),
                 static_cast<qsizetype>(context.bytesPerRow()), format);
    // Qt turns a font's point size into pixels by the image's resolution, so the size of drawn
    // text hangs on this. The slices in drawImage() hold no text and go without.
    image.setDotsPerMeterX(platform::kPointsDevicePerMetre);
    image.setDotsPerMeterY(platform::kPointsDevicePerMetre);
    return image;
}

// A painter over the band in canvas coordinates, antialiasing off.
void beginPainter(QPainter& painter, QImage& image, const dp::print::Context& context) {
    // The image must outlive the painter, so callers declare the band first and the painter after
    // it.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const dp::print::Context::Transform& t = context.transform();
    painter.setTransform(QTransform(t.m11, t.m12, t.m21, t.m22, t.dx, t.dy));
}

QColor colorOf(common::RgbaColorValue color) {
    return QColor(color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
}

QRectF rectOf(const common::RectValue<double>& rect) {
    return QRectF(rect.left, rect.top, rect.width, rect.height);
}

// The rectangle the turned text is laid out in: its origin the corner the
// text starts from, its size the text's own before the turn.
QRectF reanchoredTextRect(const common::RectValue<double>& rect, int rotationCode) {
    // Turning about the new origin brings the box back onto the rectangle. For code 1 and a
    // rectangle at (10, 20) of 30 × 100, the box starts at (40, 20) and is 100 × 30; a point (x,
    // y) in it lands on (40 - y, 20 + x), which covers 10 to 40 across and 20 to 120 down.
    switch (rotationCode) {
    case 1:
        return QRectF(rect.left + rect.width, rect.top, rect.height, rect.width);
    case 2:
        return QRectF(rect.left + rect.width, rect.top + rect.height, rect.width, rect.height);
    case 3:
        return QRectF(rect.left, rect.top + rect.height, rect.height, rect.width);
    default:
        return rectOf(rect);
    }
}

// Compared exactly: any other angle, -90 or 450 included, gives 0 and so the unturned box, though
// drawText() still rotates by the angle itself.
int textRotationCode(double rotation) {
    if (rotation == 90.0) {
        return 1;
    }
    if (rotation == 180.0) {
        return 2;
    }
    if (rotation == 270.0) {
        return 3;
    }
    return 0;
}

Qt::Alignment horizontalAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

void PrintRender::drawImage(const common::RectValue<double>& destination,
                            const common::RectValue<int32_t>& source, double rotation,
                            const IImageData& image) {
    // Asked for in device values, so no display colour space is attached to the picture.
    const QImage picture = platform::QMKImageDataConverter::imageWithImageData(image, true);
    if (picture.isNull()) {
        return;
    }
    // An all-zero source stands for the whole picture.
    const bool whole =
        source.left == 0 && source.top == 0 && source.width == 0 && source.height == 0;
    const QRectF from = whole ? QRectF(0.0, 0.0, picture.width(), picture.height())
                              : QRectF(source.left, source.top, source.width, source.height);
    QTransform turn;
    if (rotation != 0.0) {
        // Each angle but 0 and 180 takes this path, 45 as well. It divides by both sides of the
        // destination, so an empty one is left undrawn.
        const bool quarter = rotation != 180.0;
        if (quarter && (destination.width == 0.0 || destination.height == 0.0)) {
            return;
        }
        const double cx = destination.left + destination.width * 0.5;
        const double cy = destination.top + destination.height * 0.5;
        // QTransform applies the last call to a point first: the centre moves to the origin, then
        // come the scaling, the turn and the move back.
        turn.translate(cx, cy);
        turn.rotate(rotation);
        if (quarter) {
            // Together these swap the sides before the turn, so that a quarter turn fills the
            // destination again. At 200 × 100 the width becomes 200 * 100 / 200 = 100 and the
            // height 100 * 200 / 100 = 200, and turned by 90 that is 200 × 100.
            turn.scale(1.0, destination.width / destination.height);
            turn.scale(destination.height / destination.width, 1.0);
        }
        turn.translate(-cx, -cy);
    }
    if (context_.data() == nullptr || context_.width() <= 0 || context_.height() <= 0) {
        return;
    }
    // Slices of band rows on the pixel threads, each with its own painter
    // clipped to its rows: the band's transform moved up by the slice's top,
    // so every slice samples the picture as one painter over the band would.
    // Only axis-aligned and quarter-turned drawing is sliced: Qt steps
    // through a freely turned picture from each painter's first row, which
    // would show at the slices' seams.
    const dp::print::Context::Transform& t = context_.transform();
    // The left factor is applied first: the turn happens in canvas coordinates, then the band's
    // transform.
    const QTransform bandTransform = turn * QTransform(t.m11, t.m12, t.m21, t.m22, t.dx, t.dy);
    const QImage::Format format =
        context_.bitsPerComponent() == 16 ? QImage::Format_RGBX64 : QImage::Format_RGBX8888;
    const QRectF target = rectOf(destination);
    const QTransform::TransformationType kind = bandTransform.type();
    // QTransform::rotate() uses exact sines and cosines at 90, 180 and 270, so the comparison with
    // 0.0 holds for quarter turns; a half turn counts as scaling.
    const bool rectilinear =
        kind <= QTransform::TxScale || (bandTransform.m11() == 0.0 && bandTransform.m22() == 0.0);
    const auto rows = static_cast<std::size_t>(context_.height());
    // With all the rows as the least slice, a freely turned picture is drawn in one piece.
    parallelRows(rows, rectilinear ? kMinSliceRows : rows, [&](std::size_t begin, std::size_t end) {
        // The slices lie over separate rows of the band, so the threads write without a lock, and
        // they only read the shared picture.
        QImage slice(context_.data() + begin * context_.bytesPerRow(), context_.width(),
                     static_cast<int>(end - begin), static_cast<qsizetype>(context_.bytesPerRow()),
                     format);
        QPainter painter(&slice);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Applied last, in band pixels: for a slice that begins at row 64, what belongs on band
        // row 100 goes to its row 36.
        painter.setTransform(bandTransform * QTransform::fromTranslate(0.0, -double(begin)));
        painter.drawImage(target, picture, from);
    });
}

void PrintRender::drawRect(const common::RectValue<double>& rect, common::RgbaColorValue stroke,
                           uint32_t thickness, common::RgbaColorValue fill) {
    QImage band = bandImage(context_);
    if (band.isNull()) {
        return;
    }
    QPainter painter;
    beginPainter(painter, band, context_);
    // A thickness of 0 gives Qt's cosmetic pen, which still draws a line one pixel wide.
    QPen pen(colorOf(stroke), static_cast<double>(thickness));
    pen.setJoinStyle(Qt::MiterJoin);
    QPainterPath outline;
    outline.addRect(rectOf(rect));
    // The stroke is centred on the outline and the fill comes after it, so an opaque fill hides
    // the inner half: a thickness of 4 shows 2 outside the rectangle. Swapping the two calls would
    // show the whole stroke.
    painter.strokePath(outline, pen);
    painter.fillRect(rectOf(rect), colorOf(fill));
}

void PrintRender::drawLine(const common::PointValue<double>& from,
                           const common::PointValue<double>& to, common::RgbaColorValue color,
                           double width) {
    QImage band = bandImage(context_);
    if (band.isNull()) {
        return;
    }
    QPainter painter;
    beginPainter(painter, band, context_);
    QPen pen(colorOf(color), width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PrintRender::drawText(const common::RectValue<double>& rect, const std::string& text,
                           uint32_t /*maxLineCount*/, const std::string& fontName, double fontSize,
                           bool isFontFamily, bool isBold, bool isItalic, TextAlignment alignment,
                           common::RgbaColorValue color, double rotation) {
    const int code = textRotationCode(rotation);
    const QRectF box = reanchoredTextRect(rect, code);
    const std::optional<QFont> font =
        platform::chooseFont(fontName, fontSize, isFontFamily, isBold, isItalic);
    if (!font) {
        return;
    }
    QImage band = bandImage(context_);
    if (band.isNull()) {
        return;
    }
    QPainter painter;
    beginPainter(painter, band, context_);
    // Order matters: the origin goes to the box's corner, the axes turn about it, and the clip is
    // set in the turned axes, so that it turns with the text.
    painter.translate(box.topLeft());
    painter.rotate(rotation);
    painter.setPen(colorOf(color));
    // The box has its size from before the turn, which fits the coordinates used here.
    painter.setClipRect(QRectF(QPointF(), box.size()));
    platform::paintWrappedText(painter, QString::fromStdString(text), *font, box.size(),
                               horizontalAlignment(alignment));
}

} // namespace qmk::model
