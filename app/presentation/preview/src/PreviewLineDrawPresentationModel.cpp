/*
 * Adapts a line draw for the preview by passing its end points and stroke thickness through a unit
 * transform. The transform is stored before the draw is attached, because attaching converts the
 * values at once.
 */
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/PointPresentationModel.h"

#include <utility>

namespace qmk::view_model {

std::shared_ptr<PreviewLineDrawPresentationModel> PreviewLineDrawPresentationModel::create() {
    return qmk::createInstance<PreviewLineDrawPresentationModel,
                               PreviewLineDrawPresentationModelBase>();
}

std::shared_ptr<PreviewLineDrawPresentationModel>
PreviewLineDrawPresentationModel::create(std::shared_ptr<LineDrawPresentationModel> draw,
                                         std::shared_ptr<AffineTransformPresentationModel> unit) {
    auto item = create();
    // With the order reversed, the first conversion would give null points and a thickness of 0.0.
    item->m_unitTransform = std::move(unit);
    if (draw) {
        item->setLineDraw(std::move(draw));
    }
    return item;
}

std::shared_ptr<PointDoublePresentationModel> PreviewLineDrawPresentationModel::convertStartPoint(
    const std::shared_ptr<PointPresentationModel>& point) const {
    return convertPoint(point);
}

std::shared_ptr<PointDoublePresentationModel> PreviewLineDrawPresentationModel::convertEndPoint(
    const std::shared_ptr<PointPresentationModel>& point) const {
    return convertPoint(point);
}

double PreviewLineDrawPresentationModel::convertStrokeThickness(uint32_t thickness) const {
    if (!m_unitTransform) {
        return 0.0;
    }
    // The thickness travels as the y of a point at x 0, so the transform's vertical part decides
    // the result: if it only halves y, 10 becomes 5.0.
    return m_unitTransform->convertPoint({0, static_cast<int32_t>(thickness)}).y;
}

std::shared_ptr<PointDoublePresentationModel> PreviewLineDrawPresentationModel::convertPoint(
    const std::shared_ptr<PointPresentationModel>& point) const {
    // A missing point stays null and does not turn into the origin.
    if (!point || !m_unitTransform) {
        return nullptr;
    }
    const auto mapped = m_unitTransform->convertPoint({point->getX(), point->getY()});
    return PointDoublePresentationModel::create(mapped.x, mapped.y);
}

} // namespace qmk::view_model
