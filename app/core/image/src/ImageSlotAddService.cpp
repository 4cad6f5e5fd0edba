/*
 * Brings images into layout slots, from imported files, dropped thumbnails or a changed use count,
 * and adds empty slots. The usual path checks whether image root and layout can take the image,
 * counts a use with countUpImage, asks getSlotSetting for a size and hands the resulting
 * ImageIDSet to the layout modifier with a new sorter. Counting and placing are separate steps on
 * two models, so the code must keep them in step: a replaced picture gives its use back, and so
 * does an image that finds no place.
 */
#include "qmk/core/image/ImageSlotAddService.h"

#include "qmk/common/Margin100mm.h"
#include "qmk/common/Point.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ILayoutSlotSorter.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layoutgen/AutoArrangeLayoutSlotsFactory.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrinterModifier.h"

namespace qmk::service {

ImageSlotAddService::ImageSlotAddService(
    model::IModelRelationManager& relationManager, const model::IPrintSettingAccessor& printSetting,
    const model::ILayoutCategoryAccessor& category, const model::ILayoutAccessor& layout,
    model::ILayoutModifier& layoutModifier, const model::ImageTextSlotRectCalculator* photoInfo,
    const model::IImageRootAccessor& imageRoot, model::IImageRootModifier& imageRootModifier,
    model::IPrinterModifier& printer, const model::ILastSlotSizeSettingAccessor& lastSlotSize,
    const model::ISlotSizeSettingsAccessor& slotSizeSettings,
    const model::IRotate90AngleCalculator& rotate90)
    : relationManager_(relationManager)
    , printSetting_(printSetting)
    , category_(category)
    , layout_(layout)
    , layoutModifier_(layoutModifier)
    , photoInfo_(photoInfo)
    , imageRoot_(imageRoot)
    , imageRootModifier_(imageRootModifier)
    , printer_(printer)
    , lastSlotSize_(lastSlotSize)
    , slotSizeSettings_(slotSizeSettings)
    , rotate90_(rotate90) {}

// Reads the slot margin at the moment of the call, so each placement works with the current
// setting. The two pointers handed over belong to this service's collaborators, which must outlive
// the sorter if it keeps them.
std::unique_ptr<model::ILayoutSlotSorter> ImageSlotAddService::makeSorter() const {
    return model::AutoArrangeLayoutSlotsFactory::create(
        slotSizeSettings_.getSlotMargin().toMargin(), false, &rotate90_, photoInfo_);
}

// Gives back the use held by the slot's picture and does nothing for an empty slot. It only lowers
// the count in the image root; putting another picture into the slot is left to the caller's
// assign call. The layout is told only when the modifier answers true.
void ImageSlotAddService::releaseSlotImage(const model::ImageSlotInfo& slot) {
    if (!slot.hasImage()) {
        return;
    }
    const auto id = slot.getImageID();
    if (id && imageRootModifier_.removeImageCount(*id, slot.getImageItemID())) {
        layoutModifier_.updateLayoutByDisplayedImageChanged();
    }
}

// Sets the starting angles of a slot for the image it is about to receive, so callers run it
// before assignImage. The size that decides the orientation is the image's pixel size if
// byImageSize is set, otherwise the slot's own rectangle, or 0 by 0 when it has none. The image
// size goes in as a separate argument in both cases. Without layout info the paper counts as
// portrait.
void ImageSlotAddService::initializeSlotRotate(model::ImageSlotInfo& slot, const model::ImageID& id,
                                               bool byImageSize) {
    model::ImageSize pixels;
    imageRoot_.imageSize(id, &pixels);
    const model::Size imageSize(pixels);
    const auto info = layout_.currentLayoutInfo();
    const model::LayoutOrientation orientation =
        info ? info->getPaperOrient() : model::LayoutOrientationPortrait;
    const auto slotRect = slot.getRect_100mm();
    const model::Size orientBy =
        byImageSize ? imageSize : (slotRect ? slotRect->getSize() : model::Size(0, 0));
    const auto [initial, relative] =
        rotate90_.getInitialIImageRotates(orientation, orientBy, imageSize, nullptr);
    slot.initializeRotate(initial, relative);
}

// Works out slot size and inscribed flag for a new slot. With a default type other than
// DefaultSlotSizeLast both come from the slot size settings, and a size that can't be calculated
// becomes 0 by 0. Otherwise the last used values apply, with the default size as a fallback.
// imageSize may be null, in which case the final turn is skipped.
void ImageSlotAddService::getSlotSetting(bool* inscribed, model::Size100mm* size,
                                         const model::Size100mm* imageSize) const {
    // Both outputs are needed; if either is null, neither is written and the caller keeps its
    // initial values.
    if (!inscribed || !size) {
        return;
    }
    const model::TypeID category = category_.getCurrentLayoutCategoryTypeID();
    if (slotSizeSettings_.getDefaultSlotSizeType() != model::DefaultSlotSizeLast) {
        *inscribed = slotSizeSettings_.isInscribed();
        const auto calculated =
            slotSizeSettings_.calcSlotSize(category, layout_, printSetting_, &rotate90_, imageSize);
        *size = calculated ? *calculated : model::Size100mm(0, 0);
        return;
    }
    lastSlotSize_.getSlotSizeSetting(inscribed, size);
    // Only a size with both sides at zero counts as not set. A stored 0 by 500 is kept, while 0 by
    // 0 is replaced by the default size. The inscribed flag read above stays as it is in both
    // cases.
    if (size->width() == 0 && size->height() == 0) {
        const auto fallback =
            slotSizeSettings_.defaultSlotSize(category, layout_, printSetting_, &rotate90_);
        *size = fallback ? *fallback : model::Size100mm(0, 0);
    }
    // A size based on the image turns with the image when the paper is turned.
    if (printSetting_.isBasedOnImageSize() && rotate90_.isActualRotate90Angle() && imageSize &&
        imageSize->isValid() &&
        ((imageSize->isHorizontal() && size->isVertical()) ||
         (imageSize->isVertical() && size->isHorizontal()))) {
        *size = model::Size100mm(size->height(), size->width());
    }
}

// The results tell the refusals apart: a missing or invalid ID gives Nothing, a point the layout
// doesn't accept gives Success with no change, and an image that can't be counted once more gives
// NoPageAdded. These checks come before operateModel, so a refused drop starts no model operation.
MQTResult ImageSlotAddService::assignThumbnailDropImage(const model::ThumbnailDataInt& data) {
    const auto id = data.getImageID();
    if (!id || !id->isValid()) {
        return MQTResult::Nothing;
    }
    // Data without a position is treated as a drop at the origin.
    const auto position = data.getPosition_100mm();
    const model::Point point = position ? *position : model::Point(0, 0);
    if (!layout_.canAssignThumbnailDropImage(point)) {
        return MQTResult::Success;
    }
    if (!imageRoot_.canCountUpImage(*id, 1)) {
        return MQTResult::NoPageAdded;
    }
    // The slot is looked up before the model changes, and null is a normal answer here: there is
    // then no old picture to release and the layout modifier decides from the point alone.
    const auto slot = layout_.slotInfoAtPosition(point);
    return relationManager_.operateModel([&]() -> MQTResult {
        if (slot) {
            releaseSlotImage(*slot);
        }
        std::shared_ptr<model::ImageIDSet> set;
        // On success set carries the image ID together with the item ID of this one use. The
        // layout needs that pair, because the same image can be in use several times.
        if (const MQTResult counted = imageRootModifier_.countUpImage(*id, &set);
            counted != MQTResult::Success) {
            return counted;
        }
        auto pixels = std::make_shared<model::ImageSize>();
        imageRoot_.imageSize(*id, pixels.get());
        // An image without a known physical size gives null here, which getSlotSetting accepts.
        const auto own = imageRoot_.originalImageSize_100mm(*id);
        bool inscribed = false;
        model::Size100mm slotSize;
        getSlotSetting(&inscribed, &slotSize, own.get());
        const auto sorter = makeSorter();
        // The printer update is passed as a callback, so it is the layout modifier that decides
        // when to run it. It captures this, so it must not be called after the service is gone.
        layoutModifier_.assignThumbnailDropImage(
            set, pixels, [this] { printer_.updatePrintSettingAfterLayoutChange(); }, point,
            slotSize.toSize(), inscribed, *sorter);
        return MQTResult::Success;
    });
}

// Brings the use count of an image to the given total; count is a target, not a difference. Going
// from 5 to 2 removes three uses, going from 2 to 5 counts and places three more, and an equal
// count returns Success at once. A negative current count is reported as ImageCountLimit.
MQTResult ImageSlotAddService::changeThumbnailImageCount(const model::ImageID& id, uint32_t count) {
    const int current = imageRoot_.getImageCount(id);
    if (current < 0) {
        return MQTResult::ImageCountLimit;
    }
    // Widened to 64 bits so that the unsigned target and the signed current count compare
    // correctly. A count of 4294967295 stays that large, where a 32-bit signed value could not
    // hold it.
    const auto wanted = static_cast<int64_t>(count);
    if (wanted == current) {
        return MQTResult::Success;
    }
    if (wanted < current) {
        // A positive count with no listed items leaves nothing to remove, and the call ends as a
        // success without a model operation.
        const auto items = imageRoot_.getImageItemIDs(id);
        if (items.empty()) {
            return MQTResult::Success;
        }
        return relationManager_.operateModel([&]() -> MQTResult {
            // The cap keeps the index below from running past the front of the list. With a count
            // of 6, a target of 0 and 4 listed items, the difference is 6 but only 4 are removed.
            const auto removals =
                std::min<size_t>(static_cast<size_t>(current - wanted), items.size());
            for (size_t n = 0; n < removals; ++n) {
                // Works from the end of the list, so the entries at its front keep their uses.
                // With 5 items and 3 removals the indexes are 4, 3 and 2. The list was fetched
                // once before the loop and is not asked for again between removals.
                if (imageRootModifier_.removeImageCount(id, items[items.size() - 1 - n])) {
                    layoutModifier_.updateLayoutByDisplayedImageChanged();
                }
            }
            return MQTResult::Success;
        });
    }
    // Here wanted is above current and current is not negative, so the difference lies between 1
    // and the largest uint32_t and the cast loses nothing.
    const auto more = static_cast<uint32_t>(wanted - current);
    if (!imageRoot_.canCountUpImage(id, more) ||
        !layout_.canAssignThumbnailCountupImages(more, true)) {
        // A use counted and released again, so the count's observers hear of
        // the refusal and show the count as it stays.
        std::shared_ptr<model::ImageIDSet> set;
        // If the extra use can't be counted either, there is nothing to give back. The caller gets
        // NoPageAdded in both cases.
        if (imageRootModifier_.countUpImage(id, &set) == MQTResult::Success && set) {
            imageRootModifier_.removeImageCount(id, set->getImageItemID());
        }
        return MQTResult::NoPageAdded;
    }
    // Size and inscribed flag are fixed once before the loop, so all added copies ask for the same
    // slot size. The sorter, in contrast, is made anew for each copy.
    const auto own = imageRoot_.originalImageSize_100mm(id);
    bool inscribed = false;
    model::Size100mm slotSize;
    getSlotSetting(&inscribed, &slotSize, own.get());
    return relationManager_.operateModel([&]() -> MQTResult {
        for (uint32_t n = 0; n < more; ++n) {
            std::shared_ptr<model::ImageIDSet> set;
            // Each round counts one use and places it before the next is counted. A failure ends
            // the loop with its own result code, and this method does not take back the copies
            // placed in earlier rounds.
            if (const MQTResult counted = imageRootModifier_.countUpImage(id, &set);
                counted != MQTResult::Success) {
                return counted;
            }
            auto pixels = std::make_shared<model::ImageSize>();
            imageRoot_.imageSize(id, pixels.get());
            const auto sorter = makeSorter();
            const MQTResult placed = layoutModifier_.assignThumbnailCountupImage(
                set, pixels, [this] { printer_.updatePrintSettingAfterLayoutChange(); },
                slotSize.toSize(), inscribed, *sorter);
            if (placed != MQTResult::Success) {
                // The use was counted just above but got no slot, so it is returned here. Without
                // this the image would show one more use than was placed.
                imageRootModifier_.removeImageCount(id, set->getImageItemID());
                return placed;
            }
        }
        return MQTResult::Success;
    });
}

// Imports files and, if they carry a position, places them at point. Files without a position only
// join the image root and get no slot. The cleanup of images that were not placed follows after
// the model operation and does not alter the returned result.
MQTResult ImageSlotAddService::importImageFiles(const model::ImportFileData& files,
                                                const model::Point& point) {
    model::ImageIDSets notAssigned;
    const MQTResult result = relationManager_.operateModel([&]() -> MQTResult {
        std::vector<model::ImageID> ids;
        if (const MQTResult imported = imageRootModifier_.importFiles(files, 0, &ids, nullptr);
            imported != MQTResult::Success) {
            return imported;
        }
        if (!files.hasPosition()) {
            return MQTResult::Success;
        }
        // The layout is asked about the whole batch at once. If it refuses 8 images, none of the 8
        // is placed, even if fewer would have fitted.
        if (!layout_.canAssignOutsideImages(ids.size())) {
            return MQTResult::NoPageAdded;
        }
        model::ImageIDSets sets;
        // sets, pixelSizes and slotSizes run in parallel: entry n of each describes the same
        // image, so every round must add exactly one entry to all three.
        model::ImageSizeList pixelSizes;
        std::vector<model::Size> slotSizes;
        bool inscribed = false;
        for (const auto& id : ids) {
            std::shared_ptr<model::ImageIDSet> set;
            // The first image that can't be counted ends the gathering. Those before it are still
            // placed, and if there are none the import alone counts as a success.
            if (imageRootModifier_.countUpImage(id, &set) != MQTResult::Success || !set) {
                break;
            }
            sets.push_back(set);
            const auto image = imageRoot_.getImage(id);
            // A missing image adds a null entry instead of being skipped, since a skipped entry
            // would shift the sizes of all later images.
            pixelSizes.push_back(image ? std::make_shared<model::ImageSize>(image->imageSize())
                                       : nullptr);
            const auto own = imageRoot_.originalImageSize_100mm(id);
            model::Size100mm slotSize;
            // inscribed is shared by the batch, so the value from the last image is the one the
            // layout receives, while each image keeps its own slot size.
            getSlotSetting(&inscribed, &slotSize, own.get());
            slotSizes.push_back(slotSize.toSize());
        }
        if (sets.empty()) {
            return MQTResult::Success;
        }
        const auto sorter = makeSorter();
        return layoutModifier_.assignOutsideImages(
            sets, pixelSizes, point, [this] { printer_.updatePrintSettingAfterLayoutChange(); },
            slotSizes, inscribed, *sorter, &notAssigned);
    });
    // The images that found no place keep no use.
    for (const auto& set : notAssigned) {
        if (set) {
            // A target of 0 is a total for the image, so this drops its listed uses and not just
            // the one in set. Should the same ID turn up again, its count is already 0 and the
            // call returns at once. It runs after operateModel has returned because it starts an
            // operation of its own.
            changeThumbnailImageCount(set->getImageID(), 0);
        }
    }
    return result;
}

// Fills every selected slot. The import is repeated for each index, so each slot gets a set from
// its own import, and only the first set is used. A missing slot or an import without sets ends
// the call with Nothing, by which time slots earlier in the selection have been filled.
MQTResult ImageSlotAddService::importImageFileToCurrentSlot(const model::ImportFileData& files) {
    return relationManager_.operateModel([&]() -> MQTResult {
        const auto indexes = layout_.currentLayoutImageSlotIndexes();
        const auto slots = layout_.getCurrentImageSlots();
        for (const size_t index : indexes) {
            // The layout keeps its selection within the page; an index past it
            // names no slot.
            const auto slot = index < slots.size() ? slots[index] : nullptr;
            if (!slot) {
                return MQTResult::Nothing;
            }
            model::ImageIDSets sets;
            if (const MQTResult imported = imageRootModifier_.importFiles(files, 1, nullptr, &sets);
                imported != MQTResult::Success) {
                return imported;
            }
            if (sets.empty()) {
                return MQTResult::Nothing;
            }
            // The old picture is released only after the import has produced a set, so a failed
            // import leaves its use counted.
            releaseSlotImage(*slot);
            const auto& set = sets.front();
            if (set) {
                model::ImageSize pixels;
                imageRoot_.imageSize(set->getImageID(), &pixels);
                // Here the layout decides, from the pixel size, whether the image or the slot
                // rectangle sets the orientation.
                initializeSlotRotate(
                    *slot, set->getImageID(),
                    layout_.useImageSizeForInitializeRotateAtAssignImage(model::Size(pixels)));
            }
            layoutModifier_.assignImage(slot, set);
        }
        // For a multiple selection, the selection is cleared and built again from the indexes
        // saved at the start, so the same slots are selected after the assignments as before.
        if (layout_.isSelectMultiCurrentImageSlot()) {
            layoutModifier_.removeImageSlotInfoAll();
            layoutModifier_.setCurrentImageSlotInfoAtIndexes(indexes);
        }
        return MQTResult::Success;
    });
}

// The slot is looked up before the import, so a point that hits no slot returns Nothing without
// importing a file.
MQTResult ImageSlotAddService::importImageFileToSlot(const model::ImportFileData& files,
                                                     const model::Point& point) {
    return relationManager_.operateModel([&]() -> MQTResult {
        const auto slot = layout_.slotInfoAtPosition(point);
        if (!slot) {
            return MQTResult::Nothing;
        }
        model::ImageIDSets sets;
        if (const MQTResult imported = imageRootModifier_.importFiles(files, 1, nullptr, &sets);
            imported != MQTResult::Success) {
            return imported;
        }
        if (sets.empty()) {
            return MQTResult::Nothing;
        }
        releaseSlotImage(*slot);
        const auto& set = sets.front();
        if (set) {
            // The false makes the slot's own rectangle set the orientation, whereas the import to
            // the current slot leaves that choice to the layout.
            initializeSlotRotate(*slot, set->getImageID(), false);
        }
        layoutModifier_.assignImage(slot, set);
        return MQTResult::Success;
    });
}

bool ImageSlotAddService::addEmptySlot(const model::Point& point) {
    bool inscribed = false;
    model::Size100mm size;
    // There is no image yet, so null is passed and the step that turns the size with the image is
    // skipped.
    getSlotSetting(&inscribed, &size, nullptr);
    return relationManager_.operateModel([&] {
        return layoutModifier_.addEmptyImageSlot(point, size.toSize(), inscribed)
                   ? MQTResult::Success
                   : MQTResult::Nothing;
    }) == MQTResult::Success;
}

bool ImageSlotAddService::addEmptyImageSlot(const model::Point& point) {
    return addEmptySlot(point);
}

bool ImageSlotAddService::addEmptyImageSlotAndSort() {
    // addEmptySlot starts its own operateModel inside this one, so operateModel has to accept
    // nested calls. The outer operation joins adding and sorting; if no slot was added, nothing is
    // sorted.
    return relationManager_.operateModel([&] {
        // At the origin the new slot is placed by the arrangement.
        if (!addEmptySlot(model::Point(0, 0))) {
            return MQTResult::Nothing;
        }
        const auto sorter = makeSorter();
        layoutModifier_.sortAdditionalSlotsOnCurrentPage(*sorter);
        return MQTResult::Success;
    }) == MQTResult::Success;
}

void ImageSlotAddService::removeImageCount(const model::ImageID& id, int32_t itemID) {
    if (imageRootModifier_.removeImageCount(id, itemID)) {
        layoutModifier_.updateLayoutByDisplayedImageChanged();
    }
}

// Gives one use to images that have none and leaves images already in use alone. With counts of 0,
// 2 and 0 the result is 1, 2 and 1, so a second call would change nothing. For a single image, an
// invalid ID or an image already in use still returns Success.
MQTResult ImageSlotAddService::assignImageToSlotAtStartup(bool singleImage, uint32_t index) {
    const auto unused = [this](const model::ImageID& id) {
        const auto image = id.isValid() ? imageRoot_.getImage(id) : nullptr;
        return image && image->getCount() == 0;
    };
    if (singleImage) {
        const model::ImageID id = imageRoot_.imageID(static_cast<int>(index));
        return unused(id) ? changeThumbnailImageCount(id, 1) : MQTResult::Success;
    }
    for (const auto& id : imageRoot_.getImageIDs()) {
        if (!unused(id)) {
            continue;
        }
        // The first image that can't be placed stops the loop, and its result tells the caller why
        // the remaining images were not tried.
        if (const MQTResult result = changeThumbnailImageCount(id, 1);
            result != MQTResult::Success) {
            return result;
        }
    }
    return MQTResult::Success;
}

} // namespace qmk::service
