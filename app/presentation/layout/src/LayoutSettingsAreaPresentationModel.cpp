#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/ApplicationServiceContainer.h"
#include "qmk/core/Container.h"
#include "qmk/core/LayoutSettingOperationService.h"
#include "qmk/core/LayoutSettingUpdateService.h"
#include "qmk/core/LayoutTypeUpdateService.h"
#include "qmk/core/RegistrationMarksOperationService.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/StringResourceCreator.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoFactory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <algorithm>

namespace qmk::view_model {
namespace {

// A new layout-setting operation service of the mediator, or none.
std::unique_ptr<application_service::LayoutSettingOperationService>
areaLayoutSettingOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    if (!mediator) {
        return nullptr;
    }
    const auto container = mediator->applicationServiceContainer();
    return container ? container->layoutSettingOperationService() : nullptr;
}

// The template of a limit text filled with the range of the two texts.
std::string areaLimitText(const char* key, const std::string& lower, const std::string& upper) {
    return model::ResourceManager::getString(
        key, {StringResourceCreator::createInputtableRangeResource(lower, upper), "", "", ""});
}

std::string areaLengthText(const std::shared_ptr<Length100mmPresentationModel>& length) {
    return length ? length->getText() : std::string();
}

} // namespace

std::shared_ptr<LayoutSettingsAreaPresentationModel>
LayoutSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    auto area = std::make_shared<LayoutSettingsAreaPresentationModel>(parent);
    area->setSelfPointer(area);
    LayoutSettingsAreaPresentationModelBase::setUpInstance(area);
    return area;
}

LayoutSettingsAreaPresentationModel::~LayoutSettingsAreaPresentationModel() {
    if (m_LayoutRegisterWindow) {
        m_LayoutRegisterWindow->setWindowPresentationModelDelegate(nullptr);
    }
    if (m_IndexLayoutSettingsWindow) {
        m_IndexLayoutSettingsWindow->setWindowPresentationModelDelegate(nullptr);
    }
    if (m_RegistrationMarksWindow) {
        m_RegistrationMarksWindow->setWindowPresentationModelDelegate(nullptr);
    }
}

void LayoutSettingsAreaPresentationModel::initialize() {
    LayoutSettingsAreaPresentationModelBase::initialize();
    rectInfo_ = LayoutSettingsAreaRectInfoFactory::create(getPreviewUpsideAngle());
    setNumberOfDecimals(static_cast<uint32_t>(model::Environment::getNumberOfDecimals()));
    setIncrementConstant(model::Environment::isMetric() ? 1.0 : 0.1);
    separatorItem_ = LayoutTypeInfoPresentationModel::create(kSeparatorRow);
    indexLayoutItem_ = LayoutTypeInfoPresentationModel::create(kIndexLayoutRow);
    registerLayoutItem_ = LayoutTypeInfoPresentationModel::create(kRegisterLayoutRow);
}

model::TypeID LayoutSettingsAreaPresentationModel::getActualLayoutCategoryType() const {
    const auto category = getCurrentLayoutCategoryType();
    return category ? category->getTypeID() : model::kCategoryStandard;
}

model::PositionTypeID LayoutSettingsAreaPresentationModel::getActualImagePositionType() const {
    if (getActualLayoutCategoryType() != model::kCategoryStandard) {
        return 0;
    }
    const auto type = getCurrentImagePositionType();
    return type ? type->getId() : 0;
}

// ---- category, captions, centring ----

void LayoutSettingsAreaPresentationModel::onCurrentLayoutCategoryTypeChanged() {
    updateLayoutLabels();
    const model::TypeID category = getActualLayoutCategoryType();
    changeCenterAlignmentLayout(category);
    if (category != model::kCategoryNesting) {
        updateRegisteredLayoutTypeItems();
    }
    if (const auto context = getContext()) {
        if (category == model::kCategoryGalleryWrap) {
            context->switchGWMode(getFrameSetting());
        } else {
            context->switchDefaultMode(getLayout());
        }
    }
}

void LayoutSettingsAreaPresentationModel::updateLayoutLabels() {
    if (getActualImagePositionType() != 0) {
        return;
    }
    if (getActualLayoutCategoryType() != model::kCategoryStandard) {
        setImagePositionSettingText(
            model::ResourceManager::getString("IDS_MAIN_LAYOUT_SET_SLOT_POSITION"));
        setImageSizeSettingText(
            model::ResourceManager::getString("IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT"));
    } else {
        setImagePositionSettingText(model::ResourceManager::getString("IDS_MAIN_LAYOUT_POSITION"));
        setImageSizeSettingText(model::ResourceManager::getString("IDS_MAIN_LAYOUT_SIZE_SPECIFY"));
    }
}

void LayoutSettingsAreaPresentationModel::changeCenterAlignmentLayout(model::TypeID category) {
    const auto setting = getSetting();
    if (!setting) {
        return;
    }
    const auto current = setting->getCurrentCenterAlignment();
    const bool gallery = category == model::kCategoryGalleryWrap;
    struct Choice {
        model::CenterAlignmentID id;
        const char* key;
        const char* galleryKey;
    };
    static const Choice choices[] = {
        {0, "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING", "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING"},
        {1, "IDS_MAIN_LAYOUT_ALIGNMENT_CENTER", "IDS_MAIN_LAYOUT_GW_ALIGNMENT_CENTER"},
        {3, "IDS_MAIN_LAYOUT_ALIGNMENT_HCENTER", "IDS_MAIN_LAYOUT_GW_ALIGNMENT_HCENTER"},
        {2, "IDS_MAIN_LAYOUT_ALIGNMENT_VCENTER", "IDS_MAIN_LAYOUT_GW_ALIGNMENT_VCENTER"},
    };
    std::vector<std::shared_ptr<model::CenterAlignment>> list;
    for (const Choice& choice : choices) {
        auto alignment = model::CenterAlignment::create();
        alignment->setId(choice.id);
        alignment->setName(
            model::ResourceManager::getString(gallery ? choice.galleryKey : choice.key));
        list.push_back(std::move(alignment));
    }
    setting->setCenterAlignments(list);
    if (!current) {
        return;
    }
    for (const auto& alignment : list) {
        if (alignment->getId() == current->getId()) {
            setting->setCurrentCenterAlignment(alignment);
            return;
        }
    }
}

void LayoutSettingsAreaPresentationModel::onCurrentCenterAlignmentChanged() {
    const auto current = getCurrentCenterAlignment();
    if (!current || current->getId() == 0) {
        setIsMoveSlotEnabled(true);
        return;
    }
    setIsMoveSlotEnabled(false);
    if (const auto preview = getPreviewArea()) {
        preview->closeAreaPreviewLeftClickMenu();
    }
}

// ---- options set by the user ----

void LayoutSettingsAreaPresentationModel::setForObservableIsPortrate(bool value, model::Observer*) {
    const auto mediator = getMediator();
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (auto service = container ? container->layoutSettingUpdateService() : nullptr) {
        service->changeLayoutOrientation(convertBackIsPortrate(value));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsLandscape(bool value,
                                                                      model::Observer*) {
    const auto mediator = getMediator();
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (auto service = container ? container->layoutSettingUpdateService() : nullptr) {
        service->changeLayoutOrientation(convertBackIsLandscape(value));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentMarginAlignment(
    std::shared_ptr<MarginAlignmentPresentationModel> value, model::Observer*) {
    if (!value) {
        return;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeCurrentMarginAlignment(MarginAlignmentPresentationModel::convert(value));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentCenterAlignment(
    std::shared_ptr<CenterAlignmentPresentationModel> value, model::Observer*) {
    if (!value) {
        return;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeCurrentCenterAlignment(CenterAlignmentPresentationModel::convert(value));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentImagePositionType(
    std::shared_ptr<PositionTypePresentationModel> value, model::Observer*) {
    if (!value) {
        return;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeCurrentImagePositionType(value->getModel());
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsBlackBlankArea(bool value,
                                                                           model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->updateIsBlackBlankArea(value);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsApplyingAllPages(bool value,
                                                                             model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->updateIsApplyingAllPages(value);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsApplyingAllImages(bool value,
                                                                              model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->updateIsApplyingAllImages(value);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsUsingRegistrationMarks(
    bool value, model::Observer*) {
    const auto context = getContext();
    const auto mediator = getMediator();
    if (!context || !mediator) {
        return;
    }
    const auto modifier = context->getRegistrationMarksModifier();
    const auto container = mediator->applicationServiceContainer();
    auto service = container ? container->registrationMarksOperationService() : nullptr;
    if (modifier && service) {
        service->updateIsUsingRegistrationMarks(value, *modifier);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentIsAspectRatioFixed(
    bool value, model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeIsAspectRatioFixedOfCurrentImageSlot(value);
    }
}

void LayoutSettingsAreaPresentationModel::onCurrentIsAspectRatioFixedChanged() {
    if (const auto layout = getLayout()) {
        layout->updateRectLimit();
    }
}

// ---- registration marks ----

void LayoutSettingsAreaPresentationModel::onOpenRegistrationMarksWindow() {
    const auto context = getContext();
    if (!context) {
        return;
    }
    const auto copy = context->getCloneRegistrationMarks();
    if (!copy) {
        return;
    }
    auto window = RegistrationMarksWindowPresentationModel::create(this, copy);
    if (window) {
        window->setCopyRegistrationMarks(copy);
        setRegistrationMarksWindow(window);
    }
}

void LayoutSettingsAreaPresentationModel::onCloseRegistrationMarksWindow() {
    const auto window = getRegistrationMarksWindow();
    const auto mediator = getMediator();
    const auto context = getContext();
    if (window && window->getIsSuccess() && mediator && context) {
        const auto modifier = context->getRegistrationMarksModifier();
        const auto container = mediator->applicationServiceContainer();
        auto service = container ? container->registrationMarksOperationService() : nullptr;
        if (modifier && service) {
            service->updateRegistrationMarks(window->getCopyRegistrationMarks(), *modifier);
        }
    }
    setRegistrationMarksWindow(nullptr);
}

// ---- the slot fields ----

void LayoutSettingsAreaPresentationModel::onCurrentImageMargin_100mmChanged() {
    updateCurrentImageMargin_Length100mm();
    updateCurrentImageRect_Length100mm();
}

void LayoutSettingsAreaPresentationModel::onMinImageMargin_100mmChanged() {
    updateMinImageMargin_Length100mm();
    updateMarginLimitTexts();
}

void LayoutSettingsAreaPresentationModel::onMaxImageMargin_100mmChanged() {
    updateMaxImageMargin_Length100mm();
    updateMarginLimitTexts();
}

void LayoutSettingsAreaPresentationModel::onPreviewUpsideAngleChanged() {
    rectInfo_ = LayoutSettingsAreaRectInfoFactory::create(getPreviewUpsideAngle());
    updateMinImageMargin_Length100mm();
    updateMaxImageMargin_Length100mm();
    updateMarginLimitTexts();
    updateCurrentImageMargin_Length100mm();
    updateMinImageRect_Length100mm();
    updateMaxImageRect_Length100mm();
    updateCurrentImageRect_Length100mm();
    updateSwitchAlignment();
}

void LayoutSettingsAreaPresentationModel::updateSwitchAlignment() {
    const int32_t angle = getPreviewUpsideAngle();
    setSwitchAlignment(angle == 1 || angle == 3);
}

void LayoutSettingsAreaPresentationModel::updateCurrentImageRect_Length100mm() {
    if (!rectInfo_) {
        return;
    }
    const auto rect = getCurrentImageRect_100mm();
    const auto margin = getCurrentImageMargin_100mm();
    if (!rect || !margin) {
        setCurrentImageRectLeft_Length100mm(model::Length100mm::create(0, true));
        setCurrentImageRectTop_Length100mm(model::Length100mm::create(0, true));
        setCurrentImageRectWidth_Length100mm(model::Length100mm::create(0, true));
        setCurrentImageRectHeight_Length100mm(model::Length100mm::create(0, true));
        return;
    }
    const auto layout = getLayout();
    if (!layout) {
        return;
    }
    const auto paper = layout->getPaperRect();
    const int32_t angle = getPreviewUpsideAngle();
    if (!paper && (angle == 1 || angle == 3)) {
        return;
    }
    const auto shown = rectInfo_->getCurrentImageRect_100mm(rect, margin, paper);
    if (!shown) {
        return;
    }
    setCurrentImageRectLeft_Length100mm(model::Length100mm::create(shown->getLeft(), true));
    setCurrentImageRectTop_Length100mm(model::Length100mm::create(shown->getTop(), true));
    setCurrentImageRectWidth_Length100mm(model::Length100mm::create(shown->getWidth(), true));
    setCurrentImageRectHeight_Length100mm(model::Length100mm::create(shown->getHeight(), true));
}

void LayoutSettingsAreaPresentationModel::updateCurrentImageMargin_Length100mm() {
    const auto margin = getCurrentImageMargin_100mm();
    if (!margin || !rectInfo_) {
        return;
    }
    const auto shown = rectInfo_->rotatedMargin(margin);
    setCurrentImageMarginLeft_Length100mm(model::Length100mm::create(shown->getLeft(), true));
    setCurrentImageMarginTop_Length100mm(model::Length100mm::create(shown->getTop(), true));
    setCurrentImageMarginRight_Length100mm(model::Length100mm::create(shown->getRight(), true));
    setCurrentImageMarginBottom_Length100mm(model::Length100mm::create(shown->getBottom(), true));
}

void LayoutSettingsAreaPresentationModel::updateMinImageMargin_Length100mm() {
    if (const auto margin = getMinImageMargin_100mm(); margin && rectInfo_) {
        setMinImageMargin_Length100mm(
            MarginLength100mmPresentationModel::create(rectInfo_->rotatedMargin(margin)));
    }
}

void LayoutSettingsAreaPresentationModel::updateMaxImageMargin_Length100mm() {
    if (const auto margin = getMaxImageMargin_100mm(); margin && rectInfo_) {
        setMaxImageMargin_Length100mm(
            MarginLength100mmPresentationModel::create(rectInfo_->rotatedMargin(margin)));
    }
    updateMarginLimitTexts();
}

void LayoutSettingsAreaPresentationModel::updateMinImageRect_Length100mm() {
    const auto rect = getMinImageRect_100mm();
    const auto positions = getMinImageMarginPosition_100mm();
    if (!rect || !positions || !rectInfo_) {
        return;
    }
    setMinImageRect_Length100mm(RectLength100mmPresentationModel::create(
        rectInfo_->getMinImageRect_100mm(rect, positions)));
    updateRectLimitTexts();
}

void LayoutSettingsAreaPresentationModel::updateMaxImageRect_Length100mm() {
    const auto rect = getMaxImageRect_100mm();
    const auto positions = getMaxImageMarginPosition_100mm();
    if (!rect || !positions || !rectInfo_) {
        return;
    }
    setMaxImageRect_Length100mm(RectLength100mmPresentationModel::create(
        rectInfo_->getMaxImageRect_100mm(rect, positions)));
    updateRectLimitTexts();
}

void LayoutSettingsAreaPresentationModel::clearMarginLimitTexts() {
    setMarginLimitTopText({});
    setMarginLimitBottomText({});
    setMarginLimitLeftText({});
    setMarginLimitRightText({});
}

void LayoutSettingsAreaPresentationModel::clearRectLimitTexts() {
    setRectLimitTopText({});
    setRectLimitLeftText({});
    setRectLimitHeightText({});
    setRectLimitWidthText({});
}

void LayoutSettingsAreaPresentationModel::updateMarginLimitTexts() {
    const auto lower = getMinImageMargin_Length100mm();
    const auto upper = getMaxImageMargin_Length100mm();
    if (!lower || !upper) {
        clearMarginLimitTexts();
        return;
    }
    setMarginLimitTopText(areaLimitText("IDS_MAIN_LAYOUT_MARGIN_TOP",
                                        areaLengthText(lower->getTop()),
                                        areaLengthText(upper->getTop())));
    setMarginLimitBottomText(areaLimitText("IDS_MAIN_LAYOUT_MARGIN_BOTTOM",
                                           areaLengthText(lower->getBottom()),
                                           areaLengthText(upper->getBottom())));
    setMarginLimitLeftText(areaLimitText("IDS_MAIN_LAYOUT_MARGIN_LEFT",
                                         areaLengthText(lower->getLeft()),
                                         areaLengthText(upper->getLeft())));
    setMarginLimitRightText(areaLimitText("IDS_MAIN_LAYOUT_MARGIN_RIGHT",
                                          areaLengthText(lower->getRight()),
                                          areaLengthText(upper->getRight())));
}

void LayoutSettingsAreaPresentationModel::updateRectLimitTexts() {
    const auto lower = getMinImageRect_Length100mm();
    const auto upper = getMaxImageRect_Length100mm();
    if (!lower || !upper) {
        clearRectLimitTexts();
        return;
    }
    setRectLimitTopText(areaLimitText("IDS_MAIN_LAYOUT_POSITION_TOP",
                                      areaLengthText(lower->getTop()),
                                      areaLengthText(upper->getTop())));
    setRectLimitLeftText(areaLimitText("IDS_MAIN_LAYOUT_POSITION_LEFT",
                                       areaLengthText(lower->getLeft()),
                                       areaLengthText(upper->getLeft())));
    setRectLimitHeightText(areaLimitText("IDS_MAIN_LAYOUT_IMAGESIZE_HEIGHT",
                                         areaLengthText(lower->getHeight()),
                                         areaLengthText(upper->getHeight())));
    setRectLimitWidthText(areaLimitText("IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH",
                                        areaLengthText(lower->getWidth()),
                                        areaLengthText(upper->getWidth())));
}

// A committed position or size field: one slot edit when its text could be
// read and the value differs from the one shown. The turned mappings of left and top need the
// paper.
#define QMK_LSA_CORRECT_RECT_(P, INDEX, SHOWN, SET, NEEDS_PAPER)                                   \
    void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageRect##P##_100mm() {             \
        const auto mediator = getMediator();                                                       \
        const auto length = getCurrentImageRect##P##_Length100mm();                                \
        const auto rect = getCurrentImageRect_100mm();                                             \
        const auto layout = getLayout();                                                           \
        if (!mediator || !length || !rect || !layout || !rectInfo_) {                              \
            return;                                                                                \
        }                                                                                          \
        [[maybe_unused]] const auto paper = layout->getPaperRect();                                \
        const int32_t angle = getPreviewUpsideAngle();                                             \
        if (NEEDS_PAPER && !paper && (angle == 1 || angle == 3)) {                                 \
            return;                                                                                \
        }                                                                                          \
        /* A text that cannot be read leaves no length to send. */                                 \
        if (!length->isValid()) {                                                                  \
            return;                                                                                \
        }                                                                                          \
        const int32_t value = length->getValue();                                                  \
        if (value != rectInfo_->SHOWN) {                                                           \
            rectInfo_->SET(mediator, value);                                                       \
        }                                                                                          \
    }
QMK_LSA_CORRECT_RECT_(Left, 0, getLeft(rect, paper), setLeft, true)
QMK_LSA_CORRECT_RECT_(Top, 1, getTop(rect, paper), setTop, true)
QMK_LSA_CORRECT_RECT_(Width, 2, getWidth(rect), setWidth, false)
QMK_LSA_CORRECT_RECT_(Height, 3, getHeight(rect), setHeight, false)
#undef QMK_LSA_CORRECT_RECT_

#define QMK_LSA_CORRECT_MARGIN_(P)                                                                 \
    void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageMargin##P##_100mm() {           \
        const auto mediator = getMediator();                                                       \
        const auto margin = getCurrentImageMargin_100mm();                                         \
        const auto length = getCurrentImageMargin##P##_Length100mm();                              \
        if (!mediator || !margin || !length || !rectInfo_) {                                       \
            return;                                                                                \
        }                                                                                          \
        /* A text that cannot be read leaves no length to send. */                                 \
        if (!length->isValid()) {                                                                  \
            return;                                                                                \
        }                                                                                          \
        const int32_t value = length->getValue();                                                  \
        if (value != rectInfo_->rotatedMargin(margin)->get##P()) {                                 \
            rectInfo_->setRotatedMargin##P(mediator, value);                                       \
        }                                                                                          \
    }
QMK_LSA_CORRECT_MARGIN_(Left)
QMK_LSA_CORRECT_MARGIN_(Top)
QMK_LSA_CORRECT_MARGIN_(Right)
QMK_LSA_CORRECT_MARGIN_(Bottom)
#undef QMK_LSA_CORRECT_MARGIN_

void LayoutSettingsAreaPresentationModel::onStartChangeCurrentImageSlotSizeContinuous() {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->startChangeCurrentImageSlotSizeContinuous();
    }
}

void LayoutSettingsAreaPresentationModel::onEndChangeCurrentImageSlotSizeContinuous() {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->endChangeCurrentImageSlotSizeContinuous();
    }
}

void LayoutSettingsAreaPresentationModel::onStartChangeCurrentImageSlotMarginContinuous() {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->startChangeCurrentImageSlotMarginContinuous();
    }
}

void LayoutSettingsAreaPresentationModel::onEndChangeCurrentImageSlotMarginContinuous() {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->endChangeCurrentImageSlotMarginContinuous();
    }
}

// ---- the layout list ----

void LayoutSettingsAreaPresentationModel::updateRegisteredLayoutTypeItems() {
    const auto presets = getRegisteredPresetLayoutTypes();
    if (presets.empty()) {
        return;
    }
    LayoutTypeItems items;
    if (const auto custom = getCustomLayoutTypeInfo()) {
        items.push_back(custom);
    }
    items.insert(items.end(), presets.begin(), presets.end());
    const auto registered = getRegisteredCustomLayoutTypes();
    items.insert(items.end(), registered.begin(), registered.end());
    if (separatorItem_) {
        items.push_back(separatorItem_);
    }
    const auto category = getCurrentLayoutCategoryType();
    if (indexLayoutItem_ && !getIsBorderlessLayout() && category &&
        category->getTypeID() == model::kCategoryArrange) {
        items.push_back(indexLayoutItem_);
    }
    if (registerLayoutItem_) {
        items.push_back(registerLayoutItem_);
    }
    setRegisteredLayoutTypeItems(std::move(items));
}

bool LayoutSettingsAreaPresentationModel::needConfirmToApplyRegisteredLayout(
    model::LayoutType selectedType, const std::shared_ptr<model::LayoutTypeInfo>& current,
    const std::shared_ptr<model::LayoutTypeInfo>& selected) {
    if (selectedType == kRegisterLayoutRow) {
        return false;
    }
    if (selectedType == kIndexLayoutRow) {
        return true;
    }
    if (!selected) {
        return false;
    }
    if (!current) {
        return true;
    }
    return selected->getLayoutID() != current->getLayoutID() ||
           selected->getName() != current->getName();
}

bool LayoutSettingsAreaPresentationModel::confirmToApplyRegisteredLayout(
    const std::shared_ptr<model::LayoutTypeInfo>& selected, bool& canceled) {
    canceled = false;
    const common::Preferences* preferences = common::Preferences::getStandard();
    const bool showConfirm =
        preferences && preferences->getBoolValue("ShowConfirmRegisteredLayoutApply", false);
    bool applyAllPages =
        preferences && preferences->getBoolValue("RegisteredLayoutApplyAllPages", false);
    bool addNewPages =
        preferences && preferences->getBoolValue("RegisteredLayoutAddNewPages", false);
    bool canAdd = false;
    if (const auto mediator = getMediator()) {
        const auto container = mediator->serviceContainer();
        if (auto service = container ? container->layoutTypeUpdateService() : nullptr) {
            canAdd = service->canAddPageLayout(selected);
        }
    }
    if (!showConfirm) {
        if (applyAllPages) {
            return false;
        }
        if (canAdd) {
            return true;
        }
    }
    if (!canAdd) {
        applyAllPages = true;
        addNewPages = false;
    }
    const auto answer = ResultMessageAction::showConfirmToApplyRegisteredLayoutDialog(
        this, MQTResult::ApplyLayoutQuestion, true, canAdd, &applyAllPages, &addNewPages);
    if (answer == MessageBox::Result::OK) {
        return !applyAllPages;
    }
    canceled = true;
    return false;
}

std::shared_ptr<LayoutTypeInfoPresentationModel>
LayoutSettingsAreaPresentationModel::itemInForce() const {
    const auto layout = getLayout();
    return layout ? LayoutTypeInfoPresentationModel::convert(layout->getCurrentLayoutTypeInfo())
                  : nullptr;
}

void LayoutSettingsAreaPresentationModel::onSelectLayout() {
    const auto layout = getLayout();
    if (!layout) {
        return;
    }
    const auto current = layout->getCurrentLayoutTypeInfo();
    const auto previousItem = LayoutTypeInfoPresentationModel::convert(current);
    const auto selected = getCurrentLayoutTypeInfo();
    const auto mediator = getMediator();
    // Without a row or a mediator nothing is asked: the selection returns.
    if (!mediator || !selected) {
        setCurrentLayoutTypeInfo(previousItem);
        return;
    }
    const model::LayoutType selectedType = selected->getType();
    const auto selectedModel = selected->getModel();
    bool asPage = false;
    if (needConfirmToApplyRegisteredLayout(selectedType, current, selectedModel)) {
        bool canceled = false;
        asPage = confirmToApplyRegisteredLayout(selectedModel, canceled);
        if (canceled) {
            setCurrentLayoutTypeInfo(previousItem);
            return;
        }
    }
    if (selectedType == model::LayoutTypeCustomizing) {
        return;
    }
    if (selectedType == kIndexLayoutRow) {
        setCurrentLayoutTypeInfo(previousItem);
        if (!showIndexLayoutSettingsWindow(asPage)) {
            setCurrentLayoutTypeInfo(previousItem);
        }
        return;
    }
    if (selectedType == kRegisterLayoutRow) {
        setCurrentLayoutTypeInfo(previousItem);
        std::shared_ptr<model::LayoutTypeInfo> chosen;
        showLayoutRegisterWindow(current, chosen);
        if (!chosen) {
            setCurrentLayoutTypeInfo(previousItem);
            return;
        }
        changeLayoutType(chosen, false, false, previousItem);
        return;
    }
    if (selected->getIsOperation() || !selectedModel) {
        setCurrentLayoutTypeInfo(previousItem);
        return;
    }
    changeLayoutType(selectedModel, true, asPage, previousItem);
}

void LayoutSettingsAreaPresentationModel::changeLayoutType(
    const std::shared_ptr<model::LayoutTypeInfo>& type, bool apply, bool addAsPageLayout,
    const std::shared_ptr<LayoutTypeInfoPresentationModel>& previous) {
    auto service = areaLayoutSettingOperations(getMediator());
    if (!service) {
        setCurrentLayoutTypeInfo(previous);
        return;
    }
    const MQTResult result = service->changeCurrentLayoutType(type, apply, addAsPageLayout);
    service.reset();
    if (result == MQTResult::Success) {
        return;
    }
    if (result == MQTResult::PagesPartlyAdded) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::AddPageLimited);
        return;
    }
    ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::LayoutChangeRefused);
    setCurrentLayoutTypeInfo(previous);
}

void LayoutSettingsAreaPresentationModel::onOpenLayoutRegisterWindow() {
    selectOperationRow(registerLayoutItem_);
}

void LayoutSettingsAreaPresentationModel::onOpenIndexLayoutSettingsWindow() {
    selectOperationRow(indexLayoutItem_);
}

void LayoutSettingsAreaPresentationModel::selectOperationRow(
    const std::shared_ptr<LayoutTypeInfoPresentationModel>& row) {
    // Only a row the list offers now (the index layout's is there only
    // while arranging without borderless).
    const auto rows = getRegisteredLayoutTypeItems();
    if (!row || !getLayout() || std::find(rows.begin(), rows.end(), row) == rows.end()) {
        return;
    }
    // Held as the chosen row only for the selection, which puts the page's
    // own entry back before it opens the dialog.
    setForSelfCurrentLayoutTypeInfo(row);
    onSelectLayout();
}

bool LayoutSettingsAreaPresentationModel::showIndexLayoutSettingsWindow(bool addAsPageLayout) {
    const auto layout = getLayout();
    if (!layout) {
        return false;
    }
    const auto window = IndexLayoutSettingsWindowPresentationModel::create(
        this, layout->createDefaultIndexLayout());
    setIndexLayoutSettingsWindow(window);
    if (!window->getIsSuccess()) {
        return false;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        const auto mainWindow = getMainWindow();
        const bool indexPreview = mainWindow && mainWindow->getAreaCurrentPreviewType() == 1;
        const auto index = window->getCopyIndexLayout();
        service->changeIndexLayout(index->getRows(), index->getColumns(), indexPreview,
                                   addAsPageLayout);
    }
    return true;
}

const model::ILayoutAccessor* LayoutSettingsAreaPresentationModel::getLayoutAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getLayoutAccessor() : nullptr;
}

bool LayoutSettingsAreaPresentationModel::showLayoutRegisterWindow(
    const std::shared_ptr<model::LayoutTypeInfo>& current,
    std::shared_ptr<model::LayoutTypeInfo>& chosen) {
    const model::ILayoutAccessor* accessor = getLayoutAccessor();
    if (!accessor) {
        return false;
    }
    LayoutRegisterWindowPresentationModel::LayoutTypes inUse;
    if (current && current->isUserSettingLayout()) {
        inUse.push_back(current);
    }
    const auto window = LayoutRegisterWindowPresentationModel::create(
        this, accessor->cloneRegisteredCustomLayoutTypes(), inUse);
    setLayoutRegisterWindow(window);
    const bool ok = window->getIsSettingSuccess();
    if (ok) {
        if (const auto mediator = getMediator()) {
            mediator->updateRegisteredLayouts(window->getEditedRegisterLayoutTypes(), &chosen);
        }
    }
    return ok;
}

} // namespace qmk::view_model
