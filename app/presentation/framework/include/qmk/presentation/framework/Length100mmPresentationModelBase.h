// The generated part of the length presentation model: the value in
// hundredths of a millimetre, which the user interface reads but neither
// edits nor follows (no callback), and the text it shows and edits.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <string>

namespace qmk::view_model {

class Length100mmPresentationModel;

class Length100mmPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(Length100mmPresentationModelBase, "Length100mmPresentationModel")
    QMK_PM_MODEL(model::Length100mm, Length100mmPresentationModel)
    QMK_PM_BOUND_NO_VIEW(int32_t, Value, Length100mm_Value)
    QMK_PM_BOUND(std::string, Text, Length100mm_Text)
    QMK_PM_FROM_VIEW_MODEL(Text)
};

} // namespace qmk::view_model
