/*
 * Supplies image information lines for a gallery wrap, replacing the output size line of the base
 * factory with one taken from the frame setting. The order of the two lengths is fixed when the
 * factory is built, from the preview angle and the quarter turn flag, so a change of either needs
 * a new factory.
 */
#include "qmk/presentation/preview/GWImageInformationFactory.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/common/StringUtil.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"

namespace qmk::view_model {

// The sides are exchanged just when the preview angle is 0 and rotate90 is set; with another
// preview angle they keep their order.
GWImageInformationFactory::GWImageInformationFactory(
    const model::IImageRootAccessor& imageRoot, const model::ILayoutAccessor& layout,
    const model::IGWFrameSettingAccessor& frameSetting, Rotate previewAngle, bool rotate90)
    : ImageInformationFactory(imageRoot, layout, previewAngle)
    , m_frameSetting(frameSetting)
    , m_exchange(previewAngle == 0 && rotate90) {}

std::shared_ptr<GWImageInformationFactory> GWImageInformationFactory::create(
    const model::IImageRootAccessor& imageRoot, const model::ILayoutAccessor& layout,
    const model::IGWFrameSettingAccessor& frameSetting, Rotate previewAngle, bool rotate90) {
    return std::make_shared<GWImageInformationFactory>(imageRoot, layout, frameSetting,
                                                       previewAngle, rotate90);
}

ImageInformationFactory::Line
GWImageInformationFactory::createOutputImageSize(const std::string& label, const model::ImageID&,
                                                 int) const {
    const auto size = m_frameSetting.getFrameActualSize_100mm();
    // A missing size, or a size without this side, counts as 0, so the line is still produced.
    const int32_t width = size && size->getWidth() ? size->getWidth()->getValue() : 0;
    const int32_t height = size && size->getHeight() ? size->getHeight()->getValue() : 0;
    const auto text = [](int32_t value) {
        return model::Length100mm::create(value, true)->getText();
    };
    // With a frame of width 2000 and height 3000, the exchanged order gives 3000 first and 2000
    // second.
    const int32_t first = m_exchange ? height : width;
    const int32_t second = m_exchange ? width : height;
    return ItemContentPresentationModel::create(
        label, model::StringUtil::formatWithParams(
                   model::ResourceManager::getString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE"),
                   text(first), text(second)) +
                   model::ResourceManager::getString(
                       model::ResourceManager::getUnitString(model::Environment::isMetric())));
}

} // namespace qmk::view_model
