// The colour management area's controller ("ColorManagementSettingsArea"):
// the controls that name an action send the view model's command of that
// name, the area's object controller ("colorManagementSettingsAreaObjectController")
// follows the view model, and the correction setting window opens while its
// key holds a window view model. The settings panel's controller makes it;
// alone, create makes one with its view in the parent. Main thread only.
#pragma once

#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"
#include "qmk/ui/shell/QMKAreaViewController.h"

#include <QPointer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKColorManagementSettingsAreaViewModel;

class QMKColorManagementSettingsAreaViewController : public QMKAreaViewController {
public:
    explicit QMKColorManagementSettingsAreaViewController(
        std::string interfaceName = "ColorManagementSettingsArea");
    ~QMKColorManagementSettingsAreaViewController() override;

    static std::shared_ptr<QMKColorManagementSettingsAreaViewController>
    create(QWidget* parent,
           const std::shared_ptr<QMKColorManagementSettingsAreaViewModel>& viewModel);

    std::shared_ptr<QMKColorManagementSettingsAreaViewModel> colorManagementSettingsArea() const;
    // The view model's command of that name, guarded; false for a name that
    // is none of the area's actions.
    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();
    MQTColorManagementSettingsAreaObjectController* objectController() const {
        return objectController_.data();
    }

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    QPointer<MQTColorManagementSettingsAreaObjectController> objectController_;
};

} // namespace qmk::ui
