/*
 * Gives one thumbnail in the strip its behaviour: loading its picture, choosing what is displayed,
 * and passing selection, print and count changes on to the document. The on...Changed hooks react
 * to stored values, while the setFromObserver functions store a value, forward it and then
 * announce it. Anything outside the item itself, such as the mediator or the gallery wrap mode, is
 * reached through the owner, so most reactions do nothing until an owner is set. Pictures come
 * from one image source shared by all items.
 */
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"

#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/gallerywrap/TargetImageUpdateService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintValidationUpdateService.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/toolbar/IThumbnailImageSource.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"

#include <string>
#include <utility>

namespace qmk::view_model {

namespace {

IThumbnailImageSource*& installedThumbnailImageSource() {
    // One pointer serves every item and stays null until setImageSource is called. It is not
    // owned, so the installed source must outlive its use here.
    static IThumbnailImageSource* source = nullptr;
    return source;
}

} // namespace

std::shared_ptr<ThumbnailItemPresentationModel> ThumbnailItemPresentationModel::create() {
    return qmk::createInstance<ThumbnailItemPresentationModel,
                               ThumbnailItemPresentationModelBase>();
}

// Replaces the shared source, or removes it when given null. Pictures already on display are not
// rebuilt; the new source is used from the next thumbnail change on.
void ThumbnailItemPresentationModel::setImageSource(IThumbnailImageSource* source) {
    installedThumbnailImageSource() = source;
}

IThumbnailImageSource* ThumbnailItemPresentationModel::imageSource() {
    return installedThumbnailImageSource();
}

std::string ThumbnailItemPresentationModel::splitIconName(int32_t rows, int32_t columns,
                                                          int32_t splitIndex) {
    // Columns come before rows in the name, the reverse of the parameter order, and the zero-based
    // index becomes one-based. With rows 2, columns 3 and splitIndex 0 the result is
    // "i_gw_icon_3_2_1_N".
    return "i_gw_icon_" + std::to_string(columns) + "_" + std::to_string(rows) + "_" +
           std::to_string(splitIndex + 1) + "_N";
}

// Date and original size are read from the model item on each call instead of being stored here,
// so they need no change handling. Without a model the result is empty.
std::string ThumbnailItemPresentationModel::getDate() const {
    const auto item = getModel();
    return item ? item->getDate() : std::string();
}

model::ImageSize ThumbnailItemPresentationModel::getOriginalSize() const {
    const auto item = getModel();
    return item ? item->getOriginalSize() : model::ImageSize{};
}

std::shared_ptr<model::MainMediator> ThumbnailItemPresentationModel::getMediator() const {
    const auto owner = getOwner();
    return owner ? owner->getMediator() : nullptr;
}

model::ImageCacheSystemID ThumbnailItemPresentationModel::getImageCacheSystemID() const {
    const auto owner = getOwner();
    return owner ? owner->getImageCacheSystemID() : model::ImageCacheSystemID{};
}

// Starts a fresh load and records whether it was made while visible. shownLoadState_ ends as 1 if
// the item is shown, has a model and has a non-zero width, and as 0 otherwise. Passing clear drops
// the old picture first; without it the old one stays until a new one arrives.
void ThumbnailItemPresentationModel::reloadThumbnail(bool clear) {
    shownLoadState_ = 0;
    if (clear) {
        setThumbnail(nullptr);
    }
    if (getIsShown() && getModel() && getWidth() != 0) {
        shownLoadState_ = 1;
    }
    updateThumbnail();
}

void ThumbnailItemPresentationModel::updateThumbnail() {
    // A width of 0 gives no size to render for, so the picture is cleared instead of requested.
    if (getWidth() == 0) {
        setThumbnail(nullptr);
        return;
    }
    if (const auto item = getModel()) {
        item->createThumbnail(getImageCacheSystemID(), getWidth());
    }
}

void ThumbnailItemPresentationModel::onIsShownChanged() {
    // Reloads on two transitions: shown with no visible load recorded, and hidden after one. The
    // second sets the state back to 0, so the next showing loads again. Being told "shown" twice
    // in a row while the state is 1 does nothing.
    if ((getIsShown() && shownLoadState_ == 0) || (!getIsShown() && shownLoadState_ == 1)) {
        reloadThumbnail(false);
    }
}

// Turns the stored picture into what is displayed. In the gallery wrap print preview an icon for
// the split position replaces the photo; elsewhere the image data itself is used. Without an image
// source the display is cleared.
void ThumbnailItemPresentationModel::onThumbnailChanged() {
    const auto picture = getThumbnail();
    if (!picture) {
        setDisplayThumbnail(nullptr);
        return;
    }
    IThumbnailImageSource* source = imageSource();
    const auto owner = getOwner();
    if (owner && owner->isGalleryWrap() && owner->isGWPrintPreview()) {
        const model::IGWFrameSettingAccessor* setting = owner->getFrameSettingAccessor();
        int32_t rows = 0;
        int32_t columns = 0;
        if (setting && setting->getCurrentImageSplitInfo(nullptr, &rows, &columns)) {
            setDisplayThumbnail(
                source ? source->imageNamed(splitIconName(rows, columns, getSplitIndex()))
                       : nullptr);
        }
        // The preview case ends here even if no split info was available. The display then keeps
        // its previous content and does not fall back to the photo.
        return;
    }
    setDisplayThumbnail(source ? source->imageWithImageData(picture) : nullptr);
}

// The second flag is negative: true means not in print preview. Gallery wrap in preview shows the
// print check, unless the item is invalid, and a number label, so split index 0 reads "1". The
// other combinations hide the check and show the name. Count controls depend on galleryWrap alone.
void ThumbnailItemPresentationModel::updateAppearance(bool galleryWrap, bool notPrintPreview) {
    setCountOperationVisibility(!galleryWrap);
    std::string label;
    if (galleryWrap && !notPrintPreview) {
        setIsPrintVisibility(!getIsInvalid());
        label = std::to_string(getSplitIndex() + 1);
    } else {
        setIsPrintVisibility(false);
        label = getName();
    }
    setDisplayLabelContent(label);
}

void ThumbnailItemPresentationModel::onIsInvalidChanged() {
    if (const auto owner = getOwner()) {
        updateAppearance(owner->isGalleryWrap(), !owner->isGWPrintPreview());
    }
}

void ThumbnailItemPresentationModel::updateCanDeleteThumbnail() {
    if (const auto owner = getOwner()) {
        owner->updateCanDeleteTunmbnail();
    }
}

void ThumbnailItemPresentationModel::onIsSelectedChanged() {
    // Runs for deselection too, since losing a selection can also change whether deletion is
    // possible. The rest of the function applies just to an item that has become selected.
    updateCanDeleteThumbnail();
    const auto mediator = getMediator();
    const auto item = getModel();
    if (!mediator || !getOwner() || !getIsSelected() || !item) {
        return;
    }
    if (mediator) {
        if (auto target = door::targetImageUpdateService(*mediator)) {
            target->selectImage(*item);
        }
    }
}

void ThumbnailItemPresentationModel::onIsPrintChanged() {
    const auto mediator = getMediator();
    const auto owner = getOwner();
    if (!mediator || !owner) {
        return;
    }
    const auto item = getModel();
    // True when the check was cleared here while the model item is still checked. It is worked out
    // before setPrintTarget, so it compares with the model's earlier flag. A change copied from
    // the model leaves both flags equal and raises no warning.
    const bool warn = !getIsPrint() && item && item->getIsPrint();
    if (!mediator) {
        return;
    }
    if (auto images = door::gwImageRootImageUpdateService(*mediator)) {
        images->setPrintTarget(getSplitIndex(), getIsPrint());
    }
    if (warn) {
        owner->showErrorMessageIfNecessary(MQTResult::ImagesNotChecked, {});
    }
    if (const auto category = owner->getCurrentLayoutCategory()) {
        // Printability is refreshed after the print target has been handed over; an earlier call
        // would judge the old choice. The service is picked by the current layout category, so
        // without a category this step is skipped.
        if (auto validation =
                door::printValidationUpdateService(*mediator, category->getTypeID())) {
            validation->updateIsPrintable();
        }
    }
}

void ThumbnailItemPresentationModel::setFromObserverName(std::string value,
                                                         model::Observer* originator, bool) {
    setForSelfName(value);
    if (const auto item = getModel()) {
        // Passing this as originator marks the change as the item's own. recievePropertyChanged
        // ignores announcements with that originator, so the value does not come back as a new
        // change. The image ID and thumbnail setters below do the same.
        item->setFromObserverName(std::move(value), this);
    }
    notifyNameChanged(originator);
}

void ThumbnailItemPresentationModel::setFromObserverImageID(
    std::shared_ptr<ImageIDPresentationModel> value, model::Observer* originator, bool notifyView) {
    setForSelfImageID(value);
    notifyForViewModelImageIDChanged(notifyView);
    if (const auto item = getModel()) {
        item->setFromObserverImageID(ImageIDPresentationModel::convert(value), this);
    }
    notifyImageIDChanged(originator);
}

void ThumbnailItemPresentationModel::setFromObserverThumbnail(
    std::shared_ptr<model::ImageData> value, model::Observer* originator, bool) {
    setForSelfThumbnail(value);
    if (const auto item = getModel()) {
        item->setFromObserverThumbnail(std::move(value), this);
    }
    notifyThumbnailChanged(originator);
}

void ThumbnailItemPresentationModel::setFromObserverCount(int32_t value,
                                                          model::Observer* originator,
                                                          bool notifyView) {
    setForSelfCount(value);
    notifyForViewModelCountChanged(notifyView);
    // Unlike name, image ID and thumbnail, the count is not written to the model item. It goes
    // through the owner.
    setForObservableCount(value, originator);
    notifyCountChanged(originator);
}

void ThumbnailItemPresentationModel::setForObservableCount(int32_t value, model::Observer*) {
    const auto owner = getOwner();
    const auto id = getImageID();
    const auto modelId = id ? ImageIDPresentationModel::convert(id) : nullptr;
    // The owner finds the image by its ID, so both are needed. If either is absent nothing is
    // forwarded, although the count stored in this item has already changed.
    if (owner && modelId) {
        owner->changeImageCount(*modelId, static_cast<uint32_t>(value));
    }
}

} // namespace qmk::view_model
