#include "qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModel.h"

#include "qmk/common/Environment.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"

#include <string>

namespace qmk::view_model {

namespace {

constexpr const char* PRESET_THICKNESS_ID = "IDS_MAIN_FRAME_THICKNESS_PRESET";
constexpr const char* CUSTOM_THICKNESS_ID = "IDS_MAIN_FRAME_THICKNESS_CUSTOM";

// The length with two decimals in the unit; empty for no unit or a value the
// formatter refuses.
std::string thicknessText(const model::Length100mm& length, int32_t unit) {
    double number = 0.0;
    if (unit == 0) {
        return {};
    }
    if (unit == static_cast<int32_t>(model::UnitType::Metric)) {
        number = length.getValue() / 100.0;
    } else if (unit == static_cast<int32_t>(model::UnitType::Inch)) {
        number = length.toInch();
    }
    std::string text;
    if (!model::StringUtil::doubleToString(number, false, 2,
                                           model::Environment::getFloatingPointType(), text)) {
        return {};
    }
    return text;
}

} // namespace

std::shared_ptr<GWFrameThicknessInfoPresentationModel>
GWFrameThicknessInfoPresentationModel::create() {
    return qmk::createInstance<GWFrameThicknessInfoPresentationModel,
                               GWFrameThicknessInfoPresentationModelBase>();
}

void GWFrameThicknessInfoPresentationModel::updateDisplayName() {
    const auto length = getThickness_100mm();
    const auto model = length ? length->getModel() : nullptr;
    if (!model) {
        return;
    }
    if (getIsCustom()) {
        setDisplayName(model::ResourceManager::getString(CUSTOM_THICKNESS_ID));
        return;
    }
    setDisplayName(model::ResourceManager::getString(
        PRESET_THICKNESS_ID,
        {thicknessText(*model, static_cast<int32_t>(model::UnitType::Inch)),
         thicknessText(*model, static_cast<int32_t>(model::UnitType::Metric))}));
}

void GWFrameThicknessInfoPresentationModel::onThickness_100mmChanged() {
    updateDisplayName();
}

void GWFrameThicknessInfoPresentationModel::onIsCustomChanged() {
    if (getIsCustom()) {
        updateDisplayName();
    }
}

} // namespace qmk::view_model
