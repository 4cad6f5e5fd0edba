// The generated part of a search type entry: one way of searching printers
// as the search window offers it, bound to its search type (one entry per
// type), with the type's shown name and its id.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/SearchTypeInfo.h"

#include <string>

namespace qmk::view_model {

class SearchTypeInfoPresentationModel;

class SearchTypeInfoPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(SearchTypeInfoPresentationModelBase, "SearchTypeInfoPresentationModel")
    QMK_PM_MODEL(model::SearchTypeInfo, SearchTypeInfoPresentationModel)
    QMK_PM_BOUND(std::string, Name, SearchTypeInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_BOUND_NO_VIEW(model::PrinterSearchType, TypeID, SearchTypeInfo_TypeID)
};

} // namespace qmk::view_model
