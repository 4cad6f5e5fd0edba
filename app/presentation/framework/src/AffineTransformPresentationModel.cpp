#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

#include "qmk/common/AffineTransform.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"

#include <array>

namespace qmk::view_model {

namespace {

using model::CornerEdge;

// For Rotate 1, 2 and 3: the page's corner or edge shown at each corner or
// edge of the view, indexed by the view's (0 to 7).
constexpr std::array<std::array<int32_t, 8>, 3> kViewToPage{{
    {3, 0, 1, 2, 5, 7, 4, 6},
    {2, 3, 0, 1, 7, 6, 5, 4},
    {1, 2, 3, 0, 6, 4, 7, 5},
}};

int rotateColumn(common::AffineTransformRotateType rotate) {
    switch (rotate) {
    case common::AffineTransformRotateType::Rotate90:
        return 0;
    case common::AffineTransformRotateType::Rotate180:
        return 1;
    case common::AffineTransformRotateType::Rotate270:
        return 2;
    default:
        return -1;
    }
}

} // namespace

std::shared_ptr<AffineTransformPresentationModel> AffineTransformPresentationModel::create() {
    return qmk::createInstance<AffineTransformPresentationModel,
                               AffineTransformPresentationModelBase>();
}

std::shared_ptr<AffineTransformPresentationModel>
AffineTransformPresentationModel::create(const AffineTransformPresentationModel& other) {
    auto copy = create();
    copy->setM11(other.getM11());
    copy->setM12(other.getM12());
    copy->setM21(other.getM21());
    copy->setM22(other.getM22());
    copy->setOffsetX(other.getOffsetX());
    copy->setOffsetY(other.getOffsetY());
    copy->setRotate(other.getRotate());
    return copy;
}

void AffineTransformPresentationModel::initialize() {
    AffineTransformPresentationModelBase::initialize();
}

common::AffineTransform AffineTransformPresentationModel::transform() const {
    return {getM11(), getM12(), getM21(), getM22(), getOffsetX(), getOffsetY(), getRotate()};
}

void AffineTransformPresentationModel::store(const common::AffineTransform& result) {
    setM11(result.getM11());
    setM12(result.getM12());
    setM21(result.getM21());
    setM22(result.getM22());
    setOffsetX(result.getOffsetX());
    setOffsetY(result.getOffsetY());
}

common::PointValue<double>
AffineTransformPresentationModel::convertPoint(const common::PointValue<int32_t>& point) const {
    return transform().convertPoint(point);
}

common::RectValue<double>
AffineTransformPresentationModel::convertRect(const common::RectValue<int32_t>& rect) const {
    return transform().convertRect(rect);
}

model::RectDouble AffineTransformPresentationModel::convertRect(const model::Rect& rect) const {
    return transform().convertRect(rect);
}

model::RectDouble
AffineTransformPresentationModel::convertRect(const model::RectDouble& rect) const {
    return transform().convertRect(rect);
}

// A matrix without an inverse leaves the temporaries at zero.
bool AffineTransformPresentationModel::invertPoint(const model::PointDouble& point,
                                                   model::Point& out) const {
    model::Point result(0, 0);
    if (!transform().invertPoint(point, result)) {
        result = model::Point(0, 0);
    }
    out.setX(result.getX());
    out.setY(result.getY());
    return true;
}

bool AffineTransformPresentationModel::invertPoint(const model::PointDouble& point,
                                                   model::PointDouble& out) const {
    model::PointDouble result(0.0, 0.0);
    if (!transform().invertPoint(point, result)) {
        result.setX(0.0);
        result.setY(0.0);
    }
    out.setX(result.getX());
    out.setY(result.getY());
    return true;
}

bool AffineTransformPresentationModel::invertRect(const model::RectDouble& rect,
                                                  model::Rect& out) const {
    model::Rect result(0, 0, 0, 0);
    if (!transform().invertRect(rect, result)) {
        result = model::Rect(0, 0, 0, 0);
    }
    out.setLeft(result.getLeft());
    out.setTop(result.getTop());
    out.setWidth(result.getWidth());
    out.setHeight(result.getHeight());
    return true;
}

bool AffineTransformPresentationModel::invertRect(const model::RectDouble& rect,
                                                  model::RectDouble& out) const {
    model::RectDouble result(0.0, 0.0, 0.0, 0.0);
    if (!transform().invertRect(rect, result)) {
        result.setLeft(0.0);
        result.setTop(0.0);
        result.setWidth(0.0);
        result.setHeight(0.0);
    }
    out.setLeft(result.getLeft());
    out.setTop(result.getTop());
    out.setWidth(result.getWidth());
    out.setHeight(result.getHeight());
    return true;
}

model::CornerEdge AffineTransformPresentationModel::invertCornerEdge(CornerEdge cornerEdge) const {
    const int column = rotateColumn(getRotate());
    const auto index = static_cast<int32_t>(cornerEdge);
    if (column < 0 || index < 0 || index > 7) {
        return cornerEdge;
    }
    return static_cast<CornerEdge>(
        kViewToPage[static_cast<size_t>(column)][static_cast<size_t>(index)]);
}

model::CornerEdge AffineTransformPresentationModel::convertCornerEdge(CornerEdge cornerEdge) const {
    const int column = rotateColumn(getRotate());
    const auto index = static_cast<int32_t>(cornerEdge);
    if (column < 0 || index < 0 || index > 7) {
        return cornerEdge;
    }
    const auto& row = kViewToPage[static_cast<size_t>(column)];
    for (size_t view = 0; view < row.size(); ++view) {
        if (row[view] == index) {
            return static_cast<CornerEdge>(view);
        }
    }
    return cornerEdge;
}

void AffineTransformPresentationModel::rotate(double degrees) {
    auto result = transform();
    result.rotate(degrees);
    store(result);
}

void AffineTransformPresentationModel::scale(double sx, double sy) {
    auto result = transform();
    result.scale(sx, sy, true);
    store(result);
}

void AffineTransformPresentationModel::translate(double dx, double dy) {
    auto result = transform();
    result.translate(dx, dy);
    store(result);
}

} // namespace qmk::view_model
