// The generated part of a frame size row: the bound frame size's type, id,
// name, size and custom flag (id, name and custom flag written back), and the
// row's own separator flag, display text and row kind.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeItemType.h"

#include <string>

namespace qmk::view_model {

class GWFrameSizeInfoPresentationModel;

class GWFrameSizeInfoPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(GWFrameSizeInfoPresentationModelBase, "GWFrameSizeInfoPresentationModel")
    QMK_PM_MODEL(model::GWFrameSizeInfo, GWFrameSizeInfoPresentationModel)
    QMK_PM_MIRROR_NO_VIEW(model::GWFrameSizeType, Type, GWFrameSizeInfo_Type)
    QMK_PM_BOUND_NO_VIEW(std::string, Id, GWFrameSizeInfo_Id)
    QMK_PM_BOUND(std::string, Name, GWFrameSizeInfo_Name)
    QMK_PM_BOUND_CHILD_NO_VIEW(Size100mmPresentationModel, Size_100mm, GWFrameSizeInfo_Size_100mm)
    QMK_PM_BOUND_NO_VIEW(bool, IsCustom, GWFrameSizeInfo_IsCustom)
    QMK_PM_PROPERTY(bool, IsSeparator, false)
    QMK_PM_FROM_VIEW_MODEL(IsSeparator)
    QMK_PM_PROPERTY(std::string, DisplayName)
    QMK_PM_PROPERTY_NO_VIEW(GWFrameSizeItemType, ItemType, GWFrameSizeItemType::Data)
};

} // namespace qmk::view_model
