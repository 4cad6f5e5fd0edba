// The generated part of the text settings area's controller
// ("TextSettingsArea"): its one-time set-up when the panel first loads. The
// area has no commands; its values are all bound in its interface file.
#pragma once

#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

#include <memory>
#include <string>

namespace qmk::ui {

class QMKTextSettingsAreaViewModel;

class QMKTextSettingsAreaViewControllerBase : public QObject, public QMKViewController {
public:
    explicit QMKTextSettingsAreaViewControllerBase(std::string interfaceName = "TextSettingsArea");
    ~QMKTextSettingsAreaViewControllerBase() override;

    bool isSetupDone() const { return isSetupDone_; }
    std::shared_ptr<QMKTextSettingsAreaViewModel> textSettingsArea() const;

protected:
    void viewDidLoad() override;

private:
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
