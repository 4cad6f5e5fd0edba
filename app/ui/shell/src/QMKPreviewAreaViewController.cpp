/*
 * Runs the preview area: it joins the tab bar, the display area with its canvas, and the floating
 * menu to one preview view model, and answers the canvas about drags and drops. viewDidLoad finds
 * the views and gives them the view model; representedObjectDidChange repeats the handing over
 * when the model changes. A drag is first matched against the registered types, then wrapped in a
 * data object that the view model receives, and the effects read back from that object decide the
 * answer. An event filter keeps the menu above the canvas's event view.
 */
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"

#include "AreaControls.h"

#include "qmk/presentation/toolbar/DragEventDataPresentationModelBase.h"
#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/GWPreviewTabBarController.h"
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/views/MQTDragEventData.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTTabButton.h"

#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QWidget>

#include <utility>

namespace qmk::ui {

QMKPreviewAreaViewController::QMKPreviewAreaViewController()
    : floatingMenu_(std::make_shared<QMKPreviewFloatingMenuViewController>()) {
    // The length is passed explicitly because kPboardType is given as data and size, which does
    // not promise a terminating zero.
    registeredDragTypes_ = {
        QStringLiteral("text/uri-list"),
        QString::fromUtf8(QMKDragEventDataViewModel::kPboardType.data(),
                          static_cast<qsizetype>(QMKDragEventDataViewModel::kPboardType.size()))};
}

QMKPreviewAreaViewController::~QMKPreviewAreaViewController() {
    // The canvas can be gone before this controller, so both it and its event view are checked
    // before the filter is taken off.
    if (previewDrawAreaView_ && previewDrawAreaView_->eventView()) {
        previewDrawAreaView_->eventView()->removeEventFilter(this);
    }
    floatingMenu_->followPreviewArea(nullptr);
}

std::shared_ptr<QMKPreviewAreaViewController>
QMKPreviewAreaViewController::create(QWidget* parent,
                                     const std::shared_ptr<QMKPreviewAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKPreviewAreaViewController>();
    // The view model is set before the view is first asked for, so viewDidLoad finds it in place.
    controller->setRepresentedObject(viewModel);
    QMKViewController::installView(controller->view(), parent, false, false);
    return controller;
}

void QMKPreviewAreaViewController::viewDidLoad() {
    QMKPreviewAreaViewControllerBase::viewDidLoad();
    gwPreviewTabBar_ =
        AreaControls::child<GWPreviewTabBarController>(view(), "gwPreviewTabBarController");
    if (gwPreviewTabBar_) {
        gwPreviewTabBar_->setContent(previewArea());
    }
    displayAreaView_ = dynamic_cast<MQTPreviewDisplayAreaView*>(
        UiFactory::outlet<QWidget>(view(), "previewDisplayAreaView"));
    // Without a display area there is no canvas, so drops, the floating menu and its bindings are
    // all left unconnected. The tab bar above has its content already.
    if (!displayAreaView_) {
        return;
    }
    previewDrawAreaView_ = displayAreaView_->previewView();
    // The canvas asks this controller about drags of the registered types.
    previewDrawAreaView_->setAcceptDrops(true);
    // The delegate is handed over as a weak pointer, so the canvas does not keep the controller
    // alive. This needs a controller owned by a shared_ptr, as create makes it; otherwise the lock
    // gives null and no delegate is set.
    if (const auto self =
            std::dynamic_pointer_cast<QMKPreviewAreaViewController>(weak_from_this().lock())) {
        previewDrawAreaView_->setDelegate(std::weak_ptr<MQTDropViewDelegate>(self));
    }
    // The floating menu over the canvas, above its event view whenever the
    // canvas restacks its items.
    if (floatingMenu_->view()) {
        // This makes the menu a child of the canvas, which eventFilter checks before it raises the
        // menu.
        floatingMenu_->configureConstraintForView(previewDrawAreaView_);
        if (QWidget* events = previewDrawAreaView_->eventView()) {
            events->installEventFilter(this);
        }
    }
    displayAreaView_->setViewModel(previewArea());
    floatingMenu_->followPreviewArea(previewArea());
}

void QMKPreviewAreaViewController::representedObjectDidChange() {
    QMKPreviewAreaViewControllerBase::representedObjectDidChange();
    if (gwPreviewTabBar_) {
        gwPreviewTabBar_->setContent(previewArea());
    }
    // Before viewDidLoad there is no display area, and the menu is not bound either; viewDidLoad
    // then takes the current model itself.
    if (displayAreaView_) {
        displayAreaView_->setViewModel(previewArea());
        floatingMenu_->followPreviewArea(previewArea());
    }
}

bool QMKPreviewAreaViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ZOrderChange && previewDrawAreaView_ &&
        watched == previewDrawAreaView_->eventView()) {
        if (QWidget* menu = floatingMenu_->view();
            menu && menu->parentWidget() == previewDrawAreaView_) {
            // Raising sends ZOrderChange to the menu, not to the watched event view, so this does
            // not call itself again.
            menu->raise();
        }
    }
    return QObject::eventFilter(watched, event);
}

void QMKPreviewAreaViewController::setNextResponder(
    std::function<bool(std::string_view action)> responder) {
    floatingMenu_->setNextResponder(std::move(responder));
}

std::shared_ptr<QMKDragEventDataViewModel>
QMKPreviewAreaViewController::dragData(MQTDropView& view, QDropEvent& event) const {
    auto data = MQTDragEventData::dragEventDataWithDraggingInfo(event, view, view);
    // Files may be copied or moved as the dragging application allows.
    if (data->sourceType() == view_model::kDragSourceFiles) {
        data->setAllowedEffects(MQTDragEventData::effectsWithDropActions(event.possibleActions()));
    }
    return data;
}

std::optional<Qt::DropAction>
QMKPreviewAreaViewController::dropViewValidateDrop(MQTDropView& view, QDragMoveEvent& drag) {
    const QMimeData* mime = drag.mimeData();
    bool registered = false;
    for (const QString& type : registeredDragTypes_) {
        // One matching type is enough. Without mime data no type matches and the drag is refused
        // below before the view model hears of it.
        registered = registered || (mime && mime->hasFormat(type));
    }
    if (!registered) {
        return Qt::IgnoreAction;
    }
    return MQTDragEventData::dropActionWithEffects(validateDrop(dragData(view, drag)));
}

std::optional<bool> QMKPreviewAreaViewController::dropViewAcceptDrop(MQTDropView& view,
                                                                     QDropEvent& drop) {
    // The drop gets a data object of its own; nothing is carried over from the one used while
    // dragging.
    const auto data = dragData(view, drop);
    if (!acceptDrop(data)) {
        return false;
    }
    // Set after acceptDrop, because the view model may have changed the effects while it handled
    // the drop.
    drop.setDropAction(MQTDragEventData::dropActionWithEffects(data->effects()));
    return true;
}

int32_t
QMKPreviewAreaViewController::validateDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    const auto viewModel = previewArea();
    if (!viewModel || !data) {
        return view_model::kDragDropEffectsNone;
    }
    // The view model's reply is not a return value: the effects left in data after the call are
    // the answer.
    PresentationErrorGuard::run(viewModel.get(), [&] { viewModel->draggingOver(data); });
    return data->effects();
}

bool QMKPreviewAreaViewController::acceptDrop(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    const auto viewModel = previewArea();
    if (!viewModel || !data) {
        return false;
    }
    // Holds the controller while the view model handles the drop, since view() is still used
    // afterwards and the handling might release the last other owner.
    const auto keep = weak_from_this().lock();
    PresentationErrorGuard::run(viewModel.get(), [&] { viewModel->acceptDrop(data); });
    // Effects of none after the call mean the drop was refused, so the focus stays where it was.
    if (data->effects() == view_model::kDragDropEffectsNone) {
        return false;
    }
    if (QWidget* area = view()) {
        area->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

} // namespace qmk::ui
