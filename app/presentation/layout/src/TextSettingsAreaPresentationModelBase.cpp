#include "qmk/presentation/layout/TextSettingsAreaPresentationModelBase.h"

#include "qmk/core/MainMediator.h"
#include "qmk/layout/Layout.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/presentation/framework/Observing.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(TextSettingsAreaPresentationModelBase)
namespace {

// The mirrors in the order they are read, told and hooked.
enum TextAreaMirror {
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
    kCurrentHeaderFooterPositionIndex,
    kIsEnabledHeaderFooterPositionSettings,
    kIsAlignPhotoInfoWithHFPosition,
    kIsEnabledAlignPhotoInfoWithHFPosition,
    kTextAreaMirrorCount
};

} // namespace

// ---- bindings ----

void TextSettingsAreaPresentationModelBase::setOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    if (owner == owner_.lock()) {
        return;
    }
    bindOwner(owner);
    notifyAllMirrors();
    onMediatorChanged();
    for (int index = 0; index < kTextAreaMirrorCount; ++index) {
        refreshMirrors(index, -index - 1);
    }
    onTextSettingChanged();
    onLayoutChanged();
    onModelChanged();
    onOwnerChanged();
}

void TextSettingsAreaPresentationModelBase::setLayout(
    const std::shared_ptr<model::Layout>& layout) {
    if (layout == layout_.lock()) {
        return;
    }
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
    if (textSetting == textSetting_.lock()) {
        return;
    }
    bindTextSetting(textSetting);
    notifyAllMirrors();
    for (int index = 0; index < kTextAreaMirrorCount; ++index) {
        refreshMirrors(index, -index - 1);
    }
    onTextSettingChanged();
}

void TextSettingsAreaPresentationModelBase::bindOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    if (owner_.lock() && ownerObservable_) {
        ownerObservable_->removeObserver(this);
    }
    owner_ = owner;
    ownerObservable_ = owner ? &owner->getAreaOwnerObservable() : nullptr;
    if (ownerObservable_) {
        ownerObservable_->addObserver(this);
    }
    bindModel(owner ? owner->getAreaOwnerModel() : nullptr);
}

void TextSettingsAreaPresentationModelBase::bindModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, this);
    Observing::follow(mediator_, model ? model->getMediator() : nullptr, this);
    bindLayout(model ? model->getLayout() : nullptr);
}

void TextSettingsAreaPresentationModelBase::bindLayout(
    const std::shared_ptr<model::Layout>& layout) {
    Observing::follow(layout_, layout, this);
    bindTextSetting(layout ? layout->getTextSetting() : nullptr);
}

void TextSettingsAreaPresentationModelBase::bindTextSetting(
    const std::shared_ptr<model::ITextSettingModel>& textSetting) {
    if (textSetting_.lock() && textSettingObservable_) {
        textSettingObservable_->removeObserver(this);
    }
    textSetting_ = textSetting;
    textSettingObservable_ = dynamic_cast<model::Observable*>(textSetting.get());
    if (textSettingObservable_) {
        textSettingObservable_->addObserver(this);
    }
    readMirrors();
}

void TextSettingsAreaPresentationModelBase::readMirrors() {
    const auto text = textSetting_.lock();
    m_IsPrintPrintSettings = text && text->getIsPrintPrintSettings();
    m_IsEnabledPrintPrintSettings = text && text->getCanPrintPrintSettings();
    m_IsPrintPhotoInfo = text && text->getIsPrintPhotoInfo();
    m_IsEnabledPrintPhotoInfo = text && text->getCanPrintPhotoInfo();
    m_IsPrintHeaderSettings = text && text->getIsPrintHeaderSettings();
    m_IsPrintFooterSettings = text && text->getIsPrintFooterSettings();
    m_IsEnabledPrintHeaderSettings = text && text->getCanPrintHeaderSettings();
    m_IsEnabledPrintFooterSettings = text && text->getCanPrintFooterSettings();
    m_HeaderText = text ? text->getHeaderText() : std::string();
    m_FooterText = text ? text->getFooterText() : std::string();
    m_HeaderTextMaxLength = text ? text->getHeaderTextMaxLength() : 0;
    m_FooterTextMaxLength = text ? text->getFooterTextMaxLength() : 0;
    m_CurrentHeaderFooterPositionIndex =
        text ? text->getCurrentHeaderFooterPositionIndex() : model::HeaderFooterPositionID{};
    m_IsEnabledHeaderFooterPositionSettings = text && text->getCanHeaderFooterPositionSettings();
    m_IsAlignPhotoInfoWithHFPosition = !text || text->getIsAlignPhotoInfoWithHFPosition();
    m_IsEnabledAlignPhotoInfoWithHFPosition = text && text->getCanAlignPhotoInfoWithHFPosition();
}

void TextSettingsAreaPresentationModelBase::notifyAllMirrors() {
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
    const bool hookOnly = last < 0;
    if (hookOnly) {
        last = first;
    }
    const auto text = textSetting_.lock();
    for (int index = first; index <= last; ++index) {
        switch (index) {
#define QMK_TSA_MIRROR_(P, READ)                                                                   \
    case k##P:                                                                                     \
        if (!hookOnly) {                                                                           \
            if (text) {                                                                            \
                m_##P = READ;                                                                      \
            }                                                                                      \
            notifyForViewModel##P##Changed(true);                                                  \
        }                                                                                          \
        on##P##Changed();                                                                          \
        break;
            QMK_TSA_MIRROR_(IsPrintPrintSettings, text->getIsPrintPrintSettings())
            QMK_TSA_MIRROR_(IsEnabledPrintPrintSettings, text->getCanPrintPrintSettings())
            QMK_TSA_MIRROR_(IsPrintPhotoInfo, text->getIsPrintPhotoInfo())
            QMK_TSA_MIRROR_(IsEnabledPrintPhotoInfo, text->getCanPrintPhotoInfo())
            QMK_TSA_MIRROR_(IsPrintHeaderSettings, text->getIsPrintHeaderSettings())
            QMK_TSA_MIRROR_(IsPrintFooterSettings, text->getIsPrintFooterSettings())
            QMK_TSA_MIRROR_(IsEnabledPrintHeaderSettings, text->getCanPrintHeaderSettings())
            QMK_TSA_MIRROR_(IsEnabledPrintFooterSettings, text->getCanPrintFooterSettings())
            QMK_TSA_MIRROR_(HeaderText, text->getHeaderText())
            QMK_TSA_MIRROR_(FooterText, text->getFooterText())
            QMK_TSA_MIRROR_(HeaderTextMaxLength, text->getHeaderTextMaxLength())
            QMK_TSA_MIRROR_(FooterTextMaxLength, text->getFooterTextMaxLength())
            QMK_TSA_MIRROR_(CurrentHeaderFooterPositionIndex,
                            text->getCurrentHeaderFooterPositionIndex())
            QMK_TSA_MIRROR_(IsEnabledHeaderFooterPositionSettings,
                            text->getCanHeaderFooterPositionSettings())
            QMK_TSA_MIRROR_(IsAlignPhotoInfoWithHFPosition,
                            text->getIsAlignPhotoInfoWithHFPosition())
            QMK_TSA_MIRROR_(IsEnabledAlignPhotoInfoWithHFPosition,
                            text->getCanAlignPhotoInfoWithHFPosition())
#undef QMK_TSA_MIRROR_
        default:
            break;
        }
    }
}

// ---- the base's write-backs: straight into the text settings ----

#define QMK_TSA_WRITE_(T, P, SETTER)                                                               \
    void TextSettingsAreaPresentationModelBase::setForObservable##P(T value, model::Observer*) {   \
        if (const auto text = textSetting_.lock()) {                                               \
            text->SETTER(std::move(value));                                                        \
        }                                                                                          \
    }
QMK_TSA_WRITE_(bool, IsPrintPrintSettings, setIsPrintPrintSettings)
QMK_TSA_WRITE_(bool, IsPrintPhotoInfo, setIsPrintPhotoInfo)
QMK_TSA_WRITE_(bool, IsPrintHeaderSettings, setIsPrintHeaderSettings)
QMK_TSA_WRITE_(bool, IsPrintFooterSettings, setIsPrintFooterSettings)
QMK_TSA_WRITE_(std::string, HeaderText, setHeaderText)
QMK_TSA_WRITE_(std::string, FooterText, setFooterText)
QMK_TSA_WRITE_(model::HeaderFooterPositionID, CurrentHeaderFooterPositionIndex,
               setCurrentHeaderFooterPositionIndex)
QMK_TSA_WRITE_(bool, IsAlignPhotoInfoWithHFPosition, setIsAlignPhotoInfoWithHFPosition)
#undef QMK_TSA_WRITE_

// ---- changes ----

void TextSettingsAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable* source,
                                                                   model::Observer* originator) {
    namespace pid = model::pid;
    if (originator == this) {
        return;
    }
    const auto owner = owner_.lock();
    if (owner && source == ownerObservable_) {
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
        return;
    }
    if (id == pid::MainModel_Mediator) {
        if (const auto model = model_.lock()) {
            Observing::follow(mediator_, model->getMediator(), this);
            onMediatorChanged();
        }
        return;
    }
    if (id == pid::MainModel_Layout) {
        if (const auto model = model_.lock()) {
            bindLayout(model->getLayout());
            notifyAllMirrors();
            for (int index = 0; index < kTextAreaMirrorCount; ++index) {
                refreshMirrors(index, -index - 1);
            }
            onTextSettingChanged();
            onLayoutChanged();
        }
        return;
    }
    if (id == pid::Layout_TextSetting) {
        if (const auto layout = layout_.lock()) {
            bindTextSetting(layout->getTextSetting());
            notifyAllMirrors();
            for (int index = 0; index < kTextAreaMirrorCount; ++index) {
                refreshMirrors(index, -index - 1);
            }
            onTextSettingChanged();
        }
        return;
    }
    if (!textSetting_.lock() || source != textSettingObservable_) {
        return;
    }
    struct Row {
        model::PropertyId id;
        int first;
        int last;
    };
    static const Row rows[] = {
        {pid::TextSetting_IsPrintPrintSettings, kIsPrintPrintSettings, kIsPrintPrintSettings},
        {pid::TextSetting_CanPrintPrintSettings, kIsEnabledPrintPrintSettings,
         kIsEnabledPrintPrintSettings},
        {pid::TextSetting_IsPrintPhotoInfo, kIsPrintPhotoInfo, kIsPrintPhotoInfo},
        {pid::TextSetting_CanPrintPhotoInfo, kIsEnabledPrintPhotoInfo, kIsEnabledPrintPhotoInfo},
        {pid::TextSetting_IsPrintHeaderSettings, kIsPrintHeaderSettings, kIsPrintHeaderSettings},
        {pid::TextSetting_IsPrintFooterSettings, kIsPrintFooterSettings, kIsPrintFooterSettings},
        {pid::TextSetting_CanPrintHeaderSettings, kIsEnabledPrintHeaderSettings,
         kIsEnabledPrintHeaderSettings},
        {pid::TextSetting_CanPrintFooterSettings, kIsEnabledPrintFooterSettings,
         kIsEnabledPrintFooterSettings},
        {pid::TextSetting_HeaderText, kHeaderText, kHeaderText},
        {pid::TextSetting_FooterText, kFooterText, kFooterText},
        {pid::TextSetting_HeaderTextMaxLength, kHeaderTextMaxLength, kHeaderTextMaxLength},
        {pid::TextSetting_FooterTextMaxLength, kFooterTextMaxLength, kFooterTextMaxLength},
        {pid::TextSetting_CurrentHeaderFooterPositionIndex, kCurrentHeaderFooterPositionIndex,
         kIsEnabledAlignPhotoInfoWithHFPosition},
        {pid::TextSetting_CanHeaderFooterPositionSettings, kIsEnabledHeaderFooterPositionSettings,
         kIsEnabledAlignPhotoInfoWithHFPosition},
        {pid::TextSetting_IsAlignPhotoInfoWithHFPosition, kIsAlignPhotoInfoWithHFPosition,
         kIsEnabledAlignPhotoInfoWithHFPosition},
        {pid::TextSetting_CanAlignPhotoInfoWithHFPosition, kIsEnabledAlignPhotoInfoWithHFPosition,
         kIsEnabledAlignPhotoInfoWithHFPosition},
    };
    for (const Row& row : rows) {
        if (row.id == id) {
            refreshMirrors(row.first, row.last);
            return;
        }
    }
}

} // namespace qmk::view_model
