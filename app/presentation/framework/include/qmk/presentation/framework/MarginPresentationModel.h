// A model margin of four whole numbers (left, top, right, bottom) as the
// user interface shows and edits it. It gives the numbers no unit (the
// layout settings keep 1/100 mm in it).
#pragma once

// The base is generated from MarginPresentationModel.pm.
#include "qmk/presentation/framework/MarginPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class MarginPresentationModel : public MarginPresentationModelBase {
public:
    // All four 0, nothing bound.
    static std::shared_ptr<MarginPresentationModel> create();
};

} // namespace qmk::view_model
