// The generated part of a favourite entry: the name, kind and file name of
// the bound favourite, both ways, and the values a list shows beside them
// (image file name, print time, comment, separator and enabled state), which
// the favourite model does not feed.
#pragma once

#include "qmk/presentation/framework/DateTimePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/userdata/FavoriteInfo.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class FavoriteInfoPresentationModel;

class FavoriteInfoPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(FavoriteInfoPresentationModelBase, "FavoriteInfoPresentationModel")
    QMK_PM_MODEL(model::FavoriteInfo, FavoriteInfoPresentationModel)
    QMK_PM_BOUND(std::string, Name, FavoriteInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_BOUND_NO_VIEW(model::FavoriteTypeID, TypeId, FavoriteInfo_TypeId)
    QMK_PM_BOUND_NO_VIEW(std::string, FileName, FavoriteInfo_FileName)
    QMK_PM_PROPERTY(std::string, ImageFileName, )
    QMK_PM_PROPERTY(std::shared_ptr<DateTimePresentationModel>, PrintTime, )
    QMK_PM_PROPERTY(std::string, Comment, )
    QMK_PM_FROM_VIEW_MODEL(Comment)
    QMK_PM_PROPERTY(bool, IsSeparator, false)
    QMK_PM_FROM_VIEW_MODEL(IsSeparator)
    QMK_PM_PROPERTY(bool, IsEnabled, false)
};

} // namespace qmk::view_model
