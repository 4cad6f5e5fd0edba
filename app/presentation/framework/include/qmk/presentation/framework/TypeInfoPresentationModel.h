// One entry of a choice list: a type identifier and its display name (the
// layout categories of the main window, the settings panels and the
// preview). The user interface edits the name; the identifier has no
// callback.
#pragma once

#include "qmk/layout/TypeInfo.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class TypeInfoPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(TypeInfoPresentationModel, "TypeInfoPresentationModel")
    QMK_PM_MODEL(model::TypeInfo, TypeInfoPresentationModel)
    QMK_PM_BOUND(std::string, Name, TypeInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_BOUND_NO_VIEW(model::TypeID, TypeID, TypeInfo_TypeID)

public:
    static std::shared_ptr<TypeInfoPresentationModel> create();
};

} // namespace qmk::view_model
