// The presentation model of one margin alignment choice of the current slot: its id and name, and
// whether the slot's left and top can be changed with it, which the user interface may write back.
// Obtained only through convert: one per live model item.
#pragma once

#include "qmk/layout/MarginAlignment.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class MarginAlignmentPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(MarginAlignmentPresentationModel, "MarginAlignmentPresentationModel")
    QMK_PM_MODEL(model::MarginAlignment, MarginAlignmentPresentationModel)
    QMK_PM_MIRROR(model::MarginAlignmentID, Id, MarginAlignment_Id)
    QMK_PM_MIRROR(std::string, Name, MarginAlignment_Name)
    QMK_PM_BOUND(bool, IsEnableChangeImageRectLeft, MarginAlignment_IsEnableChangeImageRectLeft)
    QMK_PM_FROM_VIEW_MODEL(IsEnableChangeImageRectLeft)
    QMK_PM_BOUND(bool, IsEnableChangeImageRectTop, MarginAlignment_IsEnableChangeImageRectTop)
    QMK_PM_FROM_VIEW_MODEL(IsEnableChangeImageRectTop)

public:
    static std::shared_ptr<MarginAlignmentPresentationModel> create();
};

} // namespace qmk::view_model
