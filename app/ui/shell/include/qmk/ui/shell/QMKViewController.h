// The base of every view controller: a panel loaded from an interface file
// (UiFactory) on first use, shown for its view model, the represented
// object. Setting it makes the controller the view model's delegate (the old
// one loses it) and roots the panel's bindings there. installView puts a
// panel into a container so that it fills it. Controllers are made with
// std::make_shared. Main thread only.
#pragma once

#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace qmk::ui {

class QMKObjectViewModel;

class QMKViewController : public ViewModelDelegate,
                          public std::enable_shared_from_this<QMKViewController> {
public:
    explicit QMKViewController(std::string interfaceName);
    ~QMKViewController() override;
    QMKViewController(const QMKViewController&) = delete;
    QMKViewController& operator=(const QMKViewController&) = delete;

    const std::string& interfaceName() const { return interfaceName_; }
    // Loads the interface file on first use (then viewDidLoad); null for a
    // name without interface. The view belongs to whatever it is installed
    // in; until then to the controller.
    QWidget* view();

    void setRepresentedObject(const std::shared_ptr<QMKObjectViewModel>& viewModel);
    std::shared_ptr<QMKObjectViewModel> representedObject() const {
        return representedObject_.lock();
    }

    // Adds the view to the superview, filling it; it asks for more than its
    // own size only in the directions its flags name. Nothing when either
    // is null.
    static void installView(QWidget* view, QWidget* superview, bool expandVertical,
                            bool expandHorizontal);
    // The same for a panel the window's first picture does not show: its
    // interface file is loaded and installed once that picture is drawn
    // (installDeferredViews), or at once when the view is loaded already or
    // is asked for before.
    static void installViewLater(const std::shared_ptr<QMKViewController>& controller,
                                 QWidget* superview, bool expandVertical, bool expandHorizontal);
    // Loads and installs every view installViewLater holds back.
    static void installDeferredViews();
    // The view once loaded; null before (it loads nothing).
    QWidget* loadedView() const { return view_.data(); }

    // Panels have no child windows of their own unless a subclass says so.
    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;

    // A control's action, guarded as the window controller's.
    void runAction(const std::function<void()>& action);

protected:
    virtual void viewDidLoad() {}
    // The represented object changed (after the panel's bindings moved to it).
    virtual void representedObjectDidChange() {}

private:
    void rootBindings();

    std::string interfaceName_;
    QPointer<QWidget> view_;
    // Where installViewLater puts the view when it is loaded.
    QPointer<QWidget> laterSuperview_;
    bool laterExpandVertical_ = false;
    bool laterExpandHorizontal_ = false;
    std::weak_ptr<QMKObjectViewModel> representedObject_;
    bool loaded_ = false;
};

} // namespace qmk::ui
