/*
 * Ties the frame setting, the frame set built from it, the current image and the print setting
 * together. Most setting changes run through changeFrameSetting, which applies the change and then
 * rebuilds the frame set with GWFrameSetBuilder. An existing frame set is rebuilt in place, and a
 * new one is made only when there is none or when start or makeFrameSet asks for it. Page and
 * image questions are passed to a short-lived GWPrintableAnswers. initializeAtStartup has to run
 * first, because the category and print setting pointers come from it.
 */
#include "qmk/gallerywrap/GalleryWrap.h"

#include "qmk/common/SizeRange.h"
#include "qmk/gallerywrap/GWCenterAlignmentSwap.h"
#include "qmk/gallerywrap/GWFrameSetBuilder.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/gallerywrap/GWPrintableAnswers.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printsettings/GWCustomFrameSizeIDGenerator.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

std::shared_ptr<GalleryWrap> GalleryWrap::create() {
    return qmk::createInstance<GalleryWrap, GalleryWrapBase>();
}

void GalleryWrap::initializeAtStartup(const ILayoutCategoryAccessor& categories,
                                      const IPrintSettingAccessor& printSetting,
                                      const std::shared_ptr<PrinterMarks>& printerMarks,
                                      const std::shared_ptr<LayoutSetting>& layoutSetting) {
    // Only the addresses are kept, so both objects must outlive this model.
    categories_ = &categories;
    printSetting_ = &printSetting;
    layoutSetting_ = layoutSetting;
    if (auto setting = getFrameSetting()) {
        setting->initializeAtStartup(categories, printerMarks);
    }
}

void GalleryWrap::updateOnModelRelationAfterFavoriteChanged() {
    updateGalleryWrapByPrintSettingChanged();
    updateGalleryWrapByLayoutCategoryChanged();
}

bool GalleryWrap::isCurrentImageValid() const {
    return answers().isCurrentImageValid();
}

uint32_t GalleryWrap::totalPageCount() const {
    return answers().totalPageCount();
}

MQTResult GalleryWrap::prepareMakeFrameSet(const Size* imageSize, bool force) {
    auto setting = getFrameSetting();
    // Checks the image-based size against the image without building anything; makeFrameSet or an
    // update does that.
    return setting ? setting->updateIsEnabledBasedOnImageSize(imageSize, force)
                   : MQTResult::Success;
}

GWPrintableAnswers GalleryWrap::answers() const {
    // Made anew for each question, so it sees the present frame set and image. It receives plain
    // pointers and should not be kept beyond the call.
    return GWPrintableAnswers(getFrameSet().get(), getCurrentImageID(), getFrameSetting().get());
}

bool GalleryWrap::isGalleryWrapCategory() const {
    return categories_ && categories_->getCurrentLayoutCategoryTypeID() == kCategoryGalleryWrap;
}

TypeID GalleryWrap::layoutCategoryType() const {
    // Without categories the standard one is reported, which makes deserializeFavorite take its
    // path for other categories.
    return categories_ ? categories_->getCurrentLayoutCategoryTypeID() : kCategoryStandard;
}

// ---- building the frame set ----------------------------------------------------

MQTResult GalleryWrap::makeFrameSet(const Size* imageSize, bool force) {
    auto setting = getFrameSetting();
    if (!setting) {
        return MQTResult::Success;
    }
    // Passing no existing frame set asks the builder for a new one, and the current frame is not
    // kept.
    const auto outcome = GWFrameSetBuilder::rebuild(*setting, nullptr, imageSize, false, force);
    if (outcome.created) {
        // Must come before the frame change below, which acts on the frame set stored in the
        // model.
        setFrameSet(outcome.created);
    }
    if (outcome.currentFrameNo) {
        changeCurrentFrame(*outcome.currentFrameNo);
    }
    return outcome.result;
}

MQTResult GalleryWrap::updateFrameSetByChangeFrameSetting(const Size* imageSize,
                                                          bool keepCurrentFrame, bool force) {
    auto frameSet = getFrameSet();
    auto setting = getFrameSetting();
    // Without a frame set there is nothing to update and no current frame to keep, so one is made.
    // A missing setting ends there as Success.
    if (!frameSet || !setting) {
        return makeFrameSet(imageSize, force);
    }
    const auto outcome =
        GWFrameSetBuilder::rebuild(*setting, frameSet.get(), imageSize, keepCurrentFrame, force);
    if (outcome.currentFrameNo) {
        changeCurrentFrame(*outcome.currentFrameNo);
    }
    return outcome.result;
}

void GalleryWrap::setFromObserverFrameSet(std::shared_ptr<GWFrameSet> frameSet,
                                          Observer* originator) {
    // The old frame set can only be reached until the base class stores the new one, so it is
    // unregistered first. Either of them may be null.
    if (auto old = getFrameSet()) {
        unregisterObservableFromStatusManagers(old.get());
    }
    if (frameSet) {
        registerObservableToStatusManagers(frameSet.get());
    }
    GalleryWrapBase::setFromObserverFrameSet(std::move(frameSet), originator);
}

void GalleryWrap::onRegisterToStatusManager(IModelStatusManager* manager) {
    if (auto setting = getFrameSetting()) {
        setting->registerToStatusManager(modelTypeId(), manager);
    }
}

void GalleryWrap::onUnregisterToStatusManager(IModelStatusManager* manager) {
    if (auto setting = getFrameSetting()) {
        setting->unregisterFromStatusManager(manager);
    }
}

// ---- start, stop and the image -------------------------------------------------

MQTResult GalleryWrap::start() {
    setCurrentPreviewType(kGWWholePreview);
    // No image is assigned yet, so the frame set is built without an image size.
    return makeFrameSet(nullptr, true);
}

void GalleryWrap::stop() {
    // Drops the image and the frame set but leaves the frame setting as it is.
    m_ImageIDs.clear();
    setCurrentImageID(nullptr);
    setFrameSet(nullptr);
    setCurrentPreviewType(kGWWholePreview);
}

void GalleryWrap::assignImageToFrameSet(const Size& imageSize_100mm,
                                        const std::shared_ptr<GWImageInfo>& image) {
    if (auto frameSet = getFrameSet()) {
        // Has to be compared before changeImage replaces the old image. The current frame is kept
        // only when the same image is assigned again.
        const bool same = frameSet->getImage() == image;
        frameSet->changeImage(imageSize_100mm, image);
        // The new size is passed directly because the image-based frame size depends on it.
        updateFrameSetByChangeFrameSetting(&imageSize_100mm, same, true);
    }
    // A null image has already reached the frame set above; what remains is to clear the current
    // ID.
    if (!image) {
        setCurrentImageID(nullptr);
        return;
    }
    const ImageID& id = image->imageID();
    for (const auto& stored : m_ImageIDs) {
        // Equal IDs share one stored object, so assigning an image again does not make the list
        // grow.
        if (stored && stored->isEqual(id)) {
            setCurrentImageID(stored);
            return;
        }
    }
    // The model keeps a clone, so its ID does not depend on the lifetime of the image.
    auto copy = id.clone();
    m_ImageIDs.push_back(copy);
    setCurrentImageID(copy);
}

void GalleryWrap::changeCurrentFrame(int32_t frameNo) {
    if (auto frameSet = getFrameSet()) {
        frameSet->changeCurrentFrame(frameNo);
    }
}

// ---- changes of the frame setting ----------------------------------------------

template <class Change>
MQTResult GalleryWrap::changeFrameSetting(Change change, bool keepCurrentFrame, bool force) {
    // While restoring_ is set the change is not even applied, and Nothing tells the caller so.
    if (restoring_) {
        return MQTResult::Nothing;
    }
    auto setting = getFrameSetting();
    if (!setting) {
        return MQTResult::Success;
    }
    // The setting changes first because the rebuild reads its new values.
    change(*setting);
    // Taken from the existing frame set, and 0 by 0 when there is none or it has no size.
    const Size size = currentImageSize_100mm();
    return updateFrameSetByChangeFrameSetting(&size, keepCurrentFrame, force);
}

MQTResult GalleryWrap::changeCurrentImageSplit(const std::shared_ptr<GWImageSplitInfo>& split,
                                               bool force) {
    // The current frame is not kept, since another split can have other rows and columns. Here the
    // caller decides about force, while the other changes pass true.
    return changeFrameSetting([&](GWFrameSetting& s) { s.setCurrentImageSplit(split); }, false,
                              force);
}

MQTResult GalleryWrap::changeCurrentFrameSize(const std::shared_ptr<GWFrameSizeInfo>& size) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setCurrentFrameSize(size); }, true, true);
}

MQTResult GalleryWrap::changeCurrentFrameSizeToDefaultFrameSize() {
    return changeFrameSetting(
        [](GWFrameSetting& s) { s.changeCurrentFrameSizeToDefaultFrameSize(); }, true, true);
}

std::string GalleryWrap::generateCustomFrameSizeId() {
    return GWCustomFrameSizeIDGenerator::instance().generateID();
}

MQTResult GalleryWrap::updateCustomFrameSizes(const GWFrameSizeInfoList& sizes) {
    if (restoring_) {
        return MQTResult::Nothing;
    }
    auto setting = getFrameSetting();
    auto frameSizes = setting ? setting->getFrameSize() : nullptr;
    if (!frameSizes) {
        return MQTResult::Success;
    }
    // Remembered because the update below may replace the selection with the default.
    const auto before = frameSizes->getCurrentFrameSize();
    const MQTResult result = frameSizes->updateCustomFrameSizes(sizes);
    // On a failed update the frame set is not rebuilt.
    if (result != MQTResult::Success) {
        return result;
    }
    // The pointers are compared: as long as the same size object is selected, the frames need no
    // rebuild.
    if (frameSizes->getCurrentFrameSize() == before) {
        return MQTResult::Success;
    }
    const Size size = currentImageSize_100mm();
    return updateFrameSetByChangeFrameSetting(&size, true, true);
}

MQTResult GalleryWrap::changeIsImageRotate90(bool rotate) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setIsImageRotate90(rotate); }, true, true);
}

MQTResult
GalleryWrap::changeCurrentFrameThickness(const std::shared_ptr<GWFrameThicknessInfo>& thickness) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setCurrentFrameThickness(thickness); },
                              true, true);
}

MQTResult GalleryWrap::changeCurrentFrameThickness(int32_t thickness_100mm) {
    if (restoring_) {
        return MQTResult::Nothing;
    }
    auto setting = getFrameSetting();
    const GWFrameThicknessInfo* current =
        setting ? setting->getCurrentFrameThicknessInfo() : nullptr;
    // A plain number only applies to the custom entry. With a fixed thickness selected the call
    // changes nothing and still returns Success.
    if (!current || !current->getIsCustom()) {
        return MQTResult::Success;
    }
    return changeFrameSetting(
        [&](GWFrameSetting& s) { s.setCurrentFrameThickness(thickness_100mm); }, true, true);
}

MQTResult GalleryWrap::changeIsUsingFoldingAmount(bool isUsing) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setIsUsingFoldingAmount(isUsing); }, true,
                              true);
}

MQTResult GalleryWrap::changeFoldingAmount(int32_t length_100mm) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setFoldingAmount(length_100mm); }, true,
                              true);
}

MQTResult
GalleryWrap::changeCurrentFrameSideEffect(const std::shared_ptr<GWFrameSideEffectInfo>& effect) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setCurrentFrameSideEffect(effect); }, true,
                              true);
}

MQTResult GalleryWrap::changeHasFoldLine(bool hasFoldLine) {
    return changeFrameSetting([&](GWFrameSetting& s) { s.setHasFoldLine(hasFoldLine); }, true,
                              true);
}

MQTResult GalleryWrap::changePreviewType(GWPreviewType type) {
    setCurrentPreviewType(type);
    return MQTResult::Success;
}

IGWFrameSetModifier* GalleryWrap::getFrameSetModifier() {
    // The model keeps ownership. The pointer is null without a frame set and must not be used
    // after stop or after a new one is made.
    return getFrameSet().get();
}

MQTResult GalleryWrap::setDefaultFrameSettings() {
    // Defaults may bring another split, so the current frame is not kept.
    return changeFrameSetting([](GWFrameSetting& s) { s.setDefault(); }, false, true);
}

// ---- the print setting, the category and the roll paper ------------------------

void GalleryWrap::synchronizeWithPrintSetting() {
    // Before initializeAtStartup there is nothing to read, and the previous values stay.
    if (!categories_ || !printSetting_) {
        return;
    }
    setPaperSizeInfo(PaperSizeInfo::create(printSetting_->currentLayoutPaperSizeInfo()));
    // Borderless layout needs both the gallery wrap category and a print setting that allows it,
    // so a category change has to update it too.
    setCanBorderlessLayout(isGalleryWrapCategory() && printSetting_->canBorderlessPrint());
    setIsRotate90Angle(printSetting_->isRotate90Angle());
}

void GalleryWrap::updateGalleryWrapByPrintSettingChanged() {
    // Read before synchronising, which overwrites the angle.
    const bool wasRotated = getIsRotate90Angle();
    synchronizeWithPrintSetting();
    // The axes are swapped only if the angle really changed while the print preview shows roll
    // paper in this category. A print setting change that leaves the angle alone does not touch
    // the alignment.
    if (getCurrentPreviewType() == kGWPrintPreview && wasRotated != getIsRotate90Angle() &&
        isRollpaperPreview() && isGalleryWrapCategory() && layoutSetting_) {
        GWCenterAlignmentSwap::swapAxis(*layoutSetting_);
    }
}

void GalleryWrap::updateGalleryWrapByLayoutCategoryChanged() {
    // The category affects only this flag; paper and angle depend on the print setting and are not
    // read again.
    setCanBorderlessLayout(isGalleryWrapCategory() && printSetting_ &&
                           printSetting_->canBorderlessPrint());
}

void GalleryWrap::onCurrentPreviewTypeIDChanged() {
    // Runs for a change of preview type in either direction, but only matters while the page is
    // rotated.
    if (isGalleryWrapCategory() && getIsRotate90Angle() && layoutSetting_) {
        GWCenterAlignmentSwap::swapAxis(*layoutSetting_);
    }
}

// ---- favourites -----------------------------------------------------------------

MQTResult GalleryWrap::serializeFavorite(favorite::FavoriteInfoData& data, Memento*) const {
    auto setting = getFrameSetting();
    return setting ? setting->serializeFavorite(data) : MQTResult::Success;
}

void GalleryWrap::deserializeToDefault() {
    // Read while the frame set still exists, since it is the source of the image size.
    const Size size = currentImageSize_100mm();
    synchronizeWithPrintSetting();
    if (auto setting = getFrameSetting()) {
        setting->deserializeToDefault(&size);
    }
}

MQTResult GalleryWrap::deserializeFavorite(const favorite::FavoriteInfoData& data, const Memento*) {
    // A collaboration favourite, or one applied in another category, does not concern this model.
    // It returns to its defaults and reports Success.
    if (data.isCollabRelationFavorite() || layoutCategoryType() != kCategoryGalleryWrap) {
        // Comes before stop, which discards the frame set that holds the image size.
        deserializeToDefault();
        stop();
        return MQTResult::Success;
    }
    if (!data.galleryWrap.isValid()) {
        deserializeToDefault();
        stop();
        // Unlike the case above, the category fits but the data does not, so the caller is told
        // that the favourite was not applied.
        return MQTResult::FavoriteNotApplied;
    }
    // Paper, borderless flag and angle are brought up to date before the favourite is restored.
    synchronizeWithPrintSetting();
    setCurrentPreviewType(kGWWholePreview);
    auto setting = getFrameSetting();
    // False also when there is no setting, so that case ends as FavoriteSubstituted.
    const bool applied = setting && setting->deserializeFavorite(data);
    const Size size = currentImageSize_100mm();
    // Runs even if the favourite was not fully applied, because the fallback values have changed
    // the setting as well.
    const MQTResult rebuilt = updateFrameSetByChangeFrameSetting(&size, true, true);
    // Only ImageSizeFrameNotAllowed from the rebuild counts against the favourite. If the setting
    // was applied but the image-based size was refused, the result is FavoriteSubstituted.
    return applied && rebuilt != MQTResult::ImageSizeFrameNotAllowed
               ? MQTResult::Success
               : MQTResult::FavoriteSubstituted;
}

// ---- reading --------------------------------------------------------------------

const IGWFrameSettingAccessor* GalleryWrap::getFrameSettingAccessor() const {
    return getFrameSetting().get();
}

const IGWFrameSetAccessor* GalleryWrap::getFrameSetAccessor() const {
    return getFrameSet().get();
}

Size GalleryWrap::currentImageSize_100mm() const {
    auto frameSet = getFrameSet();
    auto size = frameSet ? frameSet->getImageSize_100mm() : nullptr;
    // 0 by 0 stands for no frame set or no image size, and the frame size code treats it as
    // unknown.
    return size ? Size(size->getWidth(), size->getHeight()) : Size(0, 0);
}

ImageRotate GalleryWrap::currentImageRotate() const {
    auto frameSet = getFrameSet();
    auto image = frameSet ? frameSet->getImage() : nullptr;
    // Without an image the rotation is 0.
    return image ? image->rotate() : 0;
}

Rect GalleryWrap::pageRect_100mm() const {
    auto paper = getPaperSizeInfo();
    auto rect = paper ? paper->getPaperRect() : nullptr;
    // An empty rectangle is returned until a paper size is known, so getPaperSize_100mm then gives
    // 0 by 0.
    return rect ? *rect : Rect(0, 0, 0, 0);
}

Size GalleryWrap::getPaperSize_100mm() const {
    const Rect rect = pageRect_100mm();
    return Size(rect.getWidth(), rect.getHeight());
}

Rect GalleryWrap::getPrintableRect_100mm() const {
    auto paper = getPaperSizeInfo();
    auto rect = paper ? paper->getPrintableRect() : nullptr;
    return rect ? *rect : Rect(0, 0, 0, 0);
}

SizeRange GalleryWrap::customFrameSizeRanges_100mm() const {
    return GWFrameSize::customFrameSizeRanges_100mm();
}

GWFrameSizeInfoList GalleryWrap::cloneAllCustomFrameSizes() const {
    auto setting = getFrameSetting();
    auto frameSizes = setting ? setting->getFrameSize() : nullptr;
    return frameSizes ? frameSizes->cloneAllCustomFrameSizes() : GWFrameSizeInfoList{};
}

std::vector<Rect> GalleryWrap::getFrameRectsOnUnionFrames() const {
    auto setting = getFrameSetting();
    auto frameSet = getFrameSet();
    // The frames come from the frame set and the margin to subtract from the setting, so both are
    // needed.
    if (!setting || !frameSet) {
        return {};
    }
    return GWFrameSizeCalculator(*setting).calcFrameInfoRectsOnUnionFrames(
        frameSet->getFrameInfos());
}

uint32_t GalleryWrap::currentPageIndex() const {
    return answers().currentPageIndex();
}

uint32_t GalleryWrap::printablePageCount() const {
    return answers().printablePageCount();
}

bool GalleryWrap::isValidPage(int pageIndex) const {
    return answers().isValidPage(pageIndex);
}

std::vector<uint32_t> GalleryWrap::printablePageNumbers() const {
    return answers().printablePageNumbers();
}

std::shared_ptr<ImageID> GalleryWrap::firstImageIDOfAllPages() const {
    return answers().firstImageIDOfAllPages();
}

bool GalleryWrap::isNecessaryToProcessWith16Bits(const IImageRootAccessor& images) const {
    return answers().isNecessaryToProcessWith16Bits(images);
}

bool GalleryWrap::isUsingRegistrationMarks() const {
    return answers().isUsingRegistrationMarks();
}

std::shared_ptr<const RegistrationMarks> GalleryWrap::getRegistrationMarksAccessor() const {
    return answers().getRegistrationMarksAccessor();
}

bool GalleryWrap::hasUseCRPImage(const IImageRootAccessor& images) const {
    return answers().hasUseCRPImage(images);
}

void GalleryWrap::updateIsExistEffectivePage(const PrintValidator& validator) {
    // The validator's answer is stored on the frame set, so without one it is dropped and has to
    // be determined again after a new one is made.
    if (auto frameSet = getFrameSet()) {
        frameSet->setIsExistEffectiveFrame(validator.isAnyPrintablePage());
    }
}

} // namespace qmk::model
