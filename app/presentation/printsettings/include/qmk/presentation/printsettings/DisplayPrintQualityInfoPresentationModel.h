// A row of the print quality menu, made by the print settings area.
#pragma once

#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class DisplayPrintQualityInfoPresentationModel
    : public DisplayPrintQualityInfoPresentationModelBase {
public:
    static std::shared_ptr<DisplayPrintQualityInfoPresentationModel> create();
    // Name, then Type, then Id set, in this order.
    static std::shared_ptr<DisplayPrintQualityInfoPresentationModel>
    create(const std::string& name, DisplayQualityType type, dp::PrintQuality id);
};

} // namespace qmk::view_model
