// The displayed text of a point in time (favourites, print history),
// mirrored from a model date; nothing is ever pushed back.
#pragma once

#include "qmk/common/DateTime.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class DateTimePresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(DateTimePresentationModel, "DateTimePresentationModel")
    QMK_PM_MODEL(model::DateTime, DateTimePresentationModel)
    QMK_PM_MIRROR(std::string, DateTime, DateTime_DateTime)

public:
    static std::shared_ptr<DateTimePresentationModel> create();
};

} // namespace qmk::view_model
