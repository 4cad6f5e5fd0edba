// One entry of the colour mode pop-up of the colour management area: the
// name, colour and monochrome flags and whether the mode uses a printer
// profile, mirrored from one colour mode of the colour management. One entry
// per colour mode (convert); every property is announced to observers (the
// area follows IsUsingProfile of its current entry).
#pragma once

#include "qmk/color/ColorMode.h"
#include "qmk/presentation/color/ColorSettingsPropertyIds.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class ColorModePresentationModel : public ObjectPresentationModel,
                                   public model::Observable,
                                   public model::Observer {
    QMK_PM_SINGLE_CLASS(ColorModePresentationModel, "ColorModePresentationModel")
    QMK_PM_OBSERVABLE_MODEL(model::ColorMode, ColorModePresentationModel,
                            ColorModePresentationModel_Model)
    QMK_PM_OBSERVABLE_BOUND(std::string, Name, ColorMode_Name, ColorModePresentationModel_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_BOUND_FULL_(bool, IsColor, ColorMode_IsColor, , , , , ,
                       QMK_PM_ANNOUNCE_(ColorModePresentationModel_IsColor),
                       QMK_PM_RECEIVE_ANNOUNCE_(ColorModePresentationModel_IsColor))
    QMK_PM_BOUND_FULL_(bool, IsMonochrome, ColorMode_IsMonochrome, , , , , ,
                       QMK_PM_ANNOUNCE_(ColorModePresentationModel_IsMonochrome),
                       QMK_PM_RECEIVE_ANNOUNCE_(ColorModePresentationModel_IsMonochrome))
    QMK_PM_BOUND_FULL_(bool, IsUsingProfile, ColorMode_IsUsingProfile, , , , , ,
                       QMK_PM_ANNOUNCE_(ColorModePresentationModel_IsUsingProfile),
                       QMK_PM_RECEIVE_ANNOUNCE_(ColorModePresentationModel_IsUsingProfile))

public:
    static std::shared_ptr<ColorModePresentationModel> create();
};

} // namespace qmk::view_model
