// The generated part of the controller of the preview's floating menu
// ("ImageSlotLeftClickMenu"): one action per command of the floating menu's
// view model (the menu's buttons name them), the enabled state of the three
// validated ones, and the three dialogs the view model opens by key (paper
// sizes, trimming, gallery-wrap image editing), each run modally over the
// main window and closed when the key goes back to null.
#pragma once

#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/QMKViewController.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKPreviewFloatingMenuViewModel;

class QMKPreviewFloatingMenuViewControllerBase : public QMKViewController {
public:
    QMKPreviewFloatingMenuViewControllerBase();

    void setImageSlotSize();
    void setImageSlotContent();
    void trim();
    void rotate();
    void openPaperSizeSettingWindow();
    void openTrimSettingWindow();
    void openGwImageEditWindow();

    // Sends the action of that name; false for a name the menu lacks.
    virtual bool performAction(std::string_view name);
    // setImageSlotSize, trim and rotate follow canSetImageSlotSize, canTrim
    // and canRotate (false without view model); every other action is on.
    bool validateAction(std::string_view name) const;

    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;
    // The dialog's slot of the key; null for another key.
    ChildWindowSlot* childWindow(std::string_view key);

    std::shared_ptr<QMKPreviewFloatingMenuViewModel> floatingMenu() const;

private:
    std::vector<std::unique_ptr<ChildWindowSlot>> dialogs_;
};

} // namespace qmk::ui
