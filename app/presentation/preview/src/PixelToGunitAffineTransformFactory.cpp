#include "qmk/presentation/preview/PixelToGunitAffineTransformFactory.h"
#include "qmk/common/Point.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"

#include <map>
#include <utility>

namespace qmk::view_model {

namespace {

bool pixelTurnIsQuarter(common::AffineTransformRotateType rotate) {
    return rotate == common::AffineTransformRotateType::Rotate90 ||
           rotate == common::AffineTransformRotateType::Rotate270;
}

const std::map<int32_t, double>& pixelTurnAngles() {
    static const std::map<int32_t, double> table = {{0, 0.0}, {1, 90.0}, {2, 180.0}, {3, 270.0}};
    return table;
}

} // namespace

double PixelToGunitAffineTransformFactory::angleOf(common::AffineTransformRotateType rotate) {
    const auto& table = pixelTurnAngles();
    const auto found = table.find(static_cast<int32_t>(rotate));
    return found == table.end() ? 0.0 : found->second;
}

std::shared_ptr<AffineTransformPresentationModel>
PixelToGunitAffineTransformFactory::createTransform(const RectPresentationModel& imageRect,
                                                    const RectDoublePresentationModel& drawArea,
                                                    const model::Point& resolution,
                                                    common::AffineTransformRotateType rotate) {
    const double w = imageRect.getWidth();
    const double h = imageRect.getHeight();
    auto transform = AffineTransformPresentationModel::create();
    transform->rotate(angleOf(rotate));
    transform->setRotate(rotate);
    switch (rotate) {
    case common::AffineTransformRotateType::Rotate90:
        transform->translate(h, 0.0);
        break;
    case common::AffineTransformRotateType::Rotate180:
        transform->translate(w, h);
        break;
    case common::AffineTransformRotateType::Rotate270:
        transform->translate(0.0, w);
        break;
    default:
        break;
    }
    const double s = createPreviewScale(imageRect, drawArea, rotate, resolution);
    transform->scale(s, s);
    if (resolution.getX() <= 0 || resolution.getY() <= 0 || w == 0.0 || h == 0.0) {
        // Nothing to place: scale 0 and no offset.
        return transform;
    }
    const auto offset = createPreviewTranslate(imageRect, drawArea, rotate, s);
    transform->translate(offset.x, offset.y);
    return transform;
}

double PixelToGunitAffineTransformFactory::createPreviewScale(
    const RectPresentationModel& imageRect, const RectDoublePresentationModel& drawArea,
    common::AffineTransformRotateType rotate, const model::Point& resolution) {
    const double resX = resolution.getX();
    const double resY = resolution.getY();
    const double w = imageRect.getWidth();
    const double h = imageRect.getHeight();
    if (resX <= 0.0 || resY <= 0.0 || w == 0.0 || h == 0.0) {
        return 0.0;
    }
    double iw = w * 1000.0 * 72.0 / resX;
    double ih = h * 1000.0 * 72.0 / resY;
    if (pixelTurnIsQuarter(rotate)) {
        std::swap(iw, ih);
    }
    const double sx = drawArea.getWidth() / iw;
    const double sy = drawArea.getHeight() / ih;
    if (sy > sx) {
        return sx * 1000.0 * 72.0 / resX;
    }
    return sy * 1000.0 * 72.0 / resY;
}

common::PointValue<double> PixelToGunitAffineTransformFactory::createPreviewTranslate(
    const RectPresentationModel& imageRect, const RectDoublePresentationModel& drawArea,
    common::AffineTransformRotateType rotate, double scale) {
    double w = imageRect.getWidth();
    double h = imageRect.getHeight();
    if (pixelTurnIsQuarter(rotate)) {
        std::swap(w, h);
    }
    const double scaledW = w * scale;
    const double scaledH = h * scale;
    common::PointValue<double> offset;
    offset.x = scaledW < drawArea.getWidth() ? (drawArea.getWidth() - scaledW) / 2.0 : 0.0;
    offset.y = scaledH < drawArea.getHeight() ? (drawArea.getHeight() - scaledH) / 2.0 : 0.0;
    if (scale != 0.0) {
        offset.x /= scale;
        offset.y /= scale;
    }
    return offset;
}

common::AffineTransformRotateType PixelToGunitAffineTransformFactory::rotateToAffineTransformRotate(
    common::AffineTransformRotateType base, model::ImageRotate imageRotate) {
    const auto b = static_cast<int32_t>(base);
    if (b < 0 || b > 3 || imageRotate < 0 || imageRotate > 3) {
        return common::AffineTransformRotateType::Rotate0;
    }
    return static_cast<common::AffineTransformRotateType>((b + imageRotate) % 4);
}

} // namespace qmk::view_model
