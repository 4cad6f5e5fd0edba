// One model length as the user interface shows it: its value in 1/100 mm and
// its text in the length's display unit. The user interface edits the text;
// the model length reads it and the presentation model gets the value and
// the text in normal form back (a text whose number equals the value stays
// as typed).
//
// Every screen that shows a length its model holds obtains the presentation
// model through convert, so all of them share one, with its text. A
// presentation model whose model length died is detached: it keeps its
// value and text, still stores what it is given and runs its callback and
// hooks, but a typed text is no longer read and setUnitType does nothing.
#pragma once

#include "qmk/common/UnitType.h"
// The base is generated from Length100mmPresentationModel.pm.
#include "qmk/presentation/framework/Length100mmPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class Length100mmPresentationModel : public Length100mmPresentationModelBase {
public:
    // Value 0, text empty, nothing bound.
    static std::shared_ptr<Length100mmPresentationModel> create();
    // A detached length that keeps value100mm and its text in the
    // environment's unit (signs allowed).
    static std::shared_ptr<Length100mmPresentationModel> create(int32_t value100mm);
    // The same with the text written in unit.
    static std::shared_ptr<Length100mmPresentationModel> create(int32_t value100mm,
                                                                model::UnitType unit);

    // The bound model length shows its value in unit from now on; its new
    // text comes back as a model change. Nothing without a live model.
    void setUnitType(model::UnitType unit);
};

} // namespace qmk::view_model
