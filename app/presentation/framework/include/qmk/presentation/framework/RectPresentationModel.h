// An integer rectangle (left, top, width, height) between a model rectangle
// and the user interface. It carries no unit of its own: the owner decides
// whether it holds hundredths of a millimetre, view points or pixels.
#pragma once

#include "qmk/common/RectValue.h"
// The base is generated from RectPresentationModel.pm.
#include "qmk/presentation/framework/RectPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RectPresentationModel : public RectPresentationModelBase {
public:
    // All four 0, nothing bound.
    static std::shared_ptr<RectPresentationModel> create();
    // create(), then the four setters in the order left, top, width, height:
    // the counterpart made by the constructed callback hears each value that
    // differs from 0.
    static std::shared_ptr<RectPresentationModel> create(int32_t left, int32_t top, int32_t width,
                                                         int32_t height);
    static std::shared_ptr<RectPresentationModel> create(const common::RectValue<int32_t>& value);
    // The other's values, not its model.
    static std::shared_ptr<RectPresentationModel> create(const RectPresentationModel& other);

    // The four values; bound models are not compared.
    bool operator==(const RectPresentationModel& other) const;
    bool operator!=(const RectPresentationModel& other) const { return !(*this == other); }

    common::RectValue<int32_t> toRectIntType() const;
    // A new unbound rectangle holding the overlap of the two: touching
    // rectangles give a width or height of 0, disjoint ones (0, 0, 0, 0). A
    // null other counts as (0, 0, 0, 0).
    std::shared_ptr<RectPresentationModel>
    getIntersect(const std::shared_ptr<RectPresentationModel>& other) const;
};

} // namespace qmk::view_model
