// Puts images into the slots of the layout: a dropped thumbnail, a changed
// use count, imported files (as new slots, into the selection or into the
// slot under the pointer), an empty slot and the first placement at start-up.
// Each new slot is sized from the default slot settings, and the images' use
// counts follow the slots that show them.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class ILastSlotSizeSettingAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class ILayoutModifier;
class ILayoutSlotSorter;
class IImageRootAccessor;
class IImageRootModifier;
class IPrintSettingAccessor;
class IPrinterModifier;
class IRotate90AngleCalculator;
class ISlotSizeSettingsAccessor;
class ImageSlotInfo;
class ImageTextSlotRectCalculator;
class ImportFileData;
class Point;
class Size100mm;
class ThumbnailDataInt;
} // namespace qmk::model

namespace qmk::service {

class ImageSlotAddService {
public:
    // None is owned; the photo-information calculator may be null.
    ImageSlotAddService(
        model::IModelRelationManager& relationManager,
        const model::IPrintSettingAccessor& printSetting,
        const model::ILayoutCategoryAccessor& category, const model::ILayoutAccessor& layout,
        model::ILayoutModifier& layoutModifier, const model::ImageTextSlotRectCalculator* photoInfo,
        const model::IImageRootAccessor& imageRoot, model::IImageRootModifier& imageRootModifier,
        model::IPrinterModifier& printer, const model::ILastSlotSizeSettingAccessor& lastSlotSize,
        const model::ISlotSizeSettingsAccessor& slotSizeSettings,
        const model::IRotate90AngleCalculator& rotate90);

    // 1 without an image, 0 (nothing changed) where the layout takes no drop,
    // 19 when the image cannot be used once more; else the image in the slot
    // under the point (its old use released) or in a new slot.
    MQTResult assignThumbnailDropImage(const model::ThumbnailDataInt& data);
    // 3 for an unknown image. Lowering removes the last uses; raising places
    // new slots one by one and stops at the first the layout refuses (19
    // when the image or the pages cannot take them all).
    MQTResult changeThumbnailImageCount(const model::ImageID& id, uint32_t count);
    // Adds the files' images; with a drop point they are placed as new slots
    // and those the layout leaves out end with no use.
    MQTResult importImageFiles(const model::ImportFileData& files, const model::Point& point);
    // The files into every selected slot, each slot its own use.
    MQTResult importImageFileToCurrentSlot(const model::ImportFileData& files);
    // 1 without a slot under the point.
    MQTResult importImageFileToSlot(const model::ImportFileData& files, const model::Point& point);
    // False when the layout took no slot.
    bool addEmptyImageSlot(const model::Point& point);
    // An empty slot arranged after the placed ones; false when none was added.
    bool addEmptyImageSlotAndSort();
    // One use ended outside any transaction.
    void removeImageCount(const model::ImageID& id, int32_t itemID);
    // The first use of the start-up images that have none: the one at the
    // index, or all of them.
    MQTResult assignImageToSlotAtStartup(bool singleImage, uint32_t index);
    // The inscribe flag and size of a new slot; imageSize (the image's own
    // size, may be null) can turn the last slot size.
    void getSlotSetting(bool* inscribed, model::Size100mm* size,
                        const model::Size100mm* imageSize) const;

private:
    std::unique_ptr<model::ILayoutSlotSorter> makeSorter() const;
    // Ends the use of the slot's image, if it shows one.
    void releaseSlotImage(const model::ImageSlotInfo& slot);
    void initializeSlotRotate(model::ImageSlotInfo& slot, const model::ImageID& id,
                              bool byImageSize);
    bool addEmptySlot(const model::Point& point);

    model::IModelRelationManager& relationManager_;
    const model::IPrintSettingAccessor& printSetting_;
    const model::ILayoutCategoryAccessor& category_;
    const model::ILayoutAccessor& layout_;
    model::ILayoutModifier& layoutModifier_;
    const model::ImageTextSlotRectCalculator* photoInfo_;
    const model::IImageRootAccessor& imageRoot_;
    model::IImageRootModifier& imageRootModifier_;
    model::IPrinterModifier& printer_;
    const model::ILastSlotSizeSettingAccessor& lastSlotSize_;
    const model::ISlotSizeSettingsAccessor& slotSizeSettings_;
    const model::IRotate90AngleCalculator& rotate90_;
};

} // namespace qmk::service
