// The generated part of a preview image item: one image draw of the page
// (1/100 mm) mirrored in paper points, with the draw filter, the information
// lines and the progress flag the processors and the item itself set.
//
// The item holds its image draw and observes it. Setting a draw copies every
// mirrored value from it (empties and zeros without one), then calls every
// mirrored value's callback in the order below, whatever the values, then
// runs their hooks and onImageDrawChanged last. A change the draw announces
// afterwards re-reads that one value; the item's own changes and changes
// after it lost its draw are ignored.
#pragma once

#include "qmk/image/ImageData.h"
#include "qmk/presentation/framework/DrawItemMirror.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printjob/ImageRequestStatus.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::view_model {

class DrawFilterInfoPresentationModel;
class ImageDrawPresentationModel;
class RectDoublePresentationModel;
class RectPresentationModel;

class PreviewImageDrawPresentationModelBase : public ObjectPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(PreviewImageDrawPresentationModelBase, "PreviewImageDrawPresentationModel")

public:
    std::shared_ptr<ImageDrawPresentationModel> getImageDraw() const { return m_ImageDraw; }
    // The same draw does nothing.
    void setImageDraw(std::shared_ptr<ImageDrawPresentationModel> draw);
    // setForSelfImageDraw, every mirrored callback, every mirrored hook, then
    // onImageDrawChanged.
    virtual void setFromObserverImageDraw(std::shared_ptr<ImageDrawPresentationModel> draw,
                                          model::Observer* originator, bool notifyView);
    // Leaves the old draw, observes the new one and copies its values.
    void setForSelfImageDraw(std::shared_ptr<ImageDrawPresentationModel> draw);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // Asks the derived class for the information lines.
    void updateInformationDisplayItems() { onUpdateInformationDisplayItems(); }

protected:
    virtual void onImageDrawChanged() {}
    virtual void onUpdateInformationDisplayItems() {}
    // The draw's rectangle (1/100 mm) in paper points; empty for empty.
    virtual std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const = 0;

    std::shared_ptr<ImageDrawPresentationModel> m_ImageDraw;

private:
    // Re-reads the one value the draw announced as id; other ids change
    // nothing.
    void reload(model::PropertyId id);

    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_DECLARE_)
    QMK_PM_DRAW_ITEM_DECLARE_(bool, IsInscribed, )
    QMK_PM_DRAW_ITEM_DECLARE_(model::ImageRequestStatus, RequestStatus, )
    QMK_PM_PROPERTY(std::shared_ptr<DrawFilterInfoPresentationModel>, DrawFilter, )
    QMK_PM_LIST(ItemContentPresentationModel, InformationDisplayItems)
    QMK_PM_PROPERTY(bool, IsProgressing, false)
};

} // namespace qmk::view_model
