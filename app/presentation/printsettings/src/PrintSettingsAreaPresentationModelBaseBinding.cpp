// The print settings area's binding to the models: the chain of holders it
// follows from its owner down to the print setting and the roll paper
// option, and what each change they announce does. The holders it only
// passes through to the next one (the mediator, the printer, the layout)
// are followed in PrintSettingsAreaPresentationModelBaseHolders.cpp.

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"

// Only the identifier of the owner's model, which the area follows.
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/SizePresentationModel.h"
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/RollPaperOption.h"

namespace qmk::view_model {

// ---- the binding chain ----

void PrintSettingsAreaPresentationModelBase::setFromObserverOwner(const OwnerLink& owner,
                                                                  model::Observer*, bool) {
    // The whole chain below the owner is replaced before anything is announced, so a callback or
    // hook that reads the area sees values that belong to the new owner. The callbacks run before
    // the hooks, and the owner's own hook comes last.
    setForSelfOwner(owner);
    notifyModelCallbacks();
    notifyModelHooks();
    onOwnerChanged();
}

// Moves the area from one owner to another without announcing it; setFromObserverOwner adds the
// notifications. The owner is known only as an observable plus a function that gets the model from
// it, so this class needs no knowledge of the owner's type. An owner link without an observable
// leaves the area unbound, with the chain below it emptied.
void PrintSettingsAreaPresentationModelBase::setForSelfOwner(const OwnerLink& owner) {
    // This must come before m_OwnerObservable is overwritten, as that field is the only way back
    // to the old owner here. An owner that is already gone locks to null and has nothing to be
    // removed from. When the same owner is set again, the area is taken off and added once more,
    // so it isn't registered twice.
    if (const auto old = m_OwnerObservable.lock()) {
        old->removeObserver(this);
    }
    m_Owner = owner.panel;
    m_OwnerObservable = owner.observable;
    // The function is kept because the receiver for the owner's model identifier calls it again
    // whenever the owner announces another model. It is dropped when there is no observable to
    // call it with.
    m_OwnerModelOf = owner.observable ? owner.modelOf : nullptr;
    if (owner.observable) {
        owner.observable->addObserver(this);
    }
    // Both the observable and the function are needed to reach a model. If either is absent, null
    // goes down the chain, and each holder and value below falls back to its empty state.
    setForSelfModel(owner.observable && m_OwnerModelOf ? m_OwnerModelOf(*owner.observable)
                                                       : nullptr);
}

// Does the same as the receiver for the owner's model, but with the model handed in instead of
// fetched from the owner. The two should be kept in step, so that a new model has the same effect
// whichever way it arrives.
void PrintSettingsAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& value, model::Observer*, bool) {
    setForSelfModel(value);
    notifyModelCallbacks();
    notifyModelHooks();
}

// Takes up a model and then its four branches. Each branch setter follows its holder and reads on
// to the next one, so this single call refreshes everything down to the roll paper option. It
// announces nothing itself; callers do that once the chain is complete.
void PrintSettingsAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& value) {
    Observing::follow(m_Model, value, this);
    // A null model is passed on as null to each branch instead of returning early. Otherwise the
    // area would keep following the mediator, printer, layout and gallery wrap of the model it has
    // just left.
    setForSelfMediator(value ? value->getMediator() : nullptr);
    setForSelfPrinter(value ? value->getPrinter() : nullptr);
    setForSelfLayout(value ? value->getLayout() : nullptr);
    setForSelfGalleryWrap(value ? value->getGalleryWrap() : nullptr);
}

// Entry for a gallery wrap set from outside. The borderless callback runs after the new values are
// stored, and the hooks for the whole holder follow it.
void PrintSettingsAreaPresentationModelBase::setFromObserverGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value, model::Observer*, bool) {
    setForSelfGalleryWrap(value);
    notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
    notifyGalleryWrapHooks();
}

void PrintSettingsAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value) {
    // The read that follows takes the gallery wrap from m_GalleryWrap and not from the parameter,
    // so the field has to be switched first. The other setters of the chain rely on the same
    // order.
    Observing::follow(m_GalleryWrap, value, this);
    readGalleryWrap();
}

// Copies what the area shows of the gallery wrap into its own fields. The holder is locked for the
// length of the read, so it can't disappear between the two getters.
void PrintSettingsAreaPresentationModelBase::readGalleryWrap() {
    const auto galleryWrap = m_GalleryWrap.lock();
    // With no gallery wrap, the preview type falls back to the whole preview and borderless
    // printing counts as not enabled, so the getters of the area have a defined answer even when
    // nothing is bound.
    m_CurrentGWPreviewType =
        galleryWrap ? galleryWrap->getCurrentPreviewType() : model::kGWWholePreview;
    m_IsGWBorderlessPrintEnabled = galleryWrap && galleryWrap->getCanBorderlessLayout();
}

// Announces the preview type with the area itself as the source and passes the originator through,
// so that an observer can recognise a change it caused itself. The hook runs after the observers
// have been told. The receiver for a changed preview type calls this with a null originator,
// because that change came from the model.
void PrintSettingsAreaPresentationModelBase::notifyCurrentGWPreviewTypeChanged(
    model::Observer* originator) {
    notifyPropertyChanged(model::pid::PrintSettingsAreaPresentationModel_CurrentGWPreviewType, this,
                          originator);
    onCurrentGWPreviewTypeChanged();
}

// A new layout setting can change both borderless values at once, so both callbacks run, followed
// by the hooks for the holder. A change of just one value is handled by its own receiver, which
// runs only the matching callback and hook.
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

// Reads the three values taken from the layout setting; each of them also has a receiver of its
// own that refreshes it singly.
void PrintSettingsAreaPresentationModelBase::readLayoutSetting() {
    const auto setting = m_LayoutSetting.lock();
    // The category goes through its setter, here and in its receiver, whereas the two borderless
    // flags are assigned directly. Keep both places on the setter, so that a category is taken in
    // the same way on a full read and on a single change.
    setForSelfLayoutCategoryType(setting ? setting->getLayoutCategoryType()
                                         : model::kCategoryStandard);
    // The test of the holder comes first and cuts the expression short, so a lost layout setting
    // gives false for both flags and no getter is called on null.
    m_IsBorderlessPrint = setting && setting->getIsBorderlessLayout();
    m_IsBorderlessPrintEnabled = setting && setting->getCanBorderlessLayout();
}

// Swaps the print setting, then runs its callbacks and hooks as a group, since any of the values
// read from it may differ. A new printer ends with the same group, as its print setting is
// replaced along with it.
void PrintSettingsAreaPresentationModelBase::setFromObserverPrintSetting(
    const std::shared_ptr<model::PrintSetting>& value, model::Observer*, bool) {
    setForSelfPrintSetting(value);
    notifyPrintSettingCallbacks();
    notifyPrintSettingHooks();
}

// Follows the print setting and re-reads everything the area copies from it, including the roll
// paper option one step further down. Nothing is announced here, so whoever calls it directly has
// to notify afterwards.
void PrintSettingsAreaPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& value) {
    Observing::follow(m_PrintSetting, value, this);
    readPrintSetting();
}

// Fills the copies of the print setting's values in one pass. Each of them also has a receiver
// that refreshes it alone, so a value added to the area needs three places: the reset for a
// missing print setting, the read below it, and an entry in the receiver table.
void PrintSettingsAreaPresentationModelBase::readPrintSetting() {
    const auto ps = m_PrintSetting.lock();
    // This stands before the early return on purpose: without a print setting the option is set to
    // null, which stops the area following the old option and empties its roll paper list.
    setForSelfRollPaperOption(ps ? ps->getRollPaperOption() : nullptr);
    // Without a print setting each copy is reset, so that nothing of the previous printer stays
    // visible. Lists become empty, current objects null, indexes 0, flags false, the statuses
    // Enabled and the CRP and DRP states Off.
    if (!ps) {
        m_MediaTypes.clear();
        m_CurrentMediaType.reset();
        m_PaperSizes.clear();
        m_CurrentPaperSize.reset();
        m_InputBins.clear();
        // Index 0 is only a neutral value here. The list beside it has just been cleared, so the
        // index points at no entry, and a reader must check the list before using it. The same
        // goes for the other indexes reset in this branch.
        m_CurrentInputBinIndex = 0;
        m_RollPaperOptionVisibility = false;
        m_IsSupportPrintQuality = false;
        m_IsPrintQualityEnabled = false;
        m_UseCustomPrintQuality = false;
        m_PrintQualities.clear();
        m_CurrentPrintQualityIndex = 0;
        // Statuses go back to Enabled and not to a disabled state. What signals that there is
        // nothing to choose is the empty list or the false flag next to them, so a status alone
        // doesn't tell whether a print setting is bound.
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
    // Lists and current items are converted into presentation models, because the area hands out
    // its own types and not those of the model. The current item is converted by a call of its
    // own, so it shouldn't be assumed to be the same object as the matching entry of the list.
    m_MediaTypes = MediaTypeDataPresentationModel::convert(ps->getMediaTypes());
    m_CurrentMediaType = MediaTypeDataPresentationModel::convert(ps->getCurrentMediaType());
    m_PaperSizes = PaperSizeDataPresentationModel::convert(ps->getAllPaperSizes());
    m_CurrentPaperSize = PaperSizeDataPresentationModel::convert(ps->getCurrentPaperSize());
    m_InputBins = InputBinPresentationModel::convert(ps->getInputBins());
    // The index is taken in the same pass as its list. As callers notify only after the pass, no
    // callback run by them can see a new list together with an old index.
    m_CurrentInputBinIndex = ps->getCurrentInputBinIndex();
    // Whether the roll paper choice is visible comes from the print setting's own flag and not
    // from the presence of an option object. The two are announced under separate identifiers and
    // can change independently.
    m_RollPaperOptionVisibility = ps->getHasRollPaper();
    m_IsSupportPrintQuality = ps->getIsSupportPrintQuality();
    // The enabled flag isn't a plain copy: it is derived from the finest quality flag by a
    // conversion method of the area. Its receiver therefore listens for the finest quality
    // identifier and calls the same method, and both places have to go on using it.
    m_IsPrintQualityEnabled = convertIsPrintQualityEnabled(ps->getIsFinestQuality());
    m_UseCustomPrintQuality = ps->getUseCustomPrintQuality();
    m_PrintQualities = PrintQualityInfoPresentationModel::convert(ps->getPrintQualities());
    // The quality index also passes through a conversion, so the stored number need not equal the
    // one in the print setting. Code that compares or writes back the index must keep the two
    // apart.
    m_CurrentPrintQualityIndex = convertCurrentPrintQualityIndex(ps->getCurrentPrintQualityIndex());
    m_ClearCoatStatus = ps->getClearCoatStatus();
    m_ClearCoats = ClearCoatInfoPresentationModel::convert(ps->getClearCoats());
    m_CurrentClearCoatIndex = ps->getCurrentClearCoatIndex();
    // Status and state are separate values for CRP and for DRP: the status is a StateID, while the
    // using state is a SelectionStateID. Each has its own receiver, and a change of one doesn't
    // refresh the other.
    m_CrpStatus = ps->getCrpStatus();
    m_UsingCRPState = ps->getUsingCRPState();
    m_DrpStatus = ps->getDrpStatus();
    m_UsingDRPState = ps->getUsingDRPState();
    m_Rotate90AngleStatus = ps->getRotate90AngleStatus();
    m_CanRotate90Angle = ps->getCanRotate90Angle();
    m_IsRotate90Angle = ps->getIsRotate90Angle();
    m_IsFitRoll = ps->getIsFitRoll();
    m_FitRollStatus = ps->getFitRollStatus();
    // The size is converted into a presentation object, and that object is replaced as a whole on
    // each read. Without a print setting it is null, so its users have to test it first.
    m_LayoutPaperRectSize_100mm =
        SizePresentationModel::convert(ps->getLayoutPaperRectSize_100mm());
    m_PrintPurposeStatus = ps->getPrintPurposeStatus();
    m_CurrentPrintPurposeIndex = ps->getCurrentPrintPurposeIndex();
    m_PrintPurposes = PrintPurposeSettingPresentationModel::convert(ps->getPrintPurposes());
}

// Entry for an option set from outside. Only the index has a callback here; the list of rolls
// reaches subclasses through the hooks.
void PrintSettingsAreaPresentationModelBase::setFromObserverRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& value, model::Observer*, bool) {
    setForSelfRollPaperOption(value);
    notifyForViewModelCurrentRollPaperIndexChanged(true);
    notifyRollPaperOptionHooks();
}

// Last step of the chain. It is reached both from a full read of the print setting and from a
// change of the option alone, and in either case the list and the index are read again together.
void PrintSettingsAreaPresentationModelBase::setForSelfRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& value) {
    Observing::follow(m_RollPaperOption, value, this);
    readRollPaperOption();
}

void PrintSettingsAreaPresentationModelBase::readRollPaperOption() {
    const auto option = m_RollPaperOption.lock();
    // The roll paper items are stored in the form the option returns them, unlike the converted
    // lists of the print setting. Without an option the list is empty and the index is 0.
    m_RollPaperInfoItems = option ? option->getRollPaperOptions() : RollPaperInfoItemList{};
    m_CurrentRollPaperIndex = option ? option->getCurrentRollPaperIndex() : 0;
}

// ---- change reception ----

// What each announced identifier does: the holding object alive, the value
// re-read and stored as it is, then the callbacks and the hooks.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PrintSettingsAreaPresentationModelBase) = {
    QMK_PM_ON_HELD(BasicSettingsPanelUserControlPresentationModel_Model,
                   self.m_OwnerObservable.lock(), {
        self.setForSelfModel(self.m_OwnerModelOf ? self.m_OwnerModelOf(*holder) : nullptr);
        self.notifyModelCallbacks();
        self.notifyModelHooks();
    })
    QMK_PM_ON_HELD(MainModel_Mediator, self.m_Model.lock(), {
        self.setForSelfMediator(holder->getMediator());
        self.onCrpMediatorChanged();
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.m_Model.lock(), {
        self.setForSelfPrinter(holder->getPrinter());
        self.notifyPrintSettingCallbacks();
        self.notifyPrintSettingHooks();
        self.onPrinterChanged();
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.m_Model.lock(), {
        self.setForSelfLayout(holder->getLayout());
        self.notifyForViewModelIsBorderlessPrintChanged(true);
        self.notifyForViewModelIsBorderlessPrintEnabledChanged(true);
        self.notifyLayoutSettingHooks();
        self.onLayoutChanged();
    })
    QMK_PM_ON_HELD(MainModel_GalleryWrap, self.m_Model.lock(), {
        self.setForSelfGalleryWrap(holder->getGalleryWrap());
        self.notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
        self.notifyGalleryWrapHooks();
    })
    QMK_PM_ON_HELD(MainMediator_CrpMediator, self.m_Mediator.lock(), {
        self.readMediator();
        self.onCrpMediatorChanged();
    })
    QMK_PM_ON_HELD(Printer_PrintSetting, self.m_Printer.lock(), {
        self.readPrinter();
        self.notifyPrintSettingCallbacks();
        self.notifyPrintSettingHooks();
    })
    QMK_PM_ON_HELD(Layout_Setting, self.m_Layout.lock(), {
        self.readLayout();
        self.notifyForViewModelIsBorderlessPrintChanged(true);
        self.notifyForViewModelIsBorderlessPrintEnabledChanged(true);
        self.notifyLayoutSettingHooks();
    })
    QMK_PM_ON_HELD(LayoutSetting_LayoutCategoryType, self.m_LayoutSetting.lock(), {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.onLayoutCategoryTypeChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_CanBorderlessLayout, self.m_LayoutSetting.lock(), {
        self.m_IsBorderlessPrintEnabled = holder->getCanBorderlessLayout();
        self.notifyForViewModelIsBorderlessPrintEnabledChanged(true);
        self.onIsBorderlessPrintEnabledChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsBorderlessLayout, self.m_LayoutSetting.lock(), {
        self.m_IsBorderlessPrint = holder->getIsBorderlessLayout();
        self.notifyForViewModelIsBorderlessPrintChanged(true);
        self.onIsBorderlessPrintChanged();
    })
    QMK_PM_ON_HELD(GalleryWrap_CanBorderlessLayout, self.m_GalleryWrap.lock(), {
        self.m_IsGWBorderlessPrintEnabled = holder->getCanBorderlessLayout();
        self.notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
        self.onIsGWBorderlessPrintEnabledChanged();
    })
    QMK_PM_ON_HELD(GalleryWrap_CurrentPreviewType, self.m_GalleryWrap.lock(), {
        self.m_CurrentGWPreviewType = holder->getCurrentPreviewType();
        self.notifyCurrentGWPreviewTypeChanged(nullptr);
    })
    QMK_PM_ON_HELD(PrintSetting_AllPaperSizes, self.m_PrintSetting.lock(), {
        self.m_PaperSizes =
            PaperSizeDataPresentationModel::convert(holder->getAllPaperSizes());
        self.onPaperSizesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CanRotate90Angle, self.m_PrintSetting.lock(), {
        self.m_CanRotate90Angle = holder->getCanRotate90Angle();
        self.onCanRotate90AngleChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_ClearCoats, self.m_PrintSetting.lock(), {
        self.m_ClearCoats = ClearCoatInfoPresentationModel::convert(holder->getClearCoats());
        self.notifyForViewModelClearCoatsChanged(true);
        self.onClearCoatsChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_ClearCoatStatus, self.m_PrintSetting.lock(), {
        self.m_ClearCoatStatus = holder->getClearCoatStatus();
        self.onClearCoatStatusChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CrpStatus, self.m_PrintSetting.lock(), {
        self.m_CrpStatus = holder->getCrpStatus();
        self.onCrpStatusChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentClearCoatIndex, self.m_PrintSetting.lock(), {
        self.m_CurrentClearCoatIndex = holder->getCurrentClearCoatIndex();
        self.notifyForViewModelCurrentClearCoatIndexChanged(true);
        self.onCurrentClearCoatIndexChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentInputBinIndex, self.m_PrintSetting.lock(), {
        self.m_CurrentInputBinIndex = holder->getCurrentInputBinIndex();
        self.notifyForViewModelCurrentInputBinIndexChanged(true);
        self.onCurrentInputBinIndexChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentMediaType, self.m_PrintSetting.lock(), {
        self.m_CurrentMediaType =
            MediaTypeDataPresentationModel::convert(holder->getCurrentMediaType());
        self.notifyForViewModelCurrentMediaTypeChanged(true);
        self.onCurrentMediaTypeChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentPaperSize, self.m_PrintSetting.lock(), {
        self.m_CurrentPaperSize =
            PaperSizeDataPresentationModel::convert(holder->getCurrentPaperSize());
        self.notifyForViewModelCurrentPaperSizeChanged(true);
        self.onCurrentPaperSizeChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentPrintPurposeIndex, self.m_PrintSetting.lock(), {
        self.m_CurrentPrintPurposeIndex = holder->getCurrentPrintPurposeIndex();
        self.notifyForViewModelCurrentPrintPurposeIndexChanged(true);
        self.onCurrentPrintPurposeIndexChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentPrintQualityIndex, self.m_PrintSetting.lock(), {
        self.m_CurrentPrintQualityIndex =
            self.convertCurrentPrintQualityIndex(holder->getCurrentPrintQualityIndex());
        self.notifyForViewModelCurrentPrintQualityIndexChanged(true);
        self.onCurrentPrintQualityIndexChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_DrpStatus, self.m_PrintSetting.lock(), {
        self.m_DrpStatus = holder->getDrpStatus();
        self.onDrpStatusChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_FitRollStatus, self.m_PrintSetting.lock(), {
        self.m_FitRollStatus = holder->getFitRollStatus();
        self.onFitRollStatusChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_HasRollPaper, self.m_PrintSetting.lock(), {
        self.m_RollPaperOptionVisibility = holder->getHasRollPaper();
        self.notifyForViewModelRollPaperOptionVisibilityChanged(true);
        self.onRollPaperOptionVisibilityChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_InputBins, self.m_PrintSetting.lock(), {
        self.m_InputBins = InputBinPresentationModel::convert(holder->getInputBins());
        self.notifyForViewModelInputBinsChanged(true);
        self.onInputBinsChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_IsFinestQuality, self.m_PrintSetting.lock(), {
        self.m_IsPrintQualityEnabled =
            self.convertIsPrintQualityEnabled(holder->getIsFinestQuality());
        self.notifyForViewModelIsPrintQualityEnabledChanged(true);
        self.onIsPrintQualityEnabledChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_IsFitRoll, self.m_PrintSetting.lock(), {
        self.m_IsFitRoll = holder->getIsFitRoll();
        self.notifyForViewModelIsFitRollChanged(true);
        self.onIsFitRollChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_IsRotate90Angle, self.m_PrintSetting.lock(), {
        self.m_IsRotate90Angle = holder->getIsRotate90Angle();
        self.notifyForViewModelIsRotate90AngleChanged(true);
        self.onIsRotate90AngleChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_IsSupportPrintQuality, self.m_PrintSetting.lock(), {
        self.m_IsSupportPrintQuality = holder->getIsSupportPrintQuality();
        self.notifyForViewModelIsSupportPrintQualityChanged(true);
        self.onIsSupportPrintQualityChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_LayoutPaperRectSize_100mm, self.m_PrintSetting.lock(), {
        self.m_LayoutPaperRectSize_100mm =
            SizePresentationModel::convert(holder->getLayoutPaperRectSize_100mm());
        self.notifyForViewModelLayoutPaperRectSize_100mmChanged(true);
        self.onLayoutPaperRectSize_100mmChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_MediaTypes, self.m_PrintSetting.lock(), {
        self.m_MediaTypes = MediaTypeDataPresentationModel::convert(holder->getMediaTypes());
        self.onMediaTypesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_PrintPurposes, self.m_PrintSetting.lock(), {
        self.m_PrintPurposes =
            PrintPurposeSettingPresentationModel::convert(holder->getPrintPurposes());
        self.notifyForViewModelPrintPurposesChanged(true);
        self.onPrintPurposesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_PrintPurposeStatus, self.m_PrintSetting.lock(), {
        self.m_PrintPurposeStatus = holder->getPrintPurposeStatus();
        self.onPrintPurposeStatusChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_PrintQualities, self.m_PrintSetting.lock(), {
        self.m_PrintQualities =
            PrintQualityInfoPresentationModel::convert(holder->getPrintQualities());
        self.onPrintQualitiesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_RollPaperOption, self.m_PrintSetting.lock(), {
        self.setForSelfRollPaperOption(holder->getRollPaperOption());
        self.notifyForViewModelCurrentRollPaperIndexChanged(true);
        self.notifyRollPaperOptionHooks();
    })
    QMK_PM_ON_HELD(PrintSetting_Rotate90AngleStatus, self.m_PrintSetting.lock(), {
        self.m_Rotate90AngleStatus = holder->getRotate90AngleStatus();
        self.onRotate90AngleStatusChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_UseCustomPrintQuality, self.m_PrintSetting.lock(), {
        self.m_UseCustomPrintQuality = holder->getUseCustomPrintQuality();
        self.onUseCustomPrintQualityChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_UsingCRPState, self.m_PrintSetting.lock(), {
        self.m_UsingCRPState = holder->getUsingCRPState();
        self.notifyForViewModelUsingCRPStateChanged(true);
        self.onUsingCRPStateChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_UsingDRPState, self.m_PrintSetting.lock(), {
        self.m_UsingDRPState = holder->getUsingDRPState();
        self.notifyForViewModelUsingDRPStateChanged(true);
        self.onUsingDRPStateChanged();
    })
    QMK_PM_ON_HELD(RollPaperOption_CurrentRollPaperIndex, self.m_RollPaperOption.lock(), {
        self.m_CurrentRollPaperIndex = holder->getCurrentRollPaperIndex();
        self.notifyForViewModelCurrentRollPaperIndexChanged(true);
        self.onCurrentRollPaperIndexChanged();
    })
    QMK_PM_ON_HELD(RollPaperOption_RollPaperOptions, self.m_RollPaperOption.lock(), {
        self.m_RollPaperInfoItems = holder->getRollPaperOptions();
        self.onRollPaperInfoItemsChanged();
    })
};
// clang-format on

void PrintSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                    model::Observable* source,
                                                                    model::Observer* originator) {
    // Changes that the area started itself come back with its own observer as the originator. They
    // are dropped here, since handling them would read the value again and run the callbacks and
    // hooks for a change the area already knows of.
    if (originator == qmkOwnObserver()) {
        return;
    }
    // Other changes go to the table above, where the identifier picks the entry. An entry locks
    // the holder it depends on, so a late announcement for a holder that has since gone changes
    // nothing. An observed property without an entry there has no effect on the area.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
