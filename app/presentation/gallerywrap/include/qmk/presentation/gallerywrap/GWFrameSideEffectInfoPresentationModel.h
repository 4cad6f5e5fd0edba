// One side effect of the frame settings area's list: the bound side effect's
// type and localised name.
#pragma once

#include "qmk/gallerywrap/GWFrameSideEffectInfo.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class GWFrameSideEffectInfoPresentationModel : public ObjectPresentationModel,
                                               public model::Observer {
    QMK_PM_SINGLE_CLASS(GWFrameSideEffectInfoPresentationModel,
                        "GWFrameSideEffectInfoPresentationModel")
    QMK_PM_MODEL(model::GWFrameSideEffectInfo, GWFrameSideEffectInfoPresentationModel)
    QMK_PM_MIRROR_NO_VIEW(model::GWFrameSideEffectType, Type, GWFrameSideEffectInfo_Type)
    QMK_PM_MIRROR(std::string, Name, GWFrameSideEffectInfo_Name)

public:
    static std::shared_ptr<GWFrameSideEffectInfoPresentationModel> create();
};

} // namespace qmk::view_model
