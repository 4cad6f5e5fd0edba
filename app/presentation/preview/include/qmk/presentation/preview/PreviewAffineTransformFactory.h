// The transforms of an ordinary page's preview: the page turned by the
// preview's quarter turn, scaled for the zoom and placed in the display
// area, as one transform from 1/100 mm and one from points to view points;
// the quarter turn alone; and the plain unit conversion.
//
// A point p maps to s × (R(p) + D − page offset) + (tx, ty), where R is the
// quarter turn, D the translation that brings the turned paper back into the
// positive quadrant and the page offset the page's corner on the turned
// paper: the turned page's top-left corner lands on (tx, ty) whatever the
// turn. When s is not above 0 (a fit rule on a page of zero width or height)
// the placement is left out.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::common {
class IAffineTransform;
} // namespace qmk::common

namespace qmk::model {
class RollPaperInfo;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;

class PreviewAffineTransformFactory {
public:
    // The lengths of the rectangles (1/100 mm) and the scaling (view points
    // per paper point) as the transform being built takes them.
    using IntConversion = std::function<double(int32_t)>;
    using DoubleConversion = std::function<double(double)>;

    // The two pairs the transforms are built with: lengths kept in 1/100 mm
    // with the scaling per hundredth, or lengths in points with the scaling
    // as it is. The gallery wrap's whole view builds with them too.
    static double lengthAsIs(int32_t length);
    static double lengthInPoints(int32_t length);
    static double scalingPerHundredth(double scaling);
    static double scalingAsIs(double scaling);

    static std::shared_ptr<AffineTransformPresentationModel>
    create100mmToGunit(model::LayoutOrientation paperOrientation, bool rotate90,
                       model::PreviewOrientID pageDirection, ZoomPresetID zoom,
                       PreviewTypeID previewType, const common::RectValue<int32_t>& paperRect,
                       const common::RectValue<int32_t>& pageRect,
                       const common::RectValue<double>& displayArea,
                       const model::RollPaperInfo* rollPaper, int32_t marginX, int32_t marginY);
    static std::shared_ptr<AffineTransformPresentationModel>
    createModelToGunit(model::LayoutOrientation paperOrientation, bool rotate90,
                       model::PreviewOrientID pageDirection, ZoomPresetID zoom,
                       PreviewTypeID previewType, const common::RectValue<int32_t>& paperRect,
                       const common::RectValue<int32_t>& pageRect,
                       const common::RectValue<double>& displayArea,
                       const model::RollPaperInfo* rollPaper, int32_t marginX, int32_t marginY);
    static std::shared_ptr<AffineTransformPresentationModel>
    createTransform(model::LayoutOrientation paperOrientation, bool rotate90,
                    model::PreviewOrientID pageDirection, ZoomPresetID zoom,
                    PreviewTypeID previewType, const common::RectValue<int32_t>& paperRect,
                    const common::RectValue<int32_t>& pageRect,
                    const common::RectValue<double>& displayArea,
                    const model::RollPaperInfo* rollPaper, int32_t marginX, int32_t marginY,
                    const IntConversion& fInt, const DoubleConversion& fDouble);
    // Never 180 degrees; the roll-paper preview (1) is never turned.
    static common::AffineTransformRotateType
    createPreviewRotate(model::LayoutOrientation paperOrientation, bool rotate90,
                        model::PreviewOrientID pageDirection, PreviewTypeID previewType);
    // Centres the scaled page (the roll in the roll-paper preview when it is
    // wider) in the display area less the roll icons' room; a direction in
    // which it does not fit starts at the margin.
    static common::PointValue<double>
    createPreviewTranslate(const common::RectValue<double>& scaledPage,
                           const common::RectValue<double>& displayArea,
                           common::AffineTransformRotateType rotate, PreviewTypeID previewType,
                           double rollWidth, int32_t marginX, int32_t marginY);
    // 1/100 mm to points, no offset.
    static std::shared_ptr<common::IAffineTransform> create100mmToGunitConvertUnit();
};

} // namespace qmk::view_model
