// The generated part of a preview text item: one text draw of the page
// mirrored for the view, its rectangle converted from 1/100 mm into paper
// points and every other value passed on as it is.
//
// Setting a text draw copies the twelve values (empties, zeros and false
// without one), then calls the twelve callbacks in the order below whatever
// the values, then runs their hooks and onTextDrawChanged last. A change the
// draw announces afterwards refreshes that one value; the item's own
// changes, the draw's Model and changes after it lost its draw are ignored.
#pragma once

#include "qmk/layoutgen/TextAlignment.h"
#include "qmk/presentation/framework/DrawItemMirror.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class RectDoublePresentationModel;
class RectPresentationModel;
class RgbaColorPresentationModel;
class TextDrawPresentationModel;

class PreviewTextDrawPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(PreviewTextDrawPresentationModelBase, "PreviewTextDrawPresentationModel")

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
    QMK_PM_DRAW_ITEM_DECLARE_(uint32_t, MaxLineCount, )
};

} // namespace qmk::view_model
