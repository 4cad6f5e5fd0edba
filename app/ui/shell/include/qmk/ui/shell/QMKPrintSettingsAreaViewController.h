// The print settings area's controller ("PrintSettingsArea"): the controls
// that name an action send the view model's command of that name, the
// area's object controller ("printSettingsAreaObjectController") follows
// the view model, and the paper size list, roll paper option, custom
// quality, CRP, media type by input bin and progress windows open while
// their keys hold a window view model. The settings panel's controller
// makes it; alone, create makes one with its view in the parent. Main
// thread only.
#pragma once

#include "qmk/ui/shell/MQTPrintSettingsAreaObjectController.h"
#include "qmk/ui/shell/QMKAreaViewController.h"

#include <QPointer>

#include <memory>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKPrintSettingsAreaViewModel;

class QMKPrintSettingsAreaViewController : public QMKAreaViewController {
public:
    QMKPrintSettingsAreaViewController();
    ~QMKPrintSettingsAreaViewController() override;

    static std::shared_ptr<QMKPrintSettingsAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKPrintSettingsAreaViewModel>& viewModel);

    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();
    MQTPrintSettingsAreaObjectController* objectController() const {
        return objectController_.data();
    }

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    QPointer<MQTPrintSettingsAreaObjectController> objectController_;
};

} // namespace qmk::ui
