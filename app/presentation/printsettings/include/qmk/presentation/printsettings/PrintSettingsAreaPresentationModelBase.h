// The generated part of the print settings area of the settings panel: every
// value its controls show, the flags that enable and show them, its child
// windows and the binding to the model objects behind it (owner → main
// model → mediator, CRP mediator, printer → print setting → roll paper
// option, layout → layout setting, gallery wrap), all held weakly. Binding
// calls the user interface's callbacks and the change hooks in fixed orders;
// a model change re-reads the changed value without comparing and calls its
// callback and hooks; what the area wrote itself is ignored. The area
// announces only CurrentGWPreviewType and IsExpanded. Main thread only, but
// for the busy flag of the media worker.
#pragma once

#include "qmk/common/Mutex.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class CRPMediator;
class GalleryWrap;
class ILayoutModifier;
class Layout;
class LayoutSetting;
class MainMediator;
class MainModel;
class PrintSetting;
class Printer;
class RollPaperInfo;
class RollPaperOption;
} // namespace qmk::model

namespace qmk::view_model {

class BasicSettingsPanelUserControlPresentationModel;
class CRPSettingWindowPresentationModel;
class ClearCoatInfoPresentationModel;
class CustomPrintQualityWindowPresentationModel;
class DisplayPrintQualityInfoPresentationModel;
class InputBinPresentationModel;
class MediaTypeDataPresentationModel;
class PaperSizeDataPresentationModel;
class PaperSizeSettingWindowPresentationModel;
class PrintPurposeSettingPresentationModel;
class PrintQualityInfoPresentationModel;
class ProgressWindowPresentationModel;
class RollPaperOptionWindowPresentationModel;
class SelectMediaTypeWindowPresentationModel;
class SizePresentationModel;

using MediaTypeDataPresentationModels =
    std::vector<std::shared_ptr<MediaTypeDataPresentationModel>>;
using PaperSizeDataPresentationModels =
    std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>;
using InputBinPresentationModels = std::vector<std::shared_ptr<InputBinPresentationModel>>;
using PrintQualityInfoPresentationModels =
    std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>>;
using ClearCoatInfoPresentationModels =
    std::vector<std::shared_ptr<ClearCoatInfoPresentationModel>>;
using PrintPurposeSettingPresentationModels =
    std::vector<std::shared_ptr<PrintPurposeSettingPresentationModel>>;
using RollPaperInfoItemList = std::vector<std::shared_ptr<model::RollPaperInfo>>;

class PrintSettingsAreaPresentationModelBase : public ViewPresentationModel,
                                               public model::Observable,
                                               public model::Observer,
                                               public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(PrintSettingsAreaPresentationModelBase, "PrintSettingsAreaPresentationModel")
    QMK_PM_WINDOW_OWNER()

public:
    explicit PrintSettingsAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // ---- the binding chain ----

    // The settings panel that holds the area. Made a template so that the
    // area reads the panel's model without depending on the main window's
    // library; the panel instantiates it where the panel is complete.
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> getOwner() const {
        return m_Owner.lock();
    }
    template <class Panel> void setOwner(const std::shared_ptr<Panel>& owner) {
        if (owner == m_Owner.lock() && (owner || !m_OwnerObservable.lock())) {
            return;
        }
        OwnerLink link;
        link.panel = owner;
        link.observable = owner;
        link.modelOf = [](model::Observable& panel) {
            return static_cast<Panel&>(panel).getModel();
        };
        setFromObserverOwner(link, qmkOwnObserver(), true);
    }

protected:
    // What the area keeps of its owner.
    struct OwnerLink {
        std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> panel;
        std::shared_ptr<model::Observable> observable;
        std::shared_ptr<model::MainModel> (*modelOf)(model::Observable&) = nullptr;
    };
    virtual void setFromObserverOwner(const OwnerLink& owner, model::Observer* originator,
                                      bool notifyView);
    void setForSelfOwner(const OwnerLink& owner);
    virtual void onOwnerChanged() {}

    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> m_Owner;
    std::weak_ptr<model::Observable> m_OwnerObservable;
    std::shared_ptr<model::MainModel> (*m_OwnerModelOf)(model::Observable&) = nullptr;

    QMK_PM_WEAK_LINK(model::MainModel, Model)
    QMK_PM_WEAK_LINK(model::MainMediator, Mediator)
    QMK_PM_WEAK_LINK(model::CRPMediator, CrpMediator)
    QMK_PM_WEAK_LINK(model::Printer, Printer)
    QMK_PM_WEAK_LINK(model::Layout, Layout)
    QMK_PM_WEAK_LINK(model::GalleryWrap, GalleryWrap)

protected:
    // The layout through the interface its paper-dependent answers are asked
    // of; none without a layout.
    std::shared_ptr<model::ILayoutModifier> getLayoutModifier() const;

public:
    model::GWPreviewType getCurrentGWPreviewType() const { return m_CurrentGWPreviewType; }
    void notifyCurrentGWPreviewTypeChanged(model::Observer* originator);

protected:
    virtual void onCurrentGWPreviewTypeChanged() {}
    model::GWPreviewType m_CurrentGWPreviewType = model::kGWWholePreview;

    QMK_PM_WEAK_LINK(model::LayoutSetting, LayoutSetting)

public:
    model::TypeID getLayoutCategoryType() const { return m_LayoutCategoryType; }
    void setLayoutCategoryType(model::TypeID value) {
        if (value != m_LayoutCategoryType) {
            setFromObserverLayoutCategoryType(value, qmkOwnObserver(), true);
        }
    }
    virtual void setFromObserverLayoutCategoryType(model::TypeID value, model::Observer* originator,
                                                   bool notifyView);
    // Stores only; the derived class overrides it.
    virtual void setForSelfLayoutCategoryType(model::TypeID value) { m_LayoutCategoryType = value; }
    void setForObservableLayoutCategoryType(model::TypeID value, model::Observer* originator);

protected:
    virtual void onLayoutCategoryTypeChanged() {}
    model::TypeID m_LayoutCategoryType = model::kCategoryStandard;

public:
    std::shared_ptr<model::PrintSetting> getPrintSetting() const { return m_PrintSetting.lock(); }
    void setPrintSetting(const std::shared_ptr<model::PrintSetting>& value) {
        if (value != m_PrintSetting.lock()) {
            setFromObserverPrintSetting(value, qmkOwnObserver(), true);
        }
    }
    virtual void setFromObserverPrintSetting(const std::shared_ptr<model::PrintSetting>& value,
                                             model::Observer* originator, bool notifyView);
    // Binds the print setting and reads its dependents; the derived class
    // overrides it.
    virtual void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& value);

protected:
    virtual void onPrintSettingChanged() {}
    std::weak_ptr<model::PrintSetting> m_PrintSetting;

    QMK_PM_WEAK_LINK(model::RollPaperOption, RollPaperOption)

    // ---- the area ----
public:
    bool getIsExpanded() const { return m_IsExpanded; }
    void setIsExpanded(bool value) {
        if (value != m_IsExpanded) {
            setFromObserverIsExpanded(value, qmkOwnObserver(), true);
        }
    }
    void setFromViewModelIsExpanded(bool value) {
        setFromObserverIsExpanded(value, qmkOwnObserver(), false);
    }
    virtual void setFromObserverIsExpanded(bool value, model::Observer* originator,
                                           bool notifyView);
    void notifyIsExpandedChanged(model::Observer* originator);

protected:
    virtual void onIsExpandedChanged() {}
    bool m_IsExpanded = false;
    QMK_PM_VIEW_(IsExpanded)

    // ---- media type ----
    QMK_PM_LIST(MediaTypeDataPresentationModel, MediaTypeItems)
    QMK_PM_FROM_VIEW_MODEL(MediaTypeItems)
    QMK_PM_VALUE(MediaTypeDataPresentationModels, MediaTypes, RELAYED)
    QMK_PM_VALUE(std::shared_ptr<MediaTypeDataPresentationModel>, CurrentMediaType, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentMediaType)

    // ---- paper size ----
    QMK_PM_LIST(PaperSizeDataPresentationModel, PaperSizeItems)
    QMK_PM_FROM_VIEW_MODEL(PaperSizeItems)
    QMK_PM_VALUE(PaperSizeDataPresentationModels, PaperSizes, RELAYED)
    QMK_PM_VALUE(std::shared_ptr<PaperSizeDataPresentationModel>, CurrentPaperSize, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentPaperSize)
    QMK_PM_PROPERTY(bool, IsPaperSizeEnabled, false)
    QMK_PM_WINDOW(PaperSizeSettingWindowPresentationModel, PaperSizeSettingWindow)

    // ---- borderless printing ----
    QMK_PM_VALUE(bool, IsBorderlessPrint, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsBorderlessPrint)
    QMK_PM_VALUE(bool, IsBorderlessPrintEnabled, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsBorderlessPrintEnabled)
    QMK_PM_VALUE(bool, IsGWBorderlessPrintEnabled, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsGWBorderlessPrintEnabled)

    // ---- paper source and roll paper ----
    QMK_PM_VALUE(InputBinPresentationModels, InputBins, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(InputBins)
    QMK_PM_VALUE(int32_t, CurrentInputBinIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentInputBinIndex)
    QMK_PM_PROPERTY(bool, IsRollPaperOptionEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsRollPaperOptionEnabled)
    QMK_PM_VALUE(bool, RollPaperOptionVisibility, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(RollPaperOptionVisibility)
    QMK_PM_WINDOW(RollPaperOptionWindowPresentationModel, RollPaperOptionWindow)

    // ---- print quality ----
    QMK_PM_VALUE(bool, IsSupportPrintQuality, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsSupportPrintQuality)
    // Read through convertIsPrintQualityEnabled; a pushed value is turned
    // back the same way before it reaches IsFinestQuality.
    QMK_PM_VALUE(bool, IsPrintQualityEnabled, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsPrintQualityEnabled)
    QMK_PM_VALUE(bool, UseCustomPrintQuality, RELAYED)
    QMK_PM_VALUE(PrintQualityInfoPresentationModels, PrintQualities, RELAYED)
    QMK_PM_LIST(DisplayPrintQualityInfoPresentationModel, PrintQualityItems)
    QMK_PM_FROM_VIEW_MODEL(PrintQualityItems)
    // A row of PrintQualityItems, read through convertCurrentPrintQualityIndex.
    QMK_PM_VALUE(int32_t, CurrentPrintQualityIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentPrintQualityIndex)
    QMK_PM_WINDOW(CustomPrintQualityWindowPresentationModel, CustomPrintQualityWindow)

    // ---- clear coat ----
    QMK_PM_VALUE(model::StateID, ClearCoatStatus, RELAYED)
    QMK_PM_PROPERTY(bool, IsClearCoatEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsClearCoatEnabled)
    QMK_PM_PROPERTY(bool, ClearCoatVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(ClearCoatVisibility)
    QMK_PM_VALUE(ClearCoatInfoPresentationModels, ClearCoats, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(ClearCoats)
    QMK_PM_VALUE(int32_t, CurrentClearCoatIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentClearCoatIndex)

    // ---- CRP and DRP ----
    QMK_PM_VALUE(model::StateID, CrpStatus, RELAYED)
    QMK_PM_PROPERTY(bool, IsCRPEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsCRPEnabled)
    QMK_PM_PROPERTY(bool, CrpVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(CrpVisibility)
    QMK_PM_PROPERTY(bool, CrpSettingVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(CrpSettingVisibility)
    QMK_PM_VALUE(model::SelectionStateID, UsingCRPState, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(UsingCRPState)
    QMK_PM_VALUE(model::StateID, DrpStatus, RELAYED)
    QMK_PM_PROPERTY(bool, IsDRPEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsDRPEnabled)
    QMK_PM_PROPERTY(bool, DrpVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(DrpVisibility)
    QMK_PM_VALUE(model::SelectionStateID, UsingDRPState, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(UsingDRPState)
    QMK_PM_WINDOW(CRPSettingWindowPresentationModel, CrpSettingWindow)

    // ---- rotation by 90 degrees and fit to roll width ----
    QMK_PM_VALUE(model::StateID, Rotate90AngleStatus, RELAYED)
    QMK_PM_VALUE(bool, CanRotate90Angle, RELAYED)
    QMK_PM_PROPERTY(bool, IsRotate90AngleEnabled, false)
    QMK_PM_PROPERTY(bool, Rotate90AngleVisibility, false)
    QMK_PM_VALUE(bool, IsRotate90Angle, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsRotate90Angle)
    QMK_PM_VALUE(bool, IsFitRoll, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsFitRoll)
    QMK_PM_PROPERTY(bool, IsCRPSettingEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsCRPSettingEnabled)
    QMK_PM_VALUE(model::StateID, FitRollStatus, RELAYED)
    QMK_PM_PROPERTY(bool, FitRollVisibility, false)
    QMK_PM_PROPERTY(bool, IsFitRollEnabled, false)
    QMK_PM_VALUE(std::shared_ptr<SizePresentationModel>, LayoutPaperRectSize_100mm, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(LayoutPaperRectSize_100mm)

    // ---- the dialogs of the media loaded in the paper sources ----
    QMK_PM_WINDOW(SelectMediaTypeWindowPresentationModel, SelectMediaTypeWindow)
    QMK_PM_WINDOW(ProgressWindowPresentationModel, ProgressWindow)

    // ---- roll paper width ----
    QMK_PM_PROPERTY(bool, RollPaperSizeVisibility, false)
    QMK_PM_PROPERTY(std::string, CurrentRollPaperSizeLabel)
    QMK_PM_VALUE(RollPaperInfoItemList, RollPaperInfoItems, RELAYED)
    QMK_PM_VALUE(int32_t, CurrentRollPaperIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentRollPaperIndex)
    QMK_PM_PROPERTY(bool, IsPaperSizeVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(IsPaperSizeVisibility)
    QMK_PM_PROPERTY(bool, IsRollPaperWidthVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(IsRollPaperWidthVisibility)
    QMK_PM_PROPERTY(std::vector<std::string>, RollPaperOptions)
    QMK_PM_PROPERTY(bool, IsBorderlessPrintVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(IsBorderlessPrintVisibility)

    // ---- print purpose ----
    QMK_PM_VALUE(model::StateID, PrintPurposeStatus, RELAYED)
    QMK_PM_VALUE(int32_t, CurrentPrintPurposeIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentPrintPurposeIndex)
    QMK_PM_VALUE(PrintPurposeSettingPresentationModels, PrintPurposes, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(PrintPurposes)
    QMK_PM_PROPERTY(bool, PrintPurposeVisibility, false)
    QMK_PM_PROPERTY(bool, IsPrintPurposeEnabled, false)

public:
    // ---- the busy flag of the media worker (any thread) ----
    // Kept apart from the area, so that a worker that outlives the area
    // sets it on nothing.
    struct EasyPrintSettingsFlag {
        common::Mutex mutex;
        bool isUsing = false;
    };
    bool getIsUsingEasyPrintSettings() const;
    void setIsUsingEasyPrintSettings(bool value);
    std::weak_ptr<EasyPrintSettingsFlag> easyPrintSettingsFlag() const {
        return easyPrintSettings_;
    }
    // Stores and loads the flag under its mutex.
    static bool isUsing(EasyPrintSettingsFlag& flag);
    static void setUsing(EasyPrintSettingsFlag& flag, bool value);

    // ---- commands ----
    void showPaperSizeSettingWindow() { onShowPaperSizeSettingWindow(); }
    void showRollPaperOption() { onShowRollPaperOption(); }
    void selectedMediaType() { onSelectedMediaType(); }
    void selectedPaperSize() { onSelectedPaperSize(); }
    void selectedInputBin() { onSelectedInputBin(); }
    void updateCRPSettings(bool on) { onUpdateCRPSettings(on); }
    void updateDRPSettings(bool on) { onUpdateDRPSettings(on); }
    void selectedPrintQuality() { onSelectedPrintQuality(); }
    void selectMediaTypeByInputBin() { onSelectMediaTypeByInputBin(); }
    void applyMediaTypeByInputBin() { onApplyMediaTypeByInputBin(); }
    void openPaperSizeSettingWindow() { onOpenPaperSizeSettingWindow(); }
    void openRollPaperOptionWindow() { onOpenRollPaperOptionWindow(); }
    void openCustomPrintQualityWindow() { onOpenCustomPrintQualityWindow(); }
    void openCrpSettingWindow() { onOpenCrpSettingWindow(); }
    void openSelectMediaTypeWindow() { onOpenSelectMediaTypeWindow(); }
    void openProgressWindow() { onOpenProgressWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onShowPaperSizeSettingWindow() {}
    virtual void onShowRollPaperOption() {}
    virtual void onSelectedMediaType() {}
    virtual void onSelectedPaperSize() {}
    virtual void onSelectedInputBin() {}
    // The CRP (DRP) choice of every image, through the CRP mediator.
    virtual void onUpdateCRPSettings(bool on);
    virtual void onUpdateDRPSettings(bool on);
    virtual void onSelectedPrintQuality() {}
    virtual void onSelectMediaTypeByInputBin() {}
    virtual void onApplyMediaTypeByInputBin() = 0;
    virtual void onOpenPaperSizeSettingWindow() = 0;
    virtual void onOpenRollPaperOptionWindow() = 0;
    virtual void onOpenCustomPrintQualityWindow() = 0;
    virtual void onOpenCrpSettingWindow() = 0;
    virtual void onOpenSelectMediaTypeWindow() = 0;
    virtual void onOpenProgressWindow() = 0;

    // The flag the user interface enables the quality selector with, from
    // the print setting's IsFinestQuality; a model quality index to a row of
    // PrintQualityItems.
    virtual bool convertIsPrintQualityEnabled(bool isFinestQuality) = 0;
    virtual int32_t convertCurrentPrintQualityIndex(int32_t modelIndex) = 0;

    // The fixed orders of callbacks and hooks.
    void notifyPrintSettingCallbacks();
    void notifyPrintSettingHooks();
    void notifyLayoutSettingHooks();
    void notifyGalleryWrapHooks();
    void notifyRollPaperOptionHooks();
    void notifyModelCallbacks();
    void notifyModelHooks();

    // Reads the dependents of each object from it (empty without it).
    void readGalleryWrap();
    void readLayoutSetting();
    void readRollPaperOption();
    void readPrintSetting();
    // Takes up the next holder of each holder the area passes through.
    void readMediator();
    void readPrinter();
    void readLayout();

private:
    std::shared_ptr<EasyPrintSettingsFlag> easyPrintSettings_ =
        std::make_shared<EasyPrintSettingsFlag>();
};

} // namespace qmk::view_model
