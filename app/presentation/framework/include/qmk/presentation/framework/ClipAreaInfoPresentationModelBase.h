// The generated part of a clip area: the rectangle it holds is observed (it
// is observable), but its changes are left to the rectangle's own callbacks.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

namespace qmk::view_model {

class ClipAreaInfoPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(ClipAreaInfoPresentationModelBase, "ClipAreaInfoPresentationModel")
    QMK_PM_CHILD(RectDoublePresentationModel, ClipRect)
};

} // namespace qmk::view_model
