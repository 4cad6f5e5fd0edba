/*
 * Keeps local copies, the mirrors, of a text setting's values and reports their changes. Objects
 * are bound in a chain, owner to main model to mediator and layout to text setting, and binding
 * any link rebinds what hangs below it and ends by re-reading the mirrors. After a rebind the
 * order is fixed: all mirrors are read, then all are told, then the hooks run. A single
 * announcement from the text setting instead reads, tells and hooks one mirror after another.
 * Links are held weakly, so each use locks them first.
 */
#include "qmk/presentation/layout/TextSettingsAreaPresentationModelBase.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/layout/Layout.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/presentation/framework/Observing.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(TextSettingsAreaPresentationModelBase)
namespace {

// The mirrors in the order they are read, told and hooked.
enum TextAreaMirror {
    // The values run from 0 without gaps, because the loops count from 0 up to
    // kTextAreaMirrorCount and refreshMirrors switches on the number. A new mirror needs a case
    // there, as well as lines in readMirrors and notifyAllMirrors.
    kIsPrintPrintSettings,
    kIsEnabledPrintPrintSettings,
    kIsPrintPhotoInfo,
    kIsEnabledPrintPhotoInfo,
    kIsPrintHeaderSettings,
    kIsPrintFooterSettings,
    kIsEnabledPrintHeaderSettings,
    kIsEnabledPrintFooterSettings,
    kHeaderText,
    kFooterText,
    kHeaderTextMaxLength,
    kFooterTextMaxLength,
    // The last four mirrors, 12 to 15, are refreshed as ranges: a change of one also refreshes
    // those after it. A mirror inserted among them would join these ranges.
    kCurrentHeaderFooterPositionIndex,
    kIsEnabledHeaderFooterPositionSettings,
    kIsAlignPhotoInfoWithHFPosition,
    kIsEnabledAlignPhotoInfoWithHFPosition,
    // Not a mirror but their number, 16, so it has to stay last.
    kTextAreaMirrorCount
};

} // namespace

// ---- bindings ----

void TextSettingsAreaPresentationModelBase::setOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    // Setting the owner already held does nothing: no rebinding, callbacks or hooks. Null compares
    // equal too when no live owner is held.
    if (owner == owner_.lock()) {
        return;
    }
    // Binds the whole chain down to the text setting and reads the mirrors, so the callbacks and
    // hooks that follow already find the new values.
    bindOwner(owner);
    notifyAllMirrors();
    onMediatorChanged();
    // Runs the hooks alone, since the mirrors have been read and told above. Telling all of them
    // first means that no hook runs while a mirror is still to be announced.
    for (int index = 0; index < kTextAreaMirrorCount; ++index) {
        refreshMirrors(index, -index - 1);
    }
    // The hooks of the links run from the innermost outwards: text setting, layout, model, owner.
    // The mediator's hook is the exception and ran before those of the mirrors.
    onTextSettingChanged();
    onLayoutChanged();
    onModelChanged();
    onOwnerChanged();
}

void TextSettingsAreaPresentationModelBase::setLayout(
    const std::shared_ptr<model::Layout>& layout) {
    // The same early return as in setOwner, here for the layout.
    if (layout == layout_.lock()) {
        return;
    }
    // Replaces the layout and the text setting below it; owner, model and mediator stay bound, so
    // their hooks do not run here.
    bindLayout(layout);
    notifyAllMirrors();
    for (int index = 0; index < kTextAreaMirrorCount; ++index) {
        refreshMirrors(index, -index - 1);
    }
    onTextSettingChanged();
    onLayoutChanged();
}

void TextSettingsAreaPresentationModelBase::setTextSetting(
    const std::shared_ptr<model::ITextSettingModel>& textSetting) {
    // An unchanged text setting causes no second registration and no callbacks.
    if (textSetting == textSetting_.lock()) {
        return;
    }
    // The lowest link of the chain: only the text setting and its mirrors change, so
    // onTextSettingChanged is the one link hook to run.
    bindTextSetting(textSetting);
    notifyAllMirrors();
    for (int index = 0; index < kTextAreaMirrorCount; ++index) {
        refreshMirrors(index, -index - 1);
    }
    onTextSettingChanged();
}

void TextSettingsAreaPresentationModelBase::bindOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    // ownerObservable_ is a raw pointer and is used only while the owner can still be locked. Once
    // the owner is gone, the pointer is merely replaced below.
    if (owner_.lock() && ownerObservable_) {
        ownerObservable_->removeObserver(this);
    }
    owner_ = owner;
    // Has to come after the removal above, which still needs the old pointer. A null owner leaves
    // null here, and receiveFromOwner then takes no announcement as the owner's.
    ownerObservable_ = owner ? &owner->getAreaOwnerObservable() : nullptr;
    if (ownerObservable_) {
        ownerObservable_->addObserver(this);
    }
    // Without an owner, null is passed down the chain: no model, no mediator, no layout, no text
    // setting, and mirrors at their defaults.
    bindModel(owner ? owner->getAreaOwnerModel() : nullptr);
}

void TextSettingsAreaPresentationModelBase::bindModel(
    const std::shared_ptr<model::MainModel>& model) {
    // Handles the model, then the two objects reached through it. This only binds; the callers
    // tell the mirrors and run the hooks.
    Observing::follow(model_, model, this);
    Observing::follow(mediator_, model ? model->getMediator() : nullptr, this);
    bindLayout(model ? model->getLayout() : nullptr);
}

void TextSettingsAreaPresentationModelBase::bindLayout(
    const std::shared_ptr<model::Layout>& layout) {
    Observing::follow(layout_, layout, this);
    // The text setting belongs to the layout, so it is fetched again with each layout bound, and a
    // null layout clears it.
    bindTextSetting(layout ? layout->getTextSetting() : nullptr);
}

void TextSettingsAreaPresentationModelBase::bindTextSetting(
    const std::shared_ptr<model::ITextSettingModel>& textSetting) {
    // Stops observing the old text setting before the pointers are overwritten, and only if it is
    // still alive, since textSettingObservable_ does not keep it so.
    if (textSetting_.lock() && textSettingObservable_) {
        textSettingObservable_->removeObserver(this);
    }
    textSetting_ = textSetting;
    // The interface itself is not used as an Observable, so the cast looks at the actual object.
    // Null gives null; an object that is no Observable is still held and read, but not observed.
    textSettingObservable_ = dynamic_cast<model::Observable*>(textSetting.get());
    if (textSettingObservable_) {
        textSettingObservable_->addObserver(this);
    }
    // Reading last means the mirrors come from the new text setting, or fall back to defaults
    // without one. Callers rely on this and call notifyAllMirrors directly afterwards.
    readMirrors();
}

void TextSettingsAreaPresentationModelBase::readMirrors() {
    // Assigns the fields silently, with no callback or hook. Locking once makes all the values
    // come from one text setting that stays alive throughout.
    const auto text = textSetting_.lock();
    m_IsPrintPrintSettings = text && text->getIsPrintPrintSettings();
    m_IsEnabledPrintPrintSettings = text && text->getCanPrintPrintSettings();
    m_IsPrintPhotoInfo = text && text->getIsPrintPhotoInfo();
    m_IsEnabledPrintPhotoInfo = text && text->getCanPrintPhotoInfo();
    m_IsPrintHeaderSettings = text && text->getIsPrintHeaderSettings();
    m_IsPrintFooterSettings = text && text->getIsPrintFooterSettings();
    m_IsEnabledPrintHeaderSettings = text && text->getCanPrintHeaderSettings();
    m_IsEnabledPrintFooterSettings = text && text->getCanPrintFooterSettings();
    // Without a text setting the texts are empty and the maximum lengths below are 0, so nothing
    // of the previous text setting remains.
    m_HeaderText = text ? text->getHeaderText() : std::string();
    m_FooterText = text ? text->getFooterText() : std::string();
    m_HeaderTextMaxLength = text ? text->getHeaderTextMaxLength() : 0;
    m_FooterTextMaxLength = text ? text->getFooterTextMaxLength() : 0;
    m_CurrentHeaderFooterPositionIndex =
        text ? text->getCurrentHeaderFooterPositionIndex() : model::HeaderFooterPositionID{};
    m_IsEnabledHeaderFooterPositionSettings = text && text->getCanHeaderFooterPositionSettings();
    // The one flag that defaults to true: without a text setting, !text decides and the getter is
    // not called. The other flags become false.
    m_IsAlignPhotoInfoWithHFPosition = !text || text->getIsAlignPhotoInfoWithHFPosition();
    m_IsEnabledAlignPhotoInfoWithHFPosition = text && text->getCanAlignPhotoInfoWithHFPosition();
}

void TextSettingsAreaPresentationModelBase::notifyAllMirrors() {
    // Tells every mirror whether or not its value differs from before. The fields must have been
    // read already, as nothing is read here.
    notifyForViewModelIsPrintPrintSettingsChanged(true);
    notifyForViewModelIsEnabledPrintPrintSettingsChanged(true);
    notifyForViewModelIsPrintPhotoInfoChanged(true);
    notifyForViewModelIsEnabledPrintPhotoInfoChanged(true);
    notifyForViewModelIsPrintHeaderSettingsChanged(true);
    notifyForViewModelIsPrintFooterSettingsChanged(true);
    notifyForViewModelIsEnabledPrintHeaderSettingsChanged(true);
    notifyForViewModelIsEnabledPrintFooterSettingsChanged(true);
    notifyForViewModelHeaderTextChanged(true);
    notifyForViewModelFooterTextChanged(true);
    notifyForViewModelHeaderTextMaxLengthChanged(true);
    notifyForViewModelFooterTextMaxLengthChanged(true);
    notifyForViewModelCurrentHeaderFooterPositionIndexChanged(true);
    notifyForViewModelIsEnabledHeaderFooterPositionSettingsChanged(true);
    notifyForViewModelIsAlignPhotoInfoWithHFPositionChanged(true);
    notifyForViewModelIsEnabledAlignPhotoInfoWithHFPositionChanged(true);
}

// From the mirror at first to the one at last: re-read, callback and hook.
// A negative last (-n - 1) runs the hook of mirror n alone, without reading
// or telling.
void TextSettingsAreaPresentationModelBase::refreshMirrors(int first, int last) {
    // The sign of last selects the mode, and -n - 1 is used because plain -n would give 0 for
    // mirror 0, which is not negative. For mirror 0 the call is (0, -1), for mirror 15 it is (15,
    // -16); both then have last set to first, so the loop runs once.
    const bool hookOnly = last < 0;
    if (hookOnly) {
        last = first;
    }
    // Held until the loop ends, so the text setting outlives the callbacks and hooks run in
    // between.
    const auto text = textSetting_.lock();
    using Self = TextSettingsAreaPresentationModelBase;
    // One generic step for all the mirrors: the getter and the two callbacks are passed as member
    // pointers, and auto& lets the field be a flag, a text, a number or a position.
    const auto mirror = [&](auto& field, auto read, void (Self::*tell)(bool),
                            void (Self::*hook)()) {
        // The field is assigned before tell and hook run, so both see the new value. With no text
        // setting the field keeps its value, unlike in readMirrors, which resets it.
        if (!hookOnly) {
            if (text) {
                field = ((*text).*read)();
            }
            (this->*tell)(true);
        }
        (this->*hook)();
    };
    // Each mirror is read, told and hooked before the next is read. A change of the position index
    // gives first 12 and last 15, so four mirrors pass through here in that order.
    for (int index = first; index <= last; ++index) {
        switch (index) {
        case kIsPrintPrintSettings:
            mirror(m_IsPrintPrintSettings, &model::ITextSettingModel::getIsPrintPrintSettings,
                   &Self::notifyForViewModelIsPrintPrintSettingsChanged,
                   &Self::onIsPrintPrintSettingsChanged);
            break;
        case kIsEnabledPrintPrintSettings:
            mirror(m_IsEnabledPrintPrintSettings,
                   &model::ITextSettingModel::getCanPrintPrintSettings,
                   &Self::notifyForViewModelIsEnabledPrintPrintSettingsChanged,
                   &Self::onIsEnabledPrintPrintSettingsChanged);
            break;
        case kIsPrintPhotoInfo:
            mirror(m_IsPrintPhotoInfo, &model::ITextSettingModel::getIsPrintPhotoInfo,
                   &Self::notifyForViewModelIsPrintPhotoInfoChanged,
                   &Self::onIsPrintPhotoInfoChanged);
            break;
        case kIsEnabledPrintPhotoInfo:
            mirror(m_IsEnabledPrintPhotoInfo, &model::ITextSettingModel::getCanPrintPhotoInfo,
                   &Self::notifyForViewModelIsEnabledPrintPhotoInfoChanged,
                   &Self::onIsEnabledPrintPhotoInfoChanged);
            break;
        case kIsPrintHeaderSettings:
            mirror(m_IsPrintHeaderSettings, &model::ITextSettingModel::getIsPrintHeaderSettings,
                   &Self::notifyForViewModelIsPrintHeaderSettingsChanged,
                   &Self::onIsPrintHeaderSettingsChanged);
            break;
        case kIsPrintFooterSettings:
            mirror(m_IsPrintFooterSettings, &model::ITextSettingModel::getIsPrintFooterSettings,
                   &Self::notifyForViewModelIsPrintFooterSettingsChanged,
                   &Self::onIsPrintFooterSettingsChanged);
            break;
        case kIsEnabledPrintHeaderSettings:
            mirror(m_IsEnabledPrintHeaderSettings,
                   &model::ITextSettingModel::getCanPrintHeaderSettings,
                   &Self::notifyForViewModelIsEnabledPrintHeaderSettingsChanged,
                   &Self::onIsEnabledPrintHeaderSettingsChanged);
            break;
        case kIsEnabledPrintFooterSettings:
            mirror(m_IsEnabledPrintFooterSettings,
                   &model::ITextSettingModel::getCanPrintFooterSettings,
                   &Self::notifyForViewModelIsEnabledPrintFooterSettingsChanged,
                   &Self::onIsEnabledPrintFooterSettingsChanged);
            break;
        case kHeaderText:
            mirror(m_HeaderText, &model::ITextSettingModel::getHeaderText,
                   &Self::notifyForViewModelHeaderTextChanged, &Self::onHeaderTextChanged);
            break;
        case kFooterText:
            mirror(m_FooterText, &model::ITextSettingModel::getFooterText,
                   &Self::notifyForViewModelFooterTextChanged, &Self::onFooterTextChanged);
            break;
        case kHeaderTextMaxLength:
            mirror(m_HeaderTextMaxLength, &model::ITextSettingModel::getHeaderTextMaxLength,
                   &Self::notifyForViewModelHeaderTextMaxLengthChanged,
                   &Self::onHeaderTextMaxLengthChanged);
            break;
        case kFooterTextMaxLength:
            mirror(m_FooterTextMaxLength, &model::ITextSettingModel::getFooterTextMaxLength,
                   &Self::notifyForViewModelFooterTextMaxLengthChanged,
                   &Self::onFooterTextMaxLengthChanged);
            break;
        // First of the position group; the three cases after it follow in the same call when the
        // text setting announces this one.
        case kCurrentHeaderFooterPositionIndex:
            mirror(m_CurrentHeaderFooterPositionIndex,
                   &model::ITextSettingModel::getCurrentHeaderFooterPositionIndex,
                   &Self::notifyForViewModelCurrentHeaderFooterPositionIndexChanged,
                   &Self::onCurrentHeaderFooterPositionIndexChanged);
            break;
        case kIsEnabledHeaderFooterPositionSettings:
            mirror(m_IsEnabledHeaderFooterPositionSettings,
                   &model::ITextSettingModel::getCanHeaderFooterPositionSettings,
                   &Self::notifyForViewModelIsEnabledHeaderFooterPositionSettingsChanged,
                   &Self::onIsEnabledHeaderFooterPositionSettingsChanged);
            break;
        case kIsAlignPhotoInfoWithHFPosition:
            mirror(m_IsAlignPhotoInfoWithHFPosition,
                   &model::ITextSettingModel::getIsAlignPhotoInfoWithHFPosition,
                   &Self::notifyForViewModelIsAlignPhotoInfoWithHFPositionChanged,
                   &Self::onIsAlignPhotoInfoWithHFPositionChanged);
            break;
        case kIsEnabledAlignPhotoInfoWithHFPosition:
            mirror(m_IsEnabledAlignPhotoInfoWithHFPosition,
                   &model::ITextSettingModel::getCanAlignPhotoInfoWithHFPosition,
                   &Self::notifyForViewModelIsEnabledAlignPhotoInfoWithHFPositionChanged,
                   &Self::onIsEnabledAlignPhotoInfoWithHFPositionChanged);
            break;
        default:
            break;
        }
    }
}

// ---- the base's write-backs: straight into the text settings ----

void TextSettingsAreaPresentationModelBase::setForObservableIsPrintPrintSettings(bool value,
                                                                                 model::Observer*) {
    // These setters do nothing without a text setting. They leave the mirror field alone and do
    // not use the observer argument; the mirror is re-read when the text setting announces the
    // change.
    if (const auto text = textSetting_.lock()) {
        text->setIsPrintPrintSettings(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableIsPrintPhotoInfo(bool value,
                                                                             model::Observer*) {
    if (const auto text = textSetting_.lock()) {
        text->setIsPrintPhotoInfo(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableIsPrintHeaderSettings(
    bool value, model::Observer*) {
    if (const auto text = textSetting_.lock()) {
        text->setIsPrintHeaderSettings(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableIsPrintFooterSettings(
    bool value, model::Observer*) {
    if (const auto text = textSetting_.lock()) {
        text->setIsPrintFooterSettings(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableHeaderText(std::string value,
                                                                       model::Observer*) {
    // The text was taken by value, so it can be moved on without another copy. For the flags, the
    // same move is a plain copy.
    if (const auto text = textSetting_.lock()) {
        text->setHeaderText(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableFooterText(std::string value,
                                                                       model::Observer*) {
    if (const auto text = textSetting_.lock()) {
        text->setFooterText(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableCurrentHeaderFooterPositionIndex(
    model::HeaderFooterPositionID value, model::Observer*) {
    // Writes the position itself only; the flags that depend on it are re-read by the range
    // refresh when the text setting announces the new index.
    if (const auto text = textSetting_.lock()) {
        text->setCurrentHeaderFooterPositionIndex(std::move(value));
    }
}

void TextSettingsAreaPresentationModelBase::setForObservableIsAlignPhotoInfoWithHFPosition(
    bool value, model::Observer*) {
    if (const auto text = textSetting_.lock()) {
        text->setIsAlignPhotoInfoWithHFPosition(std::move(value));
    }
}

// ---- changes ----

// The owner names the identifier it announces its model by when it is bound,
// not as a constant the table could list. True when the owner announced
// anything: only its model's change does something.
bool TextSettingsAreaPresentationModelBase::receiveFromOwner(model::PropertyId id,
                                                             model::Observable* source) {
    // The owner must be alive before the source is compared with the raw ownerObservable_, and is
    // needed below for its identifier. False lets the announcement go on to the receiver table.
    const auto owner = owner_.lock();
    if (!owner || source != ownerObservable_) {
        return false;
    }
    // Repeats the steps of setOwner for the model and everything below it. The owner itself is
    // unchanged, so onOwnerChanged is not run.
    if (id == owner->getAreaOwnerModelChangedId()) {
        bindModel(owner->getAreaOwnerModel());
        notifyAllMirrors();
        onMediatorChanged();
        for (int index = 0; index < kTextAreaMirrorCount; ++index) {
            refreshMirrors(index, -index - 1);
        }
        onTextSettingChanged();
        onLayoutChanged();
        onModelChanged();
    }
    // Also reached for identifiers that were not acted on, which keeps the owner's other
    // announcements away from the receiver table.
    return true;
}

void TextSettingsAreaPresentationModelBase::refreshMirrorsFrom(model::Observable* source, int first,
                                                               int last) {
    // Ignores announcements from a text setting that is no longer bound. The lock comes first
    // because the stored address says nothing once its object is gone.
    if (textSetting_.lock() && source == textSettingObservable_) {
        refreshMirrors(first, last);
    }
}

// What the main model's, the layout's and the text setting's announcements do;
// the text setting's refresh the mirrors from the one they change (those of the
// header and footer position down to the last) only when the bound text setting
// announced them.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(TextSettingsAreaPresentationModelBase) = {
    QMK_PM_ON_HELD(MainModel_Mediator, self.model_.lock(), {
        Observing::follow(self.mediator_, holder->getMediator(), &self);
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.model_.lock(), {
        self.bindLayout(holder->getLayout());
        self.notifyAllMirrors();
        for (int index = 0; index < kTextAreaMirrorCount; ++index) {
            // Hooks only, since bindLayout has read the mirrors and notifyAllMirrors has told
            // them.
            self.refreshMirrors(index, -index - 1);
        }
        self.onTextSettingChanged();
        self.onLayoutChanged();
    })
    QMK_PM_ON_HELD(Layout_TextSetting, self.layout_.lock(), {
        self.bindTextSetting(holder->getTextSetting());
        self.notifyAllMirrors();
        for (int index = 0; index < kTextAreaMirrorCount; ++index) {
            // The same hook-only pass, after a text setting replaced within the same layout. The
            // layout stays, so onLayoutChanged does not follow.
            self.refreshMirrors(index, -index - 1);
        }
        self.onTextSettingChanged();
    })
    QMK_PM_ON(TextSetting_IsPrintPrintSettings, {
        self.refreshMirrorsFrom(source, kIsPrintPrintSettings, kIsPrintPrintSettings);
    })
    QMK_PM_ON(TextSetting_CanPrintPrintSettings, {
        self.refreshMirrorsFrom(source, kIsEnabledPrintPrintSettings, kIsEnabledPrintPrintSettings);
    })
    QMK_PM_ON(TextSetting_IsPrintPhotoInfo, {
        self.refreshMirrorsFrom(source, kIsPrintPhotoInfo, kIsPrintPhotoInfo);
    })
    QMK_PM_ON(TextSetting_CanPrintPhotoInfo, {
        self.refreshMirrorsFrom(source, kIsEnabledPrintPhotoInfo, kIsEnabledPrintPhotoInfo);
    })
    QMK_PM_ON(TextSetting_IsPrintHeaderSettings, {
        self.refreshMirrorsFrom(source, kIsPrintHeaderSettings, kIsPrintHeaderSettings);
    })
    QMK_PM_ON(TextSetting_IsPrintFooterSettings, {
        self.refreshMirrorsFrom(source, kIsPrintFooterSettings, kIsPrintFooterSettings);
    })
    QMK_PM_ON(TextSetting_CanPrintHeaderSettings, {
        self.refreshMirrorsFrom(source, kIsEnabledPrintHeaderSettings,
                                kIsEnabledPrintHeaderSettings);
    })
    QMK_PM_ON(TextSetting_CanPrintFooterSettings, {
        self.refreshMirrorsFrom(source, kIsEnabledPrintFooterSettings,
                                kIsEnabledPrintFooterSettings);
    })
    QMK_PM_ON(TextSetting_HeaderText, {
        self.refreshMirrorsFrom(source, kHeaderText, kHeaderText);
    })
    QMK_PM_ON(TextSetting_FooterText, {
        self.refreshMirrorsFrom(source, kFooterText, kFooterText);
    })
    QMK_PM_ON(TextSetting_HeaderTextMaxLength, {
        self.refreshMirrorsFrom(source, kHeaderTextMaxLength, kHeaderTextMaxLength);
    })
    QMK_PM_ON(TextSetting_FooterTextMaxLength, {
        self.refreshMirrorsFrom(source, kFooterTextMaxLength, kFooterTextMaxLength);
    })
    QMK_PM_ON(TextSetting_CurrentHeaderFooterPositionIndex, {
        self.refreshMirrorsFrom(source, kCurrentHeaderFooterPositionIndex,
                                kIsEnabledAlignPhotoInfoWithHFPosition);
    })
    QMK_PM_ON(TextSetting_CanHeaderFooterPositionSettings, {
        self.refreshMirrorsFrom(source, kIsEnabledHeaderFooterPositionSettings,
                                kIsEnabledAlignPhotoInfoWithHFPosition);
    })
    QMK_PM_ON(TextSetting_IsAlignPhotoInfoWithHFPosition, {
        self.refreshMirrorsFrom(source, kIsAlignPhotoInfoWithHFPosition,
                                kIsEnabledAlignPhotoInfoWithHFPosition);
    })
    QMK_PM_ON(TextSetting_CanAlignPhotoInfoWithHFPosition, {
        self.refreshMirrorsFrom(source, kIsEnabledAlignPhotoInfoWithHFPosition,
                                kIsEnabledAlignPhotoInfoWithHFPosition);
    })
};
// clang-format on

void TextSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable* source,
                                                                   model::Observer* originator) {
    // Changes this object caused itself are dropped first, so they are not mirrored back as if
    // they came from elsewhere. The owner is asked next, and only what it does not claim reaches
    // the table.
    if (originator == this || receiveFromOwner(id, source)) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
