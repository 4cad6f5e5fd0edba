/*
 * Runs a strip of image thumbnails, keeping the arrangement on show apart from the model's own
 * list. A change of that list is merged into the arrangement by onThumbnailItemsChanged, while
 * sorting and moving items write the arrangement directly. A switch to gallery wrap notes that it
 * is entering and which image to select; a later merge uses both notes and, if it runs to its end,
 * clears them. During a file drop the insert index tells the merge where new items go. Deleting
 * images and changing their counts go through services reached by the mediator, and without one
 * those commands do nothing.
 */
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ThumbnailOperationService.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace qmk::view_model {

namespace {

// The digits of a date written as "YYYY:MM:DD hh:mm:ss".
constexpr std::array<size_t, 14> exifDateNumericIndexes{0, 1,  2,  3,  5,  6,  8,
                                                        9, 11, 12, 14, 15, 17, 18};
// The highest index above is 18, so a string of at least this length can be read at each of them
// without a further bounds check.
constexpr size_t kExifDateLength = 19;

// Compares pointers, not image numbers: a new item made for the same image counts as absent.
bool stripContainsItem(const ThumbnailItemList& list,
                       const std::shared_ptr<ThumbnailItemPresentationModel>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Items without an image number all give kUnset, so by number they are equal to one another.
int32_t stripNumericIdOf(const ThumbnailItemPresentationModel& item) {
    const auto id = item.getImageID();
    return id ? id->getId() : model::ImageID::kUnset;
}

// The items paired with their positions, sorted by the comparison of their
// keys, equal keys by position.
template <class Key>
ThumbnailItemList
stripSortedBy(const ThumbnailItemList& items,
              const std::function<Key(const ThumbnailItemPresentationModel&)>& key,
              const std::function<bool(const Key&, const Key&)>& precedes) {
    struct Entry {
        Key key;
        size_t position;
    };
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // A null item gets a default-made key, so neither the key function nor the comparison has
        // to deal with nulls.
        entries.push_back({items[i] ? key(*items[i]) : Key{}, i});
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (precedes(a.key, b.key)) {
            return true;
        }
        if (precedes(b.key, a.key)) {
            return false;
        }
        // std::sort may swap equal elements, so the position decides between them: two items with
        // the same date at positions 2 and 5 stay in that order.
        return a.position < b.position;
    });
    ThumbnailItemList sorted;
    sorted.reserve(items.size());
    for (const Entry& entry : entries) {
        sorted.push_back(items[entry.position]);
    }
    return sorted;
}

} // namespace

std::shared_ptr<ThumbnailAreaPresentationModel>
ThumbnailAreaPresentationModel::create(VisualPresentationModel* parent) {
    auto strip =
        qmk::createInstance<ThumbnailAreaPresentationModel, ThumbnailAreaPresentationModelBase>(
            parent);
    // No shared pointer to the strip exists until its construction is over, so it is stored here.
    // adoptThumbnailItems locks it, and before this line it would hand the items a null owner.
    strip->selfPointer_ = strip;
    return strip;
}

// Makes the strip the owner of each item in the list. It has to run again whenever the list is
// replaced, because it reaches only the items held at that moment.
void ThumbnailAreaPresentationModel::adoptThumbnailItems() {
    const auto self = selfPointer_.lock();
    for (const auto& item : getThumbnailItems()) {
        if (item) {
            item->setOwner(self);
        }
    }
}

// ---- values for the items ----

model::ImageCacheSystemID ThumbnailAreaPresentationModel::getImageCacheSystemID() const {
    const auto model = getModel();
    return model ? model->getImageCacheSystemID() : model::ImageCacheSystemID{};
}

ResultMessageAction::Result ThumbnailAreaPresentationModel::showErrorMessageIfNecessary(
    MQTResult result, const std::vector<std::string>& arguments) const {
    const auto owner = getOwner();
    // Without an owner there is no visual to show a message on, so the error stays unshown and a
    // default Result is returned.
    if (!owner) {
        return ResultMessageAction::Result{};
    }
    return ResultMessageAction::showErrorMessageIfNecessary(owner->ownerVisual(), result, arguments,
                                                            nullptr);
}

bool ThumbnailAreaPresentationModel::isGalleryWrap() const {
    const auto category = getCurrentLayoutCategory();
    // No category counts as not being in gallery wrap.
    return category && category->getTypeID() == model::kCategoryGalleryWrap;
}

bool ThumbnailAreaPresentationModel::isGWPrintPreview() const {
    return getCurrentGWPreviewType() == model::kGWPrintPreview;
}

const model::IGWFrameSettingAccessor*
ThumbnailAreaPresentationModel::getFrameSettingAccessor() const {
    const auto model = getModel();
    const model::IGalleryWrapAccessor* galleryWrap =
        model ? model->getGalleryWrapAccessor() : nullptr;
    return galleryWrap ? galleryWrap->getFrameSettingAccessor() : nullptr;
}

// The raw pointer does not keep the frame set alive, since the shared pointer taken here ends with
// the call: use the result at once and do not store it.
const model::IGWFrameSetAccessor* ThumbnailAreaPresentationModel::frameSetAccessor() const {
    const auto frameSet = getGwFrameSet();
    return frameSet.get();
}

void ThumbnailAreaPresentationModel::updateThumbnails() {
    for (const auto& item : getThumbnailItems()) {
        if (item) {
            item->reloadThumbnail(true);
        }
    }
}

void ThumbnailAreaPresentationModel::changeImageCount(const model::ImageID& id, uint32_t count) {
    const auto mediator = getMediator();
    // Without a mediator, or without the service below, the request is dropped with no message to
    // the user.
    if (!mediator) {
        return;
    }
    auto operation = door::thumbnailOperationService(*mediator);
    if (!operation) {
        return;
    }
    const MQTResult result = operation->changeThumbnailImageCount(id, count);
    ResultMessageAction::showErrorMessageIfNecessary(this, result);
}

// Deletion is offered when something is selected and the counts of the selected valid items add up
// to less than 1: 0 and 0 allow it, 0 and 2 do not. An invalid item counts as selected but adds
// nothing to the sum. The method reads the arrangement, so it has to run after the arrangement is
// set.
void ThumbnailAreaPresentationModel::updateCanDeleteTunmbnail() {
    bool anySelected = false;
    int64_t sum = 0;
    for (const auto& item : getArrangedThumbnailItems()) {
        if (item && item->getIsSelected()) {
            anySelected = true;
            if (!item->getIsInvalid()) {
                sum += item->getCount();
            }
        }
    }
    setCanDeleteThumbnail(anySelected && sum < 1);
}

// ---- the arrangement ----

void ThumbnailAreaPresentationModel::setFromObserverThumbnailItems(ThumbnailItemList items,
                                                                   model::Observer* originator,
                                                                   bool) {
    setForSelfThumbnailItems(std::move(items));
    // The items get their owner before the thumbnail and the observers hear of the list, so
    // neither is handed items that do not know the strip.
    adoptThumbnailItems();
    // While the list is being received from the thumbnail it is not sent back; otherwise the same
    // change would return to where it came from.
    if (!isReceivingThumbnail()) {
        if (const auto thumbnail = getThumbnail()) {
            thumbnail->setFromObserverThumbnailItems(
                ThumbnailItemPresentationModel::convert(getThumbnailItems()), this);
        }
    }
    notifyThumbnailItemsChanged(originator);
}

void ThumbnailAreaPresentationModel::setFromObserverMaxCountPerImage(uint32_t value,
                                                                     model::Observer* originator,
                                                                     bool notifyView) {
    // The value is stored before anyone is told, so a listener that reads it back during the
    // notice sees the new one.
    setForSelfMaxCountPerImage(value);
    notifyForViewModelMaxCountPerImageChanged(notifyView);
    if (const auto thumbnail = getThumbnail()) {
        thumbnail->setFromObserverMaxCountPerImage(value, this);
    }
    notifyMaxCountPerImageChanged(originator);
}

void ThumbnailAreaPresentationModel::onThumbnailItemsChanged() {
    // The items the model's list brought are this strip's before anything reads them.
    adoptThumbnailItems();
    const bool galleryWrap = isGalleryWrap();
    const bool printPreview = isPrintPreview();
    const ThumbnailItemList items = getThumbnailItems();
    // Print preview goes on from the arrangement on show. Outside it the saved one is the base, so
    // the order from before a preview comes back when the preview ends.
    ThumbnailItemList working =
        printPreview ? getArrangedThumbnailItems() : savedArrangedThumbnailItems_;

    // Entries still in the model stay; others are replaced by the model's
    // item of the same image, or go.
    ThumbnailItemList kept;
    kept.reserve(working.size());
    for (const auto& entry : working) {
        if (!entry) {
            continue;
        }
        if (stripContainsItem(items, entry)) {
            kept.push_back(entry);
            continue;
        }
        // In print preview an entry that has left the list simply goes; it is not matched with
        // another item by image number.
        if (printPreview) {
            continue;
        }
        const int32_t id = stripNumericIdOf(*entry);
        // Items already in kept are passed over, so two old entries for image 7 take two different
        // new items for image 7 rather than the same one twice.
        const auto replacement = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item && stripNumericIdOf(*item) == id && !stripContainsItem(kept, item);
        });
        if (replacement == items.end()) {
            continue;
        }
        // The new item takes over the selection of the one it replaces. On entering gallery wrap
        // it does not, as the selection is chosen afresh further down.
        if (!isEnteringGalleryWrap_) {
            (*replacement)->setIsSelected(entry->getIsSelected());
        }
        kept.push_back(*replacement);
    }
    working = std::move(kept);

    // New items go to the insert position, or to the end.
    for (const auto& item : items) {
        if (item && !stripContainsItem(working, item)) {
            // As an unsigned number a negative index is larger than any size, so the item goes to
            // the end. The index moves on after each insertion to keep several new items in list
            // order: with index 2 and five entries, the first lands at 2 and the second at 3.
            const auto at = static_cast<uint64_t>(newItemInsertIndex_);
            if (at <= working.size()) {
                working.insert(working.begin() + static_cast<std::ptrdiff_t>(at), item);
                ++newItemInsertIndex_;
            } else {
                working.push_back(item);
            }
        }
        if (item) {
            item->updateAppearance(galleryWrap, !isGWPrintPreview());
        }
    }

    setArrangedThumbnailItems(working);
    // Sorting needs at least two items and is off in gallery wrap, whatever the number of items.
    const bool canSort = working.size() > 1 && !galleryWrap;
    setCanSortByDefaults(canSort);
    setCanSortByDate(canSort);
    setCanSortByName(canSort);
    setCanSortByOrientation(canSort);
    setCanSortByReversing(canSort);
    updateCanDeleteTunmbnail();

    if (galleryWrap && !items.empty()) {
        // On entering gallery wrap with an image noted, the service makes that image current and
        // then its thumbnail is selected. Print preview takes the other branch, where the position
        // comes from the current frame.
        if (!isGWPrintPreview() && isEnteringGalleryWrap_ && pendingGWImageID_) {
            if (const auto mediator = getMediator()) {
                if (mediator) {
                    if (auto images = door::gwImageRootImageUpdateService(*mediator)) {
                        images->selectCurrentImage(*pendingGWImageID_, false);
                    }
                }
            }
            const auto arranged = getArrangedThumbnailItems();
            // The size stands for "not found": selectThumbnailAt ignores a position that is not
            // below it, so the selection then stays as it was.
            size_t position = arranged.size();
            for (size_t i = 0; i < arranged.size(); ++i) {
                if (arranged[i] && stripNumericIdOf(*arranged[i]) == pendingGWImageID_->getId()) {
                    position = i;
                    break;
                }
            }
            selectThumbnailAt(position);
        } else {
            const auto arranged = getArrangedThumbnailItems();
            const bool anySelected =
                std::any_of(arranged.begin(), arranged.end(),
                            [](const auto& item) { return item && item->getIsSelected(); });
            // Outside print preview an existing selection is left alone; in print preview the
            // selection is worked out again on each list change.
            if (printPreview || !anySelected) {
                int64_t index =
                    calcSelectionIndexForGW(getCurrentGWPreviewType(), frameSetAccessor());
                // No match gives -1, which becomes 0, so the first thumbnail is selected rather
                // than none.
                selectThumbnailAt(static_cast<uint64_t>(index < 0 ? 0 : index));
                // Leaving here skips the two resets below, so the entering flag and the noted
                // image last until a later merge reaches them.
                return;
            }
        }
    }
    isEnteringGalleryWrap_ = false;
    pendingGWImageID_.reset();
}

// Print preview never overwrites the saved arrangement, which is what lets onThumbnailItemsChanged
// bring the earlier order back afterwards.
void ThumbnailAreaPresentationModel::onArrangedThumbnailItemsChanged() {
    if (!isPrintPreview()) {
        savedArrangedThumbnailItems_ = getArrangedThumbnailItems();
    }
}

// ---- selection and the gallery wrap ----

void ThumbnailAreaPresentationModel::selectThumbnailAt(uint64_t index) {
    const auto arranged = getArrangedThumbnailItems();
    // Callers rely on this test: they may pass a position that was not found, either the list's
    // size or -1 turned into a huge unsigned number, and expect nothing to change.
    if (index >= arranged.size()) {
        return;
    }
    const auto& target = arranged[static_cast<size_t>(index)];
    // The others are cleared before the target is set, so two items are not selected at once on
    // the way. The loop walks the model's list, not the arrangement, and a null target still
    // clears the others.
    if (getIsSingleSelect()) {
        for (const auto& item : getThumbnailItems()) {
            if (item && item != target) {
                item->setIsSelected(false);
            }
        }
    }
    if (target) {
        target->setIsSelected(true);
    }
}

// Finds the position in the arrangement that matches the frame set, or -1. Print preview goes from
// the current frame's number to its index in the set and then to the item with that split index: a
// frame at index 2 whose item stands fifth gives 4. The whole preview looks for the frame set's
// image instead.
int64_t ThumbnailAreaPresentationModel::calcSelectionIndexForGW(
    model::GWPreviewType type, const model::IGWFrameSetAccessor* frameSet) {
    if (!frameSet) {
        return -1;
    }
    if (type == model::kGWPrintPreview) {
        const model::GWFrameInfo* frame = frameSet->getCurrentFrame();
        if (!frame) {
            return -1;
        }
        const uint32_t index = frameSet->getIndexOfFrameNo(frame->getFrameNo());
        return indexOfSplitIndexForGW(
            index == model::GWFrameSet::kNoIndex ? -1 : static_cast<int64_t>(index));
    }
    if (type == model::kGWWholePreview) {
        const auto image = frameSet->getImageInfo();
        return image ? indexOfImageID(image->imageID()) : -1;
    }
    return -1;
}

int64_t ThumbnailAreaPresentationModel::indexOfSplitIndexForGW(int64_t splitIndex) const {
    // A negative index means the frame was not found. It is turned away first so that it cannot
    // match an item whose own split index is negative.
    if (splitIndex < 0) {
        return -1;
    }
    const auto arranged = getArrangedThumbnailItems();
    for (size_t i = 0; i < arranged.size(); ++i) {
        if (arranged[i] && arranged[i]->getSplitIndex() == splitIndex) {
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

// Gives the first match in the arrangement, or -1; items without an image number are skipped.
int64_t ThumbnailAreaPresentationModel::indexOfImageID(const model::ImageID& id) const {
    const auto arranged = getArrangedThumbnailItems();
    for (size_t i = 0; i < arranged.size(); ++i) {
        const auto pm = arranged[i] ? arranged[i]->getImageID() : nullptr;
        const auto modelId = pm ? ImageIDPresentationModel::convert(pm) : nullptr;
        if (modelId && modelId->isEqual(id)) {
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

void ThumbnailAreaPresentationModel::onCurrentLayoutCategoryChanged() {
    const auto category = getCurrentLayoutCategory();
    if (!category) {
        return;
    }
    const bool galleryWrap = category->getTypeID() == model::kCategoryGalleryWrap;
    // Single selection is on exactly when the last category handled here was gallery wrap, so it
    // tells whether this is a fresh entry. It must be read before the next line sets it, or the
    // flag would never become true.
    isEnteringGalleryWrap_ = galleryWrap && !getIsSingleSelect();
    setIsSingleSelect(galleryWrap);
    setCanSort(!galleryWrap);
    updateImageFilter();
    for (const auto& item : getThumbnailItems()) {
        if (item) {
            item->updateAppearance(galleryWrap, !isGWPrintPreview());
        }
    }
    // Needs the entering flag set above, which decides whether an existing selection is respected.
    selectImageForGalleryWrap();
    updateThumbnailAddingMode(category->getTypeID(), getCurrentGWPreviewType());
}

// Notes the image that the next merge should select. The image in the current slot comes first;
// without one it is the first thumbnail or, when gallery wrap was already on, the first selected
// one.
void ThumbnailAreaPresentationModel::selectImageForGalleryWrap() {
    if (!isGalleryWrap() || !getMediator()) {
        return;
    }
    pendingGWImageID_ = getImageIDForCurrentImageSlot();
    const auto arranged = getArrangedThumbnailItems();
    if (pendingGWImageID_ || arranged.empty()) {
        return;
    }
    std::shared_ptr<ThumbnailItemPresentationModel> chosen = arranged.front();
    if (!isEnteringGalleryWrap_) {
        const auto selected = std::find_if(arranged.begin(), arranged.end(), [](const auto& item) {
            return item && item->getIsSelected();
        });
        if (selected != arranged.end()) {
            chosen = *selected;
        }
    }
    const auto pm = chosen ? chosen->getImageID() : nullptr;
    // Stays null when the chosen item is null or has no image number, and the merge then falls
    // back on the frame set.
    pendingGWImageID_ = pm ? ImageIDPresentationModel::convert(pm) : nullptr;
}

std::shared_ptr<model::ImageID> ThumbnailAreaPresentationModel::getImageIDForCurrentImageSlot() {
    const auto model = getModel();
    if (!getMediator() || !model) {
        return nullptr;
    }
    const model::ILayoutAccessor* layout = model->getLayoutAccessor();
    const auto slot = layout ? layout->getCurrentImageSlot() : nullptr;
    // Null stands for every way of having no image: no mediator, model, layout or current slot, or
    // a slot without an image number.
    return slot ? slot->getImageID() : nullptr;
}

void ThumbnailAreaPresentationModel::onCurrentGWPreviewTypeChanged() {
    // Without a category the adding mode keeps its value, but the filter is still brought up to
    // date.
    if (const auto category = getCurrentLayoutCategory()) {
        updateThumbnailAddingMode(category->getTypeID(), getCurrentGWPreviewType());
    }
    updateImageFilter();
}

void ThumbnailAreaPresentationModel::onGwCurrentFrameinfoChanged() {
    const auto frameSet = getGwFrameSet();
    const auto frame = getGwCurrentFrameinfo();
    // In the whole preview the selection follows the image, not the frame, so a change of frame is
    // ignored there.
    if (getCurrentGWPreviewType() == model::kGWWholePreview || !frameSet || !frame) {
        return;
    }
    const uint32_t index = frameSet->getIndexOfFrameNo(frame->getFrameNo());
    const int64_t position = indexOfSplitIndexForGW(
        index == model::GWFrameSet::kNoIndex ? -1 : static_cast<int64_t>(index));
    // A frame without a thumbnail gives -1, which turns into a huge number here and is ignored by
    // selectThumbnailAt, leaving the selection as it was. Unlike the merge, this does not fall
    // back on the first thumbnail.
    selectThumbnailAt(static_cast<uint64_t>(position));
}

void ThumbnailAreaPresentationModel::updateImageFilter() {
    const auto mediator = getMediator();
    const auto model = getModel();
    const auto colorManagement = model ? model->getColorManagement() : nullptr;
    // The filter change needs the model's color management as well as the mediator; if either is
    // absent the filter stays as it is.
    if (!mediator || !colorManagement) {
        return;
    }
    if (mediator) {
        if (auto images = door::gwImageRootImageUpdateService(*mediator)) {
            images->changeImageFilter(*colorManagement, isGalleryWrap());
        }
    }
}

void ThumbnailAreaPresentationModel::updateThumbnailAddingMode(model::TypeID category,
                                                               model::GWPreviewType type) {
    // Categories numbered up to kCategoryNesting give 1 whatever the preview type. Of the others,
    // gallery wrap in the whole preview gives 0 and the rest keep 2, gallery wrap in print preview
    // among them.
    ThumbnailAddingMode mode = 2;
    if (category <= model::kCategoryNesting) {
        mode = 1;
    } else if (category == model::kCategoryGalleryWrap && type == model::kGWWholePreview) {
        mode = 0;
    }
    setThumbnailAddingMode(mode);
}

// ---- deletion and the expanded state ----

void ThumbnailAreaPresentationModel::onDeleteThumbnail() {
    const auto mediator = getMediator();
    const auto arranged = getArrangedThumbnailItems();
    if (!mediator || arranged.empty()) {
        return;
    }
    std::vector<int> ids;
    for (const auto& item : arranged) {
        // Each item is tested by itself: with selected items of counts 0 and 2, only the first
        // one's image is passed on for deletion.
        if (item && item->getIsSelected() && item->getCount() < 1) {
            ids.push_back(stripNumericIdOf(*item));
        }
    }
    if (ids.empty()) {
        return;
    }
    if (mediator) {
        if (auto images = door::imageRootImageUpdateService(*mediator)) {
            images->deleteImages(ids);
        }
    }
}

void ThumbnailAreaPresentationModel::onSwitchDeployed() {
    setIsDeployed(!getIsDeployed());
}

// ---- sorting ----

int32_t ThumbnailAreaPresentationModel::compareExifDates(const std::string& a,
                                                         const std::string& b) {
    // A date too short to hold all the digits sorts after any full one, and two short ones are
    // equal, so undated images gather at the end in list order.
    if (a.size() < kExifDateLength) {
        return b.size() >= kExifDateLength ? 1 : 0;
    }
    if (b.size() < kExifDateLength) {
        return -1;
    }
    // The digits run from year to seconds, so the first difference decides: 2023:12:31 comes
    // before 2024:01:01 at the fourth digit. Separators are not compared, so 2024-01-02 and
    // 2024:01:02 with the same time are equal.
    for (const size_t at : exifDateNumericIndexes) {
        const auto ca = static_cast<signed char>(a[at]);
        const auto cb = static_cast<signed char>(b[at]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return 0;
}

void ThumbnailAreaPresentationModel::onSortByDefaults() {
    // Drops the arrangement for the order of the model's list. The sorts by date, name and
    // orientation start from that list too, so their ties fall in its order and not in that of an
    // earlier sort.
    setArrangedThumbnailItems(getThumbnailItems());
}

void ThumbnailAreaPresentationModel::onSortByDate() {
    setArrangedThumbnailItems(stripSortedBy<std::string>(
        getThumbnailItems(),
        [](const ThumbnailItemPresentationModel& item) { return item.getDate(); },
        [](const std::string& a, const std::string& b) { return compareExifDates(a, b) < 0; }));
}

void ThumbnailAreaPresentationModel::onSortByName() {
    setArrangedThumbnailItems(stripSortedBy<std::string>(
        getThumbnailItems(),
        [](const ThumbnailItemPresentationModel& item) { return item.getName(); },
        [](const std::string& a, const std::string& b) {
            // Compares byte by byte, with no regard to language, case or number value: "Z" comes
            // before "a", and "img10" before "img2" because 1 is less than 2. If one name begins
            // the other, the shorter comes first.
            const size_t common = std::min(a.size(), b.size());
            for (size_t i = 0; i < common; ++i) {
                const auto ca = static_cast<unsigned char>(a[i]);
                const auto cb = static_cast<unsigned char>(b[i]);
                if (ca != cb) {
                    return ca < cb;
                }
            }
            return a.size() < b.size();
        }));
}

void ThumbnailAreaPresentationModel::onSortByOrientation() {
    setArrangedThumbnailItems(stripSortedBy<bool>(
        getThumbnailItems(),
        [](const ThumbnailItemPresentationModel& item) {
            const model::ImageSize size = item.getOriginalSize();
            // Square images count as portrait. Landscape has the key false and comes first: 300 by
            // 200 goes before 200 by 200.
            return size.width <= size.height;
        },
        [](const bool& portraitA, const bool& portraitB) { return !portraitA && portraitB; }));
}

void ThumbnailAreaPresentationModel::onSortByReversing() {
    // Unlike the other sorts this starts from the arrangement on show, so doing it twice gives the
    // first order back.
    ThumbnailItemList reversed = getArrangedThumbnailItems();
    std::reverse(reversed.begin(), reversed.end());
    setArrangedThumbnailItems(reversed);
}

// ---- drag and drop ----

void ThumbnailAreaPresentationModel::onDraggingPrepare(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    data->setSourceType(kDragSourceThumbnailItems);
    DragIndexList indexes;
    DragIndexList imageIds;
    DragIndexList validIndexes;
    const auto arranged = getArrangedThumbnailItems();
    for (size_t i = 0; i < arranged.size(); ++i) {
        const auto& item = arranged[i];
        if (!item || !item->getIsSelected()) {
            continue;
        }
        // Positions and image numbers are added together, so entry k of both lists is the same
        // thumbnail. The valid list may be shorter: with 1 and 3 selected and 3 invalid, the
        // positions are 1, 3 and the valid ones just 1.
        indexes.push_back(static_cast<int32_t>(i));
        imageIds.push_back(stripNumericIdOf(*item));
        if (!item->getIsInvalid()) {
            validIndexes.push_back(static_cast<int32_t>(i));
        }
    }
    // Read before the list is moved away, as its content cannot be relied on afterwards.
    const bool any = !indexes.empty();
    data->setItemIndexes(std::move(indexes));
    data->setItemImageIds(std::move(imageIds));
    data->setValidItemIndexes(std::move(validIndexes));
    data->setAllowedEffects(any ? kDragDropEffectsCopy | kDragDropEffectsMove
                                : kDragDropEffectsNone);
}

void ThumbnailAreaPresentationModel::onDraggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    DragDropEffects effects = kDragDropEffectsNone;
    if (data->getSourceType() == kDragSourceThumbnailItems) {
        effects = kDragDropEffectsMove;
    } else if (data->getSourceType() == kDragSourceFiles && !data->getFiles().empty()) {
        const auto mediator = getMediator();
        // The import data is built without a drop point just to learn whether any of the files can
        // be imported; if none can, the drag is refused.
        if (mediator && door::canOpenImageFile(*mediator) &&
            !model::ImportFileData(data->getFiles(), nullptr).empty()) {
            effects = kDragDropEffectsCopy;
        }
    }
    data->setEffects(effects);
}

void ThumbnailAreaPresentationModel::onAcceptDrop(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    bool dropped = false;
    if (data->getSourceType() == kDragSourceThumbnailItems) {
        dropped = dropItems(data);
    } else if (data->getSourceType() == kDragSourceFiles) {
        dropped = dropFiles(data);
    }
    // Both kinds of drop report Copy when they succeed, including a move of thumbnails within the
    // strip.
    data->setEffects(dropped ? kDragDropEffectsCopy : kDragDropEffectsNone);
}

bool ThumbnailAreaPresentationModel::dropFiles(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    const auto owner = getOwner();
    if (data->getFiles().empty() || !owner) {
        return false;
    }
    const int64_t saved = newItemInsertIndex_;
    // While the owner's call runs, new items that reach the merge are inserted at the drop
    // position. The old index is put back afterwards, which also undoes the steps the merge added
    // to it.
    newItemInsertIndex_ = data->getDropIndex();
    owner->acceptDropImageFile(data);
    // The owner answers through the effects of the drag data, so they are read here, before
    // onAcceptDrop overwrites them.
    const bool accepted = data->getEffects() != kDragDropEffectsNone;
    newItemInsertIndex_ = saved;
    return accepted;
}

bool ThumbnailAreaPresentationModel::dropItems(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    const DragIndexList itemIndexes = data->getItemIndexes();
    if (itemIndexes.empty()) {
        return false;
    }
    const ThumbnailItemList arranged = getArrangedThumbnailItems();
    const size_t n = arranged.size();
    // The positions come from the desktop's drag data, which any program can
    // offer: each is used once, and only when it lies inside the arrangement.
    std::vector<size_t> dragged;
    std::vector<bool> taken(n, false);
    for (const int32_t index : itemIndexes) {
        if (index >= 0 && static_cast<size_t>(index) < n && !taken[static_cast<size_t>(index)]) {
            taken[static_cast<size_t>(index)] = true;
            dragged.push_back(static_cast<size_t>(index));
        }
    }
    // The gap as an unsigned number: a negative one lies past the end.
    const auto gap = static_cast<uint64_t>(static_cast<int64_t>(data->getDropIndex()));
    // The gap is counted in the arrangement before anything is taken out. With A B C D E,
    // positions 1 and 3 dragged and gap 4, A and C come first, then B and D, then E.
    const size_t at = gap < n ? static_cast<size_t>(gap) : n;
    ThumbnailItemList moved;
    moved.reserve(n);
    for (size_t i = 0; i < at; ++i) {
        if (!taken[i]) {
            moved.push_back(arranged[i]);
        }
    }
    // The dragged items go in as one block, in the order the drag data lists them.
    for (const size_t index : dragged) {
        moved.push_back(arranged[index]);
    }
    for (size_t i = at; i < n; ++i) {
        if (!taken[i]) {
            moved.push_back(arranged[i]);
        }
    }
    setArrangedThumbnailItems(moved);
    return true;
}

} // namespace qmk::view_model
