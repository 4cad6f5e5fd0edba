// The colour management area's object controller: its content is the
// area's view model, and its action updateHRPSetting (the HRP check box's,
// after the box has written its state) sends the content changedCheck.
// Lives as a child of the area's panel. Main thread only.
#pragma once

#include <QObject>

#include <memory>

namespace qmk::ui {

class QMKColorManagementSettingsAreaViewModel;
class QMKObjectViewModel;

class MQTColorManagementSettingsAreaObjectController : public QObject {
public:
    explicit MQTColorManagementSettingsAreaObjectController(QObject* parent = nullptr);
    ~MQTColorManagementSettingsAreaObjectController() override;

    // Only a colour management area's view model is taken; anything else
    // leaves no content.
    void setContent(const std::shared_ptr<QMKObjectViewModel>& content);
    std::shared_ptr<QMKColorManagementSettingsAreaViewModel> content() const {
        return content_.lock();
    }

    // Sends the content changedCheck, guarded; nothing without content.
    void updateHRPSetting();

private:
    std::weak_ptr<QMKColorManagementSettingsAreaViewModel> content_;
};

} // namespace qmk::ui
