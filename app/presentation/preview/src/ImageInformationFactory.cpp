#include "qmk/presentation/preview/ImageInformationFactory.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/common/StringUtil.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/printjob/ImageRequestCalc.h"

namespace qmk::view_model {

namespace {

std::string imageInfoLength(int32_t value) {
    return model::Length100mm::create(value, true)->getText();
}

std::string imageInfoPair(int32_t first, int32_t second) {
    return model::StringUtil::formatWithParams(
               model::ResourceManager::getString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE"),
               imageInfoLength(first), imageInfoLength(second)) +
           model::ResourceManager::getString(
               model::ResourceManager::getUnitString(model::Environment::isMetric()));
}

} // namespace

ImageInformationFactory::ImageInformationFactory(const model::IImageRootAccessor& imageRoot,
                                                 const model::ILayoutAccessor& layout,
                                                 Rotate previewAngle)
    : m_imageRoot(imageRoot)
    , m_layout(layout)
    , m_previewAngle(previewAngle) {}

std::shared_ptr<ImageInformationFactory>
ImageInformationFactory::create(const model::IImageRootAccessor& imageRoot,
                                const model::ILayoutAccessor& layout, Rotate previewAngle) {
    return std::make_shared<ImageInformationFactory>(imageRoot, layout, previewAngle);
}

ImageInformationFactory::Line
ImageInformationFactory::createFileName(const std::string& label, const model::ImageID& id) const {
    const auto image = m_imageRoot.getImage(id);
    if (!image) {
        return nullptr;
    }
    return ItemContentPresentationModel::create(label, image->getName());
}

ImageInformationFactory::Line
ImageInformationFactory::createImageSize(const std::string& label, const model::ImageID& id) const {
    const auto size = m_imageRoot.originalImageSize_100mm(id);
    const int32_t width = size && size->getWidth() ? size->getWidth()->getValue() : 0;
    const int32_t height = size && size->getHeight() ? size->getHeight()->getValue() : 0;
    return ItemContentPresentationModel::create(label, imageInfoPair(width, height));
}

ImageInformationFactory::Line
ImageInformationFactory::createResolution(const std::string& label,
                                          const model::ImageID& id) const {
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
    if (!m_imageRoot.imageResolution(id, &horizontal, &vertical)) {
        return nullptr;
    }
    std::string number;
    if (!model::StringUtil::doubleToString(horizontal / 1000.0, false, 1,
                                           model::Environment::getFloatingPointType(), number)) {
        return nullptr;
    }
    return ItemContentPresentationModel::create(
        label, number + model::ResourceManager::getString("IDS_MAIN_INFOPALLET_HEADER_DPI"));
}

ImageInformationFactory::Line
ImageInformationFactory::createBitDepth(const std::string& label, const model::ImageID& id) const {
    const auto image = m_imageRoot.getImage(id);
    if (!image) {
        return nullptr;
    }
    return ItemContentPresentationModel::create(
        label, enum_localize::convertBitDepthToString(image->imageDataSpec().bitDepth));
}

ImageInformationFactory::Line
ImageInformationFactory::createOutputImageSize(const std::string& label, const model::ImageID& id,
                                               int itemID) const {
    model::ImageSize pixels;
    model::Rect trim;
    if (!m_imageRoot.getImageItemSize(id, itemID, &pixels) ||
        !m_imageRoot.imageTrimRect(id, itemID, &trim)) {
        return nullptr;
    }
    const auto slot = m_layout.imageSlotInfo(id, itemID);
    if (!slot || !slot->getRect_100mm()) {
        return nullptr;
    }
    model::Size fit =
        trim.isEmpty() ? model::Size(pixels) : model::Size(trim.getWidth(), trim.getHeight());
    const model::Rect drawn = model::ImageRequestCalc::getDstImageDrawRect_100mm(
        *slot->getRect_100mm(), fit, slot->getIsInscribed(), slot->getRotate());
    if (drawn.isEmpty()) {
        return nullptr;
    }
    const bool turned = m_previewAngle == 1 || m_previewAngle == 3;
    return ItemContentPresentationModel::create(
        label, turned ? imageInfoPair(drawn.getHeight(), drawn.getWidth())
                      : imageInfoPair(drawn.getWidth(), drawn.getHeight()));
}

} // namespace qmk::view_model
