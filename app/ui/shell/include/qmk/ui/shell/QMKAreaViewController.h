// What every area and panel controller with a table of actions shares: the
// first time its view loads, the controls that name an action (AreaControls)
// send it through performAction; the dialogs it opens by view-model key,
// each a fresh controller run modally over the area's window while its key
// holds a window view model (AreaDialogOpeners). Main thread only.
#pragma once

#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

#include <memory>
#include <string>
#include <string_view>

namespace qmk::ui {

class AreaDialogOpeners;

class QMKAreaViewController : public QObject, public QMKViewController {
public:
    ~QMKAreaViewController() override;

    bool isSetupDone() const { return isSetupDone_; }

    // The view model's command of that name, guarded; false for a name that
    // is none of the area's actions.
    virtual bool performAction(std::string_view name) = 0;

    // The dialog of the key while it is open; null for a key the area does
    // not open.
    ChildWindowSlot* dialog(std::string_view key) const;
    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;

protected:
    explicit QMKAreaViewController(std::string interfaceName);

    // A dialog of the dialog family opened by the key, by the interface the
    // key names; or one that the factory makes.
    void addDialog(const std::string& key);
    void addDialog(const std::string& key, ChildWindowSlot::Factory factory);

    // Once: the controls that name an action connected to performAction.
    void viewDidLoad() override;

private:
    std::unique_ptr<AreaDialogOpeners> openers_;
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
