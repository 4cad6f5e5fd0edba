// A preview line item: one line draw of the page (a registration mark, for
// instance) in paper points, through the preview's fixed unit-converting
// transform; the thickness is converted as a length along the y axis.
#pragma once

#include "qmk/presentation/preview/PreviewLineDrawPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;

class PreviewLineDrawPresentationModel : public PreviewLineDrawPresentationModelBase {
public:
    static std::shared_ptr<PreviewLineDrawPresentationModel> create();
    // create(), the transform stored, then setLineDraw when a draw is given.
    static std::shared_ptr<PreviewLineDrawPresentationModel>
    create(std::shared_ptr<LineDrawPresentationModel> draw,
           std::shared_ptr<AffineTransformPresentationModel> unitTransform);

protected:
    std::shared_ptr<PointDoublePresentationModel>
    convertStartPoint(const std::shared_ptr<PointPresentationModel>& point) const override;
    std::shared_ptr<PointDoublePresentationModel>
    convertEndPoint(const std::shared_ptr<PointPresentationModel>& point) const override;
    // The y of the point (0, thickness) mapped.
    double convertStrokeThickness(uint32_t thickness) const override;

private:
    std::shared_ptr<PointDoublePresentationModel>
    convertPoint(const std::shared_ptr<PointPresentationModel>& point) const;

    std::shared_ptr<AffineTransformPresentationModel> m_unitTransform;
};

} // namespace qmk::view_model
