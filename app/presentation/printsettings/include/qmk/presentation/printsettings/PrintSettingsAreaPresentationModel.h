// The print settings area of the settings panel: the rows of the media type,
// paper size and print quality lists, what a choice sends to the print
// setting's operation service, which controls are shown and enabled by the
// status values and the layout category, the dialogs it opens, and the two
// readings of the media loaded in the paper sources (under a progress window,
// and on a worker with a time limit). Main thread only; the worker holds the
// area weakly and touches only its busy flag.
#pragma once

#include "qmk/common/Mutex.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"
#include "qmk/printsettings/PortType.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IGalleryWrapAccessor;
class ILayoutModifier;
class IPrintSettingAccessor;
} // namespace qmk::model

namespace qmk::service {
class PrintSettingUpdateService;
class SelectHistoryService;
} // namespace qmk::service

namespace qmk::application_service {
class PrintSettingOperationService;
} // namespace qmk::application_service

namespace qmk::view_model {

class PrintSettingsAreaPresentationModel : public PrintSettingsAreaPresentationModelBase {
public:
    using PrintSettingsAreaPresentationModelBase::PrintSettingsAreaPresentationModelBase;

    static std::shared_ptr<PrintSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);

    ~PrintSettingsAreaPresentationModel() override;

    void initialize() override;

    // The bound print setting's accessor, or none.
    std::shared_ptr<model::IPrintSettingAccessor> getPrintSettingAccessor() const;
    std::shared_ptr<model::IGalleryWrapAccessor> getGalleryWrapAccessor() const;
    // New services of the bound mediator for one operation; none without one.
    std::unique_ptr<service::PrintSettingUpdateService> getPrintSettingUpdateService() const;
    std::unique_ptr<service::SelectHistoryService> getSelectHistoryService() const;
    std::unique_ptr<application_service::PrintSettingOperationService>
    getPrintSettingOperationService() const;

    // The row's place in the print setting's paper size list; -1 without a
    // print setting.
    int32_t getIndexOfPaperSize(const std::shared_ptr<PaperSizeDataPresentationModel>& row) const;
    void updateCurrenPaperSizeIndex(int32_t index);
    void updatePaperSizeEnable();

    // The first custom row of PrintQualityItems; the row count without one.
    int32_t getCustomPrintQualityIndex() const;

    // The operation row of the paper size list and its separator.
    std::shared_ptr<PaperSizeDataPresentationModel> getEditSizeRow() const { return editSizeRow_; }
    std::shared_ptr<PaperSizeDataPresentationModel> getSeparatorRow() const {
        return separatorRow_;
    }

    // The time limit of the worker that reads the media loaded in the paper
    // sources: 3 seconds on USB, 1 second otherwise.
    static std::chrono::milliseconds mediaAnswerLimit(model::PortType portType);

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

protected:
    // ---- change hooks ----
    void onCurrentGWPreviewTypeChanged() override;
    void onLayoutCategoryTypeChanged() override;
    void onMediaTypesChanged() override;
    void onPaperSizesChanged() override;
    void onCurrentPaperSizeChanged() override;
    void onIsBorderlessPrintEnabledChanged() override;
    void onIsGWBorderlessPrintEnabledChanged() override;
    void onCurrentInputBinIndexChanged() override;
    void onIsPrintQualityEnabledChanged() override;
    void onPrintQualitiesChanged() override;
    void onClearCoatStatusChanged() override;
    void onClearCoatsChanged() override;
    void onCrpStatusChanged() override;
    void onDrpStatusChanged() override;
    void onUsingDRPStateChanged() override;
    void onRotate90AngleStatusChanged() override;
    void onCanRotate90AngleChanged() override;
    void onIsFitRollChanged() override;
    void onFitRollStatusChanged() override;
    void onLayoutPaperRectSize_100mmChanged() override;
    void onRollPaperInfoItemsChanged() override;
    void onCurrentRollPaperIndexChanged() override;
    void onPrintPurposeStatusChanged() override;

    // ---- commands ----
    void onShowPaperSizeSettingWindow() override;
    void onShowRollPaperOption() override;
    void onSelectedPaperSize() override;
    void onSelectedPrintQuality() override;
    void onSelectMediaTypeByInputBin() override;
    void onApplyMediaTypeByInputBin() override;
    void onOpenPaperSizeSettingWindow() override {}
    void onClosePaperSizeSettingWindow() override;
    void onOpenRollPaperOptionWindow() override {}
    void onCloseRollPaperOptionWindow() override;
    void onOpenCustomPrintQualityWindow() override;
    void onCloseCustomPrintQualityWindow() override;
    void onOpenCrpSettingWindow() override;
    void onCloseCrpSettingWindow() override;
    void onOpenSelectMediaTypeWindow() override;
    void onCloseSelectMediaTypeWindow() override;
    void onOpenProgressWindow() override {}
    void onCloseProgressWindow() override;

    // The flag the user interface enables the quality selector with, from
    // the print setting's IsFinestQuality, and back; a model quality index
    // to a row of PrintQualityItems (handed back as it is).
    bool convertIsPrintQualityEnabled(bool isFinestQuality) const override;
    bool convertBackIsPrintQualityEnabled(bool value) const override;
    int32_t convertCurrentPrintQualityIndex(int32_t modelIndex) const override;
    int32_t convertBackCurrentPrintQualityIndex(int32_t value) const override { return value; }

    // The CRP (DRP) choice of every image, through the CRP mediator.
    void onUpdateCRPSettings(bool on) override;
    void onUpdateDRPSettings(bool on) override;
    // Through the print setting's stored property, whose override derives
    // the DRP state from it.
    void setForObservableCrpStatus(model::StateID value, model::Observer* originator) override;
    // The layout through the interface its paper-dependent answers are asked
    // of; none without a layout.
    std::shared_ptr<model::ILayoutModifier> getLayoutModifier() const;

public:
    void setFromObserverCurrentInputBinIndex(int32_t value, model::Observer* originator,
                                             bool notifyView) override;
    void setFromObserverCurrentPrintQualityIndex(int32_t value, model::Observer* originator,
                                                 bool notifyView) override;
    void setForSelfLayoutCategoryType(model::TypeID value) override;
    void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& value) override;

    void setForObservableCurrentMediaType(std::shared_ptr<MediaTypeDataPresentationModel> value,
                                          model::Observer* originator) override;
    void setForObservableCurrentPaperSize(std::shared_ptr<PaperSizeDataPresentationModel> value,
                                          model::Observer* originator) override;
    void setForObservableIsBorderlessPrint(bool value, model::Observer* originator) override;
    void setForObservableCurrentInputBinIndex(int32_t value, model::Observer* originator) override;
    // The clear coat, CRP, DRP, rotation, fit-roll and print purpose
    // write-backs: the declaration's send lines.
    void setForObservableCurrentClearCoatIndex(int32_t value, model::Observer* originator) override;
    void setForObservableUsingCRPState(model::SelectionStateID value,
                                       model::Observer* originator) override;
    void setForObservableUsingDRPState(model::SelectionStateID value,
                                       model::Observer* originator) override;
    void setForObservableIsRotate90Angle(bool value, model::Observer* originator) override;
    void setForObservableIsFitRoll(bool value, model::Observer* originator) override;
    void setForObservableCurrentRollPaperIndex(int32_t value, model::Observer* originator) override;
    void setForObservableCurrentPrintPurposeIndex(int32_t value,
                                                  model::Observer* originator) override;

private:
    // The paper size list's rows.
    std::string makePaperSizeText(const PaperSizeDataPresentationModel& row) const;
    // The quality lists.
    void createDisplayPrintQualityInfo();
    void createPrintHighqualityInfo();
    void rebuildPrintQualityItems();
    void updatePrintQualityItems(
        const std::vector<std::shared_ptr<DisplayPrintQualityInfoPresentationModel>>& rows);
    // The row at the index, or none when the index names no row.
    std::shared_ptr<DisplayPrintQualityInfoPresentationModel>
    printQualityRowAt(int32_t index) const;
    // The smaller controls.
    void updateIsCRPSettingEnabled();
    void updateCRPSettingButtonVisibility();
    void updateIsRotate90AngleEnabled();
    void updateRotate90AngleVisibility();
    void updateFitRollVisibility(model::TypeID category, model::StateID status);
    void updateRollPaperSizeLabel();
    void updateRollPaperOptions();
    void applyRollPaperWidth();
    void updateStateForLayoutType(model::TypeID category);
    // Whether the bin at the index (past the end: the last one) is a roll.
    bool isRollPaperBinAt(int32_t index) const;

    std::shared_ptr<PaperSizeDataPresentationModel> separatorRow_;
    std::shared_ptr<PaperSizeDataPresentationModel> editSizeRow_;
    std::string lastSelectedPaperSizeId_;
    bool isPaperSizeChosenInList_ = false;
    bool wasRollPaperInputBin_ = false;
    bool isPaperSizeEnableInitialized_ = false;
    bool hasNoPrintSetting_ = false;
    int32_t pendingPrintQualityIndex_ = -1;
    bool isPrintQualitySelectionPending_ = false;
    bool isUpdatingPrintQualityItems_ = false;
    model::RollPaperOption savedRollPaperOption_;
    std::shared_ptr<EasyPrintSettingsFlag> easyPrintSettings_ =
        std::make_shared<EasyPrintSettingsFlag>();
};

} // namespace qmk::view_model
