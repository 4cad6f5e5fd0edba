// The generated part of a pattern page's image item: one image draw of the
// pattern print model's page (1/100 mm) mirrored for the pattern print
// window's view, its rectangle in points through the derived class's
// conversion, every other value passed on as it is.
//
// Setting a draw copies the six values (empties and zeros without one),
// calls the six callbacks in the order below whatever the values, runs their
// hooks and onImageDrawChanged last. A change the draw announces afterwards
// re-reads that one value; the item's own changes, changes while no draw is
// bound and every other property of the draw are ignored.
#pragma once

#include "qmk/presentation/framework/DrawItemMirror.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class RectDoublePresentationModel;

class PatternImageDrawPresentationModelBase : public ObjectPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(PatternImageDrawPresentationModelBase, "PatternImageDrawPresentationModel")

public:
    std::shared_ptr<ImageDrawPresentationModel> getImageDraw() const { return m_ImageDraw; }
    // The draw already bound does nothing.
    void setImageDraw(std::shared_ptr<ImageDrawPresentationModel> draw);
    virtual void setFromObserverImageDraw(std::shared_ptr<ImageDrawPresentationModel> draw,
                                          model::Observer* originator, bool notifyView);
    void setForSelfImageDraw(std::shared_ptr<ImageDrawPresentationModel> draw);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onImageDrawChanged() {}
    // The draw's rectangle in points; empty for empty.
    virtual std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const = 0;

    std::shared_ptr<ImageDrawPresentationModel> m_ImageDraw;

private:
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_DECLARE_)
};

} // namespace qmk::view_model
