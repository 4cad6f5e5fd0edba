#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"

#include "qmk/presentation/framework/Observing.h"
// Only the identifier of the owner's model, which the area follows.
#include "qmk/color/ColorManagement.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"
#include "qmk/presentation/color/ProfileDataPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ColorManagementSettingsAreaPresentationModelBase)

// ---- write-backs into the colour management ----

QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, ColorModes,
                         m_ColorManagement.lock(), ColorModes, ColorModePresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, Profiles,
                         m_ColorManagement.lock(), Profiles, ProfileDataPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, CurrentProfileIndex,
                         m_ColorManagement.lock(), CurrentProfileIndex, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, MatchingMethods,
                         m_ColorManagement.lock(), MatchingMethods, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase,
                         CurrentMatchingMethodIndex, m_ColorManagement.lock(),
                         CurrentMatchingMethodIndex, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, IsMatchingMethodEnable,
                         m_ColorManagement.lock(), IsMatchingMethodEnable, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase,
                         IsUsingBlackPointCompensation, m_ColorManagement.lock(),
                         IsUsingBlackPointCompensation, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase,
                         IsUsingBlackPointCompensationEnable, m_ColorManagement.lock(),
                         IsUsingBlackPointCompensationEnable, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, UsingHRPStateID,
                         m_ColorManagement.lock(), UsingHRPStateID, )
QMK_PM_DEFINE_WRITE_BACK(ColorManagementSettingsAreaPresentationModelBase, HRPStateID,
                         m_ColorManagement.lock(), HRPStateID, )

void ColorManagementSettingsAreaPresentationModelBase::setForObservableIsProfileEnable(
    bool value, model::Observer* originator) {
    if (m_CurrentColorMode) {
        m_CurrentColorMode->setFromObserverIsUsingProfile(value, originator, false);
    }
}

// ---- the current colour mode ----

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverCurrentColorMode(
    std::shared_ptr<ColorModePresentationModel> value, model::Observer* /*originator*/,
    bool notifyView) {
    setForSelfCurrentColorMode(std::move(value));
    if (notifyView) {
        notifyForViewModelCurrentColorModeChanged(true);
    }
    // Not written into the colour management: the colour-mode selection
    // command applies the mode through the mediator.
    notifyForViewModelIsProfileEnableChanged(true);
    onIsProfileEnableChanged();
    onCurrentColorModeChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfCurrentColorMode(
    std::shared_ptr<ColorModePresentationModel> value) {
    Observing::follow(m_CurrentColorMode, value, qmkOwnObserver());
    m_IsProfileEnable = m_CurrentColorMode && m_CurrentColorMode->getIsUsingProfile();
}

// ---- the binding chain ----

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverOwner(const OwnerLink& owner,
                                                                            model::Observer*,
                                                                            bool) {
    setForSelfOwner(owner);
    notifyModelChain();
    onOwnerChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfOwner(const OwnerLink& owner) {
    if (const auto old = m_OwnerObservable.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    m_Owner = owner.panel;
    m_OwnerObservable = owner.observable;
    m_OwnerModelOf = owner.observable ? owner.modelOf : nullptr;
    if (owner.observable) {
        owner.observable->addObserver(qmkOwnObserver());
    }
    setForSelfModel(owner.observable && m_OwnerModelOf ? m_OwnerModelOf(*owner.observable)
                                                       : nullptr);
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& value, model::Observer*, bool) {
    setForSelfModel(value);
    notifyModelChain();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& value) {
    Observing::follow(m_Model, value, qmkOwnObserver());
    setForSelfMediator(value ? value->getMediator() : nullptr);
    setForSelfColorManagement(value ? value->getColorManagement() : nullptr);
    setForSelfGalleryWrap(value ? value->getGalleryWrap() : nullptr);
    setForSelfLayoutCategoryType(value ? value->getLayoutCategoryType() : nullptr);
}

void ColorManagementSettingsAreaPresentationModelBase::notifyModelChain() {
    notifyColorManagementCallbacks();
    onMediatorChanged();
    notifyColorManagementHooks();
    notifyGalleryWrapChain();
    notifyLayoutCategoryChain();
    onModelChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& value, model::Observer* originator, bool) {
    setForSelfMediator(value);
    if (const auto mainModel = m_Model.lock()) {
        mainModel->setFromObserverMediator(value, originator);
    }
    onMediatorChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& value) {
    Observing::follow(m_Mediator, value, qmkOwnObserver());
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverColorManagement(
    const std::shared_ptr<model::ColorManagement>& value, model::Observer* originator, bool) {
    setForSelfColorManagement(value);
    if (const auto mainModel = m_Model.lock()) {
        mainModel->setFromObserverColorManagement(value, originator);
    }
    notifyColorManagementCallbacks();
    notifyColorManagementHooks();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfColorManagement(
    const std::shared_ptr<model::ColorManagement>& value) {
    Observing::follow(m_ColorManagement, value, qmkOwnObserver());
    readColorManagement();
}

void ColorManagementSettingsAreaPresentationModelBase::readColorManagement() {
    const auto cm = m_ColorManagement.lock();
    setForSelfColorModes(cm ? ColorModePresentationModel::convert(cm->getColorModes())
                            : ColorModePresentationModels());
    setForSelfCurrentColorMode(cm ? ColorModePresentationModel::convert(cm->getCurrentColorMode())
                                  : nullptr);
    setForSelfProfiles(cm ? ProfileDataPresentationModel::convert(cm->getProfiles())
                          : ProfileDataPresentationModels());
    setForSelfCurrentProfileIndex(cm ? cm->getCurrentProfileIndex() : 0);
    setForSelfMatchingMethods(cm ? cm->getMatchingMethods() : MatchingMethodList());
    setForSelfCurrentMatchingMethodIndex(cm ? cm->getCurrentMatchingMethodIndex() : 0);
    setForSelfIsMatchingMethodEnable(cm && cm->getIsMatchingMethodEnable());
    setForSelfIsUsingBlackPointCompensation(cm && cm->getIsUsingBlackPointCompensation());
    setForSelfIsUsingBlackPointCompensationEnable(cm &&
                                                  cm->getIsUsingBlackPointCompensationEnable());
    setForSelfUsingHRPStateID(cm ? cm->getUsingHRPStateID() : model::SelectionStateID{});
    setForSelfHRPStateID(cm ? cm->getHRPStateID() : model::StateID{});
}

void ColorManagementSettingsAreaPresentationModelBase::notifyColorManagementCallbacks() {
    notifyForViewModelColorModesChanged(true);
    notifyForViewModelIsProfileEnableChanged(true);
    notifyForViewModelCurrentColorModeChanged(true);
    notifyForViewModelProfilesChanged(true);
    notifyForViewModelCurrentProfileIndexChanged(true);
    notifyForViewModelMatchingMethodsChanged(true);
    notifyForViewModelCurrentMatchingMethodIndexChanged(true);
    notifyForViewModelIsMatchingMethodEnableChanged(true);
    notifyForViewModelIsUsingBlackPointCompensationChanged(true);
    notifyForViewModelIsUsingBlackPointCompensationEnableChanged(true);
    notifyForViewModelUsingHRPStateIDChanged(true);
}

void ColorManagementSettingsAreaPresentationModelBase::notifyColorManagementHooks() {
    onColorModesChanged();
    onIsProfileEnableChanged();
    onCurrentColorModeChanged();
    onProfilesChanged();
    onCurrentProfileIndexChanged();
    onMatchingMethodsChanged();
    onCurrentMatchingMethodIndexChanged();
    onIsMatchingMethodEnableChanged();
    onIsUsingBlackPointCompensationChanged();
    onIsUsingBlackPointCompensationEnableChanged();
    onUsingHRPStateIDChanged();
    onHRPStateIDChanged();
    onColorManagementChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value, model::Observer* originator, bool) {
    setForSelfGalleryWrap(value);
    if (const auto mainModel = m_Model.lock()) {
        mainModel->setFromObserverGalleryWrap(value, originator);
    }
    notifyGalleryWrapChain();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value) {
    Observing::follow(m_GalleryWrap, value, qmkOwnObserver());
    readGalleryWrap();
}

void ColorManagementSettingsAreaPresentationModelBase::readGalleryWrap() {
    const auto galleryWrap = m_GalleryWrap.lock();
    m_CurrentGWPreviewType = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
}

void ColorManagementSettingsAreaPresentationModelBase::notifyCurrentGWPreviewTypeChanged(
    model::Observer* originator) {
    notifyPropertyChanged(
        model::pid::ColorManagementSettingsAreaPresentationModel_CurrentGWPreviewType, this,
        originator);
    onCurrentGWPreviewTypeChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::notifyGalleryWrapChain() {
    notifyCurrentGWPreviewTypeChanged(nullptr);
    onGalleryWrapChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& value, model::Observer*, bool) {
    setForSelfLayoutCategoryType(value);
    notifyLayoutCategoryChain();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& value) {
    Observing::follow(m_LayoutCategoryType, value, qmkOwnObserver());
    setForSelfObservingCurrentLayoutCategoryType(value ? value->getCurrentLayoutCategoryType()
                                                       : nullptr);
}

void ColorManagementSettingsAreaPresentationModelBase::notifyLayoutCategoryChain() {
    notifyPropertyChanged(
        model::pid::ColorManagementSettingsAreaPresentationModel_ObservingCurrentLayoutCategoryType,
        this, nullptr);
    notifyPropertyChanged(
        model::pid::ColorManagementSettingsAreaPresentationModel_LayoutCategoryType, this, nullptr);
    onObservingCurrentLayoutCategoryTypeChanged();
    onLayoutCategoryTypeChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::
    setFromObserverObservingCurrentLayoutCategoryType(const std::shared_ptr<model::TypeInfo>& value,
                                                      model::Observer* originator, bool) {
    setForSelfObservingCurrentLayoutCategoryType(value);
    notifyPropertyChanged(
        model::pid::ColorManagementSettingsAreaPresentationModel_ObservingCurrentLayoutCategoryType,
        this, originator);
    onObservingCurrentLayoutCategoryTypeChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfObservingCurrentLayoutCategoryType(
    const std::shared_ptr<model::TypeInfo>& value) {
    m_ObservingCurrentLayoutCategoryType = value;
}

// ---- change reception ----

void ColorManagementSettingsAreaPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == qmkOwnObserver() || !source) {
        return;
    }
    namespace pid = model::pid;
    if (const auto owner = m_OwnerObservable.lock(); owner && source == owner.get()) {
        if (id == pid::BasicSettingsPanelUserControlPresentationModel_Model && m_OwnerModelOf) {
            setForSelfModel(m_OwnerModelOf(*owner));
            notifyModelChain();
        }
        return;
    }
    if (const auto mainModel = m_Model.lock();
        mainModel && source == static_cast<model::Observable*>(mainModel.get())) {
        if (id == pid::MainModel_ColorManagement) {
            setForSelfColorManagement(mainModel->getColorManagement());
            notifyColorManagementCallbacks();
            notifyColorManagementHooks();
        } else if (id == pid::MainModel_GalleryWrap) {
            setForSelfGalleryWrap(mainModel->getGalleryWrap());
            notifyGalleryWrapChain();
        } else if (id == pid::MainModel_LayoutCategoryType) {
            setForSelfLayoutCategoryType(mainModel->getLayoutCategoryType());
            notifyLayoutCategoryChain();
        } else if (id == pid::MainModel_Mediator) {
            setForSelfMediator(mainModel->getMediator());
            onMediatorChanged();
        }
        return;
    }
    if (const auto cm = m_ColorManagement.lock();
        cm && source == static_cast<model::Observable*>(cm.get())) {
        if (id == pid::ColorManagement_ColorModes) {
            setForSelfColorModes(ColorModePresentationModel::convert(cm->getColorModes()));
            notifyForViewModelColorModesChanged(true);
            onColorModesChanged();
        } else if (id == pid::ColorManagement_CurrentColorMode) {
            setForSelfCurrentColorMode(
                ColorModePresentationModel::convert(cm->getCurrentColorMode()));
            notifyForViewModelIsProfileEnableChanged(true);
            notifyForViewModelCurrentColorModeChanged(true);
            onIsProfileEnableChanged();
            onCurrentColorModeChanged();
        } else if (id == pid::ColorManagement_CurrentMatchingMethodIndex) {
            setForSelfCurrentMatchingMethodIndex(cm->getCurrentMatchingMethodIndex());
            notifyForViewModelCurrentMatchingMethodIndexChanged(true);
            onCurrentMatchingMethodIndexChanged();
        } else if (id == pid::ColorManagement_CurrentProfileIndex) {
            setForSelfCurrentProfileIndex(cm->getCurrentProfileIndex());
            notifyForViewModelCurrentProfileIndexChanged(true);
            onCurrentProfileIndexChanged();
        } else if (id == pid::ColorManagement_HRPStateID) {
            setForSelfHRPStateID(cm->getHRPStateID());
            onHRPStateIDChanged();
        } else if (id == pid::ColorManagement_IsMatchingMethodEnable) {
            setForSelfIsMatchingMethodEnable(cm->getIsMatchingMethodEnable());
            notifyForViewModelIsMatchingMethodEnableChanged(true);
            onIsMatchingMethodEnableChanged();
        } else if (id == pid::ColorManagement_IsUsingBlackPointCompensation) {
            setForSelfIsUsingBlackPointCompensation(cm->getIsUsingBlackPointCompensation());
            notifyForViewModelIsUsingBlackPointCompensationChanged(true);
            onIsUsingBlackPointCompensationChanged();
        } else if (id == pid::ColorManagement_IsUsingBlackPointCompensationEnable) {
            setForSelfIsUsingBlackPointCompensationEnable(
                cm->getIsUsingBlackPointCompensationEnable());
            notifyForViewModelIsUsingBlackPointCompensationEnableChanged(true);
            onIsUsingBlackPointCompensationEnableChanged();
        } else if (id == pid::ColorManagement_MatchingMethods) {
            setForSelfMatchingMethods(cm->getMatchingMethods());
            notifyForViewModelMatchingMethodsChanged(true);
            onMatchingMethodsChanged();
        } else if (id == pid::ColorManagement_Profiles) {
            setForSelfProfiles(ProfileDataPresentationModel::convert(cm->getProfiles()));
            notifyForViewModelProfilesChanged(true);
            onProfilesChanged();
        } else if (id == pid::ColorManagement_UsingHRPStateID) {
            setForSelfUsingHRPStateID(cm->getUsingHRPStateID());
            notifyForViewModelUsingHRPStateIDChanged(true);
            onUsingHRPStateIDChanged();
        }
        return;
    }
    if (m_CurrentColorMode && source == static_cast<model::Observable*>(m_CurrentColorMode.get())) {
        if (id == pid::ColorModePresentationModel_IsUsingProfile) {
            m_IsProfileEnable = m_CurrentColorMode->getIsUsingProfile();
            notifyForViewModelIsProfileEnableChanged(true);
            onIsProfileEnableChanged();
        }
        return;
    }
    if (const auto galleryWrap = m_GalleryWrap.lock();
        galleryWrap && source == static_cast<model::Observable*>(galleryWrap.get())) {
        if (id == pid::GalleryWrap_CurrentPreviewType) {
            readGalleryWrap();
            notifyCurrentGWPreviewTypeChanged(nullptr);
        }
        return;
    }
    if (const auto categories = m_LayoutCategoryType.lock();
        categories && source == static_cast<model::Observable*>(categories.get())) {
        if (id == pid::LayoutCategoryType_CurrentLayoutCategoryType) {
            setForSelfObservingCurrentLayoutCategoryType(
                categories->getCurrentLayoutCategoryType());
            notifyPropertyChanged(
                pid::
                    ColorManagementSettingsAreaPresentationModel_ObservingCurrentLayoutCategoryType,
                this, nullptr);
            onObservingCurrentLayoutCategoryTypeChanged();
        }
    }
}

} // namespace qmk::view_model
