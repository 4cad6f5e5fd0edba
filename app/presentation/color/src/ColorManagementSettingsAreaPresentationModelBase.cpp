/*
 * Keeps a presentation-side copy of a main model's colour management, gallery wrap preview type
 * and layout category, and passes changes both ways. The binding runs from the owner to its main
 * model, and from there to the mediator, colour management, gallery wrap and layout category, so
 * replacing a link re-reads what hangs below it. Methods named setForSelf store and follow without
 * announcing, the notify methods between them tell the views and run the hooks, and the
 * setFromObserver methods store first and announce afterwards. Changes announced by followed
 * objects arrive in recievePropertyChanged, which hands them to the table of receivers.
 */
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/presentation/framework/Observing.h"
// Only the identifier of the owner's model, which the area follows.
#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/MainModel.h"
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
    // The flag belongs to the current colour mode and not to the colour management, so unlike the
    // write-backs above it goes to that mode. Without a current mode the value is dropped.
    if (m_CurrentColorMode) {
        m_CurrentColorMode->setFromObserverIsUsingProfile(value, originator, false);
    }
}

// ---- the current colour mode ----

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverCurrentColorMode(
    std::shared_ptr<ColorModePresentationModel> value, model::Observer* /*originator*/,
    bool notifyView) {
    // Stored before anything is announced, because this call also works out m_IsProfileEnable
    // again and the listeners below read both values. The parameter is moved from here and must
    // not be used afterwards.
    setForSelfCurrentColorMode(std::move(value));
    if (notifyView) {
        notifyForViewModelCurrentColorModeChanged(true);
    }
    // Not written into the colour management: the colour-mode selection
    // command applies the mode through the mediator.
    notifyForViewModelIsProfileEnableChanged(true);
    // notifyView holds back only the view callback for the mode itself. The profile flag callback
    // and both hooks run whatever its value, so subclasses can rely on the hooks.
    onIsProfileEnableChanged();
    onCurrentColorModeChanged();
}

// Stores the mode without telling anyone, so callers must announce both the mode and the profile
// flag derived from it.
void ColorManagementSettingsAreaPresentationModelBase::setForSelfCurrentColorMode(
    std::shared_ptr<ColorModePresentationModel> value) {
    // The old mode has to be passed along with the new one so that observation moves from one to
    // the other. The next line reads the member, so it must come after this call.
    Observing::follow(m_CurrentColorMode, value, qmkOwnObserver());
    // A cached value that depends on the mode: with no mode it is false, otherwise it copies the
    // mode's own flag. The ColorModePresentationModel_IsUsingProfile receiver keeps it current
    // while the mode stays the same.
    m_IsProfileEnable = m_CurrentColorMode && m_CurrentColorMode->getIsUsingProfile();
}

// ---- the binding chain ----

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverOwner(const OwnerLink& owner,
                                                                            model::Observer*,
                                                                            bool) {
    // The whole chain below the owner is resolved before the first announcement, so a listener
    // never sees the new owner together with the old model's values.
    setForSelfOwner(owner);
    notifyModelChain();
    onOwnerChanged();
}

// Moves the observer registration by hand from the old owner to the new one, then resolves the
// model through the owner's modelOf function. Nothing is announced here.
void ColorManagementSettingsAreaPresentationModelBase::setForSelfOwner(const OwnerLink& owner) {
    // The old owner is held weakly and may already be gone, in which case there is no registration
    // left to remove. Removing before adding also keeps a single registration when the same owner
    // is set twice.
    if (const auto old = m_OwnerObservable.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    m_Owner = owner.panel;
    m_OwnerObservable = owner.observable;
    // The accessor is kept only together with an observable, since it is called with that object
    // as its argument. The receiver for the owner's model tests this member before calling it.
    m_OwnerModelOf = owner.observable ? owner.modelOf : nullptr;
    if (owner.observable) {
        owner.observable->addObserver(qmkOwnObserver());
    }
    // A missing observable or accessor gives a null model, which in turn clears everything below
    // it.
    setForSelfModel(owner.observable && m_OwnerModelOf ? m_OwnerModelOf(*owner.observable)
                                                       : nullptr);
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& value, model::Observer*, bool) {
    // Replaces the model for this area alone: the owner is not written to, and onOwnerChanged does
    // not run.
    setForSelfModel(value);
    notifyModelChain();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& value) {
    // The model must be followed first and its parts afterwards. A null value passes null to each
    // of the four setters, so no part of the previous model stays bound.
    Observing::follow(m_Model, value, qmkOwnObserver());
    setForSelfMediator(value ? value->getMediator() : nullptr);
    setForSelfColorManagement(value ? value->getColorManagement() : nullptr);
    setForSelfGalleryWrap(value ? value->getGalleryWrap() : nullptr);
    setForSelfLayoutCategoryType(value ? value->getLayoutCategoryType() : nullptr);
}

// Announces the chain after it has been replaced. The colour management callbacks go out before
// the first hook, and onModelChanged comes last, when the hooks of the parts have already run.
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
    // The new mediator is stored here before it goes into the main model, so an announcement from
    // there finds this area already up to date. The originator is handed on unchanged, so the
    // observer that started the change can recognise it.
    setForSelfMediator(value);
    if (const auto mainModel = m_Model.lock()) {
        mainModel->setFromObserverMediator(value, originator);
    }
    onMediatorChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& value) {
    // A mediator has no values copied from it here, so following it is enough and no read step
    // comes after, unlike the colour management and the gallery wrap.
    Observing::follow(m_Mediator, value, qmkOwnObserver());
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverColorManagement(
    const std::shared_ptr<model::ColorManagement>& value, model::Observer* originator, bool) {
    // Stores and re-reads, then writes into the main model, then announces. If the main model has
    // gone, the write is skipped but the views and hooks are still told.
    setForSelfColorManagement(value);
    if (const auto mainModel = m_Model.lock()) {
        mainModel->setFromObserverColorManagement(value, originator);
    }
    notifyColorManagementCallbacks();
    notifyColorManagementHooks();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfColorManagement(
    const std::shared_ptr<model::ColorManagement>& value) {
    // readColorManagement takes its values from m_ColorManagement, so the member must already
    // point to the new object when it runs.
    Observing::follow(m_ColorManagement, value, qmkOwnObserver());
    readColorManagement();
}

// Refreshes the copied values from the held colour management, or resets them to empty, zero or
// false when there is none. A newly copied property needs a line here, a receiver below and its
// announcements.
void ColorManagementSettingsAreaPresentationModelBase::readColorManagement() {
    // Locked once for the whole read, so the object cannot disappear halfway and leave a mix of
    // real values and defaults.
    const auto cm = m_ColorManagement.lock();
    setForSelfColorModes(cm ? ColorModePresentationModel::convert(cm->getColorModes())
                            : ColorModePresentationModels());
    // This also settles m_IsProfileEnable, which is why that flag has no line of its own in this
    // list.
    setForSelfCurrentColorMode(cm ? ColorModePresentationModel::convert(cm->getCurrentColorMode())
                                  : nullptr);
    setForSelfProfiles(cm ? ProfileDataPresentationModel::convert(cm->getProfiles())
                          : ProfileDataPresentationModels());
    // Without a colour management the index becomes 0 while the profile list is empty, so index 0
    // does not prove that there is an entry to read. The matching method index below behaves the
    // same way.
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

// Tells the views only. HRPStateID is absent because it has a hook but no view callback, and its
// receiver follows the same rule.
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

// Runs after the callbacks, once the copied values are in place. onColorManagementChanged closes
// the list, so an override of it sees the hooks of the single properties already done.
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
    // Follows the same order as the colour management: store and re-read, write into the main
    // model if it is still alive, then announce.
    setForSelfGalleryWrap(value);
    if (const auto mainModel = m_Model.lock()) {
        mainModel->setFromObserverGalleryWrap(value, originator);
    }
    notifyGalleryWrapChain();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& value) {
    // The preview type is read from the member and not from the parameter, so following must come
    // first.
    Observing::follow(m_GalleryWrap, value, qmkOwnObserver());
    readGalleryWrap();
}

void ColorManagementSettingsAreaPresentationModelBase::readGalleryWrap() {
    const auto galleryWrap = m_GalleryWrap.lock();
    // Falls back to 0 without a gallery wrap. The assignment is silent, so callers follow it with
    // notifyCurrentGWPreviewTypeChanged.
    m_CurrentGWPreviewType = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
}

void ColorManagementSettingsAreaPresentationModelBase::notifyCurrentGWPreviewTypeChanged(
    model::Observer* originator) {
    // Goes out as a property change with this object as its source, and not through a view
    // callback as the colour management values do. The originator lets the observer that caused it
    // recognise its own change.
    notifyPropertyChanged(
        model::pid::ColorManagementSettingsAreaPresentationModel_CurrentGWPreviewType, this,
        originator);
    onCurrentGWPreviewTypeChanged();
}

// Used when the gallery wrap object itself is replaced. A change of the preview type within the
// same object runs only the first of these two steps.
void ColorManagementSettingsAreaPresentationModelBase::notifyGalleryWrapChain() {
    notifyCurrentGWPreviewTypeChanged(nullptr);
    onGalleryWrapChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setFromObserverLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& value, model::Observer*, bool) {
    // Unlike the mediator, colour management and gallery wrap, this value is not written into the
    // main model.
    setForSelfLayoutCategoryType(value);
    notifyLayoutCategoryChain();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& value) {
    Observing::follow(m_LayoutCategoryType, value, qmkOwnObserver());
    // The current type is taken along with its holder, so the two members always change together
    // when the holder is replaced, and both become null without one.
    setForSelfObservingCurrentLayoutCategoryType(value ? value->getCurrentLayoutCategoryType()
                                                       : nullptr);
}

void ColorManagementSettingsAreaPresentationModelBase::notifyLayoutCategoryChain() {
    // Both properties are announced before either hook runs, the inner type ahead of its holder.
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
    // Changes only the copy in this area. The LayoutCategoryType it normally comes from is not
    // written to.
    setForSelfObservingCurrentLayoutCategoryType(value);
    notifyPropertyChanged(
        model::pid::ColorManagementSettingsAreaPresentationModel_ObservingCurrentLayoutCategoryType,
        this, originator);
    onObservingCurrentLayoutCategoryTypeChanged();
}

void ColorManagementSettingsAreaPresentationModelBase::setForSelfObservingCurrentLayoutCategoryType(
    const std::shared_ptr<model::TypeInfo>& value) {
    // Stored without being followed: a different current type is learned from the
    // LayoutCategoryType object, not from the type itself.
    m_ObservingCurrentLayoutCategoryType = value;
}

// ---- change reception ----

// What each announced identifier does; each is taken from the object the
// area holds for it only.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ColorManagementSettingsAreaPresentationModelBase) = {
    QMK_PM_ON_FROM(BasicSettingsPanelUserControlPresentationModel_Model,
                   self.m_OwnerObservable, {
        if (self.m_OwnerModelOf) {
            // The owner is the same but its model has changed, so the registration on the owner
            // stays and only the chain from the model downwards is resolved again.
            self.setForSelfModel(self.m_OwnerModelOf(*holder));
            self.notifyModelChain();
        }
    })
    QMK_PM_ON_FROM(MainModel_ColorManagement, self.m_Model, {
        self.setForSelfColorManagement(holder->getColorManagement());
        self.notifyColorManagementCallbacks();
        self.notifyColorManagementHooks();
    })
    QMK_PM_ON_FROM(MainModel_GalleryWrap, self.m_Model, {
        self.setForSelfGalleryWrap(holder->getGalleryWrap());
        self.notifyGalleryWrapChain();
    })
    QMK_PM_ON_FROM(MainModel_LayoutCategoryType, self.m_Model, {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.notifyLayoutCategoryChain();
    })
    QMK_PM_ON_FROM(MainModel_Mediator, self.m_Model, {
        self.setForSelfMediator(holder->getMediator());
        self.onMediatorChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_ColorModes, self.m_ColorManagement, {
        self.setForSelfColorModes(ColorModePresentationModel::convert(holder->getColorModes()));
        self.notifyForViewModelColorModesChanged(true);
        self.onColorModesChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_CurrentColorMode, self.m_ColorManagement, {
        self.setForSelfCurrentColorMode(
            ColorModePresentationModel::convert(holder->getCurrentColorMode()));
        self.notifyForViewModelIsProfileEnableChanged(true);
        self.notifyForViewModelCurrentColorModeChanged(true);
        self.onIsProfileEnableChanged();
        self.onCurrentColorModeChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_CurrentMatchingMethodIndex,
                   self.m_ColorManagement, {
        self.setForSelfCurrentMatchingMethodIndex(holder->getCurrentMatchingMethodIndex());
        self.notifyForViewModelCurrentMatchingMethodIndexChanged(true);
        self.onCurrentMatchingMethodIndexChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_CurrentProfileIndex,
                   self.m_ColorManagement, {
        self.setForSelfCurrentProfileIndex(holder->getCurrentProfileIndex());
        self.notifyForViewModelCurrentProfileIndexChanged(true);
        self.onCurrentProfileIndexChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_HRPStateID, self.m_ColorManagement, {
        self.setForSelfHRPStateID(holder->getHRPStateID());
        self.onHRPStateIDChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_IsMatchingMethodEnable,
                   self.m_ColorManagement, {
        self.setForSelfIsMatchingMethodEnable(holder->getIsMatchingMethodEnable());
        self.notifyForViewModelIsMatchingMethodEnableChanged(true);
        self.onIsMatchingMethodEnableChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_IsUsingBlackPointCompensation,
                   self.m_ColorManagement, {
        self.setForSelfIsUsingBlackPointCompensation(holder->getIsUsingBlackPointCompensation());
        self.notifyForViewModelIsUsingBlackPointCompensationChanged(true);
        self.onIsUsingBlackPointCompensationChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_IsUsingBlackPointCompensationEnable,
                   self.m_ColorManagement, {
        self.setForSelfIsUsingBlackPointCompensationEnable(
            holder->getIsUsingBlackPointCompensationEnable());
        self.notifyForViewModelIsUsingBlackPointCompensationEnableChanged(true);
        self.onIsUsingBlackPointCompensationEnableChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_MatchingMethods, self.m_ColorManagement, {
        self.setForSelfMatchingMethods(holder->getMatchingMethods());
        self.notifyForViewModelMatchingMethodsChanged(true);
        self.onMatchingMethodsChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_Profiles, self.m_ColorManagement, {
        self.setForSelfProfiles(ProfileDataPresentationModel::convert(holder->getProfiles()));
        self.notifyForViewModelProfilesChanged(true);
        self.onProfilesChanged();
    })
    QMK_PM_ON_FROM(ColorManagement_UsingHRPStateID, self.m_ColorManagement, {
        self.setForSelfUsingHRPStateID(holder->getUsingHRPStateID());
        self.notifyForViewModelUsingHRPStateIDChanged(true);
        self.onUsingHRPStateIDChanged();
    })
    QMK_PM_ON_FROM(ColorModePresentationModel_IsUsingProfile,
                   self.m_CurrentColorMode, {
        self.m_IsProfileEnable = holder->getIsUsingProfile();
        self.notifyForViewModelIsProfileEnableChanged(true);
        self.onIsProfileEnableChanged();
    })
    QMK_PM_ON_FROM(GalleryWrap_CurrentPreviewType, self.m_GalleryWrap, {
        self.readGalleryWrap();
        self.notifyCurrentGWPreviewTypeChanged(nullptr);
    })
    QMK_PM_ON_FROM(LayoutCategoryType_CurrentLayoutCategoryType,
                   self.m_LayoutCategoryType, {
        self.setForSelfObservingCurrentLayoutCategoryType(holder->getCurrentLayoutCategoryType());
        self.notifyPropertyChanged(
            model::pid::
                ColorManagementSettingsAreaPresentationModel_ObservingCurrentLayoutCategoryType,
            &self, nullptr);
        self.onObservingCurrentLayoutCategoryTypeChanged();
    })
};
// clang-format on

void ColorManagementSettingsAreaPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Changes carrying this object's own observer as originator are echoes of what it wrote
    // itself, and handling them would read and announce the same values again. Without a source
    // there is nothing to compare with the held objects.
    if (originator == qmkOwnObserver() || !source) {
        return;
    }
    // Identifiers alone do not decide: the receivers take a change only from the object held for
    // it, so a late announcement from a replaced colour management has no effect.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
