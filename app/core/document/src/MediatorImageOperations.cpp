/*
 * Handles pages, image slots, image counts and the main images for the main mediator. Changes to
 * pages and slots run through runClearingHistory(), so the undo history does not survive them. The
 * image root holds the images and their counts while the layout holds the slots that show them,
 * and much of the code keeps these two in step. Image counts are changed through services of the
 * container rather than on the images directly.
 */
#include "qmk/core/document/MediatorImageOperations.h"

#include "qmk/common/Environment.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/ModelRelationUpdater.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/layout/LayoutPageUpdateService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

namespace qmk::model {

namespace {

// The gallery wrap's whole preview.
constexpr int kWholePreview = 0;

// Runs the operation and then empties the undo history, whatever it gave;
// the operation alone without an undo history.
void runClearingHistory(const MediatorContext& context, const ModelOperation& operation) {
    // The operation's result is dropped, so callers learn nothing of a failure. With neither a
    // history nor a relation manager the operation does not run.
    auto history = context.container ? context.container->operationHistoryService() : nullptr;
    if (history) {
        history->operateWithClearAllHistories(operation);
    } else if (context.relationManager) {
        context.relationManager->operateModel(operation);
    }
}

} // namespace

void MediatorImageOperations::addPage() {
    runClearingHistory(context_, [this] {
        if (auto pages =
                context_.container ? context_.container->layoutPageUpdateService() : nullptr) {
            pages->addPage();
        }
        return MQTResult::Success;
    });
}

void MediatorImageOperations::deletePage() {
    runClearingHistory(context_, [this] {
        auto pages = context_.container ? context_.container->layoutPageUpdateService() : nullptr;
        auto images =
            context_.container ? context_.container->imageRootImageUpdateService() : nullptr;
        // The page service needs the image service for the deletion, so the page stays if either
        // is absent. The history is emptied all the same.
        if (pages && images) {
            pages->deletePage(*images);
        }
        return MQTResult::Success;
    });
}

void MediatorImageOperations::deleteCurrentImageSlot() {
    const auto layout = context_.layout;
    // Tested before the history is involved, so a request that cannot delete anything leaves the
    // undo history as it was.
    if (!layout || !layout->canDeleteCurrentImageSlot() || !context_.relationManager) {
        return;
    }
    runClearingHistory(context_, [this, layout] {
        // The selection is read before anything is removed, because the deletion below changes
        // what the layout calls current.
        const auto current = layout->getCurrentImageSlot();
        const auto selected = layout->getCurrentImageSlotInfos();
        const bool several = layout->isSelectMultiCurrentImageSlot();
        return context_.relationManager->operateModel([&] {
            const auto release = [this](const ImageSlotInfo* slot) {
                // Empty slots and slots without an image ID have no count to give back.
                const auto id = slot && slot->hasImage() ? slot->getImageID() : nullptr;
                if (id) {
                    removeImageCount(*id, slot->getImageItemID());
                }
            };
            // Each slot gives back its own image item. With three slots selected, two of them
            // holding images, there are two count removals and then a single delete call for the
            // whole selection.
            if (several) {
                for (const auto& slot : selected) {
                    release(slot.get());
                }
            } else {
                release(current.get());
            }
            // The slots go last, after their image IDs and item IDs have been used to lower the
            // counts.
            layout->deleteCurrentImageSlot();
            return MQTResult::Success;
        });
    });
}

void MediatorImageOperations::removeImageCount(const ImageID& id, int32_t itemID) {
    if (auto images =
            context_.container ? context_.container->imageRootImageUpdateService() : nullptr) {
        images->removeImageCount(id, itemID);
    }
}

// Every listed image gets the same count, as an absolute value and not as a step; 0 takes the
// images out of use.
void MediatorImageOperations::changeThumbnailImageCounts(const std::vector<ImageID>& ids,
                                                         uint32_t count) {
    auto add = context_.container ? context_.container->imageSlotAddService() : nullptr;
    if (!add) {
        return;
    }
    for (const auto& id : ids) {
        add->changeThumbnailImageCount(id, count);
    }
}

void MediatorImageOperations::resetThumbnailImageCountsIfNeeds() {
    // The gallery wrap shows one image: its choice is cleared instead.
    if (context_.currentLayoutCategory() == kCategoryGalleryWrap) {
        if (auto images = context_.container ? context_.container->gwImageRootImageUpdateService()
                                             : nullptr) {
            images->selectCurrentImage(ImageID(), false);
        }
        return;
    }
    if (!context_.imageRoot) {
        return;
    }
    std::vector<ImageID> broken;
    // The loop has no upper bound of its own and relies on imageID() giving an invalid ID past the
    // last image. With three images, indexes 0 to 2 are examined and index 3 ends the walk.
    for (int index = 0;; ++index) {
        const ImageID id = context_.imageRoot->imageID(index);
        if (!id.isValid()) {
            break;
        }
        const auto image = context_.imageRoot->getImage(id);
        // Images that are invalid but already have a count of 0 need no change. Of an invalid
        // image with count 2, an invalid one with count 0 and a valid one with count 1, only the
        // first is collected.
        if (image && image->getIsInvalid() && image->getCount() > 0) {
            broken.push_back(id);
        }
    }
    // The counts change only after the walk, so the changes cannot disturb the indexes while they
    // are being read.
    changeThumbnailImageCounts(broken, 0);
}

// Resets the layout even if the refresh found nothing to change, in contrast to
// updateMainImagesKeepingLayout().
void MediatorImageOperations::updateMainImages() {
    if (context_.imageRoot) {
        refreshMainImages();
        if (context_.layout) {
            context_.layout->resetToCurrentLayout();
        }
    }
}

void MediatorImageOperations::updateMainImagesKeepingLayout() {
    // The order of the conditions matters: the refresh runs once the image root is known to exist,
    // and its answer decides whether the layout is reset.
    if (context_.imageRoot && refreshMainImages() && context_.layout) {
        context_.layout->resetToCurrentLayout();
    }
}

// The image root must not be null here; both callers test it first. The answer is true when the
// root reports a change or when at least one unused item was given up.
bool MediatorImageOperations::refreshMainImages() {
    const auto root = context_.imageRoot;
    bool changed = root->updateMainImages();
    // Asked for after updateMainImages(), so the list reflects the updated images. An unused image
    // with two item IDs leads to two removals; one with none leaves the answer as it was.
    for (const auto& image : root->getUnusedImages()) {
        const auto id = image ? image->getId() : nullptr;
        if (!id) {
            continue;
        }
        for (const int itemID : image->getImageItemIDs()) {
            removeImageCount(*id, itemID);
            changed = true;
        }
    }
    return changed;
}

// All conditions must hold, and an absent model counts as a refusal. Outside the gallery wrap, a
// registered printer, the Files launch type and an image root that accepts files are enough.
bool MediatorImageOperations::canOpenImageFile() const {
    if (!context_.printer || context_.printer->getNumOfRegisteredPrinters() == 0) {
        return false;
    }
    if (!context_.environment || context_.environment->getLaunchType() != LaunchAppType::Files) {
        return false;
    }
    if (!context_.imageRoot || !context_.imageRoot->getCanAddImageFile()) {
        return false;
    }
    if (context_.currentLayoutCategory() == kCategoryGalleryWrap) {
        // In the gallery wrap a file can be opened only while the whole preview is shown.
        return context_.galleryWrap &&
               static_cast<int>(context_.galleryWrap->gwPreviewType()) == kWholePreview;
    }
    return true;
}

void MediatorImageOperations::updatePreview() {
    updater_.updatePreviewOnModelRelation();
}

MQTResult MediatorImageOperations::updateRegisteredLayouts(
    const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
    std::shared_ptr<LayoutTypeInfo>* result) {
    const auto printSetting = context_.printer ? context_.printer->getPrintSetting() : nullptr;
    if (!printSetting || !context_.layout) {
        // On this path the caller's result pointer is not written, so its target keeps its earlier
        // value.
        return MQTResult::Nothing;
    }
    // The layouts are updated for the paper size that is current in the print setting at the time
    // of the call.
    return context_.layout->updateRegisteredLayouts(items, printSetting->currentPaperSizeId(),
                                                    result);
}

} // namespace qmk::model
