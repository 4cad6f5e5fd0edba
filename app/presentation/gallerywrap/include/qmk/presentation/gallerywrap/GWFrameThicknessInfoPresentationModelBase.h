// The generated part of a frame thickness choice: the bound thickness's id,
// length and custom flag, and its display name, which the entry makes and
// writes back into the thickness.
#pragma once

#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <string>

namespace qmk::view_model {

class GWFrameThicknessInfoPresentationModel;

class GWFrameThicknessInfoPresentationModelBase : public ObjectPresentationModel,
                                                  public model::Observer {
    QMK_PM_CLASS(GWFrameThicknessInfoPresentationModelBase, "GWFrameThicknessInfoPresentationModel")
    QMK_PM_MODEL(model::GWFrameThicknessInfo, GWFrameThicknessInfoPresentationModel)
    QMK_PM_MIRROR_NO_VIEW(model::GWFrameThicknessID, Id, GWFrameThicknessInfo_Id)
    QMK_PM_BOUND(std::string, DisplayName, GWFrameThicknessInfo_DisplayName)
    QMK_PM_BOUND_CHILD_NO_VIEW(Length100mmPresentationModel, Thickness_100mm,
                               GWFrameThicknessInfo_Thickness_100mm)
    QMK_PM_MIRROR(bool, IsCustom, GWFrameThicknessInfo_IsCustom)
};

} // namespace qmk::view_model
