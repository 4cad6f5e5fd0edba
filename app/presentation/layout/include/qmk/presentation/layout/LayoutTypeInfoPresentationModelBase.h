// The generated part of one entry of the layout list: the type and name of
// the layout type it mirrors (written back to it), and whether the row is an
// operation or a separator.
#pragma once

#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

class LayoutTypeInfoPresentationModel;

class LayoutTypeInfoPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(LayoutTypeInfoPresentationModelBase, "LayoutTypeInfoPresentationModel")
    QMK_PM_MODEL(model::LayoutTypeInfo, LayoutTypeInfoPresentationModel)
    QMK_PM_BOUND(model::LayoutType, Type, LayoutTypeInfo_Type)
    QMK_PM_FROM_VIEW_MODEL(Type)
    QMK_PM_BOUND(std::string, Name, LayoutTypeInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_PROPERTY(bool, IsOperation, false)
    QMK_PM_FROM_VIEW_MODEL(IsOperation)
    QMK_PM_PROPERTY(bool, IsSeparator, false)
    QMK_PM_FROM_VIEW_MODEL(IsSeparator)

public:
    // No type until one is given or bound.
    LayoutTypeInfoPresentationModelBase() { m_Type = static_cast<model::LayoutType>(-1); }
};

} // namespace qmk::view_model
