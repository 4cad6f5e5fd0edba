// The tool bar area's controller: the page-direction pop-up's two items
// ("pageDirectionPopUpButton": the standing page first, the lying one
// second) keep their images and tool tips in step with the view model's
// "pageDirectionStand…" and "pageDirectionLied…" keys, the page counter
// ("pageCountLabel") shows the view model's "displayPageString" (a key the
// view model keeps by itself, followed by name), and a menu item is
// enabled by its action: the seven actions that have an enabling key of the
// view model answer it, every other action (previewFit among them) is
// enabled. The main window's controller makes it; alone, create makes one
// with its view in the parent. Main thread only.
#pragma once

#include "qmk/ui/shell/QMKToolBarAreaViewControllerBase.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QLabel>
#include <QPointer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class MQTPopUpMenuItemController;

class QMKToolBarAreaViewController : public QMKToolBarAreaViewControllerBase,
                                     public ViewModelObserver {
public:
    explicit QMKToolBarAreaViewController(std::string interfaceName = "ToolBarArea");
    ~QMKToolBarAreaViewController() override;

    static std::shared_ptr<QMKToolBarAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKToolBarAreaViewModel>& viewModel);

    // The view model's key that enables the action's items; empty for an
    // action that is always enabled.
    static std::string_view enablingKey(std::string_view action);
    // Whether an item sending the action is enabled now (false for an
    // action with a key while there is no view model).
    bool validateMenuItem(std::string_view action) const;

    MQTToolPopUpButton* pageDirectionPopUpButton() const { return pageDirection_.data(); }
    QLabel* pageCountLabel() const { return pageCount_.data(); }
    // The two page-direction items' controllers while there is a view model.
    const std::vector<std::unique_ptr<MQTPopUpMenuItemController>>& pageDirectionItems() const {
        return pageDirectionItems_;
    }

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    void followPageDirection();
    void followPageCount();
    void showPageCount();

    QPointer<MQTToolPopUpButton> pageDirection_;
    std::vector<std::unique_ptr<MQTPopUpMenuItemController>> pageDirectionItems_;
    QPointer<QLabel> pageCount_;
    std::weak_ptr<QMKToolBarAreaViewModel> observed_;
};

} // namespace qmk::ui
