/*
 * Chooses and assembles the preview processor, either by product category or by gallery-wrap
 * preview type. Each processor gets its own CommonPreviewProcessor, built on the same accessor and
 * cache system, together with a background colour. Both entry points share one helper for the
 * whole-wrap processor, so the two routes to it give the same setup.
 */
#include "qmk/presentation/preview/PreviewProcessorFactory.h"

#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/DefaultPreviewProcessor.h"
#include "qmk/presentation/preview/GWPrintPreviewProcessor.h"
#include "qmk/presentation/preview/GWWholePreviewProcessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::view_model {

namespace {

// Shared by the default and the gallery-wrap print processors, so a change here alters both.
std::shared_ptr<RgbaColorPresentationModel> pageBackground() {
    return RgbaColorPresentationModel::create(255, 140, 140, 140);
}

std::shared_ptr<RgbaColorPresentationModel> wholeFrameBackground() {
    return RgbaColorPresentationModel::create(255, 38, 38, 38);
}

// The one place where the whole-wrap processor is put together; it uses the darker frame
// background instead of the page one.
std::shared_ptr<IPreviewProcessor> makeWholeProcessor(model::ImageCacheSystemID cacheSystem,
                                                      const IPreviewAccessor& accessor,
                                                      IPreviewModifier& modifier,
                                                      VisualPresentationModel& owner) {
    return std::make_shared<GWWholePreviewProcessor>(
        accessor, modifier, std::make_shared<CommonPreviewProcessor>(accessor, cacheSystem), owner,
        wholeFrameBackground());
}

} // namespace

std::shared_ptr<IPreviewProcessor>
PreviewProcessorFactory::create(model::ImageCacheSystemID cacheSystem,
                                const std::shared_ptr<TypeInfoPresentationModel>& category,
                                const IPreviewAccessor& accessor, IPreviewModifier& modifier,
                                VisualPresentationModel& owner) {
    // A null category is allowed and takes the default processor, like any category other than
    // gallery wrap.
    if (category && category->getTypeID() == model::kCategoryGalleryWrap) {
        return makeWholeProcessor(cacheSystem, accessor, modifier, owner);
    }
    return std::make_shared<DefaultPreviewProcessor>(
        accessor, modifier, std::make_shared<CommonPreviewProcessor>(accessor, cacheSystem), owner,
        pageBackground());
}

std::shared_ptr<IPreviewProcessor> PreviewProcessorFactory::createGWProcessor(
    model::ImageCacheSystemID cacheSystem, model::GWPreviewType previewType,
    const IPreviewAccessor& accessor, IPreviewModifier& modifier, VisualPresentationModel& owner) {
    // Only type 0 selects the whole-wrap processor; every other value, 1 or 2 for example, ends at
    // the print processor below.
    if (previewType == 0) {
        return makeWholeProcessor(cacheSystem, accessor, modifier, owner);
    }
    // Unlike the other two, this processor is given the cache system directly as well as through
    // its common processor.
    return std::make_shared<GWPrintPreviewProcessor>(
        accessor, cacheSystem, modifier,
        std::make_shared<CommonPreviewProcessor>(accessor, cacheSystem), owner, pageBackground());
}

} // namespace qmk::view_model
