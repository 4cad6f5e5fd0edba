// A double rectangle (left, top, width, height) between a model rectangle
// and the user interface; observable itself. Without a live model,
// getModel() makes one from the stored values (the caller's pointer owns
// it), so it never answers empty.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/RectDoublePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RectDoublePresentationModel : public RectDoublePresentationModelBase {
public:
    static std::shared_ptr<RectDoublePresentationModel> create();
    // create(), then setLeft, setTop, setWidth, setHeight in this order; the
    // result is bound to no model.
    static std::shared_ptr<RectDoublePresentationModel> create(double left, double top,
                                                               double width, double height);
    static std::shared_ptr<RectDoublePresentationModel>
    create(const common::RectValue<double>& value);
    static std::shared_ptr<RectDoublePresentationModel>
    create(const RectDoublePresentationModel& other);
    static std::shared_ptr<RectDoublePresentationModel> create(const model::RectDouble& rect);

    // Double equality of the four values (NaN is unequal to everything).
    bool operator==(const RectDoublePresentationModel& other) const;
    bool operator!=(const RectDoublePresentationModel& other) const { return !(*this == other); }

    // Asked of getModel(): all four exactly 0.
    bool isEmpty() const;
    // Asked of getModel(): width and height are 0 or more.
    bool isValid() const;
    // A new model rectangle with the stored values, not the bound one.
    std::shared_ptr<model::RectDouble> toRectDouble() const;
    common::RectValue<double> getValue() const;
};

} // namespace qmk::view_model
