#include "qmk/ui/shell/QMKWindowController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qmk::ui {

QMKWindowController::QMKWindowController(std::string interfaceName)
    : interfaceName_(std::move(interfaceName)) {}

QMKWindowController::~QMKWindowController() {
    if (const auto viewModel = modelObject_.lock()) {
        if (viewModel->delegate().get() == this) {
            viewModel->setDelegate({});
        }
    }
    // The window may be inside one of its own events: it goes on a later turn.
    if (window_) {
        window_->removeEventFilter(this);
        window_->hide();
        window_->deleteLater();
    }
}

QWidget* QMKWindowController::window() {
    if (!loaded_) {
        loaded_ = true;
        std::unique_ptr<QWidget> loaded = UiFactory::shared().load(interfaceName_);
        if (loaded) {
            window_ = loaded.release();
            windowDidLoad();
        }
    }
    return window_.data();
}

void QMKWindowController::windowDidLoad() {
    window_->installEventFilter(this);
    // The native window exists from now on, so its exposure can be followed
    // and a parent can be named for it before it is shown.
    window_->winId();
    handle_ = window_->windowHandle();
    if (handle_) {
        handle_->installEventFilter(this);
    }
    rootBindings();
    const auto viewModel = modelObject();
    if (viewModel) {
        PresentationErrorGuard::run(viewModel.get(), [&] { viewModel->windowLoaded(); });
    }
}

void QMKWindowController::setModelObject(const std::shared_ptr<QMKWindowViewModel>& viewModel) {
    const auto old = modelObject_.lock();
    if (old == viewModel && (viewModel || modelObject_.expired())) {
        return;
    }
    if (old && old->delegate().get() == this) {
        old->setDelegate({});
    }
    modelObject_ = viewModel;
    if (viewModel) {
        viewModel->setDelegate(std::weak_ptr<ViewModelDelegate>(weak_from_this().lock()));
    }
    rootBindings();
    modelObjectDidChange();
}

void QMKWindowController::rootBindings() {
    if (!window_) {
        return;
    }
    WidgetBinding::setRootOfAll(window_.data(), modelObject_.lock());
}

void QMKWindowController::close() {
    if (isCloseDone_ || !window_) {
        return;
    }
    const auto keep = weak_from_this().lock();
    closingFromCode_ = true;
    window_->close();
    closingFromCode_ = false;
    // A window that took no close event (never shown) still counts as closed.
    windowWillClose();
}

bool QMKWindowController::windowShouldClose() {
    const auto viewModel = modelObject();
    if (!viewModel) {
        return true;
    }
    bool keepOpen = false;
    PresentationErrorGuard::run(viewModel.get(), [&] { keepOpen = viewModel->windowClosing(); });
    return !keepOpen;
}

void QMKWindowController::windowWillClose() {
    if (isCloseDone_) {
        return;
    }
    isCloseDone_ = true;
    if (const auto viewModel = modelObject()) {
        PresentationErrorGuard::run(viewModel.get(), [&] { viewModel->windowClosed(); });
    }
}

bool QMKWindowController::eventFilter(QObject* watched, QEvent* event) {
    const auto keep = weak_from_this().lock();
    if (watched == window_ && event->type() == QEvent::Show && centreOnShow_) {
        // Shown at the size its layout settled on, before the window maps:
        // what its controls asked for as they showed (a pop-up that takes
        // its entries' width then, a scrolled panel that follows its
        // content) is laid out first, else the window would grow after it
        // was centred.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* layout = window_->layout()) {
            layout->activate();
        }
        // A window that neither its interface nor a saved frame sized takes
        // the size its contents now ask for (the toolkit sized it before its
        // panels came in; the layout then only grows it to their least).
        if (!window_->testAttribute(Qt::WA_Resized)) {
            window_->adjustSize();
            window_->setAttribute(Qt::WA_Resized, false);
        }
        centreOver(*window_, *centreOnShow_, window_->size());
        centreOnShow_ = nullptr;
    }
    if (watched == window_ && event->type() == QEvent::Close) {
        if (isCloseDone_) {
            return false;
        }
        if (!closingFromCode_ && !windowShouldClose()) {
            // Refused, unless the presentation model closed the window
            // meanwhile: then this close goes through.
            if (isCloseDone_) {
                return false;
            }
            event->ignore();
            return true;
        }
        windowWillClose();
        return false;
    }
    if (handle_ && watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed() &&
        !windowShownOnce_) {
        windowShownOnce_ = true;
        window_->setProperty(kShownOnceProperty, true);
        if (const auto viewModel = modelObject()) {
            PresentationErrorGuard::run(viewModel.get(),
                                        [&] { viewModel->windowShowedFirstTime(); });
        }
        windowDidShowFirstTime();
    }
    return false;
}

void QMKWindowController::setUpWindowController(QMKWindowController& controller) {
    QWidget* window = controller.window();
    QWidget* parent = getParentWindow(controller.modelObject());
    if (!window || !parent || parent == window) {
        return;
    }
    parent->winId();
    if (window->windowHandle() && parent->windowHandle()) {
        window->windowHandle()->setTransientParent(parent->windowHandle());
    }
    if (window->isVisible() || window->property(kFrameRestoredProperty).toBool()) {
        return;
    }
    // The size it will show at: its own when the interface gave one, else
    // the one its contents ask for. A layout whose height follows its width
    // (wrapped texts) can still show at another size: the window is centred
    // again as it shows.
    centreOver(*window, *parent,
               window->testAttribute(Qt::WA_Resized)
                   ? window->size()
                   : window->sizeHint().expandedTo(window->minimumSizeHint()));
    controller.centreOnShow_ = parent;
}

void QMKWindowController::centreOver(QWidget& window, QWidget& parent, QSize size) {
    QRect placed(QPoint(), size);
    placed.moveCenter(parent.frameGeometry().center());
    if (const QScreen* screen = parent.screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(
            std::max(room.left(), std::min(placed.left(), room.right() - size.width())));
        placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - size.height())));
    }
    window.move(placed.topLeft());
}

void QMKWindowController::cleanUpWindowController(QMKWindowController& controller) {
    if (controller.window_ && controller.window_->windowHandle()) {
        controller.window_->windowHandle()->setTransientParent(nullptr);
    }
}

QMKWindowController* QMKWindowController::controllerOf(const QMKObjectViewModel* viewModel) {
    if (!viewModel) {
        return nullptr;
    }
    return dynamic_cast<QMKWindowController*>(viewModel->delegate().get());
}

QWidget*
QMKWindowController::getParentWindow(const std::shared_ptr<QMKWindowViewModel>& viewModel) {
    if (!viewModel) {
        return nullptr;
    }
    try {
        const auto parent = viewModel->parentWindowViewModel();
        QMKWindowController* controller = controllerOf(parent.get());
        return controller && controller->isWindowLoaded() ? controller->window() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

void QMKWindowController::addChildWindow(std::string key, ChildWindowSlot::Factory factory) {
    children_.push_back(std::make_unique<ChildWindowSlot>(std::move(key), std::move(factory)));
}

ChildWindowSlot* QMKWindowController::childWindow(std::string_view key) {
    for (const auto& child : children_) {
        if (child->key() == key) {
            return child.get();
        }
    }
    return nullptr;
}

void QMKWindowController::windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                                           const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    const auto keep = weak_from_this().lock();
    if (ChildWindowSlot* child = childWindow(key)) {
        child->changed(window);
    }
}

void QMKWindowController::runAction(const std::function<void()>& action) {
    const auto keep = weak_from_this().lock();
    const auto viewModel = modelObject();
    PresentationErrorGuard::run(viewModel.get(), action);
}

} // namespace qmk::ui
