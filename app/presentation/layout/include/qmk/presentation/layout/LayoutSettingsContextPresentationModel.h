// Which object the layout settings area's registration marks belong to: the
// page layout in every layout category but gallery wrap, the gallery-wrap
// frame setting there. The effective in-use flag follows the active object;
// a switch unbinds the other mode's object first, so observers see the flag
// fall before they see the new object's value.
#pragma once

#include "qmk/layout/IRegistrationMarksModifier.h"
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModelBase.h"

#include <memory>

namespace qmk::model {
class IGWFrameSettingAccessor;
class ILayoutAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutSettingsContextPresentationModel : public LayoutSettingsContextPresentationModelBase {
public:
    static std::shared_ptr<LayoutSettingsContextPresentationModel> create();

    void switchDefaultMode(const std::shared_ptr<model::Layout>& layout);
    void switchGWMode(const std::shared_ptr<model::GWFrameSetting>& frameSetting);
    void startDefaultMode(const std::shared_ptr<model::Layout>& layout) { setLayout(layout); }
    void stopDefaultMode() { setLayout(nullptr); }
    void startGWMode(const std::shared_ptr<model::GWFrameSetting>& frameSetting) {
        setFrameSetting(frameSetting);
    }
    void stopGWMode() { setFrameSetting(nullptr); }

    std::shared_ptr<model::ILayoutAccessor> getLayoutAccessor() const;
    std::shared_ptr<model::IGWFrameSettingAccessor> getGWFrameSettingAccessor() const;
    // A new copy of the active object's marks, empty when it is not bound.
    std::shared_ptr<model::RegistrationMarks> getCloneRegistrationMarks() const;
    std::shared_ptr<model::IRegistrationMarksModifier> getRegistrationMarksModifier() const;

protected:
    void onIsDefaultUsingRegistrationMarksChanged() override;
    void onIsGWUsingRegistrationMarksChanged() override;

private:
    bool isDefaultMode_ = false;
};

} // namespace qmk::view_model
