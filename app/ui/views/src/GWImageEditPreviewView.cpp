/*
 * Paints an image and its auxiliary rectangles as a view model publishes them, and hands that
 * model the mouse records of the edit preview it derives from. The controller has to be set before
 * awakeFromNib, which takes the model out of it and ties the bindings to it; a controller set
 * afterwards does not replace the model in use. From then on a change in the model reaches a
 * binding's callback, and each paint builds the sorted item list afresh from the model's current
 * state. Without a model nothing is painted.
 */
#include "qmk/ui/views/GWImageEditPreviewView.h"

#include "MQTPreviewItemDrawing.h"
#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"

#include <QPainter>

#include <algorithm>

namespace qmk::ui {

GWImageEditPreviewView::GWImageEditPreviewView(QWidget* parent, MQTTimerScheduler* scheduler)
    : MQTEditPreviewView(parent, scheduler) {}

// The bindings go first: their callbacks capture this view and read windowVM_, so none may be left
// once the model is released.
GWImageEditPreviewView::~GWImageEditPreviewView() {
    bindings_.clear();
    windowVM_.reset();
}

void GWImageEditPreviewView::setObjectController(
    const std::shared_ptr<QMKObjectViewModel>& controller) {
    objectController_ = controller;
}

void GWImageEditPreviewView::awakeFromNib() {
    if (!setUpEditPreview()) {
        return;
    }
    // Null when the controller is gone or is of another class; set-up then still finishes, but
    // without bindings. The model is kept here as an owning pointer, while the controller is only
    // locked for this line.
    windowVM_ = std::dynamic_pointer_cast<QMKGWImageEditWindowViewModel>(objectController_.lock());
    if (windowVM_) {
        bindings_.push_back(
            std::make_unique<KeyPathBinding>("imageDraw_px.requestStatus", [this](const std::any&) {
                imageRequestChanged(windowVM_->imageDraw_px());
            }));
        bindings_.push_back(std::make_unique<KeyPathBinding>(
            "auxiliaryDraws", [this](const std::any&) { update(); }));
        bindings_.push_back(std::make_unique<KeyPathBinding>(
            "mouseCursorType", [this](const std::any&) { cursorTypeChanged(); }));
        // Roots are set only after windowVM_ is assigned, because the image callback dereferences
        // it without a test.
        for (const auto& binding : bindings_) {
            binding->setRoot(windowVM_);
        }
    }
    setMouseTracking(true);
    updateDrawArea();
}

std::shared_ptr<QMKRectDoubleViewModel> GWImageEditPreviewView::drawAreaViewModel() const {
    return windowVM_ ? windowVM_->displayArea_gunit() : nullptr;
}

void GWImageEditPreviewView::sendMouse(MQTEditPreviewMouse::Command command,
                                       const QMKMouseEventData& record) {
    sendMouseTo(windowVM_.get(), command, record);
}

void GWImageEditPreviewView::cursorTypeChanged() {
    if (windowVM_) {
        updateMouseCursor(windowVM_->mouseCursorType());
    }
}

std::vector<GWImageEditPreviewView::DrawContent>
GWImageEditPreviewView::sortedDrawContents() const {
    std::vector<DrawContent> contents;
    if (!windowVM_) {
        return contents;
    }
    if (const auto image =
            std::dynamic_pointer_cast<QMKImageDrawViewModelBase>(windowVM_->imageDraw_px())) {
        contents.push_back({ImageContent, image->zIndex(), image});
    }
    for (const auto& item :
         windowVM_->auxiliaryDraws().value_or(std::vector<std::shared_ptr<QMKObjectViewModel>>{})) {
        if (const auto rect = std::dynamic_pointer_cast<QMKRectDrawDoubleViewModel>(item)) {
            contents.push_back({AuxiliaryContent, rect->zIndex(), rect});
        }
    }
    // Lowest z index first, so higher ones are painted over it. Stability matters for ties: the
    // image was added first and stays beneath rectangles of its own index. An image at 0 with
    // rectangles at 0 and -1 is drawn as rectangle -1, image, rectangle 0.
    std::stable_sort(
        contents.begin(), contents.end(),
        [](const DrawContent& a, const DrawContent& b) { return a.zIndex < b.zIndex; });
    return contents;
}

void GWImageEditPreviewView::drawImageWithViewModel(
    QPainter& painter, const std::shared_ptr<QMKImageDrawViewModelBase>& item) const {
    if (!item) {
        return;
    }
    drawImageItem(painter, *item, windowVM_ ? windowVM_->affineTransform() : nullptr);
}

void GWImageEditPreviewView::drawAuxiliaryWithViewModel(
    QPainter& painter, const std::shared_ptr<QMKRectDrawDoubleViewModel>& item) const {
    if (!item) {
        return;
    }
    // No exclude area stays nullopt, whereas an area without rectangles becomes an empty list;
    // drawRect receives the two as different values.
    std::optional<std::vector<QRectF>> excluded;
    if (const auto& area = item->excludeArea_gunit()) {
        std::vector<QRectF> rects;
        for (const auto& r : area->NSRectValues()) {
            rects.emplace_back(r.left, r.top, r.width, r.height);
        }
        excluded = std::move(rects);
    }
    MQTPreviewAuxiliariesView::drawRect(
        painter, MQTPreviewItemDrawing::rectOf(item->dstRect_gunit()),
        MQTPreviewItemDrawing::colorOf(item->fill()), item->strokeThickness(),
        MQTPreviewItemDrawing::colorOf(item->stroke()), excluded);
}

void GWImageEditPreviewView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    if (!windowVM_) {
        return;
    }
    QPainter painter(this);
    painter.save();
    // Items are placed relative to the draw area, so one at (0, 0) lands at the margin's corner.
    painter.translate(kDrawAreaMargin, kDrawAreaMargin);
    for (const DrawContent& content : sortedDrawContents()) {
        // The unchecked casts below rely on sortedDrawContents, which sets each tag only after a
        // dynamic cast to the same class succeeded; a new content type needs both places changed.
        switch (content.contentType) {
        case ImageContent:
            drawImageWithViewModel(
                painter, std::static_pointer_cast<QMKImageDrawViewModelBase>(content.object));
            break;
        case AuxiliaryContent:
            drawAuxiliaryWithViewModel(
                painter, std::static_pointer_cast<QMKRectDrawDoubleViewModel>(content.object));
            break;
        default:
            break;
        }
    }
    painter.restore();
}

} // namespace qmk::ui
