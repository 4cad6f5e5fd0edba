// The generated part of the layout settings context: the layout, its setting
// and the gallery-wrap frame setting it is bound to (weakly, each observed),
// the registration-marks flag of each, and the effective flag, which it
// announces. It has no user-interface counterpart.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/ObjectPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::model {
class GWFrameSetting;
class Layout;
class LayoutSetting;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutSettingsContextPresentationModelBase : public ObjectPresentationModel,
                                                   public model::Observable,
                                                   public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(LayoutSettingsContextPresentationModelBase)

public:
    std::shared_ptr<model::Layout> getLayout() const { return layout_.lock(); }
    std::shared_ptr<model::LayoutSetting> getLayoutSetting() const { return layoutSetting_.lock(); }
    std::shared_ptr<model::GWFrameSetting> getFrameSetting() const { return frameSetting_.lock(); }
    bool getIsUsingRegistrationMarks() const { return isUsingRegistrationMarks_; }
    bool getIsDefaultUsingRegistrationMarks() const { return isDefaultUsingRegistrationMarks_; }
    bool getIsGWUsingRegistrationMarks() const { return isGWUsingRegistrationMarks_; }

    void setLayout(const std::shared_ptr<model::Layout>& layout);
    void setLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting);
    void setFrameSetting(const std::shared_ptr<model::GWFrameSetting>& frameSetting);
    // An equal value does nothing; a change is announced with this context as originator.
    void setIsUsingRegistrationMarks(bool isUsing);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onLayoutChanged() {}
    virtual void onLayoutSettingChanged() {}
    virtual void onFrameSettingChanged() {}
    virtual void onIsUsingRegistrationMarksChanged() {}
    virtual void onIsDefaultUsingRegistrationMarksChanged() {}
    virtual void onIsGWUsingRegistrationMarksChanged() {}

private:
    void bindLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting);

    std::weak_ptr<model::Layout> layout_;
    std::weak_ptr<model::LayoutSetting> layoutSetting_;
    std::weak_ptr<model::GWFrameSetting> frameSetting_;
    bool isUsingRegistrationMarks_ = false;
    bool isDefaultUsingRegistrationMarks_ = false;
    bool isGWUsingRegistrationMarks_ = false;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
