// Switches the layout category (standard, arrange, nesting, gallery wrap),
// entering or leaving the gallery-wrap mode on the way, and refreshes the
// list of categories the print setting allows.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {
class IColorManagementCorrectionAccessor;
class IImageRootAccessor;
class ILayoutCategoryAccessor;
class ILayoutCategoryModifier;
class IPrintSettingAccessor;
class IPrintSettingModifier;
} // namespace qmk::model

namespace qmk::service {

class GWImageRootImageUpdateService;
class GalleryWrapStartStopService;
class RenderUpdateService;

class LayoutCategoryUpdateService {
public:
    // None is owned.
    LayoutCategoryUpdateService(model::IModelRelationManager& relationManager,
                                const model::IPrintSettingAccessor& printSetting,
                                model::IPrintSettingModifier& printSettingModifier,
                                const model::ILayoutCategoryAccessor& category,
                                model::ILayoutCategoryModifier& categoryModifier,
                                const model::IImageRootAccessor& imageRoot,
                                const model::IColorManagementCorrectionAccessor& colorManagement);

    // Leaving nesting resets the paper size to its default; leaving gallery
    // wrap stops its mode and resynchronises the preview's creator, entering
    // it starts the mode. True once done.
    bool changeCurrentLayoutCategory(model::TypeID category, RenderUpdateService& render,
                                     GalleryWrapStartStopService& galleryWrap,
                                     GWImageRootImageUpdateService& galleryWrapImages);
    // The categories the print setting allows (nesting only where available).
    bool updateLayoutCategoryTypes();

private:
    model::IModelRelationManager& relationManager_;
    const model::IPrintSettingAccessor& printSetting_;
    model::IPrintSettingModifier& printSettingModifier_;
    const model::ILayoutCategoryAccessor& category_;
    model::ILayoutCategoryModifier& categoryModifier_;
    const model::IImageRootAccessor& imageRoot_;
    const model::IColorManagementCorrectionAccessor& colorManagement_;
};

} // namespace qmk::service
