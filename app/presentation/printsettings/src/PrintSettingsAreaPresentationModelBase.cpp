#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"

// Only the identifier of the owner's model, which the area follows.
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrintSettingsAreaPresentationModelBase)

// ---- write-backs of the mirrored values ----

#define QMK_PSA_WRITE_BACK_(T, P, HOLDER, MODEL_P, TO_MODEL)                                       \
    void PrintSettingsAreaPresentationModelBase::setForObservable##P(                              \
        T value, model::Observer* originator) {                                                    \
        if (const auto holder = HOLDER.lock()) {                                                   \
            holder->setFromObserver##MODEL_P(TO_MODEL(value), originator);                         \
        }                                                                                          \
    }

QMK_PSA_WRITE_BACK_(MediaTypeDataPresentationModels, MediaTypes, m_PrintSetting, MediaTypes,
                    MediaTypeDataPresentationModel::convert)
QMK_PSA_WRITE_BACK_(std::shared_ptr<MediaTypeDataPresentationModel>, CurrentMediaType,
                    m_PrintSetting, CurrentMediaType, MediaTypeDataPresentationModel::convert)
QMK_PSA_WRITE_BACK_(PaperSizeDataPresentationModels, PaperSizes, m_PrintSetting, AllPaperSizes,
                    PaperSizeDataPresentationModel::convert)
QMK_PSA_WRITE_BACK_(std::shared_ptr<PaperSizeDataPresentationModel>, CurrentPaperSize,
                    m_PrintSetting, CurrentPaperSize, PaperSizeDataPresentationModel::convert)
QMK_PSA_WRITE_BACK_(bool, IsBorderlessPrint, m_LayoutSetting, IsBorderlessLayout, )
QMK_PSA_WRITE_BACK_(bool, IsBorderlessPrintEnabled, m_LayoutSetting, CanBorderlessLayout, )
QMK_PSA_WRITE_BACK_(bool, IsGWBorderlessPrintEnabled, m_GalleryWrap, CanBorderlessLayout, )
QMK_PSA_WRITE_BACK_(InputBinPresentationModels, InputBins, m_PrintSetting, InputBins,
                    InputBinPresentationModel::convert)
QMK_PSA_WRITE_BACK_(int32_t, CurrentInputBinIndex, m_PrintSetting, CurrentInputBinIndex, )
QMK_PSA_WRITE_BACK_(bool, RollPaperOptionVisibility, m_PrintSetting, HasRollPaper, )
QMK_PSA_WRITE_BACK_(bool, IsSupportPrintQuality, m_PrintSetting, IsSupportPrintQuality, )
QMK_PSA_WRITE_BACK_(bool, UseCustomPrintQuality, m_PrintSetting, UseCustomPrintQuality, )
QMK_PSA_WRITE_BACK_(PrintQualityInfoPresentationModels, PrintQualities, m_PrintSetting,
                    PrintQualities, PrintQualityInfoPresentationModel::convert)
QMK_PSA_WRITE_BACK_(int32_t, CurrentPrintQualityIndex, m_PrintSetting, CurrentPrintQualityIndex, )
QMK_PSA_WRITE_BACK_(model::StateID, ClearCoatStatus, m_PrintSetting, ClearCoatStatus, )
QMK_PSA_WRITE_BACK_(ClearCoatInfoPresentationModels, ClearCoats, m_PrintSetting, ClearCoats,
                    ClearCoatInfoPresentationModel::convert)
QMK_PSA_WRITE_BACK_(int32_t, CurrentClearCoatIndex, m_PrintSetting, CurrentClearCoatIndex, )
QMK_PSA_WRITE_BACK_(model::SelectionStateID, UsingCRPState, m_PrintSetting, UsingCRPState, )
QMK_PSA_WRITE_BACK_(model::StateID, DrpStatus, m_PrintSetting, DrpStatus, )
QMK_PSA_WRITE_BACK_(model::SelectionStateID, UsingDRPState, m_PrintSetting, UsingDRPState, )
QMK_PSA_WRITE_BACK_(model::StateID, Rotate90AngleStatus, m_PrintSetting, Rotate90AngleStatus, )
QMK_PSA_WRITE_BACK_(bool, CanRotate90Angle, m_PrintSetting, CanRotate90Angle, )
QMK_PSA_WRITE_BACK_(bool, IsRotate90Angle, m_PrintSetting, IsRotate90Angle, )
QMK_PSA_WRITE_BACK_(bool, IsFitRoll, m_PrintSetting, IsFitRoll, )
QMK_PSA_WRITE_BACK_(model::StateID, FitRollStatus, m_PrintSetting, FitRollStatus, )
QMK_PSA_WRITE_BACK_(std::shared_ptr<SizePresentationModel>, LayoutPaperRectSize_100mm,
                    m_PrintSetting, LayoutPaperRectSize_100mm, SizePresentationModel::convert)
QMK_PSA_WRITE_BACK_(RollPaperInfoItemList, RollPaperInfoItems, m_RollPaperOption,
                    RollPaperOptions, )
QMK_PSA_WRITE_BACK_(int32_t, CurrentRollPaperIndex, m_RollPaperOption, CurrentRollPaperIndex, )
QMK_PSA_WRITE_BACK_(model::StateID, PrintPurposeStatus, m_PrintSetting, PrintPurposeStatus, )
QMK_PSA_WRITE_BACK_(int32_t, CurrentPrintPurposeIndex, m_PrintSetting, CurrentPrintPurposeIndex, )
QMK_PSA_WRITE_BACK_(PrintPurposeSettingPresentationModels, PrintPurposes, m_PrintSetting,
                    PrintPurposes, PrintPurposeSettingPresentationModel::convert)

#undef QMK_PSA_WRITE_BACK_

void PrintSettingsAreaPresentationModelBase::setForObservableCrpStatus(
    model::StateID value, model::Observer* originator) {
    if (const auto printSetting = m_PrintSetting.lock()) {
        // The stored property's own setter; the print setting's override
        // derives the DRP state from it.
        model::PrintSettingBase& stored = *printSetting;
        stored.setFromObserverCrpStatus(value, originator);
    }
}

void PrintSettingsAreaPresentationModelBase::setForObservableIsPrintQualityEnabled(
    bool value, model::Observer* originator) {
    if (const auto printSetting = m_PrintSetting.lock()) {
        // The flag the model gives this value through the same conversion.
        const bool finest = convertIsPrintQualityEnabled(true) == value;
        printSetting->setFromObserverIsFinestQuality(finest, originator);
    }
}

void PrintSettingsAreaPresentationModelBase::setForObservableLayoutCategoryType(
    model::TypeID value, model::Observer* originator) {
    if (const auto setting = m_LayoutSetting.lock()) {
        setting->setFromObserverLayoutCategoryType(value, originator);
    }
}

void PrintSettingsAreaPresentationModelBase::setFromObserverLayoutCategoryType(
    model::TypeID value, model::Observer* originator, bool) {
    setForSelfLayoutCategoryType(value);
    setForObservableLayoutCategoryType(m_LayoutCategoryType, originator);
    onLayoutCategoryTypeChanged();
}

// ---- the binding chain ----

void PrintSettingsAreaPresentationModelBase::setFromObserverOwner(const OwnerLink& owner,
                                                                  model::Observer*, bool) {
    setForSelfOwner(owner);
    notifyModelCallbacks();
    notifyModelHooks();
    onOwnerChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfOwner(const OwnerLink& owner) {
    if (const auto old = m_OwnerObservable.lock()) {
        old->removeObserver(this);
    }
    m_Owner = owner.panel;
    m_OwnerObservable = owner.observable;
    m_OwnerModelOf = owner.observable ? owner.modelOf : nullptr;
    if (owner.observable) {
        owner.observable->addObserver(this);
    }
    setForSelfModel(owner.observable && m_OwnerModelOf ? m_OwnerModelOf(*owner.observable)
                                                       : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& value, model::Observer*, bool) {
    setForSelfModel(value);
    notifyModelCallbacks();
    notifyModelHooks();
}

void PrintSettingsAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& value) {
    Observing::follow(m_Model, value, this);
    setForSelfMediator(value ? value->getMediator() : nullptr);
    setForSelfPrinter(value ? value->getPrinter() : nullptr);
    setForSelfLayout(value ? value->getLayout() : nullptr);
    setForSelfGalleryWrap(value ? value->getGalleryWrap() : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& value, model::Observer*, bool) {
    setForSelfMediator(value);
    onCrpMediatorChanged();
    onMediatorChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& value) {
    Observing::follow(m_Mediator, value, this);
    setForSelfCrpMediator(value ? value->getCrpMediator() : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverCrpMediator(
    const std::shared_ptr<model::CRPMediator>& value, model::Observer*, bool) {
    setForSelfCrpMediator(value);
    onCrpMediatorChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfCrpMediator(
    const std::shared_ptr<model::CRPMediator>& value) {
    Observing::follow(m_CrpMediator, value, this);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverPrinter(
    const std::shared_ptr<model::Printer>& value, model::Observer*, bool) {
    setForSelfPrinter(value);
    notifyPrintSettingCallbacks();
    notifyPrintSettingHooks();
    onPrinterChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& value) {
    Observing::follow(m_Printer, value, this);
    setForSelfPrintSetting(value ? value->getPrintSetting() : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& value, model::Observer*, bool) {
    setForSelfLayout(value);
    notifyForViewModelIsBorderlessPrintChanged(true);
    notifyForViewModelIsBorderlessPrintEnabledChanged(true);
    notifyLayoutSettingHooks();
    onLayoutChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& value) {
    Observing::follow(m_Layout, value, this);
    setForSelfLayoutSetting(value ? value->getSetting() : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value, model::Observer*, bool) {
    setForSelfGalleryWrap(value);
    notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
    notifyGalleryWrapHooks();
}

void PrintSettingsAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value) {
    Observing::follow(m_GalleryWrap, value, this);
    readGalleryWrap();
}

void PrintSettingsAreaPresentationModelBase::readGalleryWrap() {
    const auto galleryWrap = m_GalleryWrap.lock();
    m_CurrentGWPreviewType =
        galleryWrap ? galleryWrap->getCurrentPreviewType() : model::kGWWholePreview;
    m_IsGWBorderlessPrintEnabled = galleryWrap && galleryWrap->getCanBorderlessLayout();
}

void PrintSettingsAreaPresentationModelBase::notifyCurrentGWPreviewTypeChanged(
    model::Observer* originator) {
    notifyPropertyChanged(model::pid::PrintSettingsAreaPresentationModel_CurrentGWPreviewType, this,
                          originator);
    onCurrentGWPreviewTypeChanged();
}

void PrintSettingsAreaPresentationModelBase::setFromObserverLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& value, model::Observer*, bool) {
    setForSelfLayoutSetting(value);
    notifyForViewModelIsBorderlessPrintChanged(true);
    notifyForViewModelIsBorderlessPrintEnabledChanged(true);
    notifyLayoutSettingHooks();
}

void PrintSettingsAreaPresentationModelBase::setForSelfLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& value) {
    Observing::follow(m_LayoutSetting, value, this);
    readLayoutSetting();
}

void PrintSettingsAreaPresentationModelBase::readLayoutSetting() {
    const auto setting = m_LayoutSetting.lock();
    setForSelfLayoutCategoryType(setting ? setting->getLayoutCategoryType()
                                         : model::kCategoryStandard);
    m_IsBorderlessPrint = setting && setting->getIsBorderlessLayout();
    m_IsBorderlessPrintEnabled = setting && setting->getCanBorderlessLayout();
}

void PrintSettingsAreaPresentationModelBase::setFromObserverPrintSetting(
    const std::shared_ptr<model::PrintSetting>& value, model::Observer*, bool) {
    setForSelfPrintSetting(value);
    notifyPrintSettingCallbacks();
    notifyPrintSettingHooks();
}

void PrintSettingsAreaPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& value) {
    Observing::follow(m_PrintSetting, value, this);
    readPrintSetting();
}

void PrintSettingsAreaPresentationModelBase::readPrintSetting() {
    const auto ps = m_PrintSetting.lock();
    setForSelfRollPaperOption(ps ? ps->getRollPaperOption() : nullptr);
    if (!ps) {
        m_MediaTypes.clear();
        m_CurrentMediaType.reset();
        m_PaperSizes.clear();
        m_CurrentPaperSize.reset();
        m_InputBins.clear();
        m_CurrentInputBinIndex = 0;
        m_RollPaperOptionVisibility = false;
        m_IsSupportPrintQuality = false;
        m_IsPrintQualityEnabled = false;
        m_UseCustomPrintQuality = false;
        m_PrintQualities.clear();
        m_CurrentPrintQualityIndex = 0;
        m_ClearCoatStatus = model::StateID::Enabled;
        m_ClearCoats.clear();
        m_CurrentClearCoatIndex = 0;
        m_CrpStatus = model::StateID::Enabled;
        m_UsingCRPState = model::SelectionStateID::Off;
        m_DrpStatus = model::StateID::Enabled;
        m_UsingDRPState = model::SelectionStateID::Off;
        m_Rotate90AngleStatus = model::StateID::Enabled;
        m_CanRotate90Angle = false;
        m_IsRotate90Angle = false;
        m_IsFitRoll = false;
        m_FitRollStatus = model::StateID::Enabled;
        m_LayoutPaperRectSize_100mm.reset();
        m_PrintPurposeStatus = model::StateID::Enabled;
        m_CurrentPrintPurposeIndex = 0;
        m_PrintPurposes.clear();
        return;
    }
    m_MediaTypes = MediaTypeDataPresentationModel::convert(ps->getMediaTypes());
    m_CurrentMediaType = MediaTypeDataPresentationModel::convert(ps->getCurrentMediaType());
    m_PaperSizes = PaperSizeDataPresentationModel::convert(ps->getAllPaperSizes());
    m_CurrentPaperSize = PaperSizeDataPresentationModel::convert(ps->getCurrentPaperSize());
    m_InputBins = InputBinPresentationModel::convert(ps->getInputBins());
    m_CurrentInputBinIndex = ps->getCurrentInputBinIndex();
    m_RollPaperOptionVisibility = ps->getHasRollPaper();
    m_IsSupportPrintQuality = ps->getIsSupportPrintQuality();
    m_IsPrintQualityEnabled = convertIsPrintQualityEnabled(ps->getIsFinestQuality());
    m_UseCustomPrintQuality = ps->getUseCustomPrintQuality();
    m_PrintQualities = PrintQualityInfoPresentationModel::convert(ps->getPrintQualities());
    m_CurrentPrintQualityIndex = convertCurrentPrintQualityIndex(ps->getCurrentPrintQualityIndex());
    m_ClearCoatStatus = ps->getClearCoatStatus();
    m_ClearCoats = ClearCoatInfoPresentationModel::convert(ps->getClearCoats());
    m_CurrentClearCoatIndex = ps->getCurrentClearCoatIndex();
    m_CrpStatus = ps->getCrpStatus();
    m_UsingCRPState = ps->getUsingCRPState();
    m_DrpStatus = ps->getDrpStatus();
    m_UsingDRPState = ps->getUsingDRPState();
    m_Rotate90AngleStatus = ps->getRotate90AngleStatus();
    m_CanRotate90Angle = ps->getCanRotate90Angle();
    m_IsRotate90Angle = ps->getIsRotate90Angle();
    m_IsFitRoll = ps->getIsFitRoll();
    m_FitRollStatus = ps->getFitRollStatus();
    m_LayoutPaperRectSize_100mm =
        SizePresentationModel::convert(ps->getLayoutPaperRectSize_100mm());
    m_PrintPurposeStatus = ps->getPrintPurposeStatus();
    m_CurrentPrintPurposeIndex = ps->getCurrentPrintPurposeIndex();
    m_PrintPurposes = PrintPurposeSettingPresentationModel::convert(ps->getPrintPurposes());
}

void PrintSettingsAreaPresentationModelBase::setFromObserverRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& value, model::Observer*, bool) {
    setForSelfRollPaperOption(value);
    notifyForViewModelCurrentRollPaperIndexChanged(true);
    notifyRollPaperOptionHooks();
}

void PrintSettingsAreaPresentationModelBase::setForSelfRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& value) {
    Observing::follow(m_RollPaperOption, value, this);
    readRollPaperOption();
}

void PrintSettingsAreaPresentationModelBase::readRollPaperOption() {
    const auto option = m_RollPaperOption.lock();
    m_RollPaperInfoItems = option ? option->getRollPaperOptions() : RollPaperInfoItemList{};
    m_CurrentRollPaperIndex = option ? option->getCurrentRollPaperIndex() : 0;
}

// ---- the area's own values ----

void PrintSettingsAreaPresentationModelBase::setFromObserverIsExpanded(bool value,
                                                                       model::Observer* originator,
                                                                       bool notifyView) {
    m_IsExpanded = value;
    notifyForViewModelIsExpandedChanged(notifyView);
    notifyIsExpandedChanged(originator);
}

void PrintSettingsAreaPresentationModelBase::notifyIsExpandedChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::PrintSettingsAreaPresentationModel_IsExpanded, this,
                          originator);
    onIsExpandedChanged();
}

bool PrintSettingsAreaPresentationModelBase::isUsing(EasyPrintSettingsFlag& flag) {
    const common::MutexLock hold(flag.mutex, true);
    return flag.isUsing;
}

void PrintSettingsAreaPresentationModelBase::setUsing(EasyPrintSettingsFlag& flag, bool value) {
    const common::MutexLock hold(flag.mutex, true);
    flag.isUsing = value;
}

bool PrintSettingsAreaPresentationModelBase::getIsUsingEasyPrintSettings() const {
    return isUsing(*easyPrintSettings_);
}

void PrintSettingsAreaPresentationModelBase::setIsUsingEasyPrintSettings(bool value) {
    setUsing(*easyPrintSettings_, value);
}

// ---- commands carried out here ----

void PrintSettingsAreaPresentationModelBase::onUpdateCRPSettings(bool on) {
    if (const auto mediator = m_CrpMediator.lock()) {
        mediator->setCRPDatas(on);
    }
}

void PrintSettingsAreaPresentationModelBase::onUpdateDRPSettings(bool on) {
    if (const auto mediator = m_CrpMediator.lock()) {
        mediator->setDRPDatas(on);
    }
}

// ---- the fixed orders ----

void PrintSettingsAreaPresentationModelBase::notifyPrintSettingCallbacks() {
    notifyForViewModelCurrentRollPaperIndexChanged(true);
    notifyForViewModelCurrentMediaTypeChanged(true);
    notifyForViewModelCurrentPaperSizeChanged(true);
    notifyForViewModelInputBinsChanged(true);
    notifyForViewModelCurrentInputBinIndexChanged(true);
    notifyForViewModelRollPaperOptionVisibilityChanged(true);
    notifyForViewModelIsSupportPrintQualityChanged(true);
    notifyForViewModelIsPrintQualityEnabledChanged(true);
    notifyForViewModelCurrentPrintQualityIndexChanged(true);
    notifyForViewModelClearCoatsChanged(true);
    notifyForViewModelCurrentClearCoatIndexChanged(true);
    notifyForViewModelUsingCRPStateChanged(true);
    notifyForViewModelUsingDRPStateChanged(true);
    notifyForViewModelIsRotate90AngleChanged(true);
    notifyForViewModelIsFitRollChanged(true);
    notifyForViewModelLayoutPaperRectSize_100mmChanged(true);
    notifyForViewModelCurrentPrintPurposeIndexChanged(true);
    notifyForViewModelPrintPurposesChanged(true);
}

void PrintSettingsAreaPresentationModelBase::notifyRollPaperOptionHooks() {
    onRollPaperInfoItemsChanged();
    onCurrentRollPaperIndexChanged();
    onRollPaperOptionChanged();
}

void PrintSettingsAreaPresentationModelBase::notifyPrintSettingHooks() {
    notifyRollPaperOptionHooks();
    onMediaTypesChanged();
    onCurrentMediaTypeChanged();
    onPaperSizesChanged();
    onCurrentPaperSizeChanged();
    onInputBinsChanged();
    onCurrentInputBinIndexChanged();
    onRollPaperOptionVisibilityChanged();
    onIsSupportPrintQualityChanged();
    onIsPrintQualityEnabledChanged();
    onUseCustomPrintQualityChanged();
    onPrintQualitiesChanged();
    onCurrentPrintQualityIndexChanged();
    onClearCoatStatusChanged();
    onClearCoatsChanged();
    onCurrentClearCoatIndexChanged();
    onCrpStatusChanged();
    onUsingCRPStateChanged();
    onDrpStatusChanged();
    onUsingDRPStateChanged();
    onRotate90AngleStatusChanged();
    onCanRotate90AngleChanged();
    onIsRotate90AngleChanged();
    onIsFitRollChanged();
    onFitRollStatusChanged();
    onLayoutPaperRectSize_100mmChanged();
    onPrintPurposeStatusChanged();
    onCurrentPrintPurposeIndexChanged();
    onPrintPurposesChanged();
    onPrintSettingChanged();
}

void PrintSettingsAreaPresentationModelBase::notifyLayoutSettingHooks() {
    onLayoutCategoryTypeChanged();
    onIsBorderlessPrintChanged();
    onIsBorderlessPrintEnabledChanged();
    onLayoutSettingChanged();
}

void PrintSettingsAreaPresentationModelBase::notifyGalleryWrapHooks() {
    notifyCurrentGWPreviewTypeChanged(nullptr);
    onIsGWBorderlessPrintEnabledChanged();
    onGalleryWrapChanged();
}

void PrintSettingsAreaPresentationModelBase::notifyModelCallbacks() {
    notifyPrintSettingCallbacks();
    notifyForViewModelIsBorderlessPrintChanged(true);
    notifyForViewModelIsBorderlessPrintEnabledChanged(true);
    notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
}

void PrintSettingsAreaPresentationModelBase::notifyModelHooks() {
    onCrpMediatorChanged();
    onMediatorChanged();
    notifyPrintSettingHooks();
    onPrinterChanged();
    notifyLayoutSettingHooks();
    onLayoutChanged();
    notifyGalleryWrapHooks();
    onModelChanged();
}

// ---- change reception ----

// A handled identifier: the holding object alive, the value re-read and
// stored as it is, then the callbacks and the hooks.
#define QMK_PSA_RECEIVE_(Id, HOLDER, ...)                                                          \
    case model::pid::Id:                                                                           \
        if (const auto holder = HOLDER.lock()) {                                                   \
            __VA_ARGS__                                                                            \
        }                                                                                          \
        return;

void PrintSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                    model::Observable*,
                                                                    model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    switch (id) {
        QMK_PSA_RECEIVE_(BasicSettingsPanelUserControlPresentationModel_Model, m_OwnerObservable, {
            setForSelfModel(m_OwnerModelOf ? m_OwnerModelOf(*holder) : nullptr);
            notifyModelCallbacks();
            notifyModelHooks();
        })
        QMK_PSA_RECEIVE_(MainModel_Mediator, m_Model, {
            setForSelfMediator(holder->getMediator());
            onCrpMediatorChanged();
            onMediatorChanged();
        })
        QMK_PSA_RECEIVE_(MainModel_Printer, m_Model, {
            setForSelfPrinter(holder->getPrinter());
            notifyPrintSettingCallbacks();
            notifyPrintSettingHooks();
            onPrinterChanged();
        })
        QMK_PSA_RECEIVE_(MainModel_Layout, m_Model, {
            setForSelfLayout(holder->getLayout());
            notifyForViewModelIsBorderlessPrintChanged(true);
            notifyForViewModelIsBorderlessPrintEnabledChanged(true);
            notifyLayoutSettingHooks();
            onLayoutChanged();
        })
        QMK_PSA_RECEIVE_(MainModel_GalleryWrap, m_Model, {
            setForSelfGalleryWrap(holder->getGalleryWrap());
            notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
            notifyGalleryWrapHooks();
        })
        QMK_PSA_RECEIVE_(MainMediator_CrpMediator, m_Mediator, {
            setForSelfCrpMediator(holder->getCrpMediator());
            onCrpMediatorChanged();
        })
        QMK_PSA_RECEIVE_(Printer_PrintSetting, m_Printer, {
            setForSelfPrintSetting(holder->getPrintSetting());
            notifyPrintSettingCallbacks();
            notifyPrintSettingHooks();
        })
        QMK_PSA_RECEIVE_(Layout_Setting, m_Layout, {
            setForSelfLayoutSetting(holder->getSetting());
            notifyForViewModelIsBorderlessPrintChanged(true);
            notifyForViewModelIsBorderlessPrintEnabledChanged(true);
            notifyLayoutSettingHooks();
        })
        QMK_PSA_RECEIVE_(LayoutSetting_LayoutCategoryType, m_LayoutSetting, {
            setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
            onLayoutCategoryTypeChanged();
        })
        QMK_PSA_RECEIVE_(LayoutSetting_CanBorderlessLayout, m_LayoutSetting, {
            m_IsBorderlessPrintEnabled = holder->getCanBorderlessLayout();
            notifyForViewModelIsBorderlessPrintEnabledChanged(true);
            onIsBorderlessPrintEnabledChanged();
        })
        QMK_PSA_RECEIVE_(LayoutSetting_IsBorderlessLayout, m_LayoutSetting, {
            m_IsBorderlessPrint = holder->getIsBorderlessLayout();
            notifyForViewModelIsBorderlessPrintChanged(true);
            onIsBorderlessPrintChanged();
        })
        QMK_PSA_RECEIVE_(GalleryWrap_CanBorderlessLayout, m_GalleryWrap, {
            m_IsGWBorderlessPrintEnabled = holder->getCanBorderlessLayout();
            notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
            onIsGWBorderlessPrintEnabledChanged();
        })
        QMK_PSA_RECEIVE_(GalleryWrap_CurrentPreviewType, m_GalleryWrap, {
            m_CurrentGWPreviewType = holder->getCurrentPreviewType();
            notifyCurrentGWPreviewTypeChanged(nullptr);
        })
        QMK_PSA_RECEIVE_(PrintSetting_AllPaperSizes, m_PrintSetting, {
            m_PaperSizes = PaperSizeDataPresentationModel::convert(holder->getAllPaperSizes());
            onPaperSizesChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CanRotate90Angle, m_PrintSetting, {
            m_CanRotate90Angle = holder->getCanRotate90Angle();
            onCanRotate90AngleChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_ClearCoats, m_PrintSetting, {
            m_ClearCoats = ClearCoatInfoPresentationModel::convert(holder->getClearCoats());
            notifyForViewModelClearCoatsChanged(true);
            onClearCoatsChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_ClearCoatStatus, m_PrintSetting, {
            m_ClearCoatStatus = holder->getClearCoatStatus();
            onClearCoatStatusChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CrpStatus, m_PrintSetting, {
            m_CrpStatus = holder->getCrpStatus();
            onCrpStatusChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CurrentClearCoatIndex, m_PrintSetting, {
            m_CurrentClearCoatIndex = holder->getCurrentClearCoatIndex();
            notifyForViewModelCurrentClearCoatIndexChanged(true);
            onCurrentClearCoatIndexChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CurrentInputBinIndex, m_PrintSetting, {
            m_CurrentInputBinIndex = holder->getCurrentInputBinIndex();
            notifyForViewModelCurrentInputBinIndexChanged(true);
            onCurrentInputBinIndexChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CurrentMediaType, m_PrintSetting, {
            m_CurrentMediaType =
                MediaTypeDataPresentationModel::convert(holder->getCurrentMediaType());
            notifyForViewModelCurrentMediaTypeChanged(true);
            onCurrentMediaTypeChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CurrentPaperSize, m_PrintSetting, {
            m_CurrentPaperSize =
                PaperSizeDataPresentationModel::convert(holder->getCurrentPaperSize());
            notifyForViewModelCurrentPaperSizeChanged(true);
            onCurrentPaperSizeChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CurrentPrintPurposeIndex, m_PrintSetting, {
            m_CurrentPrintPurposeIndex = holder->getCurrentPrintPurposeIndex();
            notifyForViewModelCurrentPrintPurposeIndexChanged(true);
            onCurrentPrintPurposeIndexChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_CurrentPrintQualityIndex, m_PrintSetting, {
            m_CurrentPrintQualityIndex =
                convertCurrentPrintQualityIndex(holder->getCurrentPrintQualityIndex());
            notifyForViewModelCurrentPrintQualityIndexChanged(true);
            onCurrentPrintQualityIndexChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_DrpStatus, m_PrintSetting, {
            m_DrpStatus = holder->getDrpStatus();
            onDrpStatusChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_FitRollStatus, m_PrintSetting, {
            m_FitRollStatus = holder->getFitRollStatus();
            onFitRollStatusChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_HasRollPaper, m_PrintSetting, {
            m_RollPaperOptionVisibility = holder->getHasRollPaper();
            notifyForViewModelRollPaperOptionVisibilityChanged(true);
            onRollPaperOptionVisibilityChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_InputBins, m_PrintSetting, {
            m_InputBins = InputBinPresentationModel::convert(holder->getInputBins());
            notifyForViewModelInputBinsChanged(true);
            onInputBinsChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_IsFinestQuality, m_PrintSetting, {
            m_IsPrintQualityEnabled = convertIsPrintQualityEnabled(holder->getIsFinestQuality());
            notifyForViewModelIsPrintQualityEnabledChanged(true);
            onIsPrintQualityEnabledChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_IsFitRoll, m_PrintSetting, {
            m_IsFitRoll = holder->getIsFitRoll();
            notifyForViewModelIsFitRollChanged(true);
            onIsFitRollChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_IsRotate90Angle, m_PrintSetting, {
            m_IsRotate90Angle = holder->getIsRotate90Angle();
            notifyForViewModelIsRotate90AngleChanged(true);
            onIsRotate90AngleChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_IsSupportPrintQuality, m_PrintSetting, {
            m_IsSupportPrintQuality = holder->getIsSupportPrintQuality();
            notifyForViewModelIsSupportPrintQualityChanged(true);
            onIsSupportPrintQualityChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_LayoutPaperRectSize_100mm, m_PrintSetting, {
            m_LayoutPaperRectSize_100mm =
                SizePresentationModel::convert(holder->getLayoutPaperRectSize_100mm());
            notifyForViewModelLayoutPaperRectSize_100mmChanged(true);
            onLayoutPaperRectSize_100mmChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_MediaTypes, m_PrintSetting, {
            m_MediaTypes = MediaTypeDataPresentationModel::convert(holder->getMediaTypes());
            onMediaTypesChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_PrintPurposes, m_PrintSetting, {
            m_PrintPurposes =
                PrintPurposeSettingPresentationModel::convert(holder->getPrintPurposes());
            notifyForViewModelPrintPurposesChanged(true);
            onPrintPurposesChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_PrintPurposeStatus, m_PrintSetting, {
            m_PrintPurposeStatus = holder->getPrintPurposeStatus();
            onPrintPurposeStatusChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_PrintQualities, m_PrintSetting, {
            m_PrintQualities =
                PrintQualityInfoPresentationModel::convert(holder->getPrintQualities());
            onPrintQualitiesChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_RollPaperOption, m_PrintSetting, {
            setForSelfRollPaperOption(holder->getRollPaperOption());
            notifyForViewModelCurrentRollPaperIndexChanged(true);
            notifyRollPaperOptionHooks();
        })
        QMK_PSA_RECEIVE_(PrintSetting_Rotate90AngleStatus, m_PrintSetting, {
            m_Rotate90AngleStatus = holder->getRotate90AngleStatus();
            onRotate90AngleStatusChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_UseCustomPrintQuality, m_PrintSetting, {
            m_UseCustomPrintQuality = holder->getUseCustomPrintQuality();
            onUseCustomPrintQualityChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_UsingCRPState, m_PrintSetting, {
            m_UsingCRPState = holder->getUsingCRPState();
            notifyForViewModelUsingCRPStateChanged(true);
            onUsingCRPStateChanged();
        })
        QMK_PSA_RECEIVE_(PrintSetting_UsingDRPState, m_PrintSetting, {
            m_UsingDRPState = holder->getUsingDRPState();
            notifyForViewModelUsingDRPStateChanged(true);
            onUsingDRPStateChanged();
        })
        QMK_PSA_RECEIVE_(RollPaperOption_CurrentRollPaperIndex, m_RollPaperOption, {
            m_CurrentRollPaperIndex = holder->getCurrentRollPaperIndex();
            notifyForViewModelCurrentRollPaperIndexChanged(true);
            onCurrentRollPaperIndexChanged();
        })
        QMK_PSA_RECEIVE_(RollPaperOption_RollPaperOptions, m_RollPaperOption, {
            m_RollPaperInfoItems = holder->getRollPaperOptions();
            onRollPaperInfoItemsChanged();
        })
    default:
        return;
    }
}

#undef QMK_PSA_RECEIVE_

} // namespace qmk::view_model
