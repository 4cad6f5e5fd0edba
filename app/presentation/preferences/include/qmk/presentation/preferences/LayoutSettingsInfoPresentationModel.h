// The layout-defaults page. Opening the window prepares it from the shared
// slot size settings of the copied configuration, the copied other settings
// and the standard preference store; while the window is open only the
// host-launch choice reaches the copy; confirming the window writes the slot
// size defaults through the default slot settings service and the two
// registered-layout options into the store. The list of default slot sizes
// is built from the current print setting's slot sizes when the window
// opens.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/UnitType.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModelBase.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {
class ISlotSizeSettingsAccessor;
class MainModel;
class OtherSettings;
class PrintSetting;
} // namespace qmk::model

namespace qmk::view_model {

class OtherSettingsWindowPresentationModel;

class LayoutSettingsInfoPresentationModel : public LayoutSettingsInfoPresentationModelBase {
public:
    using PaperSizeRows = std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>;

    using LayoutSettingsInfoPresentationModelBase::LayoutSettingsInfoPresentationModelBase;

    static std::shared_ptr<LayoutSettingsInfoPresentationModel>
    create(VisualPresentationModel* parent);

    // The lower and upper bound the margin field offers, in 1/100 mm.
    static constexpr int32_t kMinSlotMargin = 0;
    static constexpr int32_t kMaxSlotMargin = 50000;

    OtherSettingsWindowPresentationModel* getOwner() const { return owner_; }
    void setOwner(OtherSettingsWindowPresentationModel* owner);
    std::shared_ptr<model::OtherSettings> getCopyOtherSettings() const { return copy_; }
    void setCopyOtherSettings(std::shared_ptr<model::OtherSettings> copy);

    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    std::shared_ptr<model::PrintSetting> getPrintSetting() const { return printSetting_.lock(); }
    const PaperSizeRows& getSlotPaperSizes() const { return slotPaperSizes_; }
    const PaperSizeRows& getSlotCustomPaperSizes() const { return slotCustomPaperSizes_; }
    std::shared_ptr<model::Length100mm> getSlotMargin_100mm() const { return margin_; }
    model::UnitType getUnitType() const { return unitType_; }

    // Before the window is shown: every value from the settings.
    void initializeAtShowWindow(const std::shared_ptr<model::MainModel>& model,
                                model::UnitType unitType);
    // After the window closed with success.
    void updateLayoutSettings();
    // The copied configuration's slot size settings (shared with the stored
    // configuration), or none.
    std::shared_ptr<model::ISlotSizeSettingsAccessor> getSlotSizeSettings() const;

    // The default slot size list.
    void initializePaperSizeItems();
    // The row of the given item type, or of the stored one for none.
    void updateSelectedPaperSize(const model::SlotSizeItemType* itemType);
    void setSelectedPaperSizeToDefaultPaperSize(
        const std::shared_ptr<model::PrintSetting>& printSetting);
    static model::SlotSizeItemType
    findSlotSizeItemType(const std::shared_ptr<PaperSizeDataPresentationModel>& row);

    // The host-launch choice "keep the last setting" is the negation of the
    // copy's flag "use the slot size setting".
    bool convertUseLastLaunchSettingLaunchOtherApp(bool value) const { return !value; }
    bool convertBackUseLastLaunchSettingLaunchOtherApp(bool value) const { return !value; }

    void setFromObserverSlotMargin(std::string text, model::Observer* originator,
                                   bool notifyView) override;
    void setFromObserverUseLastLaunchSettingLaunchOtherApp(bool value, model::Observer* originator,
                                                           bool notifyView) override;
    void setFromObserverUseSlotSizeSettingLaunchOtherApp(bool value, model::Observer* originator,
                                                         bool notifyView) override;

    // The declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    void onUseSettingSlotSizeChanged() override;
    void onUseLastSlotSizeChanged() override;
    void onIsInscribeChanged() override;
    void onIsCircumscribeChanged() override;
    void onIsRegisteredLayoutApplyAllPagesChanged() override;
    void onIsRegisteredLayoutAddNewPagesChanged() override;
    void onSetDefaultLayoutSettings() override;

private:
    void setModel(const std::shared_ptr<model::MainModel>& model);
    void bindPrintSetting();
    void updateProperties();
    void readLaunchFlag();
    // The window's model taken over (while the page has a window).
    void readOwnersModel();
    // The margin text of whichever of the three margin lengths announced it.
    void readMarginTexts(model::Observable* source);
    void setMarginLength(std::shared_ptr<model::Length100mm> length);
    std::shared_ptr<PaperSizeDataPresentationModel> rowOf(const std::string& paperId) const;

    OtherSettingsWindowPresentationModel* owner_ = nullptr;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::PrintSetting> printSetting_;
    std::shared_ptr<model::OtherSettings> copy_;
    std::shared_ptr<model::Length100mm> margin_;
    std::shared_ptr<model::Length100mm> minMargin_;
    std::shared_ptr<model::Length100mm> maxMargin_;
    model::UnitType unitType_ = model::UnitType::Metric;
    PaperSizeRows slotPaperSizes_;
    PaperSizeRows slotCustomPaperSizes_;
    // The list's own rows, made anew with each list.
    std::shared_ptr<PaperSizeDataPresentationModel> separator_;
    std::shared_ptr<PaperSizeDataPresentationModel> editSize_;
    std::shared_ptr<PaperSizeDataPresentationModel> imageSize_;
    std::shared_ptr<PaperSizeDataPresentationModel> fitPaper_;
    std::shared_ptr<PaperSizeDataPresentationModel> fitRoll_;
};

} // namespace qmk::view_model
