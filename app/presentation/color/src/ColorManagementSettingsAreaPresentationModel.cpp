/*
 * Connects the colour management settings to the model: a choice is checked here, sometimes with a
 * message the user can cancel, and then handed through the mediator to the door functions or the
 * operation service. Colour mode and HRP take two steps. The setFromObserver override stores or
 * refuses the value and leaves a flag; the later callback (onColorModeSelectionChanged or
 * onChangedCheck) reads that flag and either updates the model or puts the view back, so the
 * setter has to run first. Other hooks derive visibility, enabled state and the profile name from
 * stored values. The last part opens the correction setting window and takes over its result on
 * closing.
 */
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/color/ColorDoor.h"
#include "qmk/core/color/ColorManagementSettingOperationService.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/TypeInfo.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"
#include "qmk/presentation/color/ProfileDataPresentationModel.h"
#include "qmk/presentation/framework/MessageBox.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::view_model {

namespace {

// The gallery wrap's preview other than the whole one.
constexpr model::GWPreviewType kColorAreaOtherGWPreview = 1;
// The size of the correction setting window's thumbnails.
constexpr uint32_t kCorrectionThumbnailSide = 160;

} // namespace

std::shared_ptr<ColorManagementSettingsAreaPresentationModel>
ColorManagementSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ColorManagementSettingsAreaPresentationModel,
                               ColorManagementSettingsAreaPresentationModelBase>(parent);
}

// ---- accessors ----

const model::IColorManagementAccessor*
ColorManagementSettingsAreaPresentationModel::getColorManagementAccessor() const {
    // A plain pointer that owns nothing: callers test it for null and use it at once rather than
    // keep it. The other accessors below follow the same rule.
    return getColorManagement().get();
}

const model::IColorManagementCorrectionAccessor*
ColorManagementSettingsAreaPresentationModel::getColorManagementCorrectionAccessor() const {
    // The same object as getColorManagementAccessor, seen through its correction interface.
    return getColorManagement().get();
}

const model::IImageCorrectionSettingAccessor*
ColorManagementSettingsAreaPresentationModel::getImageCorrectionSettingAccessor() const {
    const auto mainModel = getModel();
    // The image root itself serves as the accessor; without a main model there is none.
    return mainModel ? mainModel->getImageRoot().get() : nullptr;
}

const model::IGalleryWrapAccessor*
ColorManagementSettingsAreaPresentationModel::getGalleryWrapAccessor() const {
    return getGalleryWrap().get();
}

model::ImageCacheSystemID
ColorManagementSettingsAreaPresentationModel::getImageCacheSystemID() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getImageCacheSystemID() : model::ImageCacheSystemID{};
}

model::TypeID ColorManagementSettingsAreaPresentationModel::currentLayoutCategoryTypeId() const {
    const auto current = getObservingCurrentLayoutCategoryType();
    // Without an observed category the layout counts as standard, so the gallery wrap checks in
    // this class do not apply.
    return current ? current->getTypeID() : model::kCategoryStandard;
}

// True when the mode can't be taken while the gallery wrap shows preview type 1. All of these must
// hold: the category is gallery wrap, the preview type is 1, there is a current image with an id,
// the mode is an LRP one, and that image is not an HRP image. Anything missing on the way gives
// false, which leaves the caller to ask its ordinary question instead of refusing outright.
bool ColorManagementSettingsAreaPresentationModel::needChangeGWPreviewType(
    model::ColorModeID mode) const {
    if (currentLayoutCategoryTypeId() != model::kCategoryGalleryWrap) {
        return false;
    }
    const auto* galleryWrap = getGalleryWrapAccessor();
    if (!galleryWrap || galleryWrap->gwPreviewType() != kColorAreaOtherGWPreview) {
        return false;
    }
    const auto mainModel = getModel();
    const auto imageRoot = mainModel ? mainModel->getImageRoot() : nullptr;
    const auto image = imageRoot ? imageRoot->currentImage() : nullptr;
    const auto imageId = image ? image->getId() : nullptr;
    if (!imageId) {
        return false;
    }
    const auto* correction = getColorManagementCorrectionAccessor();
    if (!correction || !correction->isLRP(mode)) {
        return false;
    }
    const auto* images = getImageCorrectionSettingAccessor();
    return images && !images->isHRPImage(*imageId);
}

// ---- derived values ----

void ColorManagementSettingsAreaPresentationModel::onHRPStateIDChanged() {
    // Only three states carry a meaning here; any other leaves both flags as they were. Disabled,
    // for example, gives not enabled but still visible, while Hidden clears both.
    const auto state = getHRPStateID();
    if (state != model::StateID::Enabled && state != model::StateID::Disabled &&
        state != model::StateID::Hidden) {
        return;
    }
    setIsHRPEnable(state == model::StateID::Enabled);
    setIsHRPVisibility(state != model::StateID::Hidden);
}

void ColorManagementSettingsAreaPresentationModel::onUsingHRPStateIDChanged() {
    // Mixed counts as in use, so the settings stay enabled when only some images use HRP.
    setIsHRPSettingEnable(getUsingHRPStateID() != model::SelectionStateID::Off);
}

void ColorManagementSettingsAreaPresentationModel::onCurrentGWPreviewTypeChanged() {
    const auto* galleryWrap = getGalleryWrapAccessor();
    // Hidden for preview type 1 only. Without a gallery wrap the settings are shown.
    setIsHRPSettingVisibility(
        !(galleryWrap && galleryWrap->gwPreviewType() == kColorAreaOtherGWPreview));
}

void ColorManagementSettingsAreaPresentationModel::onObservingCurrentLayoutCategoryTypeChanged() {
    // A category change shows the settings again without looking at the preview type; hiding them
    // is left to onCurrentGWPreviewTypeChanged.
    setIsHRPSettingVisibility(true);
}

void ColorManagementSettingsAreaPresentationModel::onCurrentProfileIndexChanged() {
    // An index outside the list or an empty entry gives an empty name: with three profiles, 2 is
    // the last that finds one, and -1 or 3 clears it. The lower bound is tested before the cast,
    // since a negative index would turn into a huge size_t.
    const int32_t index = getCurrentProfileIndex();
    const auto profiles = getProfiles();
    std::string name;
    if (index >= 0 && static_cast<size_t>(index) < profiles.size() && profiles[index]) {
        name = profiles[static_cast<size_t>(index)]->getDescription();
    }
    setCurrentProfileName(name);
}

// ---- choosing a colour mode ----

void ColorManagementSettingsAreaPresentationModel::setFromObserverCurrentColorMode(
    std::shared_ptr<ColorModePresentationModel> value, model::Observer* originator,
    bool notifyView) {
    // Remembered before anything is decided, so that a refusal has a mode to return to. With no
    // current mode the earlier memory is kept.
    if (getCurrentColorMode()) {
        previousColorMode_ = getCurrentColorMode();
    }
    // Each attempt starts without a refusal; otherwise one cancelled earlier would make
    // onColorModeSelectionChanged undo a valid choice.
    isColorModeChangeRefused_ = false;
    // While onColorModeSelectionChanged is at work, values that arrive here are dropped, so a
    // change it causes can neither be stored nor raise a second message.
    if (isHandlingColorModeSelection_) {
        return;
    }
    const auto mode = value ? ColorModePresentationModel::convert(value) : nullptr;
    const auto* colorManagement = getColorManagementAccessor();
    // Messages appear only for a mode that needs images acquired. A null value or any other mode
    // goes straight to the base class.
    if (mode && colorManagement && colorManagement->isNecessaryToAcquireImages(mode->getId())) {
        bool refused = false;
        // The preview case is refused whatever the user answers; the fetch question refuses on
        // Cancel alone.
        if (needChangeGWPreviewType(mode->getId())) {
            ResultMessageAction::showErrorMessageIfNecessary(this,
                                                             MQTResult::ModeNeedsPreviewChange);
            refused = true;
        } else {
            refused =
                ResultMessageAction::showErrorMessageIfNecessary(
                    this, MQTResult::FetchImagesQuestion) == ResultMessageAction::Result::Cancel;
        }
        if (refused) {
            // The value is not stored, so the view may still show the new choice until
            // onColorModeSelectionChanged restores the old one.
            isColorModeChangeRefused_ = true;
            return;
        }
    }
    ColorManagementSettingsAreaPresentationModelBase::setFromObserverCurrentColorMode(
        std::move(value), originator, notifyView);
}

void ColorManagementSettingsAreaPresentationModel::onColorModeSelectionChanged() {
    const auto mediator = getMediator();
    // The second test stops re-entry: restoring or changing the mode below may announce a
    // selection change again.
    if (!mediator || isHandlingColorModeSelection_) {
        return;
    }
    isHandlingColorModeSelection_ = true;
    if (isColorModeChangeRefused_) {
        // The restore calls the base class directly because the override would drop the value
        // while the guard is set. The last argument, true, has the view told as well, which is
        // what moves its selection back.
        if (previousColorMode_) {
            ColorManagementSettingsAreaPresentationModelBase::setFromObserverCurrentColorMode(
                previousColorMode_, qmkOwnObserver(), true);
        }
        isColorModeChangeRefused_ = false;
    } else {
        // The setter has already stored the accepted mode, so the current one is what the model
        // receives.
        door::changeCurrentColorMode(*mediator,
                                     ColorModePresentationModel::convert(getCurrentColorMode()));
    }
    isHandlingColorModeSelection_ = false;
}

// ---- switching HRP ----

void ColorManagementSettingsAreaPresentationModel::setFromObserverUsingHRPStateID(
    model::SelectionStateID value, model::Observer* originator, bool notifyView) {
    const auto* galleryWrap = getGalleryWrapAccessor();
    bool refused = false;
    // HRP can't be turned on, not even as Mixed, while a gallery wrap layout shows preview type 1.
    // This is refused with a message and no choice.
    if (value != model::SelectionStateID::Off && galleryWrap &&
        currentLayoutCategoryTypeId() == model::kCategoryGalleryWrap &&
        galleryWrap->gwPreviewType() == kColorAreaOtherGWPreview) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::HrpPreventedByPreview);
        refused = true;
    } else {
        refused = ResultMessageAction::showErrorMessageIfNecessary(
                      this, MQTResult::FetchImagesQuestion) == ResultMessageAction::Result::Cancel;
    }
    if (refused) {
        // Nothing is stored; onChangedCheck reads the flag and puts the view right.
        isHRPChangeRefused_ = true;
        return;
    }
    ColorManagementSettingsAreaPresentationModelBase::setFromObserverUsingHRPStateID(
        value, originator, notifyView);
}

void ColorManagementSettingsAreaPresentationModel::onChangedCheck() {
    if (isHRPChangeRefused_) {
        // The stored state never changed, so announcing it again is enough to return the view to
        // it. The flag is cleared so that the next check reaches the model.
        notifyForViewModelUsingHRPStateIDChanged(true);
        isHRPChangeRefused_ = false;
        return;
    }
    const auto mediator = getMediator();
    // Mixed describes several images at once and is no state to apply to them; only On and Off go
    // to the model.
    if (getUsingHRPStateID() == model::SelectionStateID::Mixed || !mediator) {
        return;
    }
    const auto colorManagement = getColorManagement();
    door::updateIsHRP(*mediator, getUsingHRPStateID() == model::SelectionStateID::On,
                      colorManagement && colorManagement->getCurrentIsLRP());
}

void ColorManagementSettingsAreaPresentationModel::setForObservableUsingHRPStateID(
    model::SelectionStateID value, model::Observer* originator) {
    ColorManagementSettingsAreaPresentationModelBase::setForObservableUsingHRPStateID(value,
                                                                                      originator);
}

// ---- the other choices ----

void ColorManagementSettingsAreaPresentationModel::setForObservableCurrentProfileIndex(
    int32_t value, model::Observer*) {
    // Without a mediator the choice is dropped before any file is looked at.
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    const auto colorManagement = getColorManagement();
    const auto profiles = getProfiles();
    const auto item = value >= 0 && static_cast<size_t>(value) < profiles.size()
                          ? profiles[static_cast<size_t>(value)]
                          : nullptr;
    // An index outside the list, or an entry without a model, leaves no profile to check. The file
    // test is then skipped and the index goes on to the door as it is.
    const auto profile = item ? item->getModel() : nullptr;
    // The model announcing its own index needs no look at the file.
    if (colorManagement && value != colorManagement->getCurrentProfileIndex() && profile &&
        !model::ColorProfileUtils::isRGBProfile(profile->getFilePath())) {
        // The pop-up shows the kept profile while the message tells why.
        setForSelfCurrentProfileIndex(colorManagement->getCurrentProfileIndex());
        notifyForViewModelCurrentProfileIndexChanged(true);
        MessageBox::show(
            this,
            model::ResourceManager::getString(
                "IDS_MESSAGE_ERR_PRINTER_PROFILE_UNREADABLE",
                {common::FileSystemUtils::getLastPathComponent(profile->getFilePath())}),
            std::string(), MessageBox::Button::OK, MessageBox::Image::None,
            MessageBox::Result::None);
        // The refused index never reaches the door, so the model keeps its profile.
        return;
    }
    door::changeCurrentProfileIndex(*mediator, value);
}

void ColorManagementSettingsAreaPresentationModel::setForObservableCurrentMatchingMethodIndex(
    int32_t value, model::Observer*) {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    // The choice goes to the operation service; when there is none it is dropped without a
    // message.
    if (const auto service = door::colorManagementSettingOperationService(*mediator)) {
        service->changeCurrentMatchingMethodIndex(value);
    }
}

void ColorManagementSettingsAreaPresentationModel::setForObservableIsUsingBlackPointCompensation(
    bool value, model::Observer*) {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    if (const auto service = door::colorManagementSettingOperationService(*mediator)) {
        service->changeIsUsingBlackPointCompensation(value);
    }
}

// ---- the correction setting window ----

void ColorManagementSettingsAreaPresentationModel::onShowHighlightCorrectionDialog() {
    onOpenCorrectionSettingWindow();
}

void ColorManagementSettingsAreaPresentationModel::onUpdatePrinterProfiles() {
    if (const auto mediator = getMediator()) {
        door::updatePrinterProfiles(*mediator);
    }
}

void ColorManagementSettingsAreaPresentationModel::onOpenCorrectionSettingWindow() {
    const auto mainModel = getModel();
    const auto imageRoot = mainModel ? mainModel->getImageRoot() : nullptr;
    const auto thumbnails = mainModel ? mainModel->getImageDataCreator() : nullptr;
    // Past this point the main model is known to exist, since the image root came from it. The
    // calls on mainModel further down rely on this.
    if (!imageRoot) {
        return;
    }
    model::CorrectionImageDataList rows;
    for (const auto& entry : imageRoot->getHRPImageSettings()) {
        const auto id = entry ? entry->getImageID() : nullptr;
        if (!id || !thumbnails) {
            continue;
        }
        // An image whose thumbnail can't be made is left out of the rows, as is one without an id,
        // so each row has a picture. The thumbnail is set on the listed entry itself, not on a
        // copy.
        if (auto thumbnail = thumbnails->createThumbnail(
                getImageCacheSystemID(), *id, kCorrectionThumbnailSide, kCorrectionThumbnailSide)) {
            entry->setImage(std::move(thumbnail));
            rows.push_back(entry);
        }
    }
    const auto colorManagement = getColorManagement();
    // Without colour management the window starts as not LRP and with no LRP setting.
    auto setting = model::CorrectionImageSetting::create(
        colorManagement && colorManagement->getCurrentIsLRP(),
        colorManagement ? colorManagement->getCurrentLrpSettingID() : model::LRPSettingID::None,
        rows);
    // The window gets a creator of its own, apart from the one that made the thumbnails. It
    // receives the image manager as a plain pointer, so the manager has to outlive it.
    auto creator = std::make_shared<model::ImageDataCreator>(
        mainModel->getImageManager().get(), mainModel->createImageAdjustSetting(), imageRoot,
        mainModel->getErrorHandler(), mainModel->getImageDataCreatorDelegate());
    auto window = CorrectionSettingWindowPresentationModel::create(this, getImageCacheSystemID(),
                                                                   setting, creator);
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_HRP_SETTING);
    // Kept before the window is announced, so the setting is in place when observers react;
    // closing drops the two in the opposite order.
    correctionSetting_ = std::move(setting);
    setCorrectionSettingWindow(std::move(window));
}

void ColorManagementSettingsAreaPresentationModel::onCloseCorrectionSettingWindow() {
    const auto window = getCorrectionSettingWindow();
    // Only a window that reports success passes its corrections to the model. In every other case
    // they are discarded, and the window and its setting are released either way.
    if (window && window->getIsSuccess()) {
        if (const auto mediator = getMediator()) {
            door::updateCorrectionData(*mediator, window->getCorrectionSettingModel());
        }
    }
    setCorrectionSettingWindow(nullptr);
    correctionSetting_.reset();
}

} // namespace qmk::view_model
