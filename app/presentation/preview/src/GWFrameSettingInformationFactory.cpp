/*
 * Builds the information line that tells whether registration marks are in use, pairing a caller's
 * label with a text looked up from the frame setting.
 */
#include "qmk/presentation/preview/GWFrameSettingInformationFactory.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"

namespace qmk::view_model {

GWFrameSettingInformationFactory::GWFrameSettingInformationFactory(
    const model::IGWFrameSettingAccessor& frameSetting)
    : m_frameSetting(frameSetting) {}

std::shared_ptr<GWFrameSettingInformationFactory>
GWFrameSettingInformationFactory::create(const model::IGWFrameSettingAccessor& frameSetting) {
    return std::make_shared<GWFrameSettingInformationFactory>(frameSetting);
}

// The setting is read at each call, so a line created earlier keeps its old text after the setting
// changes and has to be created again.
std::shared_ptr<ItemContentPresentationModel>
GWFrameSettingInformationFactory::createRegistrationMarks(const std::string& label) const {
    return ItemContentPresentationModel::create(
        label, model::ResourceManager::getString(m_frameSetting.getIsUsingRegistrationMarks()
                                                     ? "IDS_USE_VALUE"
                                                     : "IDS_DISREGARD_VALUE"));
}

} // namespace qmk::view_model
