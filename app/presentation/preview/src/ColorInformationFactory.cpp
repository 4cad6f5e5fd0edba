/*
 * Makes the label and value lines that describe the colour settings and an image's colour space.
 * Values are read from the two accessors at each call, so a line shows the state at that moment
 * and has to be made again after a change. A null result means that the line does not apply or
 * that its value could not be obtained.
 */
#include "qmk/presentation/preview/ColorInformationFactory.h"

#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ICorrectionSettingsAccessor.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"

namespace qmk::view_model {

ColorInformationFactory::ColorInformationFactory(
    const model::IColorManagementAccessor& colorManagement,
    const model::ICorrectionSettingsAccessor& correction)
    : m_colorManagement(colorManagement)
    , m_correction(correction) {}

std::shared_ptr<ColorInformationFactory>
ColorInformationFactory::create(const model::IColorManagementAccessor& colorManagement,
                                const model::ICorrectionSettingsAccessor& correction) {
    return std::make_shared<ColorInformationFactory>(colorManagement, correction);
}

// Gives null for an unknown image, for a filtered image while the hRPStateID state is Enabled, and
// when the colour space lookup fails.
ColorInformationFactory::Line
ColorInformationFactory::createColorSpace(const std::string& label, const model::ImageID& id,
                                          const model::IImageRootAccessor& imageRoot) const {
    const auto image = imageRoot.getImage(id);
    if (!image) {
        return nullptr;
    }
    // Both conditions are needed to drop the line: a filtered image still gets it while that state
    // is not Enabled.
    if (imageRoot.imageFilterState(id, 0) &&
        m_colorManagement.hRPStateID() == model::StateID::Enabled) {
        return nullptr;
    }
    std::string name;
    // Zero is the success code here; the name is used only after it.
    if (imageRoot.getColorSpace(image->imageDataSpec(), &name) != 0) {
        return nullptr;
    }
    return ItemContentPresentationModel::create(label, name);
}

ColorInformationFactory::Line
ColorInformationFactory::createBrightness(const std::string& label) const {
    return ItemContentPresentationModel::create(label, std::to_string(m_correction.brightness()));
}

ColorInformationFactory::Line
ColorInformationFactory::createContrast(const std::string& label) const {
    return ItemContentPresentationModel::create(label, std::to_string(m_correction.contrast()));
}

// Greyscale has no colour balance line. When there is no current mode the line is still made,
// since only a known greyscale mode suppresses it. The three values fill the resource string in
// the order C, M, Y.
ColorInformationFactory::Line
ColorInformationFactory::createColorBalance(const std::string& label) const {
    const auto mode = m_colorManagement.currentColorMode();
    if (mode && mode->getId() == model::ColorModeID::Grayscale) {
        return nullptr;
    }
    return ItemContentPresentationModel::create(
        label, model::ResourceManager::getString("IDS_MAIN_INFOPALLET_BALANCE_VALUE",
                                                 {std::to_string(m_correction.colorBalanceC()),
                                                  std::to_string(m_correction.colorBalanceM()),
                                                  std::to_string(m_correction.colorBalanceY())}));
}

} // namespace qmk::view_model
