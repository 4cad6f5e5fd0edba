#include "qmk/presentation/framework/StringResourceCreator.h"

#include "qmk/common/Environment.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"

namespace qmk::view_model {

namespace {

const std::string& keptUnitText(std::string& kept, const char* key) {
    if (kept.empty()) {
        kept = model::ResourceManager::getString(key);
    }
    return kept;
}

std::string partText(const std::shared_ptr<Length100mmPresentationModel>& part) {
    return part ? part->getText() : std::string();
}

} // namespace

std::string StringResourceCreator::mmUnitString() {
    static std::string kept;
    return keptUnitText(kept, "IDS_ANY_MM");
}

std::string StringResourceCreator::inchesUnitString() {
    static std::string kept;
    return keptUnitText(kept, "IDS_ANY_INCHES");
}

std::string StringResourceCreator::unitString() {
    return model::Environment::isMetric() ? mmUnitString() : inchesUnitString();
}

std::string StringResourceCreator::createInputtableRangeResource(const std::string& minimum,
                                                                 const std::string& maximum) {
    return model::StringUtil::formatWithParams(
        model::ResourceManager::getString("IDS_MAIN_LAYOUT_LENGTH"), minimum, maximum,
        unitString());
}

std::string
StringResourceCreator::createLengthResource(const Length100mmPresentationModel& length) {
    return model::StringUtil::formatWithParams(model::ResourceManager::getString("IDS_ANY_LENGTH"),
                                               length.getText(), unitString());
}

std::string StringResourceCreator::createSizeResource(const Size100mmPresentationModel& size) {
    return model::StringUtil::formatWithParams(model::ResourceManager::getString("IDS_ANY_SIZE"),
                                               partText(size.getWidth()),
                                               partText(size.getHeight()), unitString());
}

} // namespace qmk::view_model
