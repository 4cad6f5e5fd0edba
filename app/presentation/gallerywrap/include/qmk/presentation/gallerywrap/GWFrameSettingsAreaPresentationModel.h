// The gallery-wrap frame settings area of the settings panel: the start
// values, the frame size list the view shows (the command entry that opens
// the custom frame sizes dialog, a separator, then the sizes), the range
// labels of the custom thickness and of the folding amount, and every user
// choice sent through the gallery-wrap frame setting operation service. A
// typed thickness or folding amount is brought into its published range; a
// text that cannot be read is not sent, and the field shows the current
// value again.
#pragma once

#include "qmk/common/UnitType.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::application_service {
class GWFrameSettingOperationService;
} // namespace qmk::application_service

namespace qmk::model {
class GWFrameSizeInfo;
class IGWFrameSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class GWFrameSettingsAreaPresentationModel : public GWFrameSettingsAreaPresentationModelBase {
public:
    using GWFrameSettingsAreaPresentationModelBase::GWFrameSettingsAreaPresentationModelBase;

    static std::shared_ptr<GWFrameSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);

    ~GWFrameSettingsAreaPresentationModel() override;

    void initialize() override;

    // The bound gallery wrap's frame setting; null without one.
    const model::IGWFrameSettingAccessor* getGWFrameSettingAccessor() const;
    // A new operation service of the bound mediator; empty without one.
    std::unique_ptr<application_service::GWFrameSettingOperationService>
    getGWFrameSettingOperationService() const;

    void setFromObserverDisplayFrameSizes(GWFrameSizeInfoRows value, model::Observer* originator,
                                          bool notifyView) override;

    void setForObservableCurrentImageSplit(std::shared_ptr<GWImageSplitInfoPresentationModel> value,
                                           model::Observer* originator) override;
    void setForObservableCurrentFrameSize(std::shared_ptr<GWFrameSizeInfoPresentationModel> value,
                                          model::Observer* originator) override;
    void setForObservableIsImageRotate90(bool value, model::Observer* originator) override;
    void setForObservableCurrentFrameThickness(
        std::shared_ptr<GWFrameThicknessInfoPresentationModel> value,
        model::Observer* originator) override;
    void setForObservableFrameThickness_100mm(std::string value,
                                              model::Observer* originator) override;
    void setForObservableIsUsingFoldingAmount(bool value, model::Observer* originator) override;
    void setForObservableFoldingAmount_100mm(std::string value,
                                             model::Observer* originator) override;
    void setForObservableCurrentFrameSideEffect(
        std::shared_ptr<GWFrameSideEffectInfoPresentationModel> value,
        model::Observer* originator) override;
    void setForObservableHasFoldLine(bool value, model::Observer* originator) override;

protected:
    void onFrameSizesChanged() override;
    void onCurrentFrameThicknessChanged() override;
    void onMinFrameThickness_100mmChanged() override;
    void onMaxFrameThickness_100mmChanged() override;
    void onMinFoldingAmount_100mmChanged() override;
    void onMaxFoldingAmount_100mmChanged() override;

    void onSelectedFrameSize() override;
    void onSetDefaultSettings() override;
    void onStartChangeFrameSettingContinuous() override;
    void onEndChangeFrameSettingContinuous() override;
    void onOpenFrameSizeSettingWindow() override;
    void onCloseFrameSizeSettingWindow() override;

private:
    // The thickness entry's and the folding amount's length texts read again
    // after a forwarded change, with their callbacks and hooks.
    void refreshFrameThicknessText();
    void refreshFoldingAmountText();
    void updateFrameSizeItems();
    void updateCustomFrameThicknessLabel();
    void updateFoldingAmountLabel();
    bool needChangeCurrentFrameSize(const std::shared_ptr<model::GWFrameSizeInfo>& size) const;
    void confirmNotApplyBasedOnImageSize();
    // The typed text read by a copy of the length, brought into the range;
    // false for a text that gives no length.
    static bool readTypedLength(const model::Length100mm& length, const std::string& text,
                                const std::shared_ptr<model::Length100mm>& minimum,
                                const std::shared_ptr<model::Length100mm>& maximum, int32_t& value);

    model::UnitType frameSizeDialogUnitType_ = model::UnitType::Metric;
    std::shared_ptr<GWFrameSizeInfoPresentationModel> separatorItem_;
    std::shared_ptr<GWFrameSizeInfoPresentationModel> customFrameSizeItem_;
    std::shared_ptr<model::GWFrameSizeInfo> frameSizeBeforeDialog_;
};

} // namespace qmk::view_model
