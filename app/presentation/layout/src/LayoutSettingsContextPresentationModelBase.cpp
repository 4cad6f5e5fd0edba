/*
 * Observes a layout, its setting and a frame setting through weak references, and mirrors the
 * registration marks flag of the two settings. A setter call or a received announcement rebinds or
 * rereads the object, updates the mirror and then runs the change hooks. Through those hooks a
 * derived class can feed the shared flag, which notifies observers when it changes.
 */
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
    // An expired reference locks to null, so replacing a dead object with null counts as no
    // change.
    const auto old = held.lock();
    if (old == next) {
        return false;
    }
    // Unsubscribing has to come before held is overwritten, or the old object would go on
    // announcing to this observer.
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
    // The setting is bound before the hooks run, so they see the new layout together with its
    // setting. A null layout also clears the setting.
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
    // The result of the rebind is ignored on purpose of order: the flag is reread even if the
    // setting is the same object, and a null setting gives false.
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
    // Stored before notifying, so an observer that reads the flag back gets the new value.
    isUsingRegistrationMarks_ = isUsing;
    notifyPropertyChanged(
        model::pid::LayoutSettingsContextPresentationModel_IsUsingRegistrationMarks, this, this);
    onIsUsingRegistrationMarksChanged();
}

// What each bound object's announcements do; each handler answers only the
// object it holds.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(LayoutSettingsContextPresentationModelBase) = {
    QMK_PM_ON_HELD(GWFrameSetting_IsUsingRegistrationMarks, self.frameSetting_.lock(), {
        if (source == holder.get()) {
            self.isGWUsingRegistrationMarks_ = holder->getIsUsingRegistrationMarks();
            self.onIsGWUsingRegistrationMarksChanged();
        }
    })
    QMK_PM_ON_HELD(LayoutSetting_IsUsingRegistrationMarks, self.layoutSetting_.lock(), {
        if (source == holder.get()) {
            self.isDefaultUsingRegistrationMarks_ = holder->getIsUsingRegistrationMarks();
            self.onIsDefaultUsingRegistrationMarksChanged();
        }
    })
    QMK_PM_ON_HELD(Layout_Setting, self.layout_.lock(), {
        if (source == holder.get()) {
            // The layout has swapped its setting but is itself the same object, so this repeats
            // the steps of setLayout without onLayoutChanged.
            self.bindLayoutSetting(holder->getSetting());
            self.onIsDefaultUsingRegistrationMarksChanged();
            self.onLayoutSettingChanged();
        }
    })
};
// clang-format on

void LayoutSettingsContextPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Drops announcements of changes this object started, which would otherwise come back to it as
    // news.
    if (originator == this) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
