// The generated part of an excluded area: a list of rectangles, compared
// object by object and not observed.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

namespace qmk::view_model {

class ExcludeAreaInfoPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(ExcludeAreaInfoPresentationModelBase, "ExcludeAreaInfoPresentationModel")
    QMK_PM_LIST(RectDoublePresentationModel, ExcludeRects)
};

} // namespace qmk::view_model
