/*
 * Paints the pattern print preview from a window view model: images, texts and auxiliary
 * rectangles, merged into one list by z-index. awakeFromNib resolves the controller to that view
 * model and starts watching its keys; the controller must therefore be set first. A changed key, a
 * newly arrived image or a resize leads to update(), and paintEvent then collects and draws the
 * items afresh. The view's size flows the other way, into the view model's display area.
 */
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"

#include "MQTKeyObserver.h"
#include "MQTPreviewItemDrawing.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTStringExtension.h"

#include <QImage>
#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <string>
#include <utility>

namespace qmk::ui {

MQTPatternPrintPreviewView::MQTPatternPrintPreviewView(QWidget* parent,
                                                       MQTTimerScheduler* scheduler)
    : MQTPreviewView(parent)
    , scheduler_(scheduler) {}

MQTPatternPrintPreviewView::~MQTPatternPrintPreviewView() {
    // The observations go before the view models they watch may.
    imageObservers_.clear();
    windowObserver_.reset();
}

// The controller is only stored; the window view model is taken from it once, in awakeFromNib, and
// is not looked up again here.
void MQTPatternPrintPreviewView::setObjectController(
    const std::shared_ptr<QMKObjectViewModel>& controller) {
    objectController_ = controller;
}

void MQTPatternPrintPreviewView::awakeFromNib() {
    // A second call would create another progress view and another set of observers.
    if (setUp_) {
        return;
    }
    setUp_ = true;
    loadCursors();
    progressView_ = MQTProgressAnimationImageView::progressAnimationImageView(this, scheduler_);
    progressView_->show();
    // A controller of another type gives null here. The view then observes nothing, and
    // updateDrawArea and paintEvent return early.
    windowViewModel_ =
        std::dynamic_pointer_cast<QMKPatternPrintWindowViewModel>(objectController_.lock());
    if (windowViewModel_) {
        windowObserver_ = std::make_unique<MQTKeyObserver>(
            std::vector<std::string>{"patternImageDraws_mm", "patternTextDraws_mm",
                                     "auxiliaryDraws_gunit", "affine_MtoV", "isLoading"},
            [this](std::string_view key) { windowKeyChanged(key); });
        windowObserver_->observe(windowViewModel_);
        observeImageItems();
    }
    updateDrawArea();
}

void MQTPatternPrintPreviewView::observeImageItems() {
    // The observers of the former items go first, so that a replaced item no longer causes
    // repaints.
    imageObservers_.clear();
    if (!windowViewModel_ || !windowViewModel_->patternImageDraws_mm()) {
        return;
    }
    for (const auto& item : *windowViewModel_->patternImageDraws_mm()) {
        auto observer = std::make_unique<MQTKeyObserver>(std::vector<std::string>{"imageData"},
                                                         [this](std::string_view) { update(); });
        observer->observe(item);
        imageObservers_.push_back(std::move(observer));
    }
}

void MQTPatternPrintPreviewView::windowKeyChanged(std::string_view key) {
    if (key == "patternImageDraws_mm") {
        // The new items are drawn when one of their images arrives.
        observeImageItems();
        return;
    }
    if (key == "isLoading" && progressView_) {
        if (windowViewModel_->isLoading()) {
            progressView_->start();
        } else {
            progressView_->stop();
        }
    }
    // Every watched key but the image list ends in a repaint, including isLoading after it has
    // started or stopped the animation.
    update();
}

std::optional<std::vector<MQTPatternPrintPreviewView::PatternContent>>
MQTPatternPrintPreviewView::sortedDrawContents() const {
    if (!windowViewModel_ || objectController_.expired()) {
        return std::nullopt;
    }
    std::vector<PatternContent> contents;
    if (const auto& images = windowViewModel_->patternImageDraws_mm()) {
        for (const auto& item : *images) {
            if (item) {
                // The tag has to match the kind of object stored beside it, because paintEvent
                // picks its static_cast by the tag alone.
                contents.push_back({PatternContentType::Image, item->zIndex(), item});
            }
        }
    }
    if (const auto& texts = windowViewModel_->patternTextDraws_mm()) {
        for (const auto& item : *texts) {
            if (item) {
                contents.push_back({PatternContentType::Text, item->zIndex(), item});
            }
        }
    }
    if (const auto& auxiliaries = windowViewModel_->auxiliaryDraws_gunit()) {
        for (const auto& item : *auxiliaries) {
            if (item) {
                contents.push_back({PatternContentType::Auxiliary, item->zIndex(), item});
            }
        }
    }
    // Lower z-indexes are painted first and so lie underneath. The sort must be stable: at equal
    // z-index, images stay below texts and texts below auxiliaries, as collected above. An image
    // at 2, a text at 1 and an auxiliary at 2 are drawn as text, image, auxiliary.
    std::stable_sort(
        contents.begin(), contents.end(),
        [](const PatternContent& a, const PatternContent& b) { return a.zIndex < b.zIndex; });
    return contents;
}

void MQTPatternPrintPreviewView::drawImageWithViewModel(
    QPainter& painter, const QMKPatternImageDrawViewModel* item) const {
    if (!item || !windowViewModel_) {
        return;
    }
    const QImage image = platform::QMKOSImageDataConverter::imageWithOSImageData(item->imageData());
    // An item whose image data gives no picture is left out of this paint; its observer asks for a
    // new one when imageData changes.
    if (image.isNull()) {
        return;
    }
    QRectF source;
    if (const auto& src = item->srcRect()) {
        source = QRectF(src->left(), src->top(), src->width(), src->height());
    }
    const QRectF destination = MQTPreviewItemDrawing::rectOf(item->dstRect());
    const QSizeF imageSize = image.deviceIndependentSize();
    // The image fitted inside its destination, turned about its centre.
    const auto geometry =
        MQTPreviewImageView::drawGeometry(imageSize, source, destination, item->rotate(), true);
    if (!geometry) {
        return;
    }
    // Without a source rectangle from the geometry, the whole image is drawn.
    const QRectF from =
        geometry->source.isNull() ? QRectF(QPointF(0, 0), imageSize) : geometry->source;
    QTransform turn;
    // The remainder is brought into 0 to 3 for negative turns as well: -1 gives 3, a turn of 270
    // degrees, and 5 gives 1.
    const int quarter = ((item->rotate() % 4) + 4) % 4;
    if (quarter != 0) {
        const QPointF centre = geometry->drawn.center();
        // QTransform applies the last added step first, so a point is moved to the origin, scaled,
        // rotated and moved back. The order of these calls can't be changed without shifting the
        // picture off its centre.
        turn.translate(centre.x(), centre.y());
        turn.rotate(90.0 * quarter);
        if (quarter == 1 || quarter == 3) {
            // Drawn into the turned box, the picture keeps its own sides.
            const double w = geometry->drawn.width();
            const double h = geometry->drawn.height();
            if (w > 0 && h > 0) {
                // A quarter turn swaps the sides, so they are swapped beforehand. A drawn box of
                // 200 by 100 is scaled by 0.5 and 2 to 100 by 200, and the turn makes it 200 by
                // 100 again. The check above keeps a zero side out of the division.
                turn.scale(h / w, w / h);
            }
        }
        turn.translate(-centre.x(), -centre.y());
    }
    const QTransform sheet =
        MQTPreviewItemDrawing::transformOf(windowViewModel_->affine_MtoV(), QPoint(0, 0));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The left factor acts first: the picture is turned in sheet coordinates and then carried into
    // the view. This replaces the painter's transform, and restore() puts the old one back for the
    // items that follow.
    painter.setWorldTransform(turn * sheet);
    // Alpha runs from 0 to 255, so 128 is about half opaque; values outside that range are
    // clamped.
    painter.setOpacity(std::clamp(item->alpha() / 255.0, 0.0, 1.0));
    painter.drawImage(geometry->drawn, image, from);
    painter.restore();
}

std::optional<QFont> MQTPatternPrintPreviewView::getFont(const QMKPatternTextDrawViewModel& item) {
    return MQTPreviewItemDrawing::fontOf(item);
}

void MQTPatternPrintPreviewView::drawTextWithViewModel(
    QPainter& painter, const QMKPatternTextDrawViewModel* item) const {
    if (!item || !windowViewModel_) {
        return;
    }
    const auto box = MQTPreviewItemDrawing::textBoxOf(*item);
    if (!box) {
        return;
    }
    // The sheet transform is handed to the text drawing instead of being set on the painter. It
    // stays empty when the view model has no affine.
    std::optional<QTransform> sheet;
    if (const auto& affine = windowViewModel_->affine_MtoV()) {
        sheet = MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform());
    }
    MQTStringExtension::drawWithRect(box->text, &painter, box->rect, box->angleDegrees, box->font,
                                     box->alignment, box->color, true, std::nullopt, true, sheet);
}

// Unlike images and texts, these rectangles are drawn without affine_MtoV.
void MQTPatternPrintPreviewView::drawAuxiliaryWithViewModel(
    QPainter& painter, const QMKRectDrawDoubleViewModel* item) {
    if (!item) {
        return;
    }
    // The list stays unset when the item has no exclude area, which differs from an area that
    // holds no rectangles.
    std::optional<std::vector<QRectF>> excludes;
    if (const auto& area = item->excludeArea_gunit()) {
        excludes.emplace();
        for (const auto& rect : area->NSRectValues()) {
            excludes->emplace_back(rect.left, rect.top, rect.width, rect.height);
        }
    }
    MQTPreviewAuxiliariesView::drawRect(
        painter, MQTPreviewItemDrawing::rectOf(item->dstRect_gunit()),
        MQTPreviewItemDrawing::colorOf(item->fill()), item->strokeThickness(),
        MQTPreviewItemDrawing::colorOf(item->stroke()), excludes);
}

void MQTPatternPrintPreviewView::updateDrawArea() {
    if (!windowViewModel_ || objectController_.expired()) {
        return;
    }
    // The view model learns the view's current size here, at the end of the setup and on later
    // resizes, before the repaint is requested.
    if (const auto& area = windowViewModel_->displayArea_gunit()) {
        const QRect bounds = rect();
        area->setLeft(bounds.x());
        area->setTop(bounds.y());
        area->setWidth(bounds.width());
        area->setHeight(bounds.height());
    }
    if (progressView_) {
        // Half of the space left over goes on each side: a progress view 40 wide in a view 400
        // wide sits at x = 180.
        progressView_->move((width() - progressView_->width()) / 2,
                            (height() - progressView_->height()) / 2);
    }
    update();
}

void MQTPatternPrintPreviewView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    const auto contents = sortedDrawContents();
    if (!contents) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& content : *contents) {
        switch (content.type) {
        case PatternContentType::Image:
            // The casts rely on the tags set in sortedDrawContents, and the list holds no null
            // items.
            drawImageWithViewModel(
                painter, static_cast<const QMKPatternImageDrawViewModel*>(content.object.get()));
            break;
        case PatternContentType::Text:
            drawTextWithViewModel(
                painter, static_cast<const QMKPatternTextDrawViewModel*>(content.object.get()));
            break;
        case PatternContentType::Auxiliary:
            drawAuxiliaryWithViewModel(
                painter, static_cast<const QMKRectDrawDoubleViewModel*>(content.object.get()));
            break;
        }
    }
}

void MQTPatternPrintPreviewView::resizeEvent(QResizeEvent* event) {
    MQTPreviewView::resizeEvent(event);
    // A resize can arrive before awakeFromNib has run. It is passed over here without loss,
    // because the setup ends with its own updateDrawArea call.
    if (setUp_) {
        updateDrawArea();
    }
}

} // namespace qmk::ui
