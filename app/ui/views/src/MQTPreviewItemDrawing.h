// What the previews' item drawing shares: the items' colours and rectangles
// as Qt's, the items' transform shifted by a view's position, the copy of a
// picture at a fraction (the rectangle cleared, then the picture drawn over
// it at that opacity), and a text item's turned text box (the canvas's text
// view and the pattern print preview lay their texts out alike).
#pragma once

#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace qmk::ui {

class MQTPreviewItemDrawing {
public:
    // None for no colour; each channel of 0 to 255 divided by 255.
    static std::optional<QColor> colorOf(const std::shared_ptr<QMKRgbaColorViewModel>& color);
    // The zero rectangle for none.
    static QRectF rectOf(const std::shared_ptr<QMKRectDoubleViewModel>& rect);
    // The transform of the items' units followed by the shift by minus the
    // view's position; the shift alone without a transform.
    static QTransform transformOf(const std::shared_ptr<QMKAffineTransformViewModel>& affine,
                                  const QPoint& viewPosition);
    // Clears the target (in the painter's coordinates, inside its clip), then
    // draws the part of the picture into it at the fraction.
    static void drawCopy(QPainter& painter, const QRectF& target, const QPixmap& picture,
                         const QRectF& source, double fraction);

    // A text item's font: by family (bold and italic as the family has
    // them, the system font of the size for a family not installed), or by
    // name (none when no installed font has it).
    static std::optional<QFont> fontOf(const QString& name, double size, bool isFontFamily,
                                       bool isBold, bool isItalic);
    template <class TextItem> static std::optional<QFont> fontOf(const TextItem& item) {
        return fontOf(QString::fromStdString(item.fontName().value_or(std::string())),
                      item.fontSize(), item.isFontFamily(), item.isBold(), item.isItalic());
    }
    // An item's alignment number: 1 centre, 2 right, any other left.
    static Qt::Alignment alignmentOf(int32_t alignment);

    // What the turned text drawing lays a text item out by: the text, the
    // box before the turn (the item's dstRectForGUnit), the angle, the font,
    // the alignment and the colour (black without one).
    struct TextBox {
        QString text;
        QRectF rect;
        double angleDegrees;
        QFont font;
        Qt::Alignment alignment;
        QColor color;
    };
    // None without text, rectangle or font.
    template <class TextItem> static std::optional<TextBox> textBoxOf(const TextItem& item) {
        if (!item.textData() || !item.dstRect()) {
            return std::nullopt;
        }
        auto font = fontOf(item);
        if (!font) {
            return std::nullopt;
        }
        const auto box = item.dstRectForGUnit();
        return TextBox{QString::fromStdString(*item.textData()),
                       QRectF(box.left, box.top, box.width, box.height),
                       item.angleDegreesForRotate(),
                       std::move(*font),
                       alignmentOf(item.alignment()),
                       colorOf(item.color()).value_or(QColor(Qt::black))};
    }
};

} // namespace qmk::ui
