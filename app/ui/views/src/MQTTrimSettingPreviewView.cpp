/*
 * Paints the trim setting preview: a picture, rectangles and dashed lines, all taken from a
 * QMKTrimSettingWindowViewModel. awakeFromNib() sets up bindings whose callbacks ask for a
 * repaint, pass on the picture's request state or change the cursor. Painting keeps no list of its
 * own: it collects the items from the view model each time, sorts them by z index and hands each
 * to the method for its kind. Mouse input goes to the same view model, and drops are refused. The
 * controller is held weakly, so each use has to cope with its being gone.
 */
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include "MQTPreviewItemDrawing.h"
#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesLineView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <string>

namespace qmk::ui {

namespace {

// Keeps the order and the count of the areas; an empty list gives an empty list.
std::vector<QRectF> trimPreviewRects(const std::vector<common::RectValue<double>>& values) {
    std::vector<QRectF> rects;
    rects.reserve(values.size());
    for (const auto& r : values) {
        rects.emplace_back(r.left, r.top, r.width, r.height);
    }
    return rects;
}

} // namespace

MQTTrimSettingPreviewView::MQTTrimSettingPreviewView(QWidget* parent, MQTTimerScheduler* scheduler)
    : MQTEditPreviewView(parent, scheduler) {}

MQTTrimSettingPreviewView::~MQTTrimSettingPreviewView() {
    // The observations end before the view's members go.
    bindings_.clear();
}

void MQTTrimSettingPreviewView::setObjectController(
    const std::shared_ptr<QMKObjectViewModel>& controller) {
    // May be called before or after awakeFromNib(). Before it there are no bindings yet, so the
    // controller is just remembered and awakeFromNib() hands it to them; later calls move the
    // existing bindings to the new root.
    objectController_ = controller;
    for (const auto& binding : bindings_) {
        binding->setRoot(controller);
    }
}

// Null when no controller is set, when it has been destroyed or when it is of another class.
// Callers check for this or pass the null on.
std::shared_ptr<QMKTrimSettingWindowViewModel> MQTTrimSettingPreviewView::viewModel() const {
    return std::dynamic_pointer_cast<QMKTrimSettingWindowViewModel>(objectController_.lock());
}

void MQTTrimSettingPreviewView::awakeFromNib() {
    // When the base set-up answers false nothing is bound, and a second set of bindings is not
    // added here.
    if (!setUpEditPreview()) {
        return;
    }
    bindings_.push_back(
        std::make_unique<KeyPathBinding>("imageDraw_px.requestStatus", [this](const std::any&) {
            // The callback's argument is the status, while imageRequestChanged() takes the object
            // that holds it, so that object is fetched again from the view model.
            const auto vm = viewModel();
            imageRequestChanged(vm ? vm->imageDraw_px() : nullptr);
        }));
    // The callback needs no value, since sortedDrawContents() reads the lists anew when the
    // repaint comes.
    bindings_.push_back(std::make_unique<KeyPathBinding>("trimRectDraws_gunit",
                                                         [this](const std::any&) { update(); }));
    bindings_.push_back(std::make_unique<KeyPathBinding>("trimRectLines_gunit",
                                                         [this](const std::any&) { update(); }));
    bindings_.push_back(std::make_unique<KeyPathBinding>(
        "mouseCursorType", [this](const std::any&) { cursorTypeChanged(); }));
    // Roots the bindings once all of them exist, with the controller that may have been set
    // earlier.
    const auto controller = objectController_.lock();
    for (const auto& binding : bindings_) {
        binding->setRoot(controller);
    }
    updateDrawArea();
    // Makes Qt deliver moves with no button held as well, so the view model can follow the pointer
    // while it hovers.
    setMouseTracking(true);
}

std::shared_ptr<QMKRectDoubleViewModel> MQTTrimSettingPreviewView::drawAreaViewModel() const {
    const auto vm = viewModel();
    return vm ? vm->drawArea_gunit() : nullptr;
}

void MQTTrimSettingPreviewView::sendMouse(MQTEditPreviewMouse::Command command,
                                          const QMKMouseEventData& record) {
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid during the call. It is null without a view model.
    sendMouseTo(viewModel().get(), command, record);
}

void MQTTrimSettingPreviewView::cursorTypeChanged() {
    if (const auto vm = viewModel()) {
        updateMouseCursor(vm->mouseCursorType());
    }
}

// No value means there is no view model; an empty list means there is one but it has nothing to
// draw. Each entry holds a shared pointer, so its item stays alive until painting is done.
std::optional<std::vector<MQTTrimSettingPreviewView::DrawContent>>
MQTTrimSettingPreviewView::sortedDrawContents() const {
    const auto vm = viewModel();
    if (!vm) {
        return std::nullopt;
    }
    std::vector<DrawContent> contents;
    if (const auto image =
            std::dynamic_pointer_cast<QMKImageDrawViewModelBase>(vm->imageDraw_px())) {
        contents.push_back({ImageContent, image->zIndex(), image});
    }
    // value_or() returns a vector by value, which the loop keeps alive even if the optional it
    // came from was a temporary.
    for (const auto& item :
         vm->trimRectDraws_gunit().value_or(std::vector<std::shared_ptr<QMKObjectViewModel>>{})) {
        // Entries that are null or of another class are left out. The content type stored with the
        // rest is what lets paintEvent() cast without testing again.
        if (const auto rect = std::dynamic_pointer_cast<QMKRectDrawDoubleViewModel>(item)) {
            contents.push_back({RectContent, rect->zIndex(), rect});
        }
    }
    for (const auto& item :
         vm->trimRectLines_gunit().value_or(std::vector<std::shared_ptr<QMKObjectViewModel>>{})) {
        if (const auto line = std::dynamic_pointer_cast<QMKLineDrawDoubleViewModel>(item)) {
            contents.push_back({LineContent, line->zIndex(), line});
        }
    }
    // Stable, so equal z indexes keep the order of collection: picture, rectangles, lines. A
    // picture at 0, a rectangle at 1 and a line at 0 are drawn as picture, line, rectangle.
    std::stable_sort(
        contents.begin(), contents.end(),
        [](const DrawContent& a, const DrawContent& b) { return a.zIndex < b.zIndex; });
    return contents;
}

void MQTTrimSettingPreviewView::drawImagesWithViewModel(
    QPainter& painter, const QMKImageDrawViewModelBase& item) const {
    const auto vm = viewModel();
    drawImageItem(painter, item, vm ? vm->affineTransform() : nullptr);
}

void MQTTrimSettingPreviewView::drawFrameWithViewModel(
    QPainter& painter, const QMKRectDrawDoubleViewModel& item) const {
    QPainterPath path;
    if (const auto& dst = item.dstRect_gunit()) {
        path.addRect(rectForMQTDoubleRect(*dst, false));
    } else {
        path.addRect(QRectF());
    }
    // The fill comes first so that the outline lies over its edge: a stroke 2 wide covers 1 on
    // each side of the path. Either is skipped when it has no colour.
    if (const auto fill = MQTPreviewItemDrawing::colorOf(item.fill())) {
        painter.fillPath(path, *fill);
    }
    if (const auto stroke = MQTPreviewItemDrawing::colorOf(item.stroke())) {
        QPen pen(*stroke);
        pen.setWidthF(item.strokeThickness());
        // Keeps the corners pointed; Qt's default join would bevel them.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
}

void MQTTrimSettingPreviewView::drawLinesWithViewModel(
    QPainter& painter, const QMKLineDrawDoubleViewModel& item) const {
    // A line without a colour has nothing to draw with.
    const auto stroke = MQTPreviewItemDrawing::colorOf(item.stroke());
    if (!stroke) {
        return;
    }
    const auto start = item.startPoint_gunit();
    const auto end = item.endPoint_gunit();
    // A missing end point counts as (0, 0).
    const QPointF from = start ? QPointF(start->x(), start->y()) : QPointF();
    const QPointF to = end ? QPointF(end->x(), end->y()) : QPointF();
    // Stays without a value when the item names no list, which keeps that case apart from an empty
    // list.
    std::optional<std::vector<QRectF>> excluded;
    if (const auto values = item.excludeAreasNSRectValues()) {
        excluded = trimPreviewRects(*values);
    }
    MQTPreviewAuxiliariesLineView::drawDashedLine(
        painter, QRectF(rect()), from, to, item.strokeThickness(), *stroke, item.dashLength_gunit(),
        item.dashSpace_gunit(), excluded, true);
}

// Returns a definite refusal rather than an empty optional, as dropViewAcceptDrop() does with
// false.
std::optional<Qt::DropAction>
MQTTrimSettingPreviewView::dropViewValidateDrop(MQTDropView& view, QDragMoveEvent& drag) {
    static_cast<void>(view);
    static_cast<void>(drag);
    return Qt::IgnoreAction;
}

std::optional<bool> MQTTrimSettingPreviewView::dropViewAcceptDrop(MQTDropView& view,
                                                                  QDropEvent& drop) {
    static_cast<void>(view);
    static_cast<void>(drop);
    return false;
}

void MQTTrimSettingPreviewView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    const auto contents = sortedDrawContents();
    if (!contents) {
        return;
    }
    QPainter painter(this);
    painter.save();
    // Item coordinates start at the draw area's corner, so (0, 0) lands kDrawAreaMargin in from
    // the left and from the top.
    painter.translate(kDrawAreaMargin, kDrawAreaMargin);
    for (const DrawContent& content : *contents) {
        // The casts below are unchecked and rely on the type set in sortedDrawContents(). A new
        // kind of content needs a case here and a matching entry there.
        switch (content.contentType) {
        case ImageContent:
            drawImagesWithViewModel(painter,
                                    static_cast<const QMKImageDrawViewModelBase&>(*content.object));
            break;
        case RectContent:
            drawFrameWithViewModel(painter,
                                   static_cast<const QMKRectDrawDoubleViewModel&>(*content.object));
            break;
        case LineContent:
            drawLinesWithViewModel(painter,
                                   static_cast<const QMKLineDrawDoubleViewModel&>(*content.object));
            break;
        default:
            break;
        }
    }
    painter.restore();
}

} // namespace qmk::ui
