// The generated part of a paper-size row: the bound paper size's identifier,
// name, custom flag and size (all written back), and the row's own display
// text, separator flag and row type.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeItemType.h"
#include "qmk/printsettings/PaperSizeData.h"

#include <string>

namespace qmk::view_model {

class PaperSizeDataPresentationModel;

class PaperSizeDataPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(PaperSizeDataPresentationModelBase, "PaperSizeDataPresentationModel")
    QMK_PM_MODEL(model::PaperSizeData, PaperSizeDataPresentationModel)
    QMK_PM_BOUND(std::string, Id, PaperSizeData_Id)
    QMK_PM_FROM_VIEW_MODEL(Id)
    QMK_PM_BOUND(std::string, Name, PaperSizeData_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_PROPERTY(std::string, DisplayName)
    QMK_PM_PROPERTY(bool, IsSeparator, false)
    QMK_PM_FROM_VIEW_MODEL(IsSeparator)
    QMK_PM_PROPERTY(PaperSizeItemType, ItemType, PaperSizeItemType::PaperSize)
    QMK_PM_FROM_VIEW_MODEL(ItemType)
    QMK_PM_BOUND(bool, IsCustom, PaperSizeData_IsCustom)
    QMK_PM_FROM_VIEW_MODEL(IsCustom)
    QMK_PM_BOUND_CHILD(Size100mmPresentationModel, FixedFormPaperSize_100mm,
                       PaperSizeData_FixedFormPaperSize_100mm)
    QMK_PM_FROM_VIEW_MODEL(FixedFormPaperSize_100mm)
};

} // namespace qmk::view_model
