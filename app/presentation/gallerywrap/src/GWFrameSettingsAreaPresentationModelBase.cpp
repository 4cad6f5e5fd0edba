#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelBase.h"

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/core/MainMediator.h"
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
    const auto object = held.lock();
    return object && static_cast<model::Observable*>(object.get()) == source;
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

void GWFrameSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    if (originator == this) {
        return;
    }
    namespace pid = model::pid;
    if (gwaIsSource(ownerObservable_, source)) {
        // The panel tells of its model (and of its areas, which change nothing here).
        const auto model = modelOfOwner_ ? modelOfOwner_() : nullptr;
        if (model != model_.lock()) {
            bindModel(model);
            modelChainNotifications();
        }
        return;
    }
    if (id == pid::MainModel_Mediator) {
        if (const auto model = model_.lock()) {
            bindMediator(model->getMediator());
            onMediatorChanged();
        }
    } else if (id == pid::MainModel_GalleryWrap) {
        if (const auto model = model_.lock()) {
            bindGalleryWrap(model->getGalleryWrap());
            settingCallbacks();
            settingHooks();
            onGalleryWrapChanged();
        }
    } else if (id == pid::GalleryWrap_FrameSetting) {
        if (const auto galleryWrap = galleryWrap_.lock()) {
            bindSetting(galleryWrap->getFrameSetting());
            settingCallbacks();
            settingHooks();
        }
    } else if (const auto setting = setting_.lock();
               setting && static_cast<model::Observable*>(setting.get()) == source) {
        if (id == pid::GWFrameSetting_ImageSplit) {
            bindImageSplit(setting->getImageSplit());
            imageSplitCallbacks();
            imageSplitHooks();
        } else if (id == pid::GWFrameSetting_FrameSize) {
            bindFrameSize(setting->getFrameSize());
            notifyForViewModelCurrentFrameSizeChanged(true);
            frameSizeHooks();
        } else if (id == pid::GWFrameSetting_IsImageRotate90) {
            setForSelfIsImageRotate90(setting->getIsImageRotate90());
            notifyForViewModelIsImageRotate90Changed(true);
            onIsImageRotate90Changed();
        } else if (id == pid::GWFrameSetting_FrameThickness) {
            bindFrameThickness(setting->getFrameThickness());
            frameThicknessCallbacks();
            frameThicknessHooks();
        } else if (id == pid::GWFrameSetting_FoldingAmount) {
            bindFoldingAmount(setting->getFoldingAmount());
            foldingAmountCallbacks();
            foldingAmountHooks();
        } else if (id == pid::GWFrameSetting_FrameSideEffect) {
            bindFrameSideEffect(setting->getFrameSideEffect());
            frameSideEffectCallbacks();
            frameSideEffectHooks();
        } else if (id == pid::GWFrameSetting_HasFoldLine) {
            setForSelfHasFoldLine(setting->getHasFoldLine());
            notifyForViewModelHasFoldLineChanged(true);
            onHasFoldLineChanged();
        }
    } else if (id == pid::GWImageSplit_ImageSplits) {
        if (const auto split = imageSplit_.lock()) {
            setForSelfImageSplits(
                GWImageSplitInfoPresentationModel::convert(split->getImageSplits()));
            notifyForViewModelImageSplitsChanged(true);
            onImageSplitsChanged();
        }
    } else if (id == pid::GWImageSplit_CurrentImageSplit) {
        if (const auto split = imageSplit_.lock()) {
            setForSelfCurrentImageSplit(
                GWImageSplitInfoPresentationModel::convert(split->getCurrentImageSplit()));
            notifyForViewModelCurrentImageSplitChanged(true);
            onCurrentImageSplitChanged();
        }
    } else if (id == pid::GWFrameSize_FrameSizes) {
        if (const auto size = frameSize_.lock()) {
            setForSelfFrameSizes(GWFrameSizeInfoPresentationModel::convert(size->getFrameSizes()));
            onFrameSizesChanged();
        }
    } else if (id == pid::GWFrameSize_CurrentFrameSize) {
        if (const auto size = frameSize_.lock()) {
            setForSelfCurrentFrameSize(
                GWFrameSizeInfoPresentationModel::convert(size->getCurrentFrameSize()));
            notifyForViewModelCurrentFrameSizeChanged(true);
            onCurrentFrameSizeChanged();
        }
    } else if (id == pid::GWFrameThickness_FrameThicknesses) {
        if (const auto thickness = frameThickness_.lock()) {
            setForSelfFrameThicknesses(
                GWFrameThicknessInfoPresentationModel::convert(thickness->getFrameThicknesses()));
            notifyForViewModelFrameThicknessesChanged(true);
            onFrameThicknessesChanged();
        }
    } else if (id == pid::GWFrameThickness_CurrentFrameThickness) {
        if (const auto thickness = frameThickness_.lock()) {
            const auto current = thickness->getCurrentFrameThickness();
            setForSelfCurrentFrameThickness(
                GWFrameThicknessInfoPresentationModel::convert(current));
            bindCurrentFrameThicknessInfo(current);
            notifyForViewModelCurrentFrameThicknessChanged(true);
            notifyForViewModelFrameThickness_100mmChanged(true);
            onCurrentFrameThicknessChanged();
            onFrameThickness_100mmChanged();
            onFrameThickness_length100mmChanged();
            onCurrentFrameThicknessInfoChanged();
        }
    } else if (id == pid::GWFrameThickness_MaxFrameThickness_100mm) {
        if (const auto thickness = frameThickness_.lock()) {
            setForSelfMaxFrameThickness_100mm(
                Length100mmPresentationModel::convert(thickness->getMaxFrameThickness_100mm()));
            notifyForViewModelMaxFrameThickness_100mmChanged(true);
            onMaxFrameThickness_100mmChanged();
        }
    } else if (id == pid::GWFrameThickness_MinFrameThickness_100mm) {
        if (const auto thickness = frameThickness_.lock()) {
            setForSelfMinFrameThickness_100mm(
                Length100mmPresentationModel::convert(thickness->getMinFrameThickness_100mm()));
            notifyForViewModelMinFrameThickness_100mmChanged(true);
            onMinFrameThickness_100mmChanged();
        }
    } else if (id == pid::GWFrameThicknessInfo_Thickness_100mm) {
        if (const auto info = currentFrameThicknessInfo_.lock();
            info && static_cast<model::Observable*>(info.get()) == source) {
            bindFrameThicknessLength(info->getThickness_100mm());
            notifyForViewModelFrameThickness_100mmChanged(true);
            onFrameThickness_100mmChanged();
            onFrameThickness_length100mmChanged();
        }
    } else if (id == pid::GWFoldingAmount_IsUsing) {
        if (const auto folding = foldingAmount_.lock()) {
            setForSelfIsUsingFoldingAmount(folding->getIsUsing());
            notifyForViewModelIsUsingFoldingAmountChanged(true);
            onIsUsingFoldingAmountChanged();
        }
    } else if (id == pid::GWFoldingAmount_Length_100mm) {
        if (const auto folding = foldingAmount_.lock()) {
            bindFoldingAmountLength(folding->getLength_100mm());
            notifyForViewModelFoldingAmount_100mmChanged(true);
            onFoldingAmount_100mmChanged();
            onFoldingAmount_length100mmChanged();
        }
    } else if (id == pid::GWFoldingAmount_MaxLength_100mm) {
        if (const auto folding = foldingAmount_.lock()) {
            setForSelfMaxFoldingAmount_100mm(
                Length100mmPresentationModel::convert(folding->getMaxLength_100mm()));
            notifyForViewModelMaxFoldingAmount_100mmChanged(true);
            onMaxFoldingAmount_100mmChanged();
        }
    } else if (id == pid::GWFoldingAmount_MinLength_100mm) {
        if (const auto folding = foldingAmount_.lock()) {
            setForSelfMinFoldingAmount_100mm(
                Length100mmPresentationModel::convert(folding->getMinLength_100mm()));
            notifyForViewModelMinFoldingAmount_100mmChanged(true);
            onMinFoldingAmount_100mmChanged();
        }
    } else if (id == pid::GWFrameSideEffect_FrameSideEffects) {
        if (const auto effect = frameSideEffect_.lock()) {
            setForSelfFrameSideEffects(
                GWFrameSideEffectInfoPresentationModel::convert(effect->getFrameSideEffects()));
            notifyForViewModelFrameSideEffectsChanged(true);
            onFrameSideEffectsChanged();
        }
    } else if (id == pid::GWFrameSideEffect_CurrentFrameSideEffect) {
        if (const auto effect = frameSideEffect_.lock()) {
            setForSelfCurrentFrameSideEffect(GWFrameSideEffectInfoPresentationModel::convert(
                effect->getCurrentFrameSideEffect()));
            notifyForViewModelCurrentFrameSideEffectChanged(true);
            onCurrentFrameSideEffectChanged();
        }
    } else if (id == pid::Length100mm_Text) {
        if (gwaIsSource(frameThicknessLength_, source)) {
            refreshFrameThicknessText();
        } else if (gwaIsSource(foldingAmountLength_, source)) {
            refreshFoldingAmountText();
        }
    }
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
