// The thumbnail strip of the main window: one item per entry of the model's
// thumbnail list, shown in an arrangement that survives the model's
// rebuilds, with selection, use counts, deletion, sorting and the expanded
// state; in the gallery-wrap category single selection, the print targets
// of the print preview, the gallery-wrap image filter and adding mode.
// Main thread only.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModelBase.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IGWFrameSetAccessor;
class IGWFrameSettingAccessor;
class ImageID;
} // namespace qmk::model

namespace qmk::view_model {

class ThumbnailAreaPresentationModel : public ThumbnailAreaPresentationModelBase {
public:
    using ThumbnailAreaPresentationModelBase::ThumbnailAreaPresentationModelBase;

    // The parent is the main window.
    static std::shared_ptr<ThumbnailAreaPresentationModel> create(VisualPresentationModel* parent);

    // Negative when a is earlier, positive when later, 0 when equal: dates
    // of 19 characters compared by their digits (the separators are not
    // compared); a shorter text counts as no date and comes last.
    static int32_t compareExifDates(const std::string& a, const std::string& b);

    // Every item reloads its picture, dropping the old one.
    void updateThumbnails();
    // The use count of an image, through the thumbnail operation service;
    // a refusal is shown.
    void changeImageCount(const model::ImageID& id, uint32_t count);
    // Selected items whose use counts (the invalid ones not counted) sum
    // to less than 1 may be deleted.
    void updateCanDeleteTunmbnail();
    model::ImageCacheSystemID getImageCacheSystemID() const;
    // Over the owner; 0 without one.
    ResultMessageAction::Result
    showErrorMessageIfNecessary(MQTResult result, const std::vector<std::string>& arguments) const;
    bool isGalleryWrap() const;
    bool isGWPrintPreview() const;
    const model::IGWFrameSettingAccessor* getFrameSettingAccessor() const;

    // Selects the arranged item at the index (nothing past the end); with
    // single selection every other item is deselected first.
    void selectThumbnailAt(uint64_t index);
    int64_t calcSelectionIndexForGW(model::GWPreviewType type,
                                    const model::IGWFrameSetAccessor* frameSet);
    int64_t indexOfSplitIndexForGW(int64_t splitIndex) const;
    int64_t indexOfImageID(const model::ImageID& id) const;
    void updateImageFilter();
    void selectImageForGalleryWrap();
    void updateThumbnailAddingMode(model::TypeID category, model::GWPreviewType type);
    std::shared_ptr<model::ImageID> getImageIDForCurrentImageSlot();

    // Where items that appear are inserted (-1: appended).
    int64_t getNewItemInsertIndex() const { return newItemInsertIndex_; }
    void setNewItemInsertIndex(int64_t index) { newItemInsertIndex_ = index; }

protected:
    void onThumbnailItemsChanged() override;
    void onArrangedThumbnailItemsChanged() override;
    void onCurrentLayoutCategoryChanged() override;
    void onCurrentGWPreviewTypeChanged() override;
    void onGwCurrentFrameinfoChanged() override;

    void onSortByDefaults() override;
    void onSortByDate() override;
    void onSortByName() override;
    void onSortByOrientation() override;
    void onSortByReversing() override;
    void onSwitchDeployed() override;
    void onDraggingPrepare(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void onDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void onAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void onDeleteThumbnail() override;

    // The items given to the model's thumbnail list as well, unless they
    // came from it; a maximum given to it as well.
    void setFromObserverThumbnailItems(ThumbnailItemList items, model::Observer* originator,
                                       bool notifyView) override;
    void setFromObserverMaxCountPerImage(uint32_t value, model::Observer* originator,
                                         bool notifyView) override;

private:
    // Makes the strip the owner of every item of ThumbnailItems.
    void adoptThumbnailItems();
    // Imports the dropped files at the drop position; true when the last
    // dragging-over check accepted them.
    bool dropFiles(const std::shared_ptr<DragEventDataPresentationModel>& data);
    // Moves the dragged items to the drop position, each valid position once.
    bool dropItems(const std::shared_ptr<DragEventDataPresentationModel>& data);
    bool isPrintPreview() const { return isGalleryWrap() && getCurrentGWPreviewType() == 1; }
    const model::IGWFrameSetAccessor* frameSetAccessor() const;

    // The strip itself, handed to its items as their owner.
    std::weak_ptr<ThumbnailAreaPresentationModel> selfPointer_;
    int64_t newItemInsertIndex_ = -1;
    ThumbnailItemList savedArrangedThumbnailItems_;
    bool isEnteringGalleryWrap_ = false;
    std::shared_ptr<model::ImageID> pendingGWImageID_;
};

} // namespace qmk::view_model
