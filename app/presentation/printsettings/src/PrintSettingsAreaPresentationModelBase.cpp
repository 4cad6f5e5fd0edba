/*
 * Keeps a print settings area's mirrored values in step with the model objects that own them.
 * Changes made in the area travel outwards through write-backs, which lock the print setting,
 * layout setting, gallery wrap or roll paper option and pass the value on, converted where the two
 * sides use different types. Names can differ across that boundary: PaperSizes is written to
 * AllPaperSizes and RollPaperOptionVisibility to HasRollPaper. The later methods work on whole
 * groups, announcing values to the view or running the on...Changed hooks in a set sequence
 * without assigning anything themselves. The expanded state and the easy print settings flag are
 * the area's own, and the flag is read and written under its mutex.
 */
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/framework/SizePresentationModel.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/RollPaperOption.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrintSettingsAreaPresentationModelBase)

// ---- write-backs of the mirrored values ----

QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, MediaTypes, m_PrintSetting.lock(),
                         MediaTypes, MediaTypeDataPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentMediaType,
                         m_PrintSetting.lock(), CurrentMediaType,
                         MediaTypeDataPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, PaperSizes, m_PrintSetting.lock(),
                         AllPaperSizes, PaperSizeDataPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentPaperSize,
                         m_PrintSetting.lock(), CurrentPaperSize,
                         PaperSizeDataPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, IsBorderlessPrint,
                         m_LayoutSetting.lock(), IsBorderlessLayout, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, IsBorderlessPrintEnabled,
                         m_LayoutSetting.lock(), CanBorderlessLayout, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, IsGWBorderlessPrintEnabled,
                         m_GalleryWrap.lock(), CanBorderlessLayout, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, InputBins, m_PrintSetting.lock(),
                         InputBins, InputBinPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentInputBinIndex,
                         m_PrintSetting.lock(), CurrentInputBinIndex, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, RollPaperOptionVisibility,
                         m_PrintSetting.lock(), HasRollPaper, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, IsSupportPrintQuality,
                         m_PrintSetting.lock(), IsSupportPrintQuality, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, UseCustomPrintQuality,
                         m_PrintSetting.lock(), UseCustomPrintQuality, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, PrintQualities,
                         m_PrintSetting.lock(), PrintQualities,
                         PrintQualityInfoPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentPrintQualityIndex,
                         m_PrintSetting.lock(), CurrentPrintQualityIndex, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, ClearCoatStatus,
                         m_PrintSetting.lock(), ClearCoatStatus, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, ClearCoats, m_PrintSetting.lock(),
                         ClearCoats, ClearCoatInfoPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentClearCoatIndex,
                         m_PrintSetting.lock(), CurrentClearCoatIndex, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, UsingCRPState,
                         m_PrintSetting.lock(), UsingCRPState, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, DrpStatus, m_PrintSetting.lock(),
                         DrpStatus, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, UsingDRPState,
                         m_PrintSetting.lock(), UsingDRPState, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, Rotate90AngleStatus,
                         m_PrintSetting.lock(), Rotate90AngleStatus, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CanRotate90Angle,
                         m_PrintSetting.lock(), CanRotate90Angle, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, IsRotate90Angle,
                         m_PrintSetting.lock(), IsRotate90Angle, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, IsFitRoll, m_PrintSetting.lock(),
                         IsFitRoll, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, FitRollStatus,
                         m_PrintSetting.lock(), FitRollStatus, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, LayoutPaperRectSize_100mm,
                         m_PrintSetting.lock(), LayoutPaperRectSize_100mm,
                         SizePresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, RollPaperInfoItems,
                         m_RollPaperOption.lock(), RollPaperOptions, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentRollPaperIndex,
                         m_RollPaperOption.lock(), CurrentRollPaperIndex, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, PrintPurposeStatus,
                         m_PrintSetting.lock(), PrintPurposeStatus, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, CurrentPrintPurposeIndex,
                         m_PrintSetting.lock(), CurrentPrintPurposeIndex, )
QMK_PM_DEFINE_WRITE_BACK(PrintSettingsAreaPresentationModelBase, PrintPurposes,
                         m_PrintSetting.lock(), PrintPurposes,
                         PrintPurposeSettingPresentationModel::convert)

void PrintSettingsAreaPresentationModelBase::setForObservableCrpStatus(
    model::StateID value, model::Observer* originator) {
    // The model object is held only weakly, so it is locked for the length of the call. Once it
    // has gone, the value is dropped silently and the caller gets no sign of it.
    if (const auto printSetting = m_PrintSetting.lock()) {
        // The stored property's own setter; the print setting's override
        // derives the DRP state from it.
        model::PrintSettingBase& stored = *printSetting;
        stored.setFromObserverCrpStatus(value, originator);
    }
}

// Writes an enabled state back as the model's finest-quality flag, so the conversion has to be run
// in reverse. Instead of a second, inverse function, the forward one is probed with true and its
// answer compared with the value.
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
    // Updates the layout setting alone and leaves the area's own copy as it was. The setter called
    // here belongs to the layout setting, not to the method of the same name below, so the two do
    // not call each other in a loop.
    if (const auto setting = m_LayoutSetting.lock()) {
        setting->setFromObserverLayoutCategoryType(value, originator);
    }
}

// Takes in a new layout category in three steps: own copy, layout setting, hook. The hook
// therefore runs when both sides have been given the value, and it still runs if the layout
// setting has expired. The last parameter is unnamed because it has no effect here: this method
// makes no view notification of its own.
void PrintSettingsAreaPresentationModelBase::setFromObserverLayoutCategoryType(
    model::TypeID value, model::Observer* originator, bool) {
    setForSelfLayoutCategoryType(value);
    // Passes on the member rather than the parameter, so the layout setting receives whatever the
    // step above actually stored.
    setForObservableLayoutCategoryType(m_LayoutCategoryType, originator);
    onLayoutCategoryTypeChanged();
}

// ---- the area's own values ----

void PrintSettingsAreaPresentationModelBase::setFromObserverIsExpanded(bool value,
                                                                       model::Observer* originator,
                                                                       bool notifyView) {
    // Stored before either notification, so a listener that reads the value back sees the new one.
    // There is no comparison with the old value: setting true twice notifies twice. No model
    // object is written, as this state belongs to the area.
    m_IsExpanded = value;
    // The caller's notifyView choice applies to this view callback only; the observer notification
    // that follows is sent regardless.
    notifyForViewModelIsExpandedChanged(notifyView);
    notifyIsExpandedChanged(originator);
}

// Tells observers first and runs the area's own hook afterwards. The originator is handed through
// unchanged with the property id.
void PrintSettingsAreaPresentationModelBase::notifyIsExpandedChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::PrintSettingsAreaPresentationModel_IsExpanded, this,
                          originator);
    onIsExpandedChanged();
}

bool PrintSettingsAreaPresentationModelBase::isUsing(EasyPrintSettingsFlag& flag) {
    // The guard lives until the function returns, so the result is copied out while the mutex is
    // still held. The copy may be out of date as soon as the caller has it.
    const common::MutexLock hold(flag.mutex, true);
    return flag.isUsing;
}

// Takes the same mutex as isUsing. Each call locks separately, so reading and then setting is two
// steps, and another thread can change the flag in between.
void PrintSettingsAreaPresentationModelBase::setUsing(EasyPrintSettingsFlag& flag, bool value) {
    const common::MutexLock hold(flag.mutex, true);
    flag.isUsing = value;
}

// easyPrintSettings_ is dereferenced unchecked and must point to a flag before this or the setter
// is called. The method can be const although it locks a mutex, because the mutex belongs to the
// object pointed to.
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

// Counterpart of the CRP command, using the same mediator and likewise doing nothing once it has
// expired.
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
    // The input bins are announced before the index that selects among them, as are the clear
    // coats further down. Print purposes go the other way round, index first, so a handler for
    // that index cannot count on the list having been announced.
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

// Runs the hooks for the single values first and the one for the option as a whole last. The same
// pattern, details before the object that holds them, recurs in the groups below.
void PrintSettingsAreaPresentationModelBase::notifyRollPaperOptionHooks() {
    onRollPaperInfoItemsChanged();
    onCurrentRollPaperIndexChanged();
    onRollPaperOptionChanged();
}

// Includes the roll paper group, so a caller that runs this should not also call
// notifyRollPaperOptionHooks, or those hooks run twice.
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
    // Comes last, so code reacting to the print setting as a whole runs after the hooks for its
    // separate values.
    onPrintSettingChanged();
}

void PrintSettingsAreaPresentationModelBase::notifyLayoutSettingHooks() {
    onLayoutCategoryTypeChanged();
    onIsBorderlessPrintChanged();
    onIsBorderlessPrintEnabledChanged();
    onLayoutSettingChanged();
}

void PrintSettingsAreaPresentationModelBase::notifyGalleryWrapHooks() {
    // Goes through the notifying method instead of a bare hook, with a null originator, so no
    // observer is named as the source of the change.
    notifyCurrentGWPreviewTypeChanged(nullptr);
    onIsGWBorderlessPrintEnabledChanged();
    onGalleryWrapChanged();
}

// Full view refresh for model-backed values: the print setting group, then the two borderless
// values of the layout setting and the one of the gallery wrap. The expanded state is not part of
// it.
void PrintSettingsAreaPresentationModelBase::notifyModelCallbacks() {
    notifyPrintSettingCallbacks();
    notifyForViewModelIsBorderlessPrintChanged(true);
    notifyForViewModelIsBorderlessPrintEnabledChanged(true);
    notifyForViewModelIsGWBorderlessPrintEnabledChanged(true);
}

// Full run of the hooks, covering mediators, print setting, printer, layout and gallery wrap. A
// new group hook belongs before onModelChanged, which closes the sequence and can rely on the
// others having run.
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

} // namespace qmk::view_model
