// One text draw of the page-rendering model as the previews draw it: the
// text, its rectangle, font (name, size, family flag, bold, italic), colour,
// alignment, rotation, line limit and stacking order, followed in both
// directions and observable itself. Obtained through convert. The rectangle
// and colour are the shared presentation models of the model's own objects;
// IsFontFamily, Rotate and MaxLineCount only follow the model.
//
// A value the item hands to its model draw is not read back from the draw's
// announcement of it: the item's observers hear it once, with the
// originator given to the setter. A rectangle or colour bound to no model
// object reaches the draw as an empty one.
#pragma once

#include "qmk/presentation/framework/TextDrawPresentationModelBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class TextDrawPresentationModel : public TextDrawPresentationModelBase {
public:
    static std::shared_ptr<TextDrawPresentationModel> create();

    // Ignores what the item caused itself and what the draw announces while
    // the item hands it a value.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    void setForObservableTextData(std::string value, model::Observer* originator) override;
    void setForObservableZIndex(int32_t value, model::Observer* originator) override;
    void setForObservableDstRect(std::shared_ptr<RectPresentationModel> value,
                                 model::Observer* originator) override;
    void setForObservableFontName(std::string value, model::Observer* originator) override;
    void setForObservableFontSize(double value, model::Observer* originator) override;
    void setForObservableIsBold(bool value, model::Observer* originator) override;
    void setForObservableIsItalic(bool value, model::Observer* originator) override;
    void setForObservableColor(std::shared_ptr<RgbaColorPresentationModel> value,
                               model::Observer* originator) override;
    void setForObservableAlignment(model::TextAlignment value,
                                   model::Observer* originator) override;

private:
    // Hands a value to the live draw through its setter, as the item's own.
    template <class Set> void pushToModel(Set set);

    // Set while the item hands a value to its draw: the draw's announcement
    // of it is the item's own.
    bool m_pushing = false;
};

} // namespace qmk::view_model
