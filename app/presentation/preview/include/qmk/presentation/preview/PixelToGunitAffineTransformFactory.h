// Places an image given in pixels at its own resolution into a draw area in
// view points: turned by a quarter turn, fitted and centred. The area's own
// left and top are not added: the result maps into the area's coordinates.
//
// A resolution of 0, or an image rectangle of zero width or height, gives a
// transform of scale 0 with zero offsets; nothing is divided by zero.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/PointValue.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class Point;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class RectDoublePresentationModel;
class RectPresentationModel;

class PixelToGunitAffineTransformFactory {
public:
    // view = s × (turn(p) + shift) + offset; resolution in 1/1000 dpi.
    static std::shared_ptr<AffineTransformPresentationModel>
    createTransform(const RectPresentationModel& imageRect,
                    const RectDoublePresentationModel& drawArea, const model::Point& resolution,
                    common::AffineTransformRotateType rotate);
    // View points per image pixel along the fitting axis (the y axis when
    // both fit equally).
    static double createPreviewScale(const RectPresentationModel& imageRect,
                                     const RectDoublePresentationModel& drawArea,
                                     common::AffineTransformRotateType rotate,
                                     const model::Point& resolution);
    // The centring offset in pixels (in view points when the scale is 0).
    static common::PointValue<double>
    createPreviewTranslate(const RectPresentationModel& imageRect,
                           const RectDoublePresentationModel& drawArea,
                           common::AffineTransformRotateType rotate, double scale);
    // (base + rotation) modulo 4; a value outside 0 to 3 gives 0.
    static common::AffineTransformRotateType
    rotateToAffineTransformRotate(common::AffineTransformRotateType base,
                                  model::ImageRotate imageRotate);
    // The degrees of a quarter turn: 0, 90, 180, 270; 0 for any other value.
    static double angleOf(common::AffineTransformRotateType rotate);
};

} // namespace qmk::view_model
