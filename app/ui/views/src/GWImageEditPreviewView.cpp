#include "qmk/ui/views/GWImageEditPreviewView.h"

#include "MQTEditPreviewMouse.h"
#include "MQTPreviewItemDrawing.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qmk::ui {

GWImageEditPreviewView::GWImageEditPreviewView(QWidget* parent, MQTTimerScheduler* scheduler)
    : MQTPreviewView(parent)
    , scheduler_(scheduler)
    , mouse_(std::make_unique<MQTEditPreviewMouse>(
          [this](MQTEditPreviewMouse::Command command, const QMKMouseEventData& record) {
              if (!windowVM_) {
                  return;
              }
              switch (command) {
              case MQTEditPreviewMouse::Command::Down:
                  windowVM_->mouseDown(record);
                  break;
              case MQTEditPreviewMouse::Command::Drag:
                  windowVM_->mouseDrag(record);
                  break;
              case MQTEditPreviewMouse::Command::Up:
                  windowVM_->mouseUp(record);
                  break;
              case MQTEditPreviewMouse::Command::DragEnd:
                  windowVM_->mouseDragEnd(record);
                  break;
              case MQTEditPreviewMouse::Command::Leave:
                  windowVM_->mouseLeave(record);
                  break;
              }
          })) {}

GWImageEditPreviewView::~GWImageEditPreviewView() {
    bindings_.clear();
    windowVM_.reset();
}

void GWImageEditPreviewView::setObjectController(
    const std::shared_ptr<QMKObjectViewModel>& controller) {
    objectController_ = controller;
}

void GWImageEditPreviewView::awakeFromNib() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    loadCursors();
    mouseEventRectView_ = new QWidget(this);
    mouseEventRectView_->setGeometry(
        rect().adjusted(kDrawAreaMargin, kDrawAreaMargin, -kDrawAreaMargin, -kDrawAreaMargin));
    mouseEventRectView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    windowVM_ = std::dynamic_pointer_cast<QMKGWImageEditWindowViewModel>(objectController_.lock());
    progressView_ =
        MQTProgressAnimationImageView::progressAnimationImageView(this, scheduler_).release();
    progressView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressView_->hide();
    if (windowVM_) {
        bindings_.push_back(std::make_unique<KeyPathBinding>(
            "imageDraw_px.requestStatus", [this](const std::any&) { requestStatusChanged(); }));
        bindings_.push_back(std::make_unique<KeyPathBinding>(
            "auxiliaryDraws", [this](const std::any&) { update(); }));
        bindings_.push_back(std::make_unique<KeyPathBinding>(
            "mouseCursorType", [this](const std::any&) { cursorTypeChanged(); }));
        for (const auto& binding : bindings_) {
            binding->setRoot(windowVM_);
        }
    }
    setMouseTracking(true);
    updateDrawArea();
}

void GWImageEditPreviewView::updateDrawArea() {
    if (!windowVM_) {
        return;
    }
    if (const auto area = windowVM_->displayArea_gunit()) {
        area->setLeft(0.0);
        area->setTop(0.0);
        area->setWidth(width() - 2 * kDrawAreaMargin);
        area->setHeight(height() - 2 * kDrawAreaMargin);
    }
    if (progressView_) {
        progressView_->move(static_cast<int>((width() - progressView_->width()) * 0.5),
                            static_cast<int>((height() - progressView_->height()) * 0.5));
    }
    update();
}

void GWImageEditPreviewView::requestStatusChanged() {
    const auto image =
        windowVM_ ? std::dynamic_pointer_cast<QMKImageDrawViewModelBase>(windowVM_->imageDraw_px())
                  : nullptr;
    if (progressView_) {
        if (image && image->requestStatus() == 1) {
            progressView_->start();
        } else {
            progressView_->stop();
        }
    }
    updateDrawArea();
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
    const auto affine = windowVM_ ? windowVM_->affineTransform() : nullptr;
    const QTransform transform =
        affine ? MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform())
               : QTransform();
    QRectF destination;
    if (const auto& dst = item->dstRect()) {
        const auto r = dst->NSRectValue();
        destination = QRectF(r.left, r.top, r.width, r.height);
    }
    MQTTrimSettingPreviewView::drawImagesWithImage(
        painter, platform::QMKOSImageDataConverter::imageWithOSImageData(item->imageData()),
        QRectF(), destination, item->rotate(), static_cast<uint32_t>(std::max(item->alpha(), 0)),
        transform, true);
}

void GWImageEditPreviewView::drawAuxiliaryWithViewModel(
    QPainter& painter, const std::shared_ptr<QMKRectDrawDoubleViewModel>& item) const {
    if (!item) {
        return;
    }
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

bool GWImageEditPreviewView::isDragging() const {
    return mouse_->isDragging();
}

void GWImageEditPreviewView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    if (!windowVM_) {
        return;
    }
    QPainter painter(this);
    painter.save();
    painter.translate(kDrawAreaMargin, kDrawAreaMargin);
    for (const DrawContent& content : sortedDrawContents()) {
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

void GWImageEditPreviewView::resizeEvent(QResizeEvent* event) {
    MQTPreviewView::resizeEvent(event);
    if (mouseEventRectView_) {
        mouseEventRectView_->setGeometry(
            rect().adjusted(kDrawAreaMargin, kDrawAreaMargin, -kDrawAreaMargin, -kDrawAreaMargin));
    }
    if (setUp_) {
        updateDrawArea();
    }
}

void GWImageEditPreviewView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->pressed(QMKMakeMouseEventData(*event, *mouseEventRectView_));
}

void GWImageEditPreviewView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->moved(QMKMakeMouseEventData(*event, *mouseEventRectView_),
                  event->buttons() != Qt::NoButton);
}

void GWImageEditPreviewView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->released(QMKMakeMouseEventData(*event, *mouseEventRectView_),
                     QRectF(rect()).contains(event->position()));
}

void GWImageEditPreviewView::enterEvent(QEnterEvent* event) {
    MQTPreviewView::enterEvent(event);
    mouse_->entered();
}

void GWImageEditPreviewView::leaveEvent(QEvent* event) {
    MQTPreviewView::leaveEvent(event);
    if (!mouseEventRectView_) {
        return;
    }
    mouse_->exited(QMKMakeMouseEventData(QEvent::Leave, QCursor::pos(), Qt::NoButton, Qt::NoButton,
                                         QGuiApplication::keyboardModifiers(),
                                         *mouseEventRectView_));
}

} // namespace qmk::ui
