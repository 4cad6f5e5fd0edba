#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelBase.h"

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/gallerywrap/GWFoldingAmount.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(GWFrameSettingsAreaPresentationModelBase)

namespace {

template <class T> bool gwaIsSource(const std::weak_ptr<T>& held, model::Observable* source) {
    return ::qmk::view_model::detail::announcing(held, source) != nullptr;
}

} // namespace

// ---- binding (store only) ----

void GWFrameSettingsAreaPresentationModelBase::bindOwner(
    const std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>& owner,
    const std::shared_ptr<model::Observable>& observable, ModelOfOwner modelOf) {
    Observing::follow(ownerObservable_, observable, this);
    owner_ = owner;
    ownerHeld_ = static_cast<bool>(owner);
    modelOfOwner_ = owner ? std::move(modelOf) : ModelOfOwner();
    bindModel(modelOfOwner_ ? modelOfOwner_() : nullptr);
    settingCallbacks();
    onMediatorChanged();
    settingHooks();
    onGalleryWrapChanged();
    onModelChanged();
    onOwnerChanged();
}

void GWFrameSettingsAreaPresentationModelBase::bindModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, this);
    bindMediator(model ? model->getMediator() : nullptr);
    bindGalleryWrap(model ? model->getGalleryWrap() : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(mediator_, mediator, this);
}

void GWFrameSettingsAreaPresentationModelBase::bindGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    Observing::follow(galleryWrap_, galleryWrap, this);
    bindSetting(galleryWrap ? galleryWrap->getFrameSetting() : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindSetting(
    const std::shared_ptr<model::GWFrameSetting>& setting) {
    Observing::follow(setting_, setting, this);
    bindImageSplit(setting ? setting->getImageSplit() : nullptr);
    bindFrameSize(setting ? setting->getFrameSize() : nullptr);
    setForSelfIsImageRotate90(setting && setting->getIsImageRotate90());
    bindFrameThickness(setting ? setting->getFrameThickness() : nullptr);
    bindFoldingAmount(setting ? setting->getFoldingAmount() : nullptr);
    bindFrameSideEffect(setting ? setting->getFrameSideEffect() : nullptr);
    setForSelfHasFoldLine(setting && setting->getHasFoldLine());
}

void GWFrameSettingsAreaPresentationModelBase::bindImageSplit(
    const std::shared_ptr<model::GWImageSplit>& split) {
    Observing::follow(imageSplit_, split, this);
    setForSelfImageSplits(split
                              ? GWImageSplitInfoPresentationModel::convert(split->getImageSplits())
                              : GWImageSplitRows());
    setForSelfCurrentImageSplit(
        split ? GWImageSplitInfoPresentationModel::convert(split->getCurrentImageSplit())
              : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindFrameSize(
    const std::shared_ptr<model::GWFrameSize>& size) {
    Observing::follow(frameSize_, size, this);
    setForSelfFrameSizes(size ? GWFrameSizeInfoPresentationModel::convert(size->getFrameSizes())
                              : GWFrameSizeInfoRows());
    setForSelfCurrentFrameSize(
        size ? GWFrameSizeInfoPresentationModel::convert(size->getCurrentFrameSize()) : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindFrameThickness(
    const std::shared_ptr<model::GWFrameThickness>& thickness) {
    Observing::follow(frameThickness_, thickness, this);
    setForSelfFrameThicknesses(
        thickness ? GWFrameThicknessInfoPresentationModel::convert(thickness->getFrameThicknesses())
                  : GWFrameThicknessRows());
    const auto current = thickness ? thickness->getCurrentFrameThickness() : nullptr;
    setForSelfCurrentFrameThickness(GWFrameThicknessInfoPresentationModel::convert(current));
    bindCurrentFrameThicknessInfo(current);
    setForSelfMinFrameThickness_100mm(
        thickness ? Length100mmPresentationModel::convert(thickness->getMinFrameThickness_100mm())
                  : nullptr);
    setForSelfMaxFrameThickness_100mm(
        thickness ? Length100mmPresentationModel::convert(thickness->getMaxFrameThickness_100mm())
                  : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindCurrentFrameThicknessInfo(
    const std::shared_ptr<model::GWFrameThicknessInfo>& info) {
    Observing::follow(currentFrameThicknessInfo_, info, this);
    bindFrameThicknessLength(info ? info->getThickness_100mm() : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindFrameThicknessLength(
    const std::shared_ptr<model::Length100mm>& length) {
    Observing::follow(frameThicknessLength_, length, this);
    setForSelfFrameThickness_100mm(length ? length->getText() : std::string());
}

void GWFrameSettingsAreaPresentationModelBase::bindFoldingAmount(
    const std::shared_ptr<model::GWFoldingAmount>& folding) {
    Observing::follow(foldingAmount_, folding, this);
    setForSelfIsUsingFoldingAmount(folding && folding->getIsUsing());
    bindFoldingAmountLength(folding ? folding->getLength_100mm() : nullptr);
    setForSelfMinFoldingAmount_100mm(
        folding ? Length100mmPresentationModel::convert(folding->getMinLength_100mm()) : nullptr);
    setForSelfMaxFoldingAmount_100mm(
        folding ? Length100mmPresentationModel::convert(folding->getMaxLength_100mm()) : nullptr);
}

void GWFrameSettingsAreaPresentationModelBase::bindFoldingAmountLength(
    const std::shared_ptr<model::Length100mm>& length) {
    Observing::follow(foldingAmountLength_, length, this);
    setForSelfFoldingAmount_100mm(length ? length->getText() : std::string());
}

void GWFrameSettingsAreaPresentationModelBase::bindFrameSideEffect(
    const std::shared_ptr<model::GWFrameSideEffect>& effect) {
    Observing::follow(frameSideEffect_, effect, this);
    setForSelfFrameSideEffects(
        effect ? GWFrameSideEffectInfoPresentationModel::convert(effect->getFrameSideEffects())
               : GWFrameSideEffectRows());
    setForSelfCurrentFrameSideEffect(effect ? GWFrameSideEffectInfoPresentationModel::convert(
                                                  effect->getCurrentFrameSideEffect())
                                            : nullptr);
}

// ---- callbacks and hooks after a rebinding ----

void GWFrameSettingsAreaPresentationModelBase::imageSplitCallbacks() {
    notifyForViewModelImageSplitsChanged(true);
    notifyForViewModelCurrentImageSplitChanged(true);
}

void GWFrameSettingsAreaPresentationModelBase::imageSplitHooks() {
    onImageSplitsChanged();
    onCurrentImageSplitChanged();
    onImageSplitChanged();
}

void GWFrameSettingsAreaPresentationModelBase::frameSizeHooks() {
    onFrameSizesChanged();
    onCurrentFrameSizeChanged();
    onFrameSizeChanged();
}

void GWFrameSettingsAreaPresentationModelBase::frameThicknessCallbacks() {
    notifyForViewModelFrameThicknessesChanged(true);
    notifyForViewModelCurrentFrameThicknessChanged(true);
    notifyForViewModelFrameThickness_100mmChanged(true);
    notifyForViewModelMinFrameThickness_100mmChanged(true);
    notifyForViewModelMaxFrameThickness_100mmChanged(true);
}

void GWFrameSettingsAreaPresentationModelBase::frameThicknessHooks() {
    onFrameThicknessesChanged();
    onCurrentFrameThicknessChanged();
    onFrameThickness_100mmChanged();
    onFrameThickness_length100mmChanged();
    onCurrentFrameThicknessInfoChanged();
    onMinFrameThickness_100mmChanged();
    onMaxFrameThickness_100mmChanged();
    onFrameThicknessChanged();
}

void GWFrameSettingsAreaPresentationModelBase::foldingAmountCallbacks() {
    notifyForViewModelIsUsingFoldingAmountChanged(true);
    notifyForViewModelFoldingAmount_100mmChanged(true);
    notifyForViewModelMinFoldingAmount_100mmChanged(true);
    notifyForViewModelMaxFoldingAmount_100mmChanged(true);
}

void GWFrameSettingsAreaPresentationModelBase::foldingAmountHooks() {
    onIsUsingFoldingAmountChanged();
    onFoldingAmount_100mmChanged();
    onFoldingAmount_length100mmChanged();
    onMinFoldingAmount_100mmChanged();
    onMaxFoldingAmount_100mmChanged();
    onFoldingAmountChanged();
}

void GWFrameSettingsAreaPresentationModelBase::frameSideEffectCallbacks() {
    notifyForViewModelFrameSideEffectsChanged(true);
    notifyForViewModelCurrentFrameSideEffectChanged(true);
}

void GWFrameSettingsAreaPresentationModelBase::frameSideEffectHooks() {
    onFrameSideEffectsChanged();
    onCurrentFrameSideEffectChanged();
    onFrameSideEffectChanged();
}

void GWFrameSettingsAreaPresentationModelBase::settingCallbacks() {
    imageSplitCallbacks();
    notifyForViewModelCurrentFrameSizeChanged(true);
    notifyForViewModelIsImageRotate90Changed(true);
    frameThicknessCallbacks();
    foldingAmountCallbacks();
    frameSideEffectCallbacks();
    notifyForViewModelHasFoldLineChanged(true);
}

void GWFrameSettingsAreaPresentationModelBase::settingHooks() {
    imageSplitHooks();
    frameSizeHooks();
    onIsImageRotate90Changed();
    frameThicknessHooks();
    foldingAmountHooks();
    frameSideEffectHooks();
    onHasFoldLineChanged();
    onSettingChanged();
}

void GWFrameSettingsAreaPresentationModelBase::modelChainNotifications() {
    settingCallbacks();
    onMediatorChanged();
    settingHooks();
    onGalleryWrapChanged();
    onModelChanged();
}

void GWFrameSettingsAreaPresentationModelBase::refreshFrameThicknessText() {
    const auto length = frameThicknessLength_.lock();
    setForSelfFrameThickness_100mm(length ? length->getText() : std::string());
    notifyForViewModelFrameThickness_100mmChanged(true);
    onFrameThickness_100mmChanged();
}

void GWFrameSettingsAreaPresentationModelBase::refreshFoldingAmountText() {
    const auto length = foldingAmountLength_.lock();
    setForSelfFoldingAmount_100mm(length ? length->getText() : std::string());
    notifyForViewModelFoldingAmount_100mmChanged(true);
    onFoldingAmount_100mmChanged();
}

// ---- changes of the model ----

// What each announced identifier does; the frame setting's own values and
// the current thickness entry's length are taken from those objects only.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(GWFrameSettingsAreaPresentationModelBase) = {
    QMK_PM_ON_HELD(MainModel_Mediator, self.model_.lock(), {
        self.bindMediator(holder->getMediator());
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MainModel_GalleryWrap, self.model_.lock(), {
        self.bindGalleryWrap(holder->getGalleryWrap());
        self.settingCallbacks();
        self.settingHooks();
        self.onGalleryWrapChanged();
    })
    QMK_PM_ON_HELD(GalleryWrap_FrameSetting, self.galleryWrap_.lock(), {
        self.bindSetting(holder->getFrameSetting());
        self.settingCallbacks();
        self.settingHooks();
    })
    QMK_PM_ON_FROM(GWFrameSetting_ImageSplit, self.setting_, {
        self.bindImageSplit(holder->getImageSplit());
        self.imageSplitCallbacks();
        self.imageSplitHooks();
    })
    QMK_PM_ON_FROM(GWFrameSetting_FrameSize, self.setting_, {
        self.bindFrameSize(holder->getFrameSize());
        self.notifyForViewModelCurrentFrameSizeChanged(true);
        self.frameSizeHooks();
    })
    QMK_PM_ON_FROM(GWFrameSetting_IsImageRotate90, self.setting_, {
        self.setForSelfIsImageRotate90(holder->getIsImageRotate90());
        self.notifyForViewModelIsImageRotate90Changed(true);
        self.onIsImageRotate90Changed();
    })
    QMK_PM_ON_FROM(GWFrameSetting_FrameThickness, self.setting_, {
        self.bindFrameThickness(holder->getFrameThickness());
        self.frameThicknessCallbacks();
        self.frameThicknessHooks();
    })
    QMK_PM_ON_FROM(GWFrameSetting_FoldingAmount, self.setting_, {
        self.bindFoldingAmount(holder->getFoldingAmount());
        self.foldingAmountCallbacks();
        self.foldingAmountHooks();
    })
    QMK_PM_ON_FROM(GWFrameSetting_FrameSideEffect, self.setting_, {
        self.bindFrameSideEffect(holder->getFrameSideEffect());
        self.frameSideEffectCallbacks();
        self.frameSideEffectHooks();
    })
    QMK_PM_ON_FROM(GWFrameSetting_HasFoldLine, self.setting_, {
        self.setForSelfHasFoldLine(holder->getHasFoldLine());
        self.notifyForViewModelHasFoldLineChanged(true);
        self.onHasFoldLineChanged();
    })
    QMK_PM_ON_HELD(GWImageSplit_ImageSplits, self.imageSplit_.lock(), {
        self.setForSelfImageSplits(
            GWImageSplitInfoPresentationModel::convert(holder->getImageSplits()));
        self.notifyForViewModelImageSplitsChanged(true);
        self.onImageSplitsChanged();
    })
    QMK_PM_ON_HELD(GWImageSplit_CurrentImageSplit, self.imageSplit_.lock(), {
        self.setForSelfCurrentImageSplit(
            GWImageSplitInfoPresentationModel::convert(holder->getCurrentImageSplit()));
        self.notifyForViewModelCurrentImageSplitChanged(true);
        self.onCurrentImageSplitChanged();
    })
    QMK_PM_ON_HELD(GWFrameSize_FrameSizes, self.frameSize_.lock(), {
        self.setForSelfFrameSizes(
            GWFrameSizeInfoPresentationModel::convert(holder->getFrameSizes()));
        self.onFrameSizesChanged();
    })
    QMK_PM_ON_HELD(GWFrameSize_CurrentFrameSize, self.frameSize_.lock(), {
        self.setForSelfCurrentFrameSize(
            GWFrameSizeInfoPresentationModel::convert(holder->getCurrentFrameSize()));
        self.notifyForViewModelCurrentFrameSizeChanged(true);
        self.onCurrentFrameSizeChanged();
    })
    QMK_PM_ON_HELD(GWFrameThickness_FrameThicknesses, self.frameThickness_.lock(), {
        self.setForSelfFrameThicknesses(
            GWFrameThicknessInfoPresentationModel::convert(holder->getFrameThicknesses()));
        self.notifyForViewModelFrameThicknessesChanged(true);
        self.onFrameThicknessesChanged();
    })
    QMK_PM_ON_HELD(GWFrameThickness_CurrentFrameThickness, self.frameThickness_.lock(), {
        const auto current = holder->getCurrentFrameThickness();
        self.setForSelfCurrentFrameThickness(
            GWFrameThicknessInfoPresentationModel::convert(current));
        self.bindCurrentFrameThicknessInfo(current);
        self.notifyForViewModelCurrentFrameThicknessChanged(true);
        self.notifyForViewModelFrameThickness_100mmChanged(true);
        self.onCurrentFrameThicknessChanged();
        self.onFrameThickness_100mmChanged();
        self.onFrameThickness_length100mmChanged();
        self.onCurrentFrameThicknessInfoChanged();
    })
    QMK_PM_ON_HELD(GWFrameThickness_MaxFrameThickness_100mm, self.frameThickness_.lock(), {
        self.setForSelfMaxFrameThickness_100mm(
            Length100mmPresentationModel::convert(holder->getMaxFrameThickness_100mm()));
        self.notifyForViewModelMaxFrameThickness_100mmChanged(true);
        self.onMaxFrameThickness_100mmChanged();
    })
    QMK_PM_ON_HELD(GWFrameThickness_MinFrameThickness_100mm, self.frameThickness_.lock(), {
        self.setForSelfMinFrameThickness_100mm(
            Length100mmPresentationModel::convert(holder->getMinFrameThickness_100mm()));
        self.notifyForViewModelMinFrameThickness_100mmChanged(true);
        self.onMinFrameThickness_100mmChanged();
    })
    QMK_PM_ON_FROM(GWFrameThicknessInfo_Thickness_100mm,
                   self.currentFrameThicknessInfo_, {
        self.bindFrameThicknessLength(holder->getThickness_100mm());
        self.notifyForViewModelFrameThickness_100mmChanged(true);
        self.onFrameThickness_100mmChanged();
        self.onFrameThickness_length100mmChanged();
    })
    QMK_PM_ON_HELD(GWFoldingAmount_IsUsing, self.foldingAmount_.lock(), {
        self.setForSelfIsUsingFoldingAmount(holder->getIsUsing());
        self.notifyForViewModelIsUsingFoldingAmountChanged(true);
        self.onIsUsingFoldingAmountChanged();
    })
    QMK_PM_ON_HELD(GWFoldingAmount_Length_100mm, self.foldingAmount_.lock(), {
        self.bindFoldingAmountLength(holder->getLength_100mm());
        self.notifyForViewModelFoldingAmount_100mmChanged(true);
        self.onFoldingAmount_100mmChanged();
        self.onFoldingAmount_length100mmChanged();
    })
    QMK_PM_ON_HELD(GWFoldingAmount_MaxLength_100mm, self.foldingAmount_.lock(), {
        self.setForSelfMaxFoldingAmount_100mm(
            Length100mmPresentationModel::convert(holder->getMaxLength_100mm()));
        self.notifyForViewModelMaxFoldingAmount_100mmChanged(true);
        self.onMaxFoldingAmount_100mmChanged();
    })
    QMK_PM_ON_HELD(GWFoldingAmount_MinLength_100mm, self.foldingAmount_.lock(), {
        self.setForSelfMinFoldingAmount_100mm(
            Length100mmPresentationModel::convert(holder->getMinLength_100mm()));
        self.notifyForViewModelMinFoldingAmount_100mmChanged(true);
        self.onMinFoldingAmount_100mmChanged();
    })
    QMK_PM_ON_HELD(GWFrameSideEffect_FrameSideEffects, self.frameSideEffect_.lock(), {
        self.setForSelfFrameSideEffects(
            GWFrameSideEffectInfoPresentationModel::convert(holder->getFrameSideEffects()));
        self.notifyForViewModelFrameSideEffectsChanged(true);
        self.onFrameSideEffectsChanged();
    })
    QMK_PM_ON_HELD(GWFrameSideEffect_CurrentFrameSideEffect, self.frameSideEffect_.lock(), {
        self.setForSelfCurrentFrameSideEffect(GWFrameSideEffectInfoPresentationModel::convert(
            holder->getCurrentFrameSideEffect()));
        self.notifyForViewModelCurrentFrameSideEffectChanged(true);
        self.onCurrentFrameSideEffectChanged();
    })
    QMK_PM_ON(Length100mm_Text, {
        if (gwaIsSource(self.frameThicknessLength_, source)) {
            self.refreshFrameThicknessText();
        } else if (gwaIsSource(self.foldingAmountLength_, source)) {
            self.refreshFoldingAmountText();
        }
    })
};
// clang-format on

void GWFrameSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    if (originator == this) {
        return;
    }
    if (gwaIsSource(ownerObservable_, source)) {
        // The panel tells of its model (and of its areas, which change nothing here).
        const auto model = modelOfOwner_ ? modelOfOwner_() : nullptr;
        if (model != model_.lock()) {
            bindModel(model);
            modelChainNotifications();
        }
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

// ---- the direct path into the mirrored objects ----

void GWFrameSettingsAreaPresentationModelBase::setForObservableCurrentImageSplit(
    std::shared_ptr<GWImageSplitInfoPresentationModel> value, model::Observer* originator) {
    if (const auto split = imageSplit_.lock()) {
        split->setFromObserverCurrentImageSplit(GWImageSplitInfoPresentationModel::convert(value),
                                                originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableCurrentFrameSize(
    std::shared_ptr<GWFrameSizeInfoPresentationModel> value, model::Observer* originator) {
    if (const auto size = frameSize_.lock()) {
        size->setFromObserverCurrentFrameSize(GWFrameSizeInfoPresentationModel::convert(value),
                                              originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableIsImageRotate90(
    bool value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverIsImageRotate90(value, originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableCurrentFrameThickness(
    std::shared_ptr<GWFrameThicknessInfoPresentationModel> value, model::Observer* originator) {
    if (const auto thickness = frameThickness_.lock()) {
        const auto current = GWFrameThicknessInfoPresentationModel::convert(value);
        thickness->setFromObserverCurrentFrameThickness(current, originator);
        bindCurrentFrameThicknessInfo(current);
        notifyForViewModelFrameThickness_100mmChanged(true);
        onFrameThickness_100mmChanged();
        onFrameThickness_length100mmChanged();
        onCurrentFrameThicknessInfoChanged();
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableFrameThickness_100mm(
    std::string value, model::Observer* originator) {
    if (const auto length = frameThicknessLength_.lock()) {
        length->setFromObserverText(std::move(value), originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableIsUsingFoldingAmount(
    bool value, model::Observer* originator) {
    if (const auto folding = foldingAmount_.lock()) {
        folding->setFromObserverIsUsing(value, originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableFoldingAmount_100mm(
    std::string value, model::Observer* originator) {
    if (const auto length = foldingAmountLength_.lock()) {
        length->setFromObserverText(std::move(value), originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableCurrentFrameSideEffect(
    std::shared_ptr<GWFrameSideEffectInfoPresentationModel> value, model::Observer* originator) {
    if (const auto effect = frameSideEffect_.lock()) {
        effect->setFromObserverCurrentFrameSideEffect(
            GWFrameSideEffectInfoPresentationModel::convert(value), originator);
    }
}

void GWFrameSettingsAreaPresentationModelBase::setForObservableHasFoldLine(
    bool value, model::Observer* originator) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverHasFoldLine(value, originator);
    }
}

} // namespace qmk::view_model
