// One affine transform as the user interface follows it: the preview's map
// from page to view coordinates. A point (x, y) maps to (m11 x + m21 y +
// offsetX, m12 x + m22 y + offsetY); Rotate says which mapped corner a
// rectangle's origin is taken from and how corner and edge knobs turn. The
// arithmetic is that of common::AffineTransform, built from the stored
// values for each call.
//
// The invert forms always answer true. A matrix without an inverse gives
// zeros: no infinite or undefined value is turned into a number.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/AffineTransformPresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class Point;
class PointDouble;
class Rect;
class RectDouble;
} // namespace qmk::model

namespace qmk::common {
class AffineTransform;
}

namespace qmk::view_model {

class AffineTransformPresentationModel : public AffineTransformPresentationModelBase {
public:
    // The identity, Rotate 0.
    static std::shared_ptr<AffineTransformPresentationModel> create();
    // The identity, then the other's seven values through the setters, in
    // the order M11, M12, M21, M22, OffsetX, OffsetY, Rotate.
    static std::shared_ptr<AffineTransformPresentationModel>
    create(const AffineTransformPresentationModel& other);

    void initialize() override;

    common::PointValue<double> convertPoint(const common::PointValue<int32_t>& point) const;
    common::RectValue<double> convertRect(const common::RectValue<int32_t>& rect) const;
    model::RectDouble convertRect(const model::Rect& rect) const;
    model::RectDouble convertRect(const model::RectDouble& rect) const;
    // The target is filled through its setters (x, y or left, top, width,
    // height); integers are rounded half away from zero.
    bool invertPoint(const model::PointDouble& point, model::Point& out) const;
    bool invertPoint(const model::PointDouble& point, model::PointDouble& out) const;
    bool invertRect(const model::RectDouble& rect, model::Rect& out) const;
    bool invertRect(const model::RectDouble& rect, model::RectDouble& out) const;
    // The page's corner or edge shown at this corner or edge of the view,
    // and back; unchanged for Rotate 0.
    model::CornerEdge invertCornerEdge(model::CornerEdge cornerEdge) const;
    model::CornerEdge convertCornerEdge(model::CornerEdge cornerEdge) const;

    // Each stores the six resulting values through the setters, M11 to
    // OffsetY in order; Rotate keeps its value.
    void rotate(double degrees);
    // The offsets are scaled too.
    void scale(double sx, double sy);
    // The distances are turned by Rotate first.
    void translate(double dx, double dy);

private:
    common::AffineTransform transform() const;
    void store(const common::AffineTransform& transform);
};

} // namespace qmk::view_model
