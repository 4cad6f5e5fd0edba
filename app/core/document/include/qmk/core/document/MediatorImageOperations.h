// The main mediator's page, slot and image operations: adding and deleting
// pages and slots (each empties the undo history), keeping the images' use
// counts right, the main images, the registered layouts and whether image
// files may be opened. An editor over the mediator's record.
#pragma once

#include "qmk/core/document/MediatorContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class ImageID;
class LayoutTypeInfo;
class ModelRelationUpdater;
class RegisterLayoutItem;

class MediatorImageOperations {
public:
    // Neither is owned; the updater refreshes the preview.
    MediatorImageOperations(MediatorContext& context, ModelRelationUpdater& updater)
        : context_(context)
        , updater_(updater) {}

    void addPage();
    // The images of the page lose their uses, then the page goes.
    void deletePage();
    // Each selected slot's image (or the current slot's) loses its use, then
    // the layout deletes once; nothing where the layout forbids it.
    void deleteCurrentImageSlot();
    void removeImageCount(const ImageID& id, int32_t itemID);
    void changeThumbnailImageCounts(const std::vector<ImageID>& ids, uint32_t count);
    // Images that could not be read lose every use.
    void resetThumbnailImageCountsIfNeeds();
    void updateMainImages();
    // The same, but the layout is rebuilt only when the main images changed
    // (an image left or joined them): a change that leaves every photo where
    // it is, such as a colour mode, keeps the pages as the user made them.
    void updateMainImagesKeepingLayout();
    // A printer is registered, the images are opened as files, the image root
    // takes more, and the gallery wrap (in its category) shows its whole preview.
    bool canOpenImageFile() const;
    void updatePreview();
    // DiskWrite when a file could not be written (nothing unwritten is listed).
    MQTResult updateRegisteredLayouts(const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                                      std::shared_ptr<LayoutTypeInfo>* result);

private:
    // The image root's main images recomputed and the uses of the images
    // that left them removed; whether anything changed.
    bool refreshMainImages();

    MediatorContext& context_;
    ModelRelationUpdater& updater_;
};

} // namespace qmk::model
