/*
 * Rebuilds the render's draw contents through a creator object chosen for the current layout
 * category. Construction picks the creator, synchronizeLayoutCategory() picks it anew from the
 * category and the gallery wrap state, and updateDrawContents() hands it to the render inside a
 * model operation. The preview flags are read when the creator is made, so after a change of
 * category or gallery wrap preview the synchronization has to come before the next update.
 */
#include "qmk/core/image/RenderUpdateService.h"

#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/printjob/Render.h"
#include "qmk/printjob/factory/DrawContentsCreatorFactory.h"

namespace qmk::service {

RenderUpdateService::RenderUpdateService(model::IModelRelationManager& relationManager,
                                         const model::ILayoutAccessor& layout,
                                         const model::ILayoutCategoryAccessor& category,
                                         std::shared_ptr<model::ImageDataCreator> imageDataCreator,
                                         const model::IImageRootAccessor& imageRoot,
                                         model::Render& render,
                                         const model::IGalleryWrapAccessor& galleryWrap,
                                         model::IGalleryWrapModifier& galleryWrapModifier,
                                         const model::IPrintSettingAccessor* printSetting,
                                         const model::IRotate90AngleCalculator& rotate90)
    : relationManager_(relationManager)
    , layout_(layout)
    , category_(category)
    , imageDataCreator_(std::move(imageDataCreator))
    , imageRoot_(imageRoot)
    , render_(render)
    , galleryWrap_(galleryWrap)
    , galleryWrapModifier_(galleryWrapModifier)
    , printSetting_(printSetting)
    , rotate90_(rotate90) {
    // Has to stay in the body: it reads the members that the initializer list binds.
    synchronizeLayoutCategory();
}

RenderUpdateService::~RenderUpdateService() = default;

void RenderUpdateService::synchronizeLayoutCategory() {
    const model::TypeID category = category_.getCurrentLayoutCategoryTypeID();
    const bool galleryWrap = category == model::kCategoryGalleryWrap;
    // Outside the gallery wrap category the && leaves both flags false without asking
    // galleryWrap_.
    const bool wholePreview = galleryWrap && galleryWrap_.isWholePreview();
    const bool rollPaperPreview = galleryWrap && galleryWrap_.isRollpaperPreview();
    // The list ends in four bare booleans with roll paper before whole preview; swapping them
    // would still compile.
    creator_ = model::DrawContentsCreatorFactory::createDrawContentsCreator(
        category, &layout_, imageDataCreator_, &imageRoot_, printSetting_,
        galleryWrap_.getFrameSettingAccessor(), galleryWrap_.getFrameSetAccessor(),
        galleryWrapModifier_.getFrameSetModifier(), &rotate90_, false, false, rollPaperPreview,
        wholePreview);
}

void RenderUpdateService::updateDrawContents() {
    // Without a creator the existing draw contents stay and no model operation starts.
    if (!creator_) {
        return;
    }
    relationManager_.operateModel([this] {
        render_.createDrawContents(*creator_);
        return MQTResult::Success;
    });
}

void RenderUpdateService::removeAllDrawContents() {
    // Leaves creator_ in place, so a later updateDrawContents() can build the contents again.
    render_.removeAllDrawContents();
}

} // namespace qmk::service
