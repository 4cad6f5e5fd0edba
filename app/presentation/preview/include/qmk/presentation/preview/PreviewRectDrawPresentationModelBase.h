// The generated part of a preview rectangle item: one rectangle draw of the
// page (1/100 mm) mirrored in paper points, with the clip area the
// processors set and the information lines of the derived class.
//
// The item holds its rectangle draw and observes it; setting a draw copies
// every mirrored value (empties and zeros without one), calls every mirrored
// callback in the order below whatever the values, then runs their hooks and
// onRectDrawChanged last. The stroke thickness is passed on unconverted.
#pragma once

#include "qmk/presentation/framework/DrawItemMirror.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ClipAreaInfoPresentationModel;
class RectDoublePresentationModel;
class RectDrawPresentationModel;
class RectPresentationModel;
class RgbaColorPresentationModel;

class PreviewRectDrawPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(PreviewRectDrawPresentationModelBase, "PreviewRectDrawPresentationModel")

public:
    std::shared_ptr<RectDrawPresentationModel> getRectDraw() const { return m_RectDraw; }
    void setRectDraw(std::shared_ptr<RectDrawPresentationModel> draw);
    virtual void setFromObserverRectDraw(std::shared_ptr<RectDrawPresentationModel> draw,
                                         model::Observer* originator, bool notifyView);
    void setForSelfRectDraw(std::shared_ptr<RectDrawPresentationModel> draw);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    void updateInformationDisplayItems() { onUpdateInformationDisplayItems(); }

protected:
    virtual void onRectDrawChanged() {}
    virtual void onUpdateInformationDisplayItems() {}
    virtual std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const = 0;

    std::shared_ptr<RectDrawPresentationModel> m_RectDraw;

private:
    QMK_PM_DRAW_ITEM_DECLARE_(std::shared_ptr<RectDoublePresentationModel>, DstRect, )
    QMK_PM_DRAW_ITEM_DECLARE_(std::shared_ptr<RgbaColorPresentationModel>, Stroke, )
    QMK_PM_DRAW_ITEM_DECLARE_(uint32_t, StrokeThickness, )
    QMK_PM_DRAW_ITEM_DECLARE_(std::shared_ptr<RgbaColorPresentationModel>, Fill, )
    QMK_PM_DRAW_ITEM_DECLARE_(int, ZIndex, )
    QMK_PM_PROPERTY(std::shared_ptr<ClipAreaInfoPresentationModel>, ClipArea, )
    QMK_PM_LIST(ItemContentPresentationModel, InformationDisplayItems)
    // What the draw's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
