// The generated part of the tool bar area's controller ("ToolBarArea"): the
// controls that name an action send the view model's command of that name,
// and the scale pop-up ("scaleSelectButton") shows the view model's
// "displayPreviewScaleString" as its text.
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <QPointer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class KeyPathBinding;
class QMKToolBarAreaViewModel;

class QMKToolBarAreaViewControllerBase : public QMKAreaViewController {
public:
    explicit QMKToolBarAreaViewControllerBase(std::string interfaceName = "ToolBarArea");
    ~QMKToolBarAreaViewControllerBase() override;

    std::shared_ptr<QMKToolBarAreaViewModel> toolBarArea() const;
    MQTToolPopUpButton* scaleSelectButton() const { return scaleSelectButton_.data(); }

    // The view model's command of that name, guarded; false for a name that
    // is none of the tool bar's actions.
    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    QPointer<MQTToolPopUpButton> scaleSelectButton_;
    std::unique_ptr<KeyPathBinding> displayString_;
};

} // namespace qmk::ui
