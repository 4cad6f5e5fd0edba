#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"

#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"

#include <cassert>
#include <iterator>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(LayoutSettingsAreaPresentationModelBase)
namespace {

// The same for an object reached through one of the area's interfaces,
// observed through the observable it names.
template <class T>
void areaFollowsInterface(std::weak_ptr<T>& held, model::Observable*& observed,
                          const std::shared_ptr<T>& object, model::Observable* nextObserved,
                          model::Observer* observer) {
    if (held.lock() && observed) {
        observed->removeObserver(observer);
    }
    held = object;
    observed = object ? nextObserved : nullptr;
    if (observed) {
        observed->addObserver(observer);
    }
}

} // namespace

void LayoutSettingsAreaPresentationModelBase::initialize() {
    setContext(LayoutSettingsContextPresentationModel::create());
    setVisibilities(LayoutSettingsAreaVisibilityPresentationModel::create());
    setStateHandler(LayoutSettingsAreaStateHandlerPresentationModel::create());
}

// ---- the owner ----

void LayoutSettingsAreaPresentationModelBase::setOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    if (owner == owner_.lock()) {
        return;
    }
    setFromObserverOwner(owner, this, true);
}

void LayoutSettingsAreaPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner, model::Observer* originator, bool) {
    setForSelfOwner(owner);
    notifyForViewModelLayoutChanged();
    notifyOwnerChanged(originator);
}

void LayoutSettingsAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator, bool) {
    setForSelfModel(model);
    notifyForViewModelLayoutChanged();
    notifyModelChanged(originator);
}

void LayoutSettingsAreaPresentationModelBase::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& layout, model::Observer*, bool) {
    setForSelfLayout(layout);
    notifyForViewModelLayoutChanged();
    if (const auto mainModel = model_.lock()) {
        mainModel->setFromObserverLayout(layout, this);
    }
    notifyLayoutChanged();
}

// ---- bindings ----

void LayoutSettingsAreaPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    areaFollowsInterface<ILayoutSettingsAreaOwner>(
        owner_, ownerObservable_, owner, owner ? &owner->getAreaOwnerObservable() : nullptr, this);
    setForSelfMainWindow(owner ? owner->getAreaOwnerMainWindow() : nullptr);
    setForSelfModel(owner ? owner->getAreaOwnerModel() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfMainWindow(
    const std::shared_ptr<ILayoutSettingsAreaMainWindow>& mainWindow) {
    areaFollowsInterface<ILayoutSettingsAreaMainWindow>(
        mainWindow_, mainWindowObservable_, mainWindow,
        mainWindow ? &mainWindow->getAreaMainWindowObservable() : nullptr, this);
    setForSelfPreviewArea(mainWindow ? mainWindow->getAreaPreviewArea() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfPreviewArea(
    const std::shared_ptr<ILayoutSettingsAreaPreviewArea>& previewArea) {
    areaFollowsInterface<ILayoutSettingsAreaPreviewArea>(
        previewArea_, previewAreaObservable_, previewArea,
        previewArea ? &previewArea->getAreaPreviewObservable() : nullptr, this);
    rereadPreviewUpsideAngle();
}

void LayoutSettingsAreaPresentationModelBase::rereadPreviewUpsideAngle() {
    const auto previewArea = previewArea_.lock();
    previewUpsideAngle_ = previewArea ? previewArea->getAreaPreviewUpsideAngle() : 0;
}

void LayoutSettingsAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, this);
    setForSelfMediator(model ? model->getMediator() : nullptr);
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
    setForSelfLayout(model ? model->getLayout() : nullptr);
    setForSelfLayoutCategoryType(model ? model->getLayoutCategoryType() : nullptr);
    setForSelfGalleryWrap(model ? model->getGalleryWrap() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(mediator_, mediator, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    Observing::follow(printer_, printer, this);
    setForSelfPrintSetting(printer ? printer->getPrintSetting() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    Observing::follow(printSetting_, setting, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& layout) {
    Observing::follow(layout_, layout, this);
    setForSelfCurrentLayoutInfo(layout ? layout->getCurrentLayoutInfo() : nullptr);
    setForSelfSetting(layout ? layout->getSetting() : nullptr);
    setForSelfRegisterLayoutInfo(layout ? layout->getRegisterLayoutInfo() : nullptr);
    readLayoutValues();
    if (layout) {
        writeSwitchAlignmentInto(layout);
    }
}

void LayoutSettingsAreaPresentationModelBase::readLayoutValues() {
    const auto layout = layout_.lock();
    m_CustomLayoutTypeInfo =
        layout ? LayoutTypeInfoPresentationModel::convert(layout->getCustomLayoutTypeInfo())
               : nullptr;
    m_CurrentLayoutTypeInfo =
        layout ? LayoutTypeInfoPresentationModel::convert(layout->getCurrentLayoutTypeInfo())
               : nullptr;
    setForSelfCurrentImageMargin_100mm(layout ? layout->getCurrentImageMargin_100mm() : nullptr);
    m_MinImageMargin_100mm =
        layout ? MarginPresentationModel::convert(layout->getMinImageMargin_100mm()) : nullptr;
    m_MaxImageMargin_100mm =
        layout ? MarginPresentationModel::convert(layout->getMaxImageMargin_100mm()) : nullptr;
    m_MinImageMarginPosition_100mm =
        layout ? MarginPresentationModel::convert(layout->getMinImageMarginPosition_100mm())
               : nullptr;
    m_MaxImageMarginPosition_100mm =
        layout ? MarginPresentationModel::convert(layout->getMaxImageMarginPosition_100mm())
               : nullptr;
    m_MinImageRect_100mm =
        layout ? RectPresentationModel::convert(layout->getMinImageRect_100mm()) : nullptr;
    m_MaxImageRect_100mm =
        layout ? RectPresentationModel::convert(layout->getMaxImageRect_100mm()) : nullptr;
}

void LayoutSettingsAreaPresentationModelBase::writeSwitchAlignmentInto(
    const std::shared_ptr<model::Layout>& layout) {
    layout->setFromObserverSwitchAlignment(m_SwitchAlignment, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    Observing::follow(currentLayoutInfo_, info, this);
    if (!info) {
        setForSelfCurrentImageSlotInfo(nullptr);
        m_IsPortrate = false;
        m_IsLandscape = false;
        return;
    }
    m_IsPortrate = false;
    m_IsLandscape = false;
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
    setForSelfCurrentImageSlotInfo(info->getCurrentImageSlotInfo());
    m_IsPortrate = convertIsPortrate(info->getPaperOrient());
    m_IsLandscape = convertIsLandscape(info->getPaperOrient());
}

void LayoutSettingsAreaPresentationModelBase::setForSelfCurrentImageSlotInfo(
    const std::shared_ptr<model::ImageSlotInfo>& slot) {
    Observing::follow(currentImageSlotInfo_, slot, this);
    setForSelfCurrentImageRect_100mm(slot ? slot->getRect_100mm() : nullptr);
    m_CurrentIsAspectRatioFixed = slot && slot->getIsAspectRatioFixed();
}

void LayoutSettingsAreaPresentationModelBase::setForSelfCurrentImageRect_100mm(
    const std::shared_ptr<model::Rect>& rect) {
    Observing::follow(currentImageRect_, rect, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfCurrentImageMargin_100mm(
    const std::shared_ptr<model::Margin>& margin) {
    Observing::follow(currentImageMargin_, margin, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    Observing::follow(setting_, setting, this);
    readSettingValues();
}

void LayoutSettingsAreaPresentationModelBase::readSettingValues() {
    const auto setting = setting_.lock();
    if (!setting) {
        m_RegisteredPresetLayoutTypes.clear();
        m_MarginAlignments.clear();
        m_CurrentMarginAlignment = nullptr;
        m_IsApplyingAllPages = false;
        m_IsApplyingAllImages = false;
        m_ImagePositionTypes.clear();
        m_CurrentImagePositionType = nullptr;
        m_IsBlackBlankArea = false;
        m_IsBorderlessLayout = false;
        m_CenterAlignments.clear();
        m_CurrentCenterAlignment = nullptr;
        return;
    }
    m_RegisteredPresetLayoutTypes =
        LayoutTypeInfoPresentationModel::convert(setting->getRegisteredPresetLayoutTypes());
    m_MarginAlignments = MarginAlignmentPresentationModel::convert(setting->getMarginAlignments());
    m_CurrentMarginAlignment =
        MarginAlignmentPresentationModel::convert(setting->getCurrentMarginAlignment());
    m_IsApplyingAllPages = setting->getIsApplyingAllPages();
    m_IsApplyingAllImages = setting->getIsApplyingAllImages();
    m_ImagePositionTypes = PositionTypePresentationModel::convert(setting->getImagePositionTypes());
    m_CurrentImagePositionType =
        PositionTypePresentationModel::convert(setting->getCurrentImagePositionType());
    m_IsBlackBlankArea = setting->getIsBlackBlankArea();
    m_IsBorderlessLayout = setting->getIsBorderlessLayout();
    m_CenterAlignments = CenterAlignmentPresentationModel::convert(setting->getCenterAlignments());
    m_CurrentCenterAlignment =
        CenterAlignmentPresentationModel::convert(setting->getCurrentCenterAlignment());
}

void LayoutSettingsAreaPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    Observing::follow(layoutCategoryType_, type, this);
    rereadCurrentLayoutCategoryType();
}

void LayoutSettingsAreaPresentationModelBase::rereadCurrentLayoutCategoryType() {
    const auto type = layoutCategoryType_.lock();
    currentLayoutCategoryType_ =
        type ? TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType()) : nullptr;
}

void LayoutSettingsAreaPresentationModelBase::setForSelfRegisterLayoutInfo(
    const std::shared_ptr<model::RegisterLayoutInfo>& info) {
    Observing::follow(registerLayoutInfo_, info, this);
    m_RegisteredCustomLayoutTypes =
        info ? LayoutTypeInfoPresentationModel::convert(info->getRegisteredCustomLayoutTypes())
             : LayoutTypeItems{};
}

void LayoutSettingsAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    Observing::follow(galleryWrap_, galleryWrap, this);
    setForSelfFrameSetting(galleryWrap ? galleryWrap->getFrameSetting() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfFrameSetting(
    const std::shared_ptr<model::GWFrameSetting>& frameSetting) {
    Observing::follow(frameSetting_, frameSetting, this);
}

// ---- the length objects ----

void LayoutSettingsAreaPresentationModelBase::setLength(size_t index, Length length) {
    assert(index < std::size(lengths_) && "one of the area's eight length fields");
    if (length == lengths_[index]) {
        return;
    }
    if (lengths_[index]) {
        lengths_[index]->removeObserver(this);
    }
    lengths_[index] = std::move(length);
    if (lengths_[index]) {
        lengths_[index]->addObserver(this);
    }
    const std::string text = lengths_[index] ? lengths_[index]->getText() : std::string();
    switch (index) {
    case 0:
        m_CurrentImageRectLeft_100mm = text;
        break;
    case 1:
        m_CurrentImageRectTop_100mm = text;
        break;
    case 2:
        m_CurrentImageRectWidth_100mm = text;
        break;
    case 3:
        m_CurrentImageRectHeight_100mm = text;
        break;
    case 4:
        m_CurrentImageMarginLeft_100mm = text;
        break;
    case 5:
        m_CurrentImageMarginTop_100mm = text;
        break;
    case 6:
        m_CurrentImageMarginRight_100mm = text;
        break;
    default:
        m_CurrentImageMarginBottom_100mm = text;
        break;
    }
    notifyLengthChanged(index);
    switch (index) {
    case 0:
        onCurrentImageRectLeft_Length100mmChanged();
        break;
    case 1:
        onCurrentImageRectTop_Length100mmChanged();
        break;
    case 2:
        onCurrentImageRectWidth_Length100mmChanged();
        break;
    case 3:
        onCurrentImageRectHeight_Length100mmChanged();
        break;
    case 4:
        onCurrentImageMarginLeft_Length100mmChanged();
        break;
    case 5:
        onCurrentImageMarginTop_Length100mmChanged();
        break;
    case 6:
        onCurrentImageMarginRight_Length100mmChanged();
        break;
    default:
        onCurrentImageMarginBottom_Length100mmChanged();
        break;
    }
}

// The text's callback and hook.
void LayoutSettingsAreaPresentationModelBase::notifyLengthChanged(size_t index) {
    switch (index) {
    case 0:
        notifyForViewModelCurrentImageRectLeft_100mmChanged(true);
        onCurrentImageRectLeft_100mmChanged();
        break;
    case 1:
        notifyForViewModelCurrentImageRectTop_100mmChanged(true);
        onCurrentImageRectTop_100mmChanged();
        break;
    case 2:
        notifyForViewModelCurrentImageRectWidth_100mmChanged(true);
        onCurrentImageRectWidth_100mmChanged();
        break;
    case 3:
        notifyForViewModelCurrentImageRectHeight_100mmChanged(true);
        onCurrentImageRectHeight_100mmChanged();
        break;
    case 4:
        notifyForViewModelCurrentImageMarginLeft_100mmChanged(true);
        onCurrentImageMarginLeft_100mmChanged();
        break;
    case 5:
        notifyForViewModelCurrentImageMarginTop_100mmChanged(true);
        onCurrentImageMarginTop_100mmChanged();
        break;
    case 6:
        notifyForViewModelCurrentImageMarginRight_100mmChanged(true);
        onCurrentImageMarginRight_100mmChanged();
        break;
    default:
        notifyForViewModelCurrentImageMarginBottom_100mmChanged(true);
        onCurrentImageMarginBottom_100mmChanged();
        break;
    }
}

// ---- the children ----

void LayoutSettingsAreaPresentationModelBase::setContext(
    const std::shared_ptr<LayoutSettingsContextPresentationModel>& context) {
    if (context != context_) {
        setFromObserverContext(context, this, true);
    }
}

void LayoutSettingsAreaPresentationModelBase::setFromObserverContext(
    const std::shared_ptr<LayoutSettingsContextPresentationModel>& context,
    model::Observer* originator, bool) {
    if (context_) {
        context_->removeObserver(this);
    }
    context_ = context;
    if (context_) {
        context_->addObserver(this);
    }
    m_IsUsingRegistrationMarks = context_ && context_->getIsUsingRegistrationMarks();
    notifyForViewModelIsUsingRegistrationMarksChanged(true);
    onIsUsingRegistrationMarksChanged();
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_Context, this,
                          originator);
    onContextChanged();
}

void LayoutSettingsAreaPresentationModelBase::setVisibilities(
    const std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel>& visibilities) {
    if (visibilities != visibilities_) {
        setFromObserverVisibilities(visibilities, this, true);
    }
}

void LayoutSettingsAreaPresentationModelBase::setFromObserverVisibilities(
    const std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel>& visibilities,
    model::Observer* originator, bool notifyView) {
    if (visibilities_) {
        visibilities_->removeObserver(this);
    }
    visibilities_ = visibilities;
    if (visibilities_) {
        visibilities_->addObserver(this);
    }
    notifyForViewModelVisibilitiesChanged(notifyView);
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_Visibilities, this,
                          originator);
    onVisibilitiesChanged();
}

void LayoutSettingsAreaPresentationModelBase::setStateHandler(
    const std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel>& stateHandler) {
    if (stateHandler != stateHandler_) {
        setFromObserverStateHandler(stateHandler, this, true);
    }
}

void LayoutSettingsAreaPresentationModelBase::setFromObserverStateHandler(
    const std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel>& stateHandler,
    model::Observer*, bool) {
    if (stateHandler_) {
        stateHandler_->removeObserver(this);
    }
    stateHandler_ = stateHandler;
    if (stateHandler_) {
        stateHandler_->addObserver(this);
        stateHandler_->setOwner(selfPointer_.lock());
    }
    onStateHandlerChanged();
}

// ---- write-backs ----

void LayoutSettingsAreaPresentationModelBase::setForObservableRegisteredPresetLayoutTypes(
    LayoutTypeItems value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverRegisteredPresetLayoutTypes(
            LayoutTypeInfoPresentationModel::convert(value), originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableRegisteredCustomLayoutTypes(
    LayoutTypeItems value, model::Observer* originator) {
    if (const auto info = registerLayoutInfo_.lock()) {
        info->setFromObserverRegisteredCustomLayoutTypes(
            LayoutTypeInfoPresentationModel::convert(value), originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableCustomLayoutTypeInfo(
    std::shared_ptr<LayoutTypeInfoPresentationModel> value, model::Observer* originator) {
    if (const auto layout = layout_.lock()) {
        layout->setFromObserverCustomLayoutTypeInfo(LayoutTypeInfoPresentationModel::convert(value),
                                                    originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableCurrentLayoutTypeInfo(
    std::shared_ptr<LayoutTypeInfoPresentationModel> value, model::Observer* originator) {
    if (const auto layout = layout_.lock()) {
        layout->setFromObserverCurrentLayoutTypeInfo(
            LayoutTypeInfoPresentationModel::convert(value), originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableMarginAlignments(
    MarginAlignmentItems value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverMarginAlignments(MarginAlignmentPresentationModel::convert(value),
                                                 originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableCurrentMarginAlignment(
    std::shared_ptr<MarginAlignmentPresentationModel> value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverCurrentMarginAlignment(
            MarginAlignmentPresentationModel::convert(value), originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableIsPortrate(
    bool value, model::Observer* originator) {
    const auto info = currentLayoutInfo_.lock();
    if (!info) {
        return;
    }
    info->setFromObserverPaperOrient(convertBackIsPortrate(value), originator);
    m_IsLandscape = false;
    onIsLandscapeChanged();
    notifyForViewModelIsLandscapeChanged(true);
}

void LayoutSettingsAreaPresentationModelBase::setForObservableIsLandscape(
    bool value, model::Observer* originator) {
    const auto info = currentLayoutInfo_.lock();
    if (!info) {
        return;
    }
    info->setFromObserverPaperOrient(convertBackIsLandscape(value), originator);
    m_IsPortrate = false;
    onIsPortrateChanged();
    notifyForViewModelIsPortrateChanged(true);
}

void LayoutSettingsAreaPresentationModelBase::setForObservableIsApplyingAllPages(
    bool value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverIsApplyingAllPages(value, originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableIsApplyingAllImages(
    bool value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverIsApplyingAllImages(value, originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableImagePositionTypes(
    PositionTypeItems value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverImagePositionTypes(PositionTypePresentationModel::convert(value),
                                                   originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableCurrentImagePositionType(
    std::shared_ptr<PositionTypePresentationModel> value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverCurrentImagePositionType(
            PositionTypePresentationModel::convert(value), originator);
    }
}

#define QMK_LSA_TEXT_WRITE_(P, INDEX)                                                              \
    void LayoutSettingsAreaPresentationModelBase::setForObservable##P(                             \
        std::string value, model::Observer* originator) {                                          \
        if (lengths_[INDEX]) {                                                                     \
            lengths_[INDEX]->setFromObserverText(std::move(value), originator);                    \
        }                                                                                          \
    }
QMK_LSA_TEXT_WRITE_(CurrentImageRectLeft_100mm, 0)
QMK_LSA_TEXT_WRITE_(CurrentImageRectTop_100mm, 1)
QMK_LSA_TEXT_WRITE_(CurrentImageRectWidth_100mm, 2)
QMK_LSA_TEXT_WRITE_(CurrentImageRectHeight_100mm, 3)
QMK_LSA_TEXT_WRITE_(CurrentImageMarginLeft_100mm, 4)
QMK_LSA_TEXT_WRITE_(CurrentImageMarginTop_100mm, 5)
QMK_LSA_TEXT_WRITE_(CurrentImageMarginRight_100mm, 6)
QMK_LSA_TEXT_WRITE_(CurrentImageMarginBottom_100mm, 7)
#undef QMK_LSA_TEXT_WRITE_

void LayoutSettingsAreaPresentationModelBase::setForObservableCurrentIsAspectRatioFixed(
    bool value, model::Observer* originator) {
    if (const auto slot = currentImageSlotInfo_.lock()) {
        slot->setFromObserverIsAspectRatioFixed(value, originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableIsBlackBlankArea(
    bool value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverIsBlackBlankArea(value, originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableIsUsingRegistrationMarks(
    bool value, model::Observer*) {
    if (context_) {
        context_->setIsUsingRegistrationMarks(value);
    }
}

#define QMK_LSA_LIMIT_WRITE_(T, P)                                                                 \
    void LayoutSettingsAreaPresentationModelBase::setForObservable##P(                             \
        std::shared_ptr<T> value, model::Observer* originator) {                                   \
        if (const auto layout = layout_.lock()) {                                                  \
            layout->setFromObserver##P(T::convert(value), originator);                             \
        }                                                                                          \
    }
QMK_LSA_LIMIT_WRITE_(MarginPresentationModel, MinImageMargin_100mm)
QMK_LSA_LIMIT_WRITE_(MarginPresentationModel, MaxImageMargin_100mm)
QMK_LSA_LIMIT_WRITE_(MarginPresentationModel, MinImageMarginPosition_100mm)
QMK_LSA_LIMIT_WRITE_(MarginPresentationModel, MaxImageMarginPosition_100mm)
QMK_LSA_LIMIT_WRITE_(RectPresentationModel, MinImageRect_100mm)
QMK_LSA_LIMIT_WRITE_(RectPresentationModel, MaxImageRect_100mm)
#undef QMK_LSA_LIMIT_WRITE_

void LayoutSettingsAreaPresentationModelBase::setForObservableSwitchAlignment(
    bool value, model::Observer* originator) {
    if (const auto layout = layout_.lock()) {
        layout->setFromObserverSwitchAlignment(value, originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableCenterAlignments(
    CenterAlignmentItems value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverCenterAlignments(CenterAlignmentPresentationModel::convert(value),
                                                 originator);
    }
}

void LayoutSettingsAreaPresentationModelBase::setForObservableCurrentCenterAlignment(
    std::shared_ptr<CenterAlignmentPresentationModel> value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverCurrentCenterAlignment(
            CenterAlignmentPresentationModel::convert(value), originator);
    }
}

// ---- hook cascades ----

void LayoutSettingsAreaPresentationModelBase::notifyOwnerChanged(model::Observer* originator) {
    notifyMainWindowChanged();
    notifyModelChanged(nullptr);
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_Owner, this, originator);
    onOwnerChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyMainWindowChanged() {
    notifyPreviewAreaChanged();
    onMainWindowChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyPreviewAreaChanged() {
    onPreviewUpsideAngleChanged();
    onPreviewAreaChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyModelChanged(model::Observer* originator) {
    onMediatorChanged();
    onPrintSettingChanged();
    onPrinterChanged();
    notifyLayoutChanged();
    onCurrentLayoutCategoryTypeChanged();
    onLayoutCategoryTypeChanged();
    onFrameSettingChanged();
    onGalleryWrapChanged();
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_Model, this, originator);
    onModelChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyLayoutChanged() {
    notifyCurrentLayoutInfoChanged();
    notifySettingChanged();
    onRegisteredCustomLayoutTypesChanged();
    onRegisterLayoutInfoChanged();
    onCustomLayoutTypeInfoChanged();
    onCurrentLayoutTypeInfoChanged();
    onCurrentImageMargin_100mmChanged();
    onMinImageMargin_100mmChanged();
    onMaxImageMargin_100mmChanged();
    onMinImageMarginPosition_100mmChanged();
    onMaxImageMarginPosition_100mmChanged();
    onMinImageRect_100mmChanged();
    onMaxImageRect_100mmChanged();
    onLayoutChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyCurrentLayoutInfoChanged() {
    notifyCurrentImageSlotInfoChanged();
    onIsPortrateChanged();
    onIsLandscapeChanged();
    onCurrentLayoutInfoChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyCurrentImageSlotInfoChanged() {
    onCurrentImageRect_100mmChanged();
    onCurrentIsAspectRatioFixedChanged();
    onCurrentImageSlotInfoChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifySettingChanged() {
    onRegisteredPresetLayoutTypesChanged();
    onMarginAlignmentsChanged();
    onCurrentMarginAlignmentChanged();
    onIsApplyingAllPagesChanged();
    onIsApplyingAllImagesChanged();
    onImagePositionTypesChanged();
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType,
                          this, nullptr);
    onCurrentImagePositionTypeChanged();
    onIsBlackBlankAreaChanged();
    onIsBorderlessLayoutChanged();
    onCenterAlignmentsChanged();
    onCurrentCenterAlignmentChanged();
    onSettingChanged();
}

void LayoutSettingsAreaPresentationModelBase::notifyForViewModelLayoutChanged() {
    notifyForViewModelCurrentLayoutInfoChanged();
    notifyForViewModelSettingChanged();
    notifyForViewModelCurrentLayoutTypeInfoChanged(true);
}

void LayoutSettingsAreaPresentationModelBase::notifyForViewModelCurrentLayoutInfoChanged() {
    notifyForViewModelCurrentIsAspectRatioFixedChanged(true);
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
}

void LayoutSettingsAreaPresentationModelBase::notifyForViewModelSettingChanged() {
    notifyForViewModelMarginAlignmentsChanged(true);
    notifyForViewModelCurrentMarginAlignmentChanged(true);
    notifyForViewModelIsApplyingAllPagesChanged(true);
    notifyForViewModelIsApplyingAllImagesChanged(true);
    notifyForViewModelImagePositionTypesChanged(true);
    notifyForViewModelCurrentImagePositionTypeChanged(true);
    notifyForViewModelIsBlackBlankAreaChanged(true);
    notifyForViewModelCenterAlignmentsChanged(true);
    notifyForViewModelCurrentCenterAlignmentChanged(true);
}

// ---- reactions ----

void LayoutSettingsAreaPresentationModelBase::rereadOrientation(bool) {
    const auto info = currentLayoutInfo_.lock();
    const model::LayoutOrientation orientation = info->getPaperOrient();
    m_IsPortrate = false;
    m_IsLandscape = false;
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
    m_IsPortrate = convertIsPortrate(orientation);
    m_IsLandscape = convertIsLandscape(orientation);
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
    onIsPortrateChanged();
    onIsLandscapeChanged();
}

void LayoutSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                     model::Observable* source,
                                                                     model::Observer* originator) {
    namespace pid = model::pid;
    if (originator == this) {
        return;
    }
    const auto owner = owner_.lock();
    if (owner && source == ownerObservable_) {
        if (id == owner->getAreaOwnerOwnerChangedId()) {
            setForSelfMainWindow(owner->getAreaOwnerMainWindow());
            notifyMainWindowChanged();
            return;
        }
        if (id == owner->getAreaOwnerModelChangedId()) {
            setForSelfModel(owner->getAreaOwnerModel());
            notifyForViewModelLayoutChanged();
            notifyModelChanged(nullptr);
            return;
        }
    }
    const auto mainWindow = mainWindow_.lock();
    if (mainWindow && source == mainWindowObservable_ &&
        id == mainWindow->getAreaMainWindowPreviewAreaChangedId()) {
        setForSelfPreviewArea(mainWindow->getAreaPreviewArea());
        notifyPreviewAreaChanged();
        return;
    }
    const auto preview = previewArea_.lock();
    if (preview && source == previewAreaObservable_ &&
        id == preview->getAreaPreviewUpsideAngleChangedId()) {
        rereadPreviewUpsideAngle();
        onPreviewUpsideAngleChanged();
        return;
    }

    const auto mainModel = model_.lock();
    const auto layout = layout_.lock();
    const auto info = currentLayoutInfo_.lock();
    const auto slot = currentImageSlotInfo_.lock();
    const auto setting = setting_.lock();

    if (id == pid::MainModel_Mediator) {
        if (mainModel) {
            setForSelfMediator(mainModel->getMediator());
            onMediatorChanged();
        }
    } else if (id == pid::MainModel_Printer) {
        if (mainModel) {
            setForSelfPrinter(mainModel->getPrinter());
            onPrintSettingChanged();
            onPrinterChanged();
        }
    } else if (id == pid::MainModel_Layout) {
        if (mainModel) {
            setForSelfLayout(mainModel->getLayout());
            notifyForViewModelLayoutChanged();
            notifyLayoutChanged();
        }
    } else if (id == pid::MainModel_LayoutCategoryType) {
        if (mainModel) {
            setForSelfLayoutCategoryType(mainModel->getLayoutCategoryType());
            onCurrentLayoutCategoryTypeChanged();
            onLayoutCategoryTypeChanged();
        }
    } else if (id == pid::MainModel_GalleryWrap) {
        if (mainModel) {
            setForSelfGalleryWrap(mainModel->getGalleryWrap());
            onFrameSettingChanged();
            onGalleryWrapChanged();
        }
    } else if (id == pid::Printer_PrintSetting) {
        if (const auto printer = printer_.lock()) {
            setForSelfPrintSetting(printer->getPrintSetting());
            onPrintSettingChanged();
        }
    } else if (id == pid::Layout_CurrentLayoutInfo) {
        if (layout) {
            setForSelfCurrentLayoutInfo(layout->getCurrentLayoutInfo());
            notifyForViewModelCurrentLayoutInfoChanged();
            notifyCurrentLayoutInfoChanged();
        }
    } else if (id == pid::Layout_Setting) {
        if (layout) {
            setForSelfSetting(layout->getSetting());
            notifyForViewModelSettingChanged();
            notifySettingChanged();
        }
    } else if (id == pid::Layout_RegisterLayoutInfo) {
        if (layout) {
            setForSelfRegisterLayoutInfo(layout->getRegisterLayoutInfo());
            onRegisteredCustomLayoutTypesChanged();
            onRegisterLayoutInfoChanged();
        }
    } else if (id == pid::Layout_CustomLayoutTypeInfo) {
        if (layout) {
            m_CustomLayoutTypeInfo =
                LayoutTypeInfoPresentationModel::convert(layout->getCustomLayoutTypeInfo());
            onCustomLayoutTypeInfoChanged();
        }
    } else if (id == pid::Layout_CurrentLayoutTypeInfo) {
        if (layout) {
            m_CurrentLayoutTypeInfo =
                LayoutTypeInfoPresentationModel::convert(layout->getCurrentLayoutTypeInfo());
            notifyForViewModelCurrentLayoutTypeInfoChanged(true);
            onCurrentLayoutTypeInfoChanged();
        }
    } else if (id == pid::Layout_CurrentImageMargin_100mm) {
        if (layout) {
            setForSelfCurrentImageMargin_100mm(layout->getCurrentImageMargin_100mm());
            onCurrentImageMargin_100mmChanged();
        }
    } else if (id == pid::Layout_MinImageMargin_100mm) {
        if (layout) {
            m_MinImageMargin_100mm =
                MarginPresentationModel::convert(layout->getMinImageMargin_100mm());
            onMinImageMargin_100mmChanged();
        }
    } else if (id == pid::Layout_MaxImageMargin_100mm) {
        if (layout) {
            m_MaxImageMargin_100mm =
                MarginPresentationModel::convert(layout->getMaxImageMargin_100mm());
            onMaxImageMargin_100mmChanged();
        }
    } else if (id == pid::Layout_MinImageMarginPosition_100mm) {
        if (layout) {
            m_MinImageMarginPosition_100mm =
                MarginPresentationModel::convert(layout->getMinImageMarginPosition_100mm());
            onMinImageMarginPosition_100mmChanged();
        }
    } else if (id == pid::Layout_MaxImageMarginPosition_100mm) {
        if (layout) {
            m_MaxImageMarginPosition_100mm =
                MarginPresentationModel::convert(layout->getMaxImageMarginPosition_100mm());
            onMaxImageMarginPosition_100mmChanged();
        }
    } else if (id == pid::Layout_MinImageRect_100mm) {
        if (layout) {
            m_MinImageRect_100mm = RectPresentationModel::convert(layout->getMinImageRect_100mm());
            onMinImageRect_100mmChanged();
        }
    } else if (id == pid::Layout_MaxImageRect_100mm) {
        if (layout) {
            m_MaxImageRect_100mm = RectPresentationModel::convert(layout->getMaxImageRect_100mm());
            onMaxImageRect_100mmChanged();
        }
    } else if (id == pid::Layout_SwitchAlignment) {
        if (layout) {
            m_SwitchAlignment = layout->getSwitchAlignment();
            onSwitchAlignmentChanged();
        }
    } else if (id == pid::LayoutInfo_CurrentImageSlotInfo) {
        if (info) {
            setForSelfCurrentImageSlotInfo(info->getCurrentImageSlotInfo());
            notifyForViewModelCurrentIsAspectRatioFixedChanged(true);
            notifyCurrentImageSlotInfoChanged();
        }
    } else if (id == pid::LayoutInfo_PaperOrient) {
        if (info) {
            rereadOrientation(true);
        }
    } else if (id == pid::ImageSlotInfo_IsAspectRatioFixed) {
        if (slot) {
            m_CurrentIsAspectRatioFixed = slot->getIsAspectRatioFixed();
            notifyForViewModelCurrentIsAspectRatioFixedChanged(true);
            onCurrentIsAspectRatioFixedChanged();
        }
    } else if (id == pid::ImageSlotInfo_Rect_100mm) {
        if (slot) {
            setForSelfCurrentImageRect_100mm(slot->getRect_100mm());
            onCurrentImageRect_100mmChanged();
        }
    } else if (id == pid::LayoutSetting_RegisteredPresetLayoutTypes) {
        if (setting) {
            m_RegisteredPresetLayoutTypes =
                LayoutTypeInfoPresentationModel::convert(setting->getRegisteredPresetLayoutTypes());
            onRegisteredPresetLayoutTypesChanged();
        }
    } else if (id == pid::LayoutSetting_MarginAlignments) {
        if (setting) {
            m_MarginAlignments =
                MarginAlignmentPresentationModel::convert(setting->getMarginAlignments());
            notifyForViewModelMarginAlignmentsChanged(true);
            onMarginAlignmentsChanged();
        }
    } else if (id == pid::LayoutSetting_CurrentMarginAlignment) {
        if (setting) {
            m_CurrentMarginAlignment =
                MarginAlignmentPresentationModel::convert(setting->getCurrentMarginAlignment());
            notifyForViewModelCurrentMarginAlignmentChanged(true);
            onCurrentMarginAlignmentChanged();
        }
    } else if (id == pid::LayoutSetting_IsApplyingAllPages) {
        if (setting) {
            m_IsApplyingAllPages = setting->getIsApplyingAllPages();
            notifyForViewModelIsApplyingAllPagesChanged(true);
            onIsApplyingAllPagesChanged();
        }
    } else if (id == pid::LayoutSetting_IsApplyingAllImages) {
        if (setting) {
            m_IsApplyingAllImages = setting->getIsApplyingAllImages();
            notifyForViewModelIsApplyingAllImagesChanged(true);
            onIsApplyingAllImagesChanged();
        }
    } else if (id == pid::LayoutSetting_ImagePositionTypes) {
        if (setting) {
            m_ImagePositionTypes =
                PositionTypePresentationModel::convert(setting->getImagePositionTypes());
            notifyForViewModelImagePositionTypesChanged(true);
            onImagePositionTypesChanged();
        }
    } else if (id == pid::LayoutSetting_CurrentImagePositionType) {
        if (setting) {
            m_CurrentImagePositionType =
                PositionTypePresentationModel::convert(setting->getCurrentImagePositionType());
            notifyForViewModelCurrentImagePositionTypeChanged(true);
            notifyPropertyChanged(pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType,
                                  this, nullptr);
            onCurrentImagePositionTypeChanged();
        }
    } else if (id == pid::LayoutSetting_IsBlackBlankArea) {
        if (setting) {
            m_IsBlackBlankArea = setting->getIsBlackBlankArea();
            notifyForViewModelIsBlackBlankAreaChanged(true);
            onIsBlackBlankAreaChanged();
        }
    } else if (id == pid::LayoutSetting_IsBorderlessLayout) {
        if (setting) {
            m_IsBorderlessLayout = setting->getIsBorderlessLayout();
            onIsBorderlessLayoutChanged();
        }
    } else if (id == pid::LayoutSetting_CenterAlignments) {
        if (setting) {
            m_CenterAlignments =
                CenterAlignmentPresentationModel::convert(setting->getCenterAlignments());
            notifyForViewModelCenterAlignmentsChanged(true);
            onCenterAlignmentsChanged();
        }
    } else if (id == pid::LayoutSetting_CurrentCenterAlignment) {
        if (setting) {
            m_CurrentCenterAlignment =
                CenterAlignmentPresentationModel::convert(setting->getCurrentCenterAlignment());
            notifyForViewModelCurrentCenterAlignmentChanged(true);
            onCurrentCenterAlignmentChanged();
        }
    } else if (id == pid::RegisterLayoutInfo_RegisteredCustomLayoutTypes) {
        if (const auto registered = registerLayoutInfo_.lock()) {
            m_RegisteredCustomLayoutTypes = LayoutTypeInfoPresentationModel::convert(
                registered->getRegisteredCustomLayoutTypes());
            onRegisteredCustomLayoutTypesChanged();
        }
    } else if (id == pid::LayoutCategoryType_CurrentLayoutCategoryType) {
        if (layoutCategoryType_.lock()) {
            rereadCurrentLayoutCategoryType();
            onCurrentLayoutCategoryTypeChanged();
        }
    } else if (id == pid::GalleryWrap_FrameSetting) {
        if (const auto galleryWrap = galleryWrap_.lock()) {
            setForSelfFrameSetting(galleryWrap->getFrameSetting());
            onFrameSettingChanged();
        }
    } else if (id == pid::LayoutSettingsContextPresentationModel_IsUsingRegistrationMarks) {
        if (context_) {
            m_IsUsingRegistrationMarks = context_->getIsUsingRegistrationMarks();
            notifyForViewModelIsUsingRegistrationMarksChanged(true);
            onIsUsingRegistrationMarksChanged();
        }
    } else if (id == pid::Length100mm_Text) {
        for (size_t index = 0; index < std::size(lengths_); ++index) {
            if (lengths_[index] && source == lengths_[index].get()) {
                const std::string text = lengths_[index]->getText();
                switch (index) {
                case 0:
                    m_CurrentImageRectLeft_100mm = text;
                    break;
                case 1:
                    m_CurrentImageRectTop_100mm = text;
                    break;
                case 2:
                    m_CurrentImageRectWidth_100mm = text;
                    break;
                case 3:
                    m_CurrentImageRectHeight_100mm = text;
                    break;
                case 4:
                    m_CurrentImageMarginLeft_100mm = text;
                    break;
                case 5:
                    m_CurrentImageMarginTop_100mm = text;
                    break;
                case 6:
                    m_CurrentImageMarginRight_100mm = text;
                    break;
                default:
                    m_CurrentImageMarginBottom_100mm = text;
                    break;
                }
                notifyLengthChanged(index);
            }
        }
    }
}

} // namespace qmk::view_model
