// The generated part of a preview line item: one line draw of the page
// (1/100 mm) mirrored in paper points, its points and thickness converted.
//
// The item holds its line draw and observes it; setting a draw copies every
// mirrored value (empties and zeros without one), calls every mirrored
// callback in the order below whatever the values, then runs their hooks and
// onLineDrawChanged last.
#pragma once

#include "qmk/presentation/framework/DrawItemMirror.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class LineDrawPresentationModel;
class PointDoublePresentationModel;
class PointPresentationModel;
class RgbaColorPresentationModel;

class PreviewLineDrawPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(PreviewLineDrawPresentationModelBase, "PreviewLineDrawPresentationModel")

public:
    std::shared_ptr<LineDrawPresentationModel> getLineDraw() const { return m_LineDraw; }
    void setLineDraw(std::shared_ptr<LineDrawPresentationModel> draw);
    virtual void setFromObserverLineDraw(std::shared_ptr<LineDrawPresentationModel> draw,
                                         model::Observer* originator, bool notifyView);
    void setForSelfLineDraw(std::shared_ptr<LineDrawPresentationModel> draw);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onLineDrawChanged() {}
    virtual std::shared_ptr<PointDoublePresentationModel>
    convertStartPoint(const std::shared_ptr<PointPresentationModel>& point) const = 0;
    virtual std::shared_ptr<PointDoublePresentationModel>
    convertEndPoint(const std::shared_ptr<PointPresentationModel>& point) const = 0;
    virtual double convertStrokeThickness(uint32_t thickness) const = 0;

    std::shared_ptr<LineDrawPresentationModel> m_LineDraw;

private:
    QMK_PM_DRAW_ITEM_DECLARE_(std::shared_ptr<PointDoublePresentationModel>, StartPoint, )
    QMK_PM_DRAW_ITEM_DECLARE_(std::shared_ptr<PointDoublePresentationModel>, EndPoint, )
    QMK_PM_DRAW_ITEM_DECLARE_(std::shared_ptr<RgbaColorPresentationModel>, Stroke, )
    QMK_PM_DRAW_ITEM_DECLARE_(double, StrokeThickness, )
    QMK_PM_DRAW_ITEM_DECLARE_(int, ZIndex, )
    // What the draw's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
