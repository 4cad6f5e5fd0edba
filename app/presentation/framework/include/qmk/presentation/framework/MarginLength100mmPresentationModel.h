// The limits of the image margins as texts in the current unit: a snapshot
// of an integer margin in 1/100 mm whose four parts are detached lengths.
// It does not follow its source; the owner makes a new one when the limits
// change.
#pragma once

#include "qmk/presentation/framework/MarginLength100mmPresentationModelBase.h"
#include "qmk/presentation/framework/MarginPresentationModel.h"

#include <memory>

namespace qmk::view_model {

class MarginLength100mmPresentationModel : public MarginLength100mmPresentationModelBase {
public:
    // Four empty parts.
    static std::shared_ptr<MarginLength100mmPresentationModel> create();
    // create(), then setLeft, setTop, setRight, setBottom with lengths made
    // from the margin's stored values in the environment's unit. margin
    // must not be empty.
    static std::shared_ptr<MarginLength100mmPresentationModel>
    create(const std::shared_ptr<MarginPresentationModel>& margin);
};

} // namespace qmk::view_model
