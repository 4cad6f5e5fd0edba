// One rectangle of the page-rendering model as the previews draw it: the
// rectangle in 1/100 mm, outline colour and thickness, fill colour and
// stacking order, followed in both directions and observable itself. The
// rectangle and colours are the shared presentation models of the model's
// own objects, which follow those objects by themselves; this item only
// follows which objects the model draw holds. Obtained through convert.
#pragma once

#include "qmk/presentation/framework/RectDrawPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RectDrawPresentationModel : public RectDrawPresentationModelBase {
public:
    static std::shared_ptr<RectDrawPresentationModel> create();
};

} // namespace qmk::view_model
