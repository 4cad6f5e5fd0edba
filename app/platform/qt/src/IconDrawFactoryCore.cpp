// The application's icon images by name.
#include "qmk/platform/qt/IconDrawFactoryCore.h"

#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/platform/qt/OSImageDataImpl.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace qmk::view_model {
namespace {

QImage namedImage(const std::string& name) {
    return platform::ApplicationImages::image(name);
}

std::shared_ptr<OSImageData> wrap(QImage image) {
    return std::make_shared<OSImageData>(std::make_unique<common::OSImageDataImpl>(image));
}

// Whatever namedImage() gives is wrapped, a null image too, so the pointer returned is never null;
// the size tells more, and may be left out by passing null.
std::shared_ptr<OSImageData> rollPiece(const char* name, common::SizeValue<int>* size) {
    QImage image = namedImage(name);
    if (size != nullptr) {
        *size = {image.width(), image.height()};
    }
    return wrap(std::move(image));
}

// The right roll end's pixel size, read once; a missing image counts as
// read, at 0 × 0.
const common::SizeValue<int>& rollIconSize() {
    static const common::SizeValue<int> size = [] {
        const QImage image = namedImage("p_roll_right_N");
        return common::SizeValue<int>{image.width(), image.height()};
    }();
    return size;
}

// The factors cancel out to one point a pixel: 300 pixels give 300 * 1000 * 72 / 72000 = 300.0.
double asPoints(int pixels) {
    return pixels * 1000.0 * 72.0 / 72000.0;
}

} // namespace

std::shared_ptr<OSImageData>
IconDrawFactoryCore::createLeftRollIcon(const common::RectValue<double>& /*rect*/,
                                        common::SizeValue<int>* size) {
    return rollPiece("p_roll_left_N", size);
}

std::shared_ptr<OSImageData>
IconDrawFactoryCore::createRightRollIcon(const common::RectValue<double>& /*rect*/,
                                         common::SizeValue<int>* size) {
    return rollPiece("p_roll_right_N", size);
}

std::shared_ptr<OSImageData>
IconDrawFactoryCore::createCenterRollIcon(const common::RectValue<double>& /*rect*/, double width,
                                          common::SizeValue<int>* size) {
    // Written as a negation so that NaN is refused along with zero and negative widths.
    if (!(width > 0.0)) {
        return nullptr;
    }
    const double raised = std::ceil(width);
    // Widths are rounded up, 12.3 to 13. The upper bound of 1048576 also refuses infinity and
    // keeps the cast to int in range.
    if (!(raised >= 1.0) || raised > 1 << 20) {
        return nullptr;
    }
    const int n = static_cast<int>(raised);
    const QImage piece = namedImage("p_roll_center_N");
    // A missing piece has height 0, which makes this image null too; painting is then skipped, and
    // the caller gets a wrapped null image with the size n × 0.
    QImage stretched(n, piece.height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the piece is blended over them, so they are cleared
    // first.
    stretched.fill(Qt::transparent);
    if (!piece.isNull()) {
        QPainter painter(&stretched);
        // The whole piece is stretched across n pixels, its height kept.
        painter.drawImage(QRectF(0, 0, n, piece.height()), piece);
    }
    if (size != nullptr) {
        *size = {n, piece.height()};
    }
    return wrap(std::move(stretched));
}

// Type 0 has no roll, so no width; any other type gets the width of the right roll end.
double IconDrawFactoryCore::getRollPaperIconWidth(int32_t previewType) {
    return previewType == 0 ? 0.0 : asPoints(rollIconSize().width);
}

double IconDrawFactoryCore::getRollPaperIconHeight(int32_t previewType) {
    return previewType == 0 ? 0.0 : asPoints(rollIconSize().height);
}

// Columns come before rows in the name, and the index counts from 1: 2 rows, 3 columns, index 0
// give "i_gw_icon_3_2_1_N". The index is widened before the addition, so the largest one does not
// wrap round to 0.
std::string IconDrawFactoryCore::splitIconName(uint32_t rows, uint32_t columns, uint32_t index) {
    return "i_gw_icon_" + std::to_string(columns) + "_" + std::to_string(rows) + "_" +
           std::to_string(uint64_t{index} + 1) + "_N";
}

std::shared_ptr<OSImageData> IconDrawFactoryCore::createGWSplitIcon(uint32_t rows, uint32_t columns,
                                                                    uint32_t index) {
    // The index is not checked against rows × columns; it only goes into the name.
    return wrap(namedImage(splitIconName(rows, columns, index)));
}

} // namespace qmk::view_model
