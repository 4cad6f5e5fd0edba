// The displayed text of a point in time (favourites, print history),
// mirrored from a model date; nothing is ever pushed back.
#pragma once

// The base is generated from DateTimePresentationModel.pm.
#include "qmk/presentation/framework/DateTimePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class DateTimePresentationModel : public DateTimePresentationModelBase {
public:
    static std::shared_ptr<DateTimePresentationModel> create();
};

} // namespace qmk::view_model
