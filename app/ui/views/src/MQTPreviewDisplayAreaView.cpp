/*
 * Hosts the preview canvas in a scroll area and ties it to the preview area's view model. Model
 * changes arrive by key in observeKey, which refreshes the matching kind of item view and then the
 * stacking order. In the other direction, the scroll area's size is written back to the model, and
 * drags, presses and releases are handed to it with the canvas as reference. The background is
 * painted here, behind a scroll area, viewport and canvas that do not fill their own.
 */
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"

#include "qmk/ui/views/MQTSkinImages.h"

#include "MQTKeyObserver.h"
#include "MQTPreviewItemDrawing.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/views/MQTDragEventData.h"
#include "qmk/ui/views/MQTDropViewDelegate.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <string>
#include <vector>

namespace qmk::ui {

namespace {

// The keyboard focus on the canvas's scroll area (Tab reaches it, the arrow
// keys scroll a page larger than the view): a ring over its edges, drawn
// above the page and the slot's menu, letting every press through.
class ScrollFocusRing : public QWidget {
public:
    explicit ScrollFocusRing(QScrollArea* area)
        : QWidget(area)
        , area_(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    // Follows the area's size and focus.
    void follow() {
        // The ring is a child of the area, so it takes the area's own rect(), starting at 0, 0,
        // and not its geometry in the parent.
        setGeometry(area_->rect());
        setVisible(area_->hasFocus());
        // Raised again on each call, because widgets added to the area later would otherwise lie
        // above the ring.
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The ring is asked for with the scroll area as the widget, since this overlay takes no
        // focus itself.
        MQTDrawFocusRing(painter, *area_, QRectF(rect()));
    }

private:
    QScrollArea* area_;
};

} // namespace

// Drags over the canvas and drops on it as the view model's drag data.
class MQTPreviewDisplayAreaView::DropHandler : public MQTDropViewDelegate {
public:
    explicit DropHandler(MQTPreviewDisplayAreaView& host)
        : host_(host) {}

    // Runs while a drag moves over the canvas. Without a view model the drag is refused.
    std::optional<Qt::DropAction> dropViewValidateDrop(MQTDropView& view,
                                                       QDragMoveEvent& drag) override {
        const auto vm = host_.viewModel();
        if (!vm) {
            return Qt::IgnoreAction;
        }
        const auto data = dataOf(view, drag);
        // The effects are read after draggingOver, so what the view model sets on the data there
        // decides the action shown.
        vm->draggingOver(data);
        return MQTDragEventData::dropActionWithEffects(data->effects());
    }

    std::optional<bool> dropViewAcceptDrop(MQTDropView& view, QDropEvent& drop) override {
        const auto vm = host_.viewModel();
        if (!vm) {
            return false;
        }
        const auto data = dataOf(view, drop);
        // The view model gets the drop before the effects are read; if they then map to
        // IgnoreAction, the drop is reported as not accepted.
        vm->acceptDrop(data);
        const Qt::DropAction action = MQTDragEventData::dropActionWithEffects(data->effects());
        if (action == Qt::IgnoreAction) {
            return false;
        }
        // The drag's source learns from this action what was done with its data, for instance a
        // copy or a move.
        drop.setDropAction(action);
        return true;
    }

private:
    // Shared by both callbacks: a QDragMoveEvent is also a QDropEvent, so moving and dropping
    // build their data the same way.
    static std::shared_ptr<QMKDragEventDataViewModel> dataOf(MQTDropView& view, QDropEvent& event) {
        auto data = MQTDragEventData::dragEventDataWithDraggingInfo(event, view, view);
        // For files the allowed effects are taken from what the drag's source offers; other
        // sources keep the effects already in the data.
        if (data->sourceType() == view_model::kDragSourceFiles) {
            data->setAllowedEffects(
                MQTDragEventData::effectsWithDropActions(event.possibleActions()));
        }
        return data;
    }

    MQTPreviewDisplayAreaView& host_;
};

// The canvas is made without a parent because setWidget below hands it to the scroll area, which
// then owns it. The observer's keys must match the branches of observeKey: a new kind of item
// needs an entry in both places. The drop handler keeps a reference to this view.
MQTPreviewDisplayAreaView::MQTPreviewDisplayAreaView(QWidget* parent, MQTTimerScheduler* scheduler)
    : MQTFlippedView(parent)
    , scrollView_(new QScrollArea(this))
    , previewView_(new MQTPreviewDrawAreaView(nullptr, scheduler))
    , observer_(std::make_unique<MQTKeyObserver>(
          std::vector<std::string>{"affine_MtoV", "drawArea_gunit", "previewImageDraws_mm",
                                   "auxiliaryDraws_gunit", "iconDraws_gunit", "previewTextDraws_mm",
                                   "previewLineDraws_mm", "previewRectDraws_mm",
                                   "auxiliaryLineDraws_gunit", "progressDraws_gunit",
                                   "backgroundColor"},
          [this](std::string_view key) { observeKey(key); }))
    , dropHandler_(std::make_shared<DropHandler>(*this)) {
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollView_);
    scrollView_->setFrameShape(QFrame::NoFrame);
    // The canvas's size comes from the model's draw area through setFrameRect, so the scroll area
    // must not stretch it to the viewport.
    scrollView_->setWidgetResizable(false);
    // The area's background shows through: neither the scroll area nor its
    // viewport fills its own. (No style sheet: every widget inside, the
    // slot's floating menu among them, would take its style and be styled
    // again when put in place.)
    scrollView_->setAutoFillBackground(false);
    scrollView_->viewport()->setAutoFillBackground(false);
    scrollView_->setWidget(previewView_);
    previewView_->setAutoFillBackground(false);
    previewView_->setAcceptDrops(true);
    previewView_->setDelegate(dropHandler_);
    // The filter tells this view about the scroll area's focus, size and position without a
    // subclass of QScrollArea.
    scrollView_->installEventFilter(this);
    focusRing_ = new ScrollFocusRing(scrollView_);
}

// The scroll area is a child and is destroyed by the base class, after this class's own part is
// gone. The filter and the observer are cut first, so neither calls back into a half-destroyed
// object.
MQTPreviewDisplayAreaView::~MQTPreviewDisplayAreaView() {
    scrollView_->removeEventFilter(this);
    observer_->observe(nullptr);
}

// The view model is stored here and in the canvas before observing starts, because observeKey and
// the canvas's update methods read it from there. With null, the background and the item views
// stay as they were.
void MQTPreviewDisplayAreaView::setViewModel(
    const std::shared_ptr<QMKPreviewAreaViewModel>& viewModel) {
    viewModel_ = viewModel;
    previewView_->setViewModel(viewModel);
    if (viewModel) {
        setBackgroundColor(MQTPreviewItemDrawing::colorOf(viewModel->backgroundColor())
                               .value_or(QColor(Qt::transparent)));
    }
    observer_->observe(viewModel);
    if (viewModel) {
        // The canvas starts from what the view model holds now.
        const auto& area = viewModel->drawArea_gunit();
        if (area) {
            QRectF frame = MQTPreviewView::rectForDoubleRect(area->left(), area->top(),
                                                             area->width(), area->height(), false);
            // The size is cut to whole pixels, so 800.7 becomes 800. observeKey cuts in the same
            // way and compares with this frame; if the two differed, an unchanged area would look
            // changed.
            frame.setWidth(std::trunc(frame.width()));
            frame.setHeight(std::trunc(frame.height()));
            previewView_->setFrameRect(frame);
        }
        previewView_->updateAllContents();
        // The order comes last: it stacks the views just made and lifts the canvas's event view
        // above them.
        previewView_->updateOrder();
    }
}

void MQTPreviewDisplayAreaView::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

void MQTPreviewDisplayAreaView::observeKey(std::string_view key) {
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    MQTPreviewDrawAreaView& canvas = *previewView_;
    if (key == "drawArea_gunit") {
        const auto& area = vm->drawArea_gunit();
        QRectF frame = area ? MQTPreviewView::rectForDoubleRect(
                                  area->left(), area->top(), area->width(), area->height(), false)
                            : QRectF();
        frame.setWidth(std::trunc(frame.width()));
        frame.setHeight(std::trunc(frame.height()));
        // An unchanged frame ends here, before the reordering and repainting at the bottom.
        if (frame == canvas.frameRect()) {
            return;
        }
        canvas.setFrameRect(frame);
        canvas.updateAllContents();
    } else if (key == "affine_MtoV") {
        // The matrix places several kinds of item, so a new one rebuilds the whole content.
        canvas.updateAllContents();
    } else if (key == "previewImageDraws_mm") {
        canvas.updatePreviewImages();
    } else if (key == "auxiliaryDraws_gunit") {
        canvas.updateAuxiliaries();
    } else if (key == "iconDraws_gunit") {
        canvas.updateIcons();
    } else if (key == "previewTextDraws_mm") {
        canvas.updateTexts();
    } else if (key == "previewLineDraws_mm") {
        canvas.updateLines();
    } else if (key == "auxiliaryLineDraws_gunit") {
        canvas.updateAuxiliaryLines();
    } else if (key == "previewRectDraws_mm") {
        canvas.updateRects();
    } else if (key == "progressDraws_gunit") {
        canvas.updateProgresses();
    } else if (key == "backgroundColor") {
        setBackgroundColor(MQTPreviewItemDrawing::colorOf(vm->backgroundColor())
                               .value_or(QColor(Qt::transparent)));
    }
    // Views made above start on top of their siblings, over the event view as well, so the order
    // is restored after the key is handled. The viewport is repainted too, since a smaller canvas
    // uncovers part of it.
    canvas.updateOrder();
    canvas.update();
    scrollView_->viewport()->update();
}

void MQTPreviewDisplayAreaView::notifyDisplayAreaRectToModel() {
    const auto vm = viewModel();
    const auto area = vm ? vm->displayArea_gunit() : nullptr;
    if (!area) {
        return;
    }
    // rect() starts at 0, 0, so the model receives the scroll area's size, not its place in the
    // window or the scroll position.
    const QRect bounds = scrollView_->rect();
    area->setLeft(bounds.x());
    area->setTop(bounds.y());
    area->setWidth(bounds.width());
    area->setHeight(bounds.height());
}

bool MQTPreviewDisplayAreaView::eventFilter(QObject* watched, QEvent* event) {
    // Qt changes focus and size before it sends these events, so follow() reads the new values
    // although the filter runs ahead of the area. focusRing_ is tested because the filter is
    // installed before the ring is made.
    if (watched == scrollView_ && focusRing_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
         event->type() == QEvent::Resize)) {
        static_cast<ScrollFocusRing*>(focusRing_)->follow();
    }
    if (watched == scrollView_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The model learns the new size before the repaints queued below are carried out.
        notifyDisplayAreaRectToModel();
        previewView_->update();
        scrollView_->viewport()->update();
    }
    // The event is not swallowed here; the scroll area still has to lay out its viewport.
    return MQTFlippedView::eventFilter(watched, event);
}

void MQTPreviewDisplayAreaView::paintEvent(QPaintEvent* event) {
    MQTFlippedView::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
}

// Left presses on the canvas arrive here, because the canvas ignores presses that do not open its
// menu. The record is made with the canvas as reference, not this view.
void MQTPreviewDisplayAreaView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (const auto vm = viewModel()) {
        vm->mouseClick(QMKMakeMouseEventData(*event, *previewView_));
    }
}

void MQTPreviewDisplayAreaView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press, so the model gets a second mouseClick
    // and its clicks and releases stay paired.
    mousePressEvent(event);
}

// The canvas ignores releases as well, after ending its own drag state, so mouseUp is sent from
// here. The focus is taken once the model has handled the release.
void MQTPreviewDisplayAreaView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (const auto vm = viewModel()) {
        vm->mouseUp(QMKMakeMouseEventData(*event, *previewView_));
    }
    setFocus(Qt::MouseFocusReason);
}

} // namespace qmk::ui
