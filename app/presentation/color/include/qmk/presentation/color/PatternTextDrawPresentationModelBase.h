// The generated part of a pattern page's text item: one text draw of the
// pattern print model's page mirrored for the pattern print window's view,
// its rectangle in points through the derived class's conversion, every other
// value passed on as it is (the draw's line limit is not mirrored).
//
// Setting a text draw copies the eleven values (empties, zeros and false
// without one), then calls the eleven callbacks in the order below whatever
// the values, then runs their hooks and onTextDrawChanged last. A change the
// draw announces afterwards refreshes that one value; the item's own
// changes, changes while no draw is bound and every other property of the
// draw are ignored.
#pragma once

#include "qmk/presentation/framework/DrawItemMirror.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class RectDoublePresentationModel;

class PatternTextDrawPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(PatternTextDrawPresentationModelBase, "PatternTextDrawPresentationModel")

public:
    std::shared_ptr<TextDrawPresentationModel> getTextDraw() const { return m_TextDraw; }
    void setTextDraw(std::shared_ptr<TextDrawPresentationModel> draw);
    virtual void setFromObserverTextDraw(std::shared_ptr<TextDrawPresentationModel> draw,
                                         model::Observer* originator, bool notifyView);
    void setForSelfTextDraw(std::shared_ptr<TextDrawPresentationModel> draw);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onTextDrawChanged() {}
    virtual std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const = 0;

    std::shared_ptr<TextDrawPresentationModel> m_TextDraw;

private:
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_DECLARE_)
};

} // namespace qmk::view_model
