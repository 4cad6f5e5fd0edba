// The generated part of a row of the print quality menu: its kind, its text
// and the printer quality it stands for (-1 for rows that are no quality).
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/DisplayQualityType.h"

#include "dp/PrintSettingEnums.h"

#include <string>

namespace qmk::view_model {

class DisplayPrintQualityInfoPresentationModelBase : public ObjectPresentationModel,
                                                     public model::Observer {
    QMK_PM_CLASS(DisplayPrintQualityInfoPresentationModelBase,
                 "DisplayPrintQualityInfoPresentationModel")
    QMK_PM_PROPERTY(DisplayQualityType, Type, DisplayQualityType::Quality)
    QMK_PM_FROM_VIEW_MODEL(Type)
    QMK_PM_PROPERTY(std::string, Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_PROPERTY_NO_VIEW(dp::PrintQuality, Id, static_cast<dp::PrintQuality>(0))
};

} // namespace qmk::view_model
