// The generated part of an image split choice: the bound split's type and
// localised name, and the name of the icon the view shows.
#pragma once

#include "qmk/gallerywrap/GWImageSplitInfo.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <string>

namespace qmk::view_model {

class GWImageSplitInfoPresentationModel;

class GWImageSplitInfoPresentationModelBase : public ObjectPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(GWImageSplitInfoPresentationModelBase, "GWImageSplitInfoPresentationModel")
    QMK_PM_MODEL(model::GWImageSplitInfo, GWImageSplitInfoPresentationModel)
    QMK_PM_MIRROR_NO_VIEW(model::GWImageSplitType, Type, GWImageSplitInfo_Type)
    QMK_PM_MIRROR(std::string, Name, GWImageSplitInfo_Name)
    QMK_PM_PROPERTY(std::string, IconName)
};

} // namespace qmk::view_model
