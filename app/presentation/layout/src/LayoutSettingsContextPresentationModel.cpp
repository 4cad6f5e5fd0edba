/*
 * Switches between a default mode working on a layout and a GW mode working on a frame setting,
 * and serves registration marks from the object of the current mode. Each switch stops the other
 * mode, starts its own and then records the choice in isDefaultMode_, which the registration marks
 * getters consult.
 */
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModel.h"

#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/Layout.h"

namespace qmk::view_model {

std::shared_ptr<LayoutSettingsContextPresentationModel>
LayoutSettingsContextPresentationModel::create() {
    return qmk::createInstance<LayoutSettingsContextPresentationModel,
                               LayoutSettingsContextPresentationModelBase>();
}

void LayoutSettingsContextPresentationModel::switchDefaultMode(
    const std::shared_ptr<model::Layout>& layout) {
    // The flag changes last, so a getter called during the stop or start step still chooses by the
    // previous mode.
    stopGWMode();
    startDefaultMode(layout);
    isDefaultMode_ = true;
}

void LayoutSettingsContextPresentationModel::switchGWMode(
    const std::shared_ptr<model::GWFrameSetting>& frameSetting) {
    stopDefaultMode();
    startGWMode(frameSetting);
    isDefaultMode_ = false;
}

std::shared_ptr<model::ILayoutAccessor>
LayoutSettingsContextPresentationModel::getLayoutAccessor() const {
    return getLayout();
}

std::shared_ptr<model::IGWFrameSettingAccessor>
LayoutSettingsContextPresentationModel::getGWFrameSettingAccessor() const {
    return getFrameSetting();
}

std::shared_ptr<model::RegistrationMarks>
LayoutSettingsContextPresentationModel::getCloneRegistrationMarks() const {
    // The other mode's object is no fallback: if the current mode holds nothing, the result is
    // null.
    if (isDefaultMode_) {
        const auto accessor = getLayoutAccessor();
        return accessor ? accessor->cloneRegistrationMarks() : nullptr;
    }
    const auto accessor = getGWFrameSettingAccessor();
    return accessor ? accessor->cloneRegistrationMarks() : nullptr;
}

std::shared_ptr<model::IRegistrationMarksModifier>
LayoutSettingsContextPresentationModel::getRegistrationMarksModifier() const {
    // Hands out the held object itself, not a clone, so changes made through it reach the layout
    // or frame setting.
    if (isDefaultMode_) {
        return getLayout();
    }
    return getFrameSetting();
}

void LayoutSettingsContextPresentationModel::onIsDefaultUsingRegistrationMarksChanged() {
    // The shared setter ignores an equal value, so observers hear real changes only.
    setIsUsingRegistrationMarks(getIsDefaultUsingRegistrationMarks());
}

void LayoutSettingsContextPresentationModel::onIsGWUsingRegistrationMarksChanged() {
    setIsUsingRegistrationMarks(getIsGWUsingRegistrationMarks());
}

} // namespace qmk::view_model
