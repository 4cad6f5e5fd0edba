// The limits of an image rectangle as texts in the current unit: a snapshot
// of an integer rectangle in 1/100 mm whose four parts are detached lengths.
// It does not follow its source; the owner makes a new one when the limits
// change.
#pragma once

#include "qmk/presentation/framework/RectLength100mmPresentationModelBase.h"
#include "qmk/presentation/framework/RectPresentationModel.h"

#include <memory>

namespace qmk::view_model {

class RectLength100mmPresentationModel : public RectLength100mmPresentationModelBase {
public:
    // Four empty parts.
    static std::shared_ptr<RectLength100mmPresentationModel> create();
    // create(), then setLeft, setTop, setWidth, setHeight with lengths made
    // from the rectangle's stored values in the environment's unit. rect
    // must not be empty.
    static std::shared_ptr<RectLength100mmPresentationModel>
    create(const std::shared_ptr<RectPresentationModel>& rect);
};

} // namespace qmk::view_model
