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
    using Self = TextSettingsAreaPresentationModelBase;
    const auto mirror = [&](auto& field, auto read, void (Self::*tell)(bool),
                            void (Self::*hook)()) {
        if (!hookOnly) {
            if (text) {
                field = ((*text).*read)();
            }
            (this->*tell)(true);
        }
        (this->*hook)();
    };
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
