#include "qmk/core/layout/LayoutCategoryUpdateService.h"

#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"

namespace qmk::service {

LayoutCategoryUpdateService::LayoutCategoryUpdateService(
    model::IModelRelationManager& relationManager, const model::IPrintSettingAccessor& printSetting,
    model::IPrintSettingModifier& printSettingModifier,
    const model::ILayoutCategoryAccessor& category,
    model::ILayoutCategoryModifier& categoryModifier, const model::IImageRootAccessor& imageRoot,
    const model::IColorManagementCorrectionAccessor& colorManagement)
    : relationManager_(relationManager)
    , printSetting_(printSetting)
    , printSettingModifier_(printSettingModifier)
    , category_(category)
    , categoryModifier_(categoryModifier)
    , imageRoot_(imageRoot)
    , colorManagement_(colorManagement) {}

bool LayoutCategoryUpdateService::changeCurrentLayoutCategory(
    model::TypeID category, RenderUpdateService& render, GalleryWrapStartStopService& galleryWrap,
    GWImageRootImageUpdateService& galleryWrapImages) {
    return relationManager_.operateModel([&] {
        const model::TypeID old = category_.getCurrentLayoutCategoryTypeID();
        categoryModifier_.setCurrentLayoutCategory(category);
        // The roll paper nesting chose is no paper for the other categories.
        if (old == model::kCategoryNesting && category != model::kCategoryNesting) {
            printSettingModifier_.currentPaperSizeToDefault();
        }
        const model::TypeID now = category_.getCurrentLayoutCategoryTypeID();
        bool stopped = false;
        if (old == model::kCategoryGalleryWrap && now != model::kCategoryGalleryWrap) {
            galleryWrap.stop(galleryWrapImages);
            stopped = true;
        } else if (old != model::kCategoryGalleryWrap && now == model::kCategoryGalleryWrap) {
            model::ImageID none = imageRoot_.imageID(-1);
            galleryWrap.start(none, galleryWrapImages, render);
        }
        galleryWrapImages.changeImageFilter(colorManagement_, now == model::kCategoryGalleryWrap);
        if (stopped) {
            render.synchronizeLayoutCategory();
            render.updateDrawContents();
        }
        return MQTResult::Success;
    }) == MQTResult::Success;
}

bool LayoutCategoryUpdateService::updateLayoutCategoryTypes() {
    return relationManager_.operateModel([this] {
        categoryModifier_.updateLayoutCategoryTypes(printSetting_.isAvailableNesting());
        return MQTResult::Success;
    }) == MQTResult::Success;
}

} // namespace qmk::service
