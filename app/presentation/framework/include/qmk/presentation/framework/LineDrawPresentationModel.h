// One line of the page-rendering model as the previews draw it (the
// registration marks, for instance): its two points in 1/100 mm, colour,
// thickness and stacking order, followed in both directions and observable
// itself. The points and colour are the shared presentation models of the
// model's own objects; this item follows which objects the model draw
// holds. Obtained through convert.
#pragma once

#include "qmk/presentation/framework/LineDrawPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class LineDrawPresentationModel : public LineDrawPresentationModelBase {
public:
    static std::shared_ptr<LineDrawPresentationModel> create();
};

} // namespace qmk::view_model
