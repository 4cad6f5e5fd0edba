#include "qmk/presentation/layout/LayoutSettingsContextPresentationModelBase.h"

#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"

namespace qmk::view_model {
namespace {

// Stops observing the old object while it lives and observes the new one.
template <typename T>
bool rebindContextObject(model::Observer* self, std::weak_ptr<T>& held,
                         const std::shared_ptr<T>& next) {
    const auto old = held.lock();
    if (old == next) {
        return false;
    }
    if (old) {
        old->removeObserver(self);
    }
    held = next;
    if (next) {
        next->addObserver(self);
    }
    return true;
}

} // namespace

void LayoutSettingsContextPresentationModelBase::setLayout(
    const std::shared_ptr<model::Layout>& layout) {
    if (!rebindContextObject<model::Layout>(this, layout_, layout)) {
        return;
    }
    bindLayoutSetting(layout ? layout->getSetting() : nullptr);
    onIsDefaultUsingRegistrationMarksChanged();
    onLayoutSettingChanged();
    onLayoutChanged();
}

void LayoutSettingsContextPresentationModelBase::setLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    if (setting == layoutSetting_.lock()) {
        return;
    }
    bindLayoutSetting(setting);
    onIsDefaultUsingRegistrationMarksChanged();
    onLayoutSettingChanged();
}

void LayoutSettingsContextPresentationModelBase::bindLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    rebindContextObject<model::LayoutSetting>(this, layoutSetting_, setting);
    isDefaultUsingRegistrationMarks_ = setting && setting->getIsUsingRegistrationMarks();
}

void LayoutSettingsContextPresentationModelBase::setFrameSetting(
    const std::shared_ptr<model::GWFrameSetting>& frameSetting) {
    if (!rebindContextObject<model::GWFrameSetting>(this, frameSetting_, frameSetting)) {
        return;
    }
    isGWUsingRegistrationMarks_ = frameSetting && frameSetting->getIsUsingRegistrationMarks();
    onIsGWUsingRegistrationMarksChanged();
    onFrameSettingChanged();
}

void LayoutSettingsContextPresentationModelBase::setIsUsingRegistrationMarks(bool isUsing) {
    if (isUsing == isUsingRegistrationMarks_) {
        return;
    }
    isUsingRegistrationMarks_ = isUsing;
    notifyPropertyChanged(
        model::pid::LayoutSettingsContextPresentationModel_IsUsingRegistrationMarks, this, this);
    onIsUsingRegistrationMarksChanged();
}

void LayoutSettingsContextPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == this) {
        return;
    }
    if (id == model::pid::GWFrameSetting_IsUsingRegistrationMarks) {
        const auto frameSetting = frameSetting_.lock();
        if (frameSetting && source == frameSetting.get()) {
            isGWUsingRegistrationMarks_ = frameSetting->getIsUsingRegistrationMarks();
            onIsGWUsingRegistrationMarksChanged();
        }
    } else if (id == model::pid::LayoutSetting_IsUsingRegistrationMarks) {
        const auto setting = layoutSetting_.lock();
        if (setting && source == setting.get()) {
            isDefaultUsingRegistrationMarks_ = setting->getIsUsingRegistrationMarks();
            onIsDefaultUsingRegistrationMarksChanged();
        }
    } else if (id == model::pid::Layout_Setting) {
        const auto layout = layout_.lock();
        if (layout && source == layout.get()) {
            bindLayoutSetting(layout->getSetting());
            onIsDefaultUsingRegistrationMarksChanged();
            onLayoutSettingChanged();
        }
    }
}

} // namespace qmk::view_model
