// A model size in 1/100 mm as the user interface shows it. Each part is the
// length presentation model of the model size's own length and follows that
// length by itself; the size only follows which length objects the model
// size holds. Giving the size another part hands that part's model length
// to the model size.
#pragma once

#include "qmk/common/UnitType.h"
// The base is generated from Size100mmPresentationModel.pm.
#include "qmk/presentation/framework/Size100mmPresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class Size100mmPresentationModel : public Size100mmPresentationModelBase {
public:
    // Both parts empty, nothing bound.
    static std::shared_ptr<Size100mmPresentationModel> create();
    // A detached size whose two parts are detached lengths that keep these
    // values and their texts in the environment's unit.
    static std::shared_ptr<Size100mmPresentationModel> create(int32_t width100mm,
                                                              int32_t height100mm);
    // The same with the texts written in unit.
    static std::shared_ptr<Size100mmPresentationModel>
    create(int32_t width100mm, int32_t height100mm, model::UnitType unit);

    // The value of the part; 0 for an empty part.
    int32_t widthValue_100mm() const;
    int32_t heightValue_100mm() const;
    // setUnitType on the width part, then the height part, each skipped when empty.
    void setUnitType(model::UnitType unit);
};

} // namespace qmk::view_model
