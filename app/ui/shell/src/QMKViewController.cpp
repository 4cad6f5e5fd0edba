#include "qmk/ui/shell/QMKViewController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace qmk::ui {

namespace {

// The controllers whose views installViewLater holds back, in their order.
std::vector<std::weak_ptr<QMKViewController>>& heldBackViews() {
    static std::vector<std::weak_ptr<QMKViewController>> held;
    return held;
}

} // namespace

QMKViewController::QMKViewController(std::string interfaceName)
    : interfaceName_(std::move(interfaceName)) {}

QMKViewController::~QMKViewController() {
    if (const auto viewModel = representedObject_.lock()) {
        if (viewModel->delegate().get() == this) {
            viewModel->setDelegate({});
        }
    }
    // A view nobody installed is still the controller's.
    if (view_ && !view_->parentWidget()) {
        view_->deleteLater();
    }
}

QWidget* QMKViewController::view() {
    if (!loaded_) {
        loaded_ = true;
        if (std::unique_ptr<QWidget> loaded = UiFactory::shared().load(interfaceName_)) {
            view_ = loaded.release();
            // A window or panel it is installed in leaves its bindings alone.
            view_->setProperty(WidgetBinding::kOwnRootProperty, true);
            rootBindings();
            viewDidLoad();
            if (laterSuperview_) {
                installView(view_.data(), laterSuperview_.data(), laterExpandVertical_,
                            laterExpandHorizontal_);
                // Shown in place, what the panel's bindings hide is hidden again.
                rootBindings();
            }
            laterSuperview_.clear();
        }
    }
    return view_.data();
}

void QMKViewController::installViewLater(const std::shared_ptr<QMKViewController>& controller,
                                         QWidget* superview, bool expandVertical,
                                         bool expandHorizontal) {
    if (!controller || !superview) {
        return;
    }
    if (controller->loaded_) {
        installView(controller->view(), superview, expandVertical, expandHorizontal);
        return;
    }
    controller->laterSuperview_ = superview;
    controller->laterExpandVertical_ = expandVertical;
    controller->laterExpandHorizontal_ = expandHorizontal;
    heldBackViews().push_back(controller);
}

void QMKViewController::installDeferredViews() {
    // A view loaded here may hold back views of its own: they are loaded too.
    for (size_t index = 0; index < heldBackViews().size(); ++index) {
        if (const auto controller = heldBackViews()[index].lock()) {
            controller->view();
        }
    }
    heldBackViews().clear();
}

void QMKViewController::setRepresentedObject(const std::shared_ptr<QMKObjectViewModel>& viewModel) {
    const auto old = representedObject_.lock();
    if (old == viewModel && (viewModel || representedObject_.expired())) {
        return;
    }
    if (old && old->delegate().get() == this) {
        old->setDelegate({});
    }
    representedObject_ = viewModel;
    if (viewModel) {
        viewModel->setDelegate(std::weak_ptr<ViewModelDelegate>(weak_from_this().lock()));
    }
    rootBindings();
    representedObjectDidChange();
}

void QMKViewController::rootBindings() {
    if (!view_) {
        return;
    }
    WidgetBinding::setRootOfAll(view_.data(), representedObject_.lock());
}

void QMKViewController::installView(QWidget* view, QWidget* superview, bool expandVertical,
                                    bool expandHorizontal) {
    if (!view || !superview) {
        return;
    }
    QLayout* layout = superview->layout();
    if (!layout) {
        layout = new QVBoxLayout(superview);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    view->setParent(superview);
    // It fills the container; only where its flag says so does it also ask
    // the container for more than its own size, so a tool bar or a strip
    // keeps its height beside an expanding preview.
    view->setSizePolicy(expandHorizontal ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                        expandVertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    layout->addWidget(view);
    view->show();
}

void QMKViewController::windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                                         const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    static_cast<void>(key);
    static_cast<void>(window);
}

void QMKViewController::runAction(const std::function<void()>& action) {
    const auto keep = weak_from_this().lock();
    const auto viewModel = representedObject();
    PresentationErrorGuard::run(viewModel.get(), action);
}

} // namespace qmk::ui
