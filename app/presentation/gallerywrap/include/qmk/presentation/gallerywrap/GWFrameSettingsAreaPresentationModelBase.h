// The generated part of the gallery-wrap frame settings area of the settings
// panel: the chain of model objects it mirrors (settings panel → main model →
// gallery wrap → frame setting → split, frame size, thickness with its current
// entry and length, folding amount with its length, side effect), each held
// weakly and observed, the values taken from them, the area's own values, the
// commands and the custom frame sizes dialog as its child window.
//
// A rebinding refreshes everything taken from the rebound object (store only),
// calls the view callbacks of what the view shows and then runs the hooks.
// What the user changes goes back into the mirrored object (the hand-written
// class sends it through the gallery-wrap services instead); the model's echo
// of a change the area made itself is ignored.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class GWFoldingAmount;
class GWFrameSetting;
class GWFrameSideEffect;
class GWFrameSize;
class GWFrameThickness;
class GWFrameThicknessInfo;
class GWImageSplit;
class GalleryWrap;
class Length100mm;
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class BasicSettingsPanelUserControlPresentationModel;
class GWFrameSizeSettingWindowPresentationModel;

using GWImageSplitRows = std::vector<std::shared_ptr<GWImageSplitInfoPresentationModel>>;
using GWFrameThicknessRows = std::vector<std::shared_ptr<GWFrameThicknessInfoPresentationModel>>;
using GWFrameSideEffectRows = std::vector<std::shared_ptr<GWFrameSideEffectInfoPresentationModel>>;
using GWFrameSizeInfoRows = std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>>;

class GWFrameSettingsAreaPresentationModelBase : public ViewPresentationModel,
                                                 public model::Observable,
                                                 public model::Observer,
                                                 public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(GWFrameSettingsAreaPresentationModelBase, "GWFrameSettingsAreaPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsExpanded, GWFrameSettingsAreaPresentationModel_IsExpanded,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsExpanded)
    QMK_PM_PROPERTY(bool, GwFrameSettingsAreaVisibility, false)
    QMK_PM_PROPERTY(GWImageSplitRows, ImageSplits)
    QMK_PM_VALUE(std::shared_ptr<GWImageSplitInfoPresentationModel>, CurrentImageSplit, VIEW,
                 RELAYED, EDITED)
    QMK_PM_PROPERTY_NO_VIEW(GWFrameSizeInfoRows, FrameSizes)
    QMK_PM_PROPERTY(GWFrameSizeInfoRows, DisplayFrameSizes)
    QMK_PM_VALUE(std::shared_ptr<GWFrameSizeInfoPresentationModel>, CurrentFrameSize, VIEW, RELAYED,
                 EDITED)
    QMK_PM_VALUE(bool, IsImageRotate90, VIEW, RELAYED, EDITED, DEFAULT(false))
    QMK_PM_PROPERTY(GWFrameThicknessRows, FrameThicknesses)
    QMK_PM_VALUE(std::shared_ptr<GWFrameThicknessInfoPresentationModel>, CurrentFrameThickness,
                 VIEW, RELAYED, EDITED)
    QMK_PM_VALUE(std::string, FrameThickness_100mm, VIEW, RELAYED, EDITED)
    QMK_PM_PROPERTY(std::string, CustomFrameThicknessLabel)
    QMK_PM_PROPERTY(bool, CustomFrameThicknessLabelVisibility, false)
    QMK_PM_VALUE(bool, IsUsingFoldingAmount, VIEW, RELAYED, EDITED, DEFAULT(false))
    QMK_PM_VALUE(std::string, FoldingAmount_100mm, VIEW, RELAYED, EDITED)
    QMK_PM_PROPERTY(std::string, FoldingAmountLabel)
    QMK_PM_PROPERTY(GWFrameSideEffectRows, FrameSideEffects)
    QMK_PM_VALUE(std::shared_ptr<GWFrameSideEffectInfoPresentationModel>, CurrentFrameSideEffect,
                 VIEW, RELAYED, EDITED)
    QMK_PM_VALUE(bool, HasFoldLine, VIEW, RELAYED, EDITED, DEFAULT(false))
    QMK_PM_PROPERTY(uint32_t, NumberOfDecimals, 0)
    QMK_PM_PROPERTY(double, IncrementConstant, 0.0)
    QMK_PM_WINDOW(GWFrameSizeSettingWindowPresentationModel, FrameSizeSettingWindow)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, MinFrameThickness_100mm)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, MaxFrameThickness_100mm)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, MinFoldingAmount_100mm)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, MaxFoldingAmount_100mm)

public:
    explicit GWFrameSettingsAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // The settings panel that holds the area. The panel's type is known where
    // it calls this, which lets the area observe it and read its main model
    // without this library knowing the panel.
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> getOwner() const {
        return owner_.lock();
    }
    template <class Panel> void setOwner(const std::shared_ptr<Panel>& owner) {
        if (owner == owner_.lock() && static_cast<bool>(owner) == ownerHeld_) {
            return;
        }
        std::weak_ptr<Panel> weak = owner;
        bindOwner(owner, owner ? std::shared_ptr<model::Observable>(owner, owner.get()) : nullptr,
                  [weak] {
                      const auto panel = weak.lock();
                      return panel ? panel->getModel() : nullptr;
                  });
    }

    // The mirrored objects; empty when not held or died.
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    std::shared_ptr<model::GalleryWrap> getGalleryWrap() const { return galleryWrap_.lock(); }
    std::shared_ptr<model::GWFrameSetting> getSetting() const { return setting_.lock(); }
    std::shared_ptr<model::GWImageSplit> getImageSplit() const { return imageSplit_.lock(); }
    std::shared_ptr<model::GWFrameSize> getFrameSize() const { return frameSize_.lock(); }
    std::shared_ptr<model::GWFrameThickness> getFrameThickness() const {
        return frameThickness_.lock();
    }
    std::shared_ptr<model::GWFoldingAmount> getFoldingAmount() const {
        return foldingAmount_.lock();
    }
    std::shared_ptr<model::GWFrameSideEffect> getFrameSideEffect() const {
        return frameSideEffect_.lock();
    }
    std::shared_ptr<model::GWFrameThicknessInfo> getCurrentFrameThicknessInfo() const {
        return currentFrameThicknessInfo_.lock();
    }
    std::shared_ptr<model::Length100mm> getFrameThickness_length100mm() const {
        return frameThicknessLength_.lock();
    }
    std::shared_ptr<model::Length100mm> getFoldingAmount_length100mm() const {
        return foldingAmountLength_.lock();
    }

    // The commands of the view.
    void selectedFrameSize() { onSelectedFrameSize(); }
    void setDefaultSettings() { onSetDefaultSettings(); }
    void startChangeFrameSettingContinuous() { onStartChangeFrameSettingContinuous(); }
    void endChangeFrameSettingContinuous() { onEndChangeFrameSettingContinuous(); }
    void openFrameSizeSettingWindow() { onOpenFrameSizeSettingWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onGalleryWrapChanged() {}
    virtual void onSettingChanged() {}
    virtual void onImageSplitChanged() {}
    virtual void onFrameSizeChanged() {}
    virtual void onFrameThicknessChanged() {}
    virtual void onFoldingAmountChanged() {}
    virtual void onFrameSideEffectChanged() {}
    virtual void onCurrentFrameThicknessInfoChanged() {}
    virtual void onFrameThickness_length100mmChanged() {}
    virtual void onFoldingAmount_length100mmChanged() {}

    virtual void onSelectedFrameSize() {}
    virtual void onSetDefaultSettings() {}
    virtual void onStartChangeFrameSettingContinuous() {}
    virtual void onEndChangeFrameSettingContinuous() {}
    virtual void onOpenFrameSizeSettingWindow() = 0;

    // The thickness entry's length and the folding length, rebound after a
    // forwarded change; the text properties follow, with their hooks.
    void refreshFrameThicknessText();
    void refreshFoldingAmountText();

private:
    using ModelOfOwner = std::function<std::shared_ptr<model::MainModel>()>;

    void bindOwner(const std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>& owner,
                   const std::shared_ptr<model::Observable>& observable, ModelOfOwner modelOf);

    // Store only: each takes the object and everything below it.
    void bindModel(const std::shared_ptr<model::MainModel>& model);
    void bindMediator(const std::shared_ptr<model::MainMediator>& mediator);
    void bindGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    void bindSetting(const std::shared_ptr<model::GWFrameSetting>& setting);
    void bindImageSplit(const std::shared_ptr<model::GWImageSplit>& split);
    void bindFrameSize(const std::shared_ptr<model::GWFrameSize>& size);
    void bindFrameThickness(const std::shared_ptr<model::GWFrameThickness>& thickness);
    void bindCurrentFrameThicknessInfo(const std::shared_ptr<model::GWFrameThicknessInfo>& info);
    void bindFrameThicknessLength(const std::shared_ptr<model::Length100mm>& length);
    void bindFoldingAmount(const std::shared_ptr<model::GWFoldingAmount>& folding);
    void bindFoldingAmountLength(const std::shared_ptr<model::Length100mm>& length);
    void bindFrameSideEffect(const std::shared_ptr<model::GWFrameSideEffect>& effect);

    // The view callbacks and hooks after a rebinding, by group.
    void settingCallbacks();
    void settingHooks();
    void imageSplitCallbacks();
    void imageSplitHooks();
    void frameSizeHooks();
    void frameThicknessCallbacks();
    void frameThicknessHooks();
    void foldingAmountCallbacks();
    void foldingAmountHooks();
    void frameSideEffectCallbacks();
    void frameSideEffectHooks();
    void modelChainNotifications();

    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> owner_;
    std::weak_ptr<model::Observable> ownerObservable_;
    bool ownerHeld_ = false;
    ModelOfOwner modelOfOwner_;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::MainMediator> mediator_;
    std::weak_ptr<model::GalleryWrap> galleryWrap_;
    std::weak_ptr<model::GWFrameSetting> setting_;
    std::weak_ptr<model::GWImageSplit> imageSplit_;
    std::weak_ptr<model::GWFrameSize> frameSize_;
    std::weak_ptr<model::GWFrameThickness> frameThickness_;
    std::weak_ptr<model::GWFoldingAmount> foldingAmount_;
    std::weak_ptr<model::GWFrameSideEffect> frameSideEffect_;
    std::weak_ptr<model::GWFrameThicknessInfo> currentFrameThicknessInfo_;
    std::weak_ptr<model::Length100mm> frameThicknessLength_;
    std::weak_ptr<model::Length100mm> foldingAmountLength_;
};

} // namespace qmk::view_model
