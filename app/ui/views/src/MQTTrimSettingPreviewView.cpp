#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include "MQTEditPreviewMouse.h"
#include "MQTPreviewItemDrawing.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesLineView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <string>

namespace qmk::ui {

namespace {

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
    : MQTPreviewView(parent)
    , scheduler_(scheduler)
    , mouse_(std::make_unique<MQTEditPreviewMouse>(
          [this](MQTEditPreviewMouse::Command command, const QMKMouseEventData& record) {
              const auto vm = viewModel();
              if (!vm) {
                  return;
              }
              switch (command) {
              case MQTEditPreviewMouse::Command::Down:
                  vm->mouseDown(record);
                  break;
              case MQTEditPreviewMouse::Command::Drag:
                  vm->mouseDrag(record);
                  break;
              case MQTEditPreviewMouse::Command::Up:
                  vm->mouseUp(record);
                  break;
              case MQTEditPreviewMouse::Command::DragEnd:
                  vm->mouseDragEnd(record);
                  break;
              case MQTEditPreviewMouse::Command::Leave:
                  vm->mouseLeave(record);
                  break;
              }
          })) {}

MQTTrimSettingPreviewView::~MQTTrimSettingPreviewView() {
    // The observations end before the view's members go.
    bindings_.clear();
}

void MQTTrimSettingPreviewView::setObjectController(
    const std::shared_ptr<QMKObjectViewModel>& controller) {
    objectController_ = controller;
    for (const auto& binding : bindings_) {
        binding->setRoot(controller);
    }
}

std::shared_ptr<QMKTrimSettingWindowViewModel> MQTTrimSettingPreviewView::viewModel() const {
    return std::dynamic_pointer_cast<QMKTrimSettingWindowViewModel>(objectController_.lock());
}

void MQTTrimSettingPreviewView::awakeFromNib() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    loadCursors();
    mouseEventRectView_ = new QWidget(this);
    mouseEventRectView_->setGeometry(
        rect().adjusted(kDrawAreaMargin, kDrawAreaMargin, -kDrawAreaMargin, -kDrawAreaMargin));
    // Positions are only measured in it; the events stay this view's.
    mouseEventRectView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressView_ =
        MQTProgressAnimationImageView::progressAnimationImageView(this, scheduler_).release();
    progressView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressView_->hide();

    bindings_.push_back(std::make_unique<KeyPathBinding>(
        "imageDraw_px.requestStatus", [this](const std::any&) { requestStatusChanged(); }));
    bindings_.push_back(std::make_unique<KeyPathBinding>("trimRectDraws_gunit",
                                                         [this](const std::any&) { update(); }));
    bindings_.push_back(std::make_unique<KeyPathBinding>("trimRectLines_gunit",
                                                         [this](const std::any&) { update(); }));
    bindings_.push_back(std::make_unique<KeyPathBinding>(
        "mouseCursorType", [this](const std::any&) { cursorTypeChanged(); }));
    const auto controller = objectController_.lock();
    for (const auto& binding : bindings_) {
        binding->setRoot(controller);
    }
    updateDrawArea();
    setMouseTracking(true);
}

void MQTTrimSettingPreviewView::updateDrawArea() {
    if (const auto vm = viewModel()) {
        if (const auto area = vm->drawArea_gunit()) {
            area->setLeft(0.0);
            area->setTop(0.0);
            area->setWidth(width() - 2 * kDrawAreaMargin);
            area->setHeight(height() - 2 * kDrawAreaMargin);
        }
    }
    if (progressView_) {
        progressView_->move(static_cast<int>((width() - progressView_->width()) * 0.5),
                            static_cast<int>((height() - progressView_->height()) * 0.5));
    }
    update();
}

void MQTTrimSettingPreviewView::requestStatusChanged() {
    const auto vm = viewModel();
    const auto image =
        vm ? std::dynamic_pointer_cast<QMKImageDrawViewModelBase>(vm->imageDraw_px()) : nullptr;
    if (progressView_) {
        if (image && image->requestStatus() == 1) {
            progressView_->start();
        } else {
            progressView_->stop();
        }
    }
    updateDrawArea();
}

void MQTTrimSettingPreviewView::cursorTypeChanged() {
    if (const auto vm = viewModel()) {
        updateMouseCursor(vm->mouseCursorType());
    }
}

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
    for (const auto& item :
         vm->trimRectDraws_gunit().value_or(std::vector<std::shared_ptr<QMKObjectViewModel>>{})) {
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
    std::stable_sort(
        contents.begin(), contents.end(),
        [](const DrawContent& a, const DrawContent& b) { return a.zIndex < b.zIndex; });
    return contents;
}

void MQTTrimSettingPreviewView::drawImagesWithImage(QPainter& painter, const QImage& image,
                                                    const QRectF& source, const QRectF& destination,
                                                    int32_t rotateType, uint32_t alpha,
                                                    const QTransform& transform,
                                                    bool respectFlipped) {
    if (!painter.isActive() || image.isNull()) {
        return;
    }
    const int angle = angleForRotate(rotateType, true);
    const bool sideways = angle == 90 || angle == 270;
    const bool wholeImage = source.isEmpty();
    const QRectF from = wholeImage ? QRectF(QPointF(0, 0), QSizeF(image.size())) : source;
    double sw = from.width();
    double sh = from.height();
    if (sideways) {
        std::swap(sw, sh);
    }
    if (!(destination.width() > 0) || !(destination.height() > 0) || !(sw > 0) || !(sh > 0)) {
        return;
    }
    // The turned source fitted inside the destination, centred.
    const double m = std::max(sw / destination.width(), sh / destination.height());
    const double fw = sw / m;
    const double fh = sh / m;
    const QRectF target(destination.x() + (destination.width() - fw) / 2,
                        destination.y() + (destination.height() - fh) / 2, fw, fh);

    painter.save();
    painter.setWorldTransform(transform, true);
    if (angle != 0) {
        // The image, drawn into the target in its own orientation, squeezed
        // back to its own aspect and turned about the destination's centre.
        const QPointF centre = destination.center();
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(angleForRotate(rotateType, false));
        if (sideways) {
            turn.scale(1, sw / sh);
            turn.scale(sh / sw, 1);
        }
        turn.translate(-centre.x(), -centre.y());
        painter.setWorldTransform(turn, true);
    }
    if (!respectFlipped) {
        QTransform mirror;
        mirror.translate(0, target.center().y());
        mirror.scale(1, -1);
        mirror.translate(0, -target.center().y());
        painter.setWorldTransform(mirror, true);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Copy at a fraction: the target cleared, then the image over it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(target, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(alpha / 255.0, 0.0, 1.0));
    painter.drawImage(target, image, from);
    painter.restore();
}

void MQTTrimSettingPreviewView::drawImagesWithViewModel(
    QPainter& painter, const QMKImageDrawViewModelBase& item) const {
    const auto vm = viewModel();
    const auto affine = vm ? vm->affineTransform() : nullptr;
    const QTransform transform =
        affine ? MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform())
               : QTransform();
    QRectF destination;
    if (const auto& dst = item.dstRect()) {
        const auto r = dst->NSRectValue();
        destination = QRectF(r.left, r.top, r.width, r.height);
    }
    drawImagesWithImage(painter,
                        platform::QMKOSImageDataConverter::imageWithOSImageData(item.imageData()),
                        QRectF(), destination, item.rotate(),
                        static_cast<uint32_t>(std::max(item.alpha(), 0)), transform, true);
}

void MQTTrimSettingPreviewView::drawFrameWithViewModel(
    QPainter& painter, const QMKRectDrawDoubleViewModel& item) const {
    QPainterPath path;
    if (const auto& dst = item.dstRect_gunit()) {
        path.addRect(rectForMQTDoubleRect(*dst, false));
    } else {
        path.addRect(QRectF());
    }
    if (const auto fill = MQTPreviewItemDrawing::colorOf(item.fill())) {
        painter.fillPath(path, *fill);
    }
    if (const auto stroke = MQTPreviewItemDrawing::colorOf(item.stroke())) {
        QPen pen(*stroke);
        pen.setWidthF(item.strokeThickness());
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
    const QPointF from = start ? QPointF(start->x(), start->y()) : QPointF();
    const QPointF to = end ? QPointF(end->x(), end->y()) : QPointF();
    std::optional<std::vector<QRectF>> excluded;
    if (const auto values = item.excludeAreasNSRectValues()) {
        excluded = trimPreviewRects(*values);
    }
    MQTPreviewAuxiliariesLineView::drawDashedLine(
        painter, QRectF(rect()), from, to, item.strokeThickness(), *stroke, item.dashLength_gunit(),
        item.dashSpace_gunit(), excluded, true);
}

bool MQTTrimSettingPreviewView::isDragging() const {
    return mouse_->isDragging();
}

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
    painter.translate(kDrawAreaMargin, kDrawAreaMargin);
    for (const DrawContent& content : *contents) {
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

void MQTTrimSettingPreviewView::resizeEvent(QResizeEvent* event) {
    MQTPreviewView::resizeEvent(event);
    if (mouseEventRectView_) {
        mouseEventRectView_->setGeometry(
            rect().adjusted(kDrawAreaMargin, kDrawAreaMargin, -kDrawAreaMargin, -kDrawAreaMargin));
    }
    if (setUp_) {
        updateDrawArea();
    }
}

void MQTTrimSettingPreviewView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->pressed(QMKMakeMouseEventData(*event, *mouseEventRectView_));
}

void MQTTrimSettingPreviewView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->moved(QMKMakeMouseEventData(*event, *mouseEventRectView_),
                  event->buttons() != Qt::NoButton);
}

void MQTTrimSettingPreviewView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->released(QMKMakeMouseEventData(*event, *mouseEventRectView_),
                     QRectF(rect()).contains(event->position()));
}

void MQTTrimSettingPreviewView::enterEvent(QEnterEvent* event) {
    MQTPreviewView::enterEvent(event);
    mouse_->entered();
}

void MQTTrimSettingPreviewView::leaveEvent(QEvent* event) {
    MQTPreviewView::leaveEvent(event);
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->exited(QMKMakeMouseEventData(QEvent::Leave, QCursor::pos(), Qt::NoButton, Qt::NoButton,
                                         QGuiApplication::keyboardModifiers(),
                                         *mouseEventRectView_));
}

} // namespace qmk::ui
