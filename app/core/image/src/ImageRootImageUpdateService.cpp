/*
 * Changes the images held by the image root and passes the follow-up on to the layout, the render
 * service and the favorite settings. Import and delete run inside relationManager_.operateModel,
 * while the count, refresh and trim methods call the modifiers directly. Where a use of an image
 * is dropped, the layout is told only if the modifier answers true.
 */
#include "qmk/core/image/ImageRootImageUpdateService.h"

#include "qmk/common/Rect.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/userdata/IFavoriteInitializer.h"

namespace qmk::service {

ImageRootImageUpdateService::ImageRootImageUpdateService(
    model::IModelRelationManager& relationManager, model::ImageCacheSystemID cacheSystem,
    const model::IImageRootAccessor& imageRoot, model::IImageRootModifier& imageRootModifier,
    model::ILayoutModifier& layout, std::unique_ptr<RenderUpdateService> render,
    std::shared_ptr<model::ImageDataCreator> imageDataCreator,
    model::IFavoriteInitializer* favorite)
    : relationManager_(relationManager)
    , cacheSystem_(cacheSystem)
    , imageRoot_(imageRoot)
    , imageRootModifier_(imageRootModifier)
    , layout_(layout)
    , render_(std::move(render))
    , imageDataCreator_(std::move(imageDataCreator))
    , favorite_(favorite) {}

ImageRootImageUpdateService::~ImageRootImageUpdateService() = default;

MQTResult ImageRootImageUpdateService::importImageFiles(const model::ImportFileData& files) {
    return relationManager_.operateModel(
        [&] { return imageRootModifier_.importFiles(files, 0, nullptr, nullptr); });
}

void ImageRootImageUpdateService::deleteImages(const std::vector<int>& imageNumbers) {
    relationManager_.operateModel([&] {
        imageRootModifier_.deleteImages(cacheSystem_, imageNumbers);
        return MQTResult::Success;
    });
}

void ImageRootImageUpdateService::removeImageCount(const model::ImageID& id, int32_t itemID) {
    if (imageRootModifier_.removeImageCount(id, itemID)) {
        layout_.updateLayoutByDisplayedImageChanged();
    }
}

// The refresh comes first, so the unused images are asked for in the state it leaves behind. Every
// item ID such an image still lists goes through removeImageCount, and the layout is reset last,
// once those uses have been handed back.
void ImageRootImageUpdateService::updateMainImages() {
    imageRootModifier_.updateMainImages();
    for (const auto& image : imageRoot_.getUnusedImages()) {
        // A null entry and an image without an ID are both passed over, so the loop below can
        // dereference id and image.
        const auto id = image ? image->getId() : nullptr;
        if (!id) {
            continue;
        }
        for (const int itemID : image->getImageItemIDs()) {
            removeImageCount(*id, itemID);
        }
    }
    layout_.resetToCurrentLayout();
}

// A false answer from the modifier ends the method before anything is redrawn. render_ and
// favorite_ may each be null; that follow-up is then left out and the result is still true.
bool ImageRootImageUpdateService::changeTrimRect(const model::ImageID& id, int32_t itemID,
                                                 const model::Rect& trim) {
    if (!imageRootModifier_.setTrimRect(id, itemID, trim)) {
        return false;
    }
    if (render_) {
        render_->updateDrawContents();
    }
    if (favorite_) {
        favorite_->changeCurrentToCustom(false);
    }
    return true;
}

} // namespace qmk::service
