/*
 * Keeps a widget for each drawable item of the preview's view model and turns pointer events into
 * calls on that model. The update methods rebuild or reuse the views of one kind; updateOrder must
 * follow them, since it stacks the kinds by z-index, raises the transparent event view and
 * recomputes the tool tip areas. Items in millimetres pass through the model's matrix, while those
 * in canvas units are used directly. Pointer state (dragging_, pointerInside_, contentUnderMouse_)
 * is shared by input and content code: a drag holds back full rebuilds, and a running rebuild
 * holds back enter and leave.
 */
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"

#include "MQTKeyObserver.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesLineView.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/views/MQTPreviewIconView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTPreviewLineView.h"
#include "qmk/ui/views/MQTPreviewProgressView.h"
#include "qmk/ui/views/MQTPreviewRectView.h"
#include "qmk/ui/views/MQTPreviewTextView.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qmk::ui {

namespace {

// The four values are rounded separately, halves away from zero: x 10.5 and width 20.4 become 11
// and 20.
QRect canvasWidgetRect(const QRectF& frame) {
    return QRect(static_cast<int>(std::lround(frame.x())), static_cast<int>(std::lround(frame.y())),
                 static_cast<int>(std::lround(frame.width())),
                 static_cast<int>(std::lround(frame.height())));
}

// A missing rectangle becomes an empty one at the origin, so callers need no null check of their
// own.
QRectF canvasRectOf(const std::shared_ptr<QMKRectDoubleViewModel>& rect) {
    return rect ? QRectF(rect->left(), rect->top(), rect->width(), rect->height()) : QRectF();
}

// Gives the resource key for a menu item's type. Types 1 and 2 share a title, and a type outside 1
// to 17 gives null, which makes canvasFillMenu keep the item's own header.
const char* canvasMenuTitleKey(int32_t type) {
    switch (type) {
    case 1:
    case 2:
        return "IDS_MAIN_RCLICKMENU_CREATE_IMAGE_SLOT";
    case 3:
        return "IDS_MAIN_RCLICKMENU_CREATE_TEXT_SLOT";
    case 4:
        return "IDS_MAIN_RCLICKMENU_DELETE";
    case 5:
        return "IDS_MAIN_RCLICKMENU_COPY";
    case 6:
        return "IDS_MAIN_RCLICKMENU_PASTE";
    case 7:
        return "IDS_MAIN_RCLICKMENU_ROTATE";
    case 8:
        return "IDS_TOOLTIP_TOOLS_ROTATE_RIGHT";
    case 9:
        return "IDS_TOOLTIP_TOOLS_ROTATE_LEFT";
    case 10:
        return "IDS_MAIN_MENU_EDIT_SLOT_ORDER";
    case 11:
        return "IDS_MAIN_RCLICKMENU_TO_FRONT";
    case 12:
        return "IDS_MAIN_RCLICKMENU_TO_BACK";
    case 13:
        return "IDS_MAIN_MENU_AUTOMATIC_ARRAY";
    case 14:
        return "IDS_MAIN_MENU_ALIGN";
    case 15:
        return "IDS_MAIN_LAYOUT_ALIGNMENT_CENTER";
    case 16:
        return "IDS_MAIN_LAYOUT_ALIGNMENT_HCENTER";
    case 17:
        return "IDS_MAIN_LAYOUT_ALIGNMENT_VCENTER";
    default:
        return nullptr;
    }
}

// Copies the item into a plain value for the progress view. A missing resource key becomes an
// empty string, and a missing centre leaves the field as constructed.
MQTPreviewProgressItem canvasProgressItemOf(const QMKProgressImageDrawViewModel& item) {
    MQTPreviewProgressItem plain;
    plain.resourceKey = QString::fromStdString(item.resourceKey().value_or(std::string()));
    plain.isPlaying = item.isPlaying();
    if (const auto& centre = item.dstCenterPoint()) {
        plain.dstCenterPoint = QPointF(centre->x(), centre->y());
    }
    plain.zIndex = item.zIndex();
    return plain;
}

} // namespace

MQTPreviewDrawAreaView::MQTPreviewDrawAreaView(QWidget* parent, MQTTimerScheduler* scheduler)
    : MQTPreviewView(parent)
    , scheduler_(scheduler) {
    loadCursors();
    setMouseTracking(true);
    // With this policy Qt opens no context menu by itself, and right clicks reach mousePressEvent,
    // which shows the model's menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // This widget covers the canvas and draws nothing. Pointer events it does not handle go on to
    // the canvas, its parent. It needs mouse tracking of its own, because Qt sets that per widget
    // and moves without a button would otherwise be lost.
    eventView_ = new QWidget(this);
    eventView_->setMouseTracking(true);
    eventView_->setGeometry(rect());
    eventView_->show();
}

MQTPreviewDrawAreaView::~MQTPreviewDrawAreaView() {
    // The observers' callbacks hold raw pointers to the progress views, so they go before the base
    // class deletes those views.
    progressObservers_.clear();
}

void MQTPreviewDrawAreaView::setViewModel(
    const std::shared_ptr<QMKPreviewAreaViewModel>& viewModel) {
    // Only stores the model; the caller runs the update methods and updateOrder afterwards.
    viewModel_ = viewModel;
}

// The exact frame is kept beside the rounded widget geometry, so a later frame can be compared
// without rounding differences.
void MQTPreviewDrawAreaView::setFrameRect(const QRectF& frame) {
    frameRect_ = frame;
    setGeometry(canvasWidgetRect(frame));
}

void MQTPreviewDrawAreaView::resizeEvent(QResizeEvent* event) {
    MQTPreviewView::resizeEvent(event);
    // The event view has no layout and must be resized by hand to keep covering the canvas.
    eventView_->setGeometry(rect());
}

// ---- content ------------------------------------------------------------------

void MQTPreviewDrawAreaView::updateAllContents() {
    const ContentUpdate running(*this);
    // While a button is held the full rebuild is skipped, so the views under a drag stay in place.
    // If the release was missed, the flag is still set but no button is down; it is then cleared
    // and the rebuild goes on.
    if (dragging_) {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            return;
        }
        dragging_ = false;
    }
    updatePreviewImages();
    updateAuxiliaries();
    updateTexts();
    updateRects();
    updateLines();
    updateAuxiliaryLines();
    updateIcons();
    updateProgresses();
}

// Each view leaves registered_ before it is deleted, so that list keeps no dangling pointer.
// Deleting a child widget also takes it out of its parent.
template <class View> void MQTPreviewDrawAreaView::removeAll(std::vector<View*>& views) {
    for (View* view : views) {
        std::erase(registered_, view);
        delete view;
    }
    views.clear();
}

void MQTPreviewDrawAreaView::addItemView(MQTPreviewContentView* view) {
    // registered_ makes sure a view connects to the scroll bars once; a second connection would
    // repaint it twice for one scroll step.
    if (std::find(registered_.begin(), registered_.end(), view) == registered_.end()) {
        view->registerScrollNotification();
        registered_.push_back(view);
    }
    // The item views only draw: the pointer's events belong to the event view
    // and the canvas, so a view shown, hidden or restacked under the pointer
    // moves no enter or leave.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->show();
}

// Maps a rectangle from millimetres to the canvas. Without a matrix the result is empty. Under a
// rotation mapRect gives the upright rectangle around the mapped corners.
QRectF MQTPreviewDrawAreaView::convertRectFromMm(const QRectF& rect, bool needRound) const {
    const auto vm = viewModel();
    const auto affine = vm ? vm->affine_MtoV() : nullptr;
    if (!affine) {
        return QRectF();
    }
    const QRectF mapped =
        MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform()).mapRect(rect);
    if (!needRound) {
        return mapped;
    }
    return QRectF(std::round(mapped.x()), std::round(mapped.y()), std::round(mapped.width()),
                  std::round(mapped.height()));
}

void MQTPreviewDrawAreaView::updatePreviewImages() {
    // The guard lasts until the method returns. enterEvent and leaveEvent test contentUpdates_ and
    // ignore crossings that come from views appearing or going away in the meantime.
    const ContentUpdate running(*this);
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    const auto& current = vm->previewImageDraws_mm();
    const std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>> items =
        current.value_or(std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>>{});
    std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>> create;
    std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>> keep;
    std::vector<MQTPreviewImageView*> remove;
    const auto findByZ = [this](int64_t z) -> MQTPreviewImageView* {
        for (MQTPreviewImageView* view : previewImages_) {
            if (view->zIndex == z) {
                return view;
            }
        }
        return nullptr;
    };
    // Views are reused if the model's flag is set and the number of items is the same as last
    // time, so old and new can be compared index by index. Otherwise all the image views are
    // replaced.
    if (vm->isGWPreviewTypeSwitchHidden() && lastPreviewImageContents_ &&
        lastPreviewImageContents_->size() == items.size()) {
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& old = (*lastPreviewImageContents_)[i];
            const auto& item = items[i];
            // Position is left out of the comparison: an item moved from x 10 to x 50 with the
            // same picture, z-index and size keeps its view, which is placed again below. A null
            // item counts as changed and is skipped when views are made.
            const bool unchanged =
                item && old && item->imageData() && old->zIndex() == item->zIndex() &&
                old->imageData() == item->imageData() && old->dstRect() && item->dstRect() &&
                old->dstRect()->width() == item->dstRect()->width() &&
                old->dstRect()->height() == item->dstRect()->height();
            if (unchanged) {
                keep.push_back(item);
                continue;
            }
            create.push_back(item);
            if (old) {
                if (MQTPreviewImageView* view = findByZ(old->zIndex())) {
                    // Two old items with one z-index find the same view; the check keeps it from
                    // being listed, and so deleted, twice.
                    if (std::find(remove.begin(), remove.end(), view) == remove.end()) {
                        remove.push_back(view);
                    }
                }
            }
        }
    } else {
        create = items;
        remove = previewImages_;
    }
    for (MQTPreviewImageView* view : remove) {
        // Old views go before new ones are made, so a lookup by z-index cannot return a view that
        // is about to be deleted. Both lists drop the pointer first.
        std::erase(previewImages_, view);
        std::erase(registered_, view);
        delete view;
    }
    const auto affine = vm->affine_MtoV();
    for (const auto& item : create) {
        if (!item) {
            continue;
        }
        const QRectF frame = convertRectFromMm(canvasRectOf(item->dstRect()), true);
        auto* view = new MQTPreviewImageView(canvasWidgetRect(frame), this, scheduler_);
        view->zIndex = item->zIndex();
        // The delegate is set before the item is handed over, so this canvas can receive
        // imageDidLoad for the load that follows.
        view->setDelegate(this);
        previewImages_.push_back(view);
        addItemView(view);
        view->setupWithViewModel(item, affine);
    }
    for (const auto& item : keep) {
        const QRectF frame = convertRectFromMm(canvasRectOf(item->dstRect()), true);
        // Kept views come before new ones in previewImages_, so on an equal z-index the lookup
        // finds the kept one first.
        if (MQTPreviewImageView* view = findByZ(item->zIndex())) {
            view->setGeometry(canvasWidgetRect(frame));
            view->setupWithViewModel(item, affine);
        }
    }
    // The list is remembered for the next call's comparison. It holds shared pointers, so a change
    // made inside an item shows in the old list as well.
    lastPreviewImageContents_ = current;
}

void MQTPreviewDrawAreaView::updateAuxiliaries() {
    const ContentUpdate running(*this);
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    std::vector<std::shared_ptr<QMKRectDrawDoubleViewModel>> items;
    for (const auto& item : vm->auxiliaryDraws_gunit().value_or(
             std::vector<std::shared_ptr<QMKRectDrawDoubleViewModel>>{})) {
        // Null entries are dropped first, so an index in items matches the same index in
        // auxiliaries_.
        if (item) {
            items.push_back(item);
        }
    }
    const auto frameOf = [](const QMKRectDrawDoubleViewModel& item) {
        const auto& rect = item.dstRect_gunit();
        const QRectF rounded =
            rect ? rectForDoubleRect(rect->left(), rect->top(), rect->width(), rect->height(), true)
                 : QRectF();
        // One pixel is added on each side to leave room for the outline; the view insets its
        // rectangle by the same pixel. An item at 10, 10 sized 50 by 20 gets a widget at 9, 9
        // sized 52 by 22.
        return canvasWidgetRect(rounded.adjusted(-1, -1, 1, 1));
    };
    // The views there are take the new items in turn (moved and restyled);
    // only the count's difference is made or removed.
    while (auxiliaries_.size() > items.size()) {
        MQTPreviewAuxiliariesView* view = auxiliaries_.back();
        auxiliaries_.pop_back();
        std::erase(registered_, view);
        delete view;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        MQTPreviewAuxiliariesView* view = nullptr;
        if (i < auxiliaries_.size()) {
            view = auxiliaries_[i];
        } else {
            view = new MQTPreviewAuxiliariesView(this);
            auxiliaries_.push_back(view);
        }
        const QRect frame = frameOf(*item);
        if (view->geometry() != frame) {
            view->setGeometry(frame);
        }
        // Setting the model also queues a repaint, so a reused view shows its new colours even if
        // its frame stayed the same.
        view->setViewModel(item);
        view->zIndex = item->zIndex();
        // A new child widget is hidden until show() is called, so this picks out the views just
        // made; reused ones are already registered.
        if (view->isHidden()) {
            addItemView(view);
        }
    }
}

void MQTPreviewDrawAreaView::updateTexts() {
    const ContentUpdate running(*this);
    // Removal comes before the null check, so without a view model the texts disappear instead of
    // staying from the last one.
    removeAll(texts_);
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    // value_or returns a copy, so the loop does not depend on the model's list staying unchanged
    // while views are built.
    for (const auto& item : vm->previewTextDraws_mm().value_or(
             std::vector<std::shared_ptr<QMKPreviewTextDrawViewModel>>{})) {
        if (!item) {
            continue;
        }
        auto* view = new MQTPreviewTextView(this);
        // The text's frame is not rounded in convertRectFromMm; canvasWidgetRect does the one
        // rounding to pixels.
        view->setGeometry(
            canvasWidgetRect(convertRectFromMm(canvasRectOf(item->dstRect()), false)));
        view->zIndex = item->zIndex();
        addItemView(view);
        texts_.push_back(view);
        view->setViewModel(item);
        view->setAffine(vm->affine_MtoV());
    }
}

void MQTPreviewDrawAreaView::updateRects() {
    const ContentUpdate running(*this);
    removeAll(rects_);
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    for (const auto& item : vm->previewRectDraws_mm().value_or(
             std::vector<std::shared_ptr<QMKPreviewRectDrawViewModel>>{})) {
        if (!item) {
            continue;
        }
        auto* view = new MQTPreviewRectView(this);
        view->setGeometry(
            canvasWidgetRect(convertRectFromMm(canvasRectOf(item->dstRect()), false)));
        view->zIndex = item->zIndex();
        addItemView(view);
        rects_.push_back(view);
        view->setViewModel(item);
    }
}

// Gives a line's widget room across its direction; a level line would otherwise have no height and
// nothing to paint on. From (10, 20) to (110, 20) with width 2, dx is 100, dy is 0 and the margin
// 10, so the result is at 10, 10 and measures 100 by 20. A steep line, or one at exactly 45
// degrees, is widened to the left and right.
QRectF MQTPreviewDrawAreaView::lineViewRectFor(const QPointF& start, const QPointF& end,
                                               double lineWidth) {
    const double dx = std::trunc(std::abs(start.x() - end.x()));
    const double dy = std::trunc(std::abs(start.y() - end.y()));
    const QRectF base(std::min(start.x(), end.x()), std::min(start.y(), end.y()), dx, dy);
    const double m = std::max(10.0, lineWidth);
    if (dx > dy) {
        return base.adjusted(0, -m, 0, m);
    }
    return base.adjusted(-m, 0, m, 0);
}

QRectF MQTPreviewDrawAreaView::auxiliaryLineViewRectFor(const QMKLineDrawDoubleViewModel& item) {
    const auto& start = item.startPoint_gunit();
    const auto& end = item.endPoint_gunit();
    // A missing end counts as the origin here, just to get a frame; the line view itself paints
    // nothing without both ends.
    const QPointF from = start ? QPointF(start->x(), start->y()) : QPointF();
    const QPointF to = end ? QPointF(end->x(), end->y()) : QPointF();
    return lineViewRectFor(from, to, static_cast<double>(item.strokeThickness()));
}

void MQTPreviewDrawAreaView::updateLines() {
    const ContentUpdate running(*this);
    removeAll(lines_);
    const auto vm = viewModel();
    const auto affine = vm ? vm->affine_MtoV() : nullptr;
    // The old line views are already gone at this point, so a missing model or matrix leaves no
    // lines.
    if (!affine) {
        return;
    }
    const QTransform transform =
        MQTAffineTransform::transformWithViewModel(affine->toNSAffineTransform());
    for (const auto& item : vm->previewLineDraws_mm().value_or(
             std::vector<std::shared_ptr<QMKPreviewLineDrawViewModel>>{})) {
        if (!item) {
            continue;
        }
        const auto& from = item->startPoint();
        const auto& to = item->endPoint();
        const QPointF start = transform.map(from ? QPointF(from->x(), from->y()) : QPointF());
        const QPointF end = transform.map(to ? QPointF(to->x(), to->y()) : QPointF());
        const double thickness = item->strokeThickness();
        // Subtracting the mapped origin removes the matrix's shift from the width. With a scale of
        // 2 and a shift of 5, a thickness of 3 gives 11 - 5 = 6. A quarter turn can make the value
        // negative, hence the absolute value below.
        const QPointF size =
            transform.map(QPointF(thickness, thickness)) - transform.map(QPointF(0, 0));
        const double width = std::abs(size.x());
        auto* view = new MQTPreviewLineView(this);
        view->setGeometry(canvasWidgetRect(lineViewRectFor(start, end, width)));
        view->zIndex = item->zIndex();
        addItemView(view);
        lines_.push_back(view);
        view->setViewModel(item);
        // The ends are passed already mapped, in canvas coordinates, together with the width
        // computed for the frame.
        view->setStartPoint(start);
        view->setEndPoint(end);
        view->setLineWidth(width);
    }
}

void MQTPreviewDrawAreaView::updateAuxiliaryLines() {
    const ContentUpdate running(*this);
    removeAll(auxiliaryLines_);
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    for (const auto& item : vm->auxiliaryLineDraws_gunit().value_or(
             std::vector<std::shared_ptr<QMKLineDrawDoubleViewModel>>{})) {
        if (!item) {
            continue;
        }
        auto* view = new MQTPreviewAuxiliariesLineView(this);
        // These ends are in canvas units already, so no matrix is applied and none is required.
        view->setGeometry(canvasWidgetRect(auxiliaryLineViewRectFor(*item)));
        view->zIndex = item->zIndex();
        addItemView(view);
        auxiliaryLines_.push_back(view);
        view->setViewModel(item);
    }
}

void MQTPreviewDrawAreaView::updateIcons() {
    const ContentUpdate running(*this);
    removeAll(icons_);
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    for (const auto& item :
         vm->iconDraws_gunit().value_or(std::vector<std::shared_ptr<QMKIconDrawViewModel>>{})) {
        if (!item) {
            continue;
        }
        const auto& rect = item->dstRect_gunit();
        auto* view = new MQTPreviewIconView(this);
        // The frame is rounded to whole pixels by rectForDoubleRect; an icon without a rectangle
        // gets an empty frame.
        view->setGeometry(canvasWidgetRect(
            rect ? rectForDoubleRect(rect->left(), rect->top(), rect->width(), rect->height(), true)
                 : QRectF()));
        view->zIndex = item->zIndex();
        addItemView(view);
        icons_.push_back(view);
        view->setViewModel(item);
    }
}

void MQTPreviewDrawAreaView::updateProgresses() {
    const ContentUpdate running(*this);
    // The observers go first, because their callbacks use the raw pointers of the views deleted
    // next. Progress views are not put in registered_, so removeAll is not needed for them.
    progressObservers_.clear();
    for (MQTPreviewProgressView* view : progresses_) {
        delete view;
    }
    progresses_.clear();
    const auto vm = viewModel();
    if (!vm) {
        return;
    }
    for (const auto& item : vm->progressDraws_gunit().value_or(
             std::vector<std::shared_ptr<QMKProgressImageDrawViewModel>>{})) {
        if (!item) {
            continue;
        }
        const MQTPreviewProgressItem plain = canvasProgressItemOf(*item);
        // release() gives up the smart pointer's ownership; from here the views are deleted at the
        // start of the next update.
        MQTPreviewProgressView* view =
            MQTPreviewProgressView::previewProgressView(&plain, this, scheduler_).release();
        progresses_.push_back(view);
        // The callback holds the item weakly, so an observer kept by the canvas does not keep a
        // discarded item alive.
        const std::weak_ptr<QMKProgressImageDrawViewModel> weak = item;
        auto observer = std::make_unique<MQTKeyObserver>(
            std::vector<std::string>{"isPlaying", "dstCenterPoint"},
            [view, weak](std::string_view key) {
                const auto held = weak.lock();
                if (!held) {
                    return;
                }
                if (key == "isPlaying") {
                    view->updateWithPlaying(held->isPlaying());
                } else {
                    // The other observed key is dstCenterPoint. The item is converted again so
                    // that a missing centre is treated as it was on creation.
                    view->updateWithCenter(canvasProgressItemOf(*held).dstCenterPoint);
                }
            });
        observer->observe(item);
        progressObservers_.push_back(std::move(observer));
    }
}

// Collects the views of all eight kinds and raises them from the lowest z-index to the highest, so
// the last one raised ends on top.
void MQTPreviewDrawAreaView::updateOrder() {
    const ContentUpdate running(*this);
    std::vector<std::pair<int64_t, QWidget*>> views;
    for (auto* view : previewImages_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : auxiliaries_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : texts_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : rects_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : lines_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : auxiliaryLines_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : icons_) {
        views.emplace_back(view->zIndex, view);
    }
    for (auto* view : progresses_) {
        views.emplace_back(view->zIndex(), view);
    }
    // The sort is stable, so equal z-indexes keep the order of collection: a text and an image
    // both at 5 leave the text above, since images are collected first.
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : views) {
        entry.second->raise();
    }
    eventView_->setGeometry(rect());
    // Raised last, the event view lies over the items again and receives the pointer's events.
    eventView_->raise();
    updateTooltipContentAreas();
}

// Switched on while a drag is under way and off at the release; prepareClip in the item views
// reads the flag when they paint.
void MQTPreviewDrawAreaView::setNeedClip(bool needClip) {
    const auto set = [needClip](auto& views) {
        for (auto* view : views) {
            view->needClip = needClip;
        }
    };
    set(previewImages_);
    set(auxiliaries_);
    set(texts_);
    set(rects_);
    set(lines_);
    set(auxiliaryLines_);
    set(icons_);
}

void MQTPreviewDrawAreaView::imageDidLoad(MQTPreviewImageView& view) {
    static_cast<void>(view);
    // An inscribed image without a source rectangle takes its tool tip area from the loaded
    // picture's size, which is known only now.
    updateTooltipContentAreas();
}

// ---- input ------------------------------------------------------------------------

void MQTPreviewDrawAreaView::updateCursor() {
    if (const auto vm = viewModel()) {
        updateMouseCursor(vm->mouseCursorType());
    }
}

void MQTPreviewDrawAreaView::mousePressEvent(QMouseEvent* event) {
    // A left click with the Meta modifier counts as a right click; on macOS Qt reports the Control
    // key that way.
    const bool contextClick =
        event->button() == Qt::RightButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
    if (!contextClick) {
        // An ignored press travels up to the parents, where the display area view passes it to the
        // model as a click.
        event->ignore();
        return;
    }
    event->accept();
    showContextMenu(QMKMakeMouseEventData(*event, *this), event->globalPosition());
}

void MQTPreviewDrawAreaView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void MQTPreviewDrawAreaView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QMKMouseEventData record = QMKMakeMouseEventData(*event, *this);
    const auto vm = viewModel();
    // An enter lost to a popup is made up for here, before the move itself is reported, so the
    // model sees the two in order.
    if (!pointerInside_ && event->buttons() == Qt::NoButton) {
        // The pointer came back while a popup held it: the enter it missed.
        pointerInside_ = true;
        if (vm) {
            vm->mouseEnter(record);
        }
    }
    if (event->buttons() != Qt::NoButton) {
        // A held button starts the drag state, which stops full rebuilds and tool tip updates
        // until the release.
        dragging_ = true;
        setNeedClip(true);
    } else {
        updateCurrentToolTipWithPoint(QPointF(record.x, record.y));
    }
    if (vm) {
        vm->mouseDrag(record);
    }
    // The cursor is read after mouseDrag, so a type the model changes during this move shows at
    // once.
    updateCursor();
}

void MQTPreviewDrawAreaView::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared before the release is passed up, so updates the model makes in mouseUp
    // are not held back as part of a drag.
    dragging_ = false;
    setNeedClip(false);
    event->ignore();
}

bool MQTPreviewDrawAreaView::pointerIsOver() const {
    const QPoint global = QCursor::pos();
    // A cheap test of the rectangle comes first. If the pointer is inside it, the widget really
    // under the pointer must be the canvas or one of its descendants; no widget of this
    // application there means false.
    if (!rect().contains(mapFromGlobal(global))) {
        return false;
    }
    // The canvas's own item views are transparent to the pointer; a window
    // or a popup over the canvas holds the pointer itself.
    for (const QWidget* under = QApplication::widgetAt(global); under != nullptr;
         under = under->parentWidget()) {
        if (under == this) {
            return true;
        }
    }
    return false;
}

void MQTPreviewDrawAreaView::enterEvent(QEnterEvent* event) {
    // Only the pointer's coming in counts: Qt also sends an enter when a
    // child of the canvas appears or goes away under a pointer that never
    // left, and while the canvas rebuilds its views.
    if (pointerInside_ || contentUpdates_ > 0) {
        return;
    }
    pointerInside_ = true;
    // Forgetting the old content makes the next call set up a tool tip even if the pointer returns
    // to the same item.
    contentUnderMouse_.reset();
    const QMKMouseEventData record =
        QMKMakeMouseEventData(QEvent::Enter, event->globalPosition(), Qt::NoButton, Qt::NoButton,
                              QGuiApplication::keyboardModifiers(), *this);
    updateCurrentToolTipWithPoint(QPointF(record.x, record.y));
    if (const auto vm = viewModel()) {
        vm->mouseEnter(record);
    }
}

void MQTPreviewDrawAreaView::leaveEvent(QEvent* event) {
    static_cast<void>(event);
    // A leave while the pointer is still over the canvas comes from the
    // canvas's own views restacking under it, not from the pointer.
    if (!pointerInside_ || contentUpdates_ > 0 || pointerIsOver()) {
        return;
    }
    pointerInside_ = false;
    removeCurrentToolTip();
    contentUnderMouse_.reset();
    const QMKMouseEventData record =
        QMKMakeMouseEventData(QEvent::Leave, QCursor::pos(), Qt::NoButton, Qt::NoButton,
                              QGuiApplication::keyboardModifiers(), *this);
    if (const auto vm = viewModel()) {
        vm->mouseLeave(record);
    }
    updateCursor();
}

bool MQTPreviewDrawAreaView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto text = stringForToolTip();
        // Needs a text, a current tip and a position inside its rectangle; if one is missing, a
        // tip still on the screen is hidden.
        if (text && currentToolTip_ != 0 && currentToolTipRect_.contains(help->pos())) {
            // Given the rectangle, Qt hides the tip by itself once the pointer leaves it.
            QToolTip::showText(help->globalPos(), QString::fromStdString(*text), this,
                               currentToolTipRect_.toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return MQTPreviewView::event(event);
}

void MQTPreviewDrawAreaView::showContextMenu(const QMKMouseEventData& record,
                                             const QPointF& globalPosition) {
    auto menu = menuForEvent(record);
    if (!menu) {
        return;
    }
    // popup() returns at once, so the menu must outlive this call and is kept in the member. A new
    // menu replaces the previous one there.
    contextMenu_ = std::move(menu);
    contextMenu_->popup(globalPosition.toPoint());
}

std::unique_ptr<QMenu> MQTPreviewDrawAreaView::menuForEvent(const QMKMouseEventData& event) {
    const auto vm = viewModel();
    if (!vm) {
        return nullptr;
    }
    // A right press is not passed up to the display area view, so the click is reported from here,
    // with its release right after it. The menu is read afterwards, so it reflects whatever the
    // click changed.
    vm->mouseClick(event);
    vm->mouseUp(event);
    const auto& controller = vm->menuController();
    const auto menu = controller ? controller->rightClickMenu() : nullptr;
    if (!menu || !menu->isShow()) {
        return nullptr;
    }
    // The request to show is used up here, so the same request does not open the menu again on a
    // later click.
    menu->setIsShow(false);
    return menuForMenuList(menu->menuList());
}

namespace {

void canvasFillMenu(QMenu& menu,
                    const std::optional<std::vector<std::shared_ptr<QMKMenuItemViewModel>>>& list,
                    MQTPreviewDrawAreaView& canvas) {
    menu.setSeparatorsCollapsible(false);
    for (const auto& entry : list.value_or(std::vector<std::shared_ptr<QMKMenuItemViewModel>>{})) {
        if (!entry) {
            continue;
        }
        const int32_t type = entry->type();
        if (const char* key = canvasMenuTitleKey(type)) {
            // The title is written into the view model's item as well, replacing its header; an
            // unknown type leaves the header alone.
            entry->setHeader(model::ResourceManager::getString(key));
        }
        const QString title = QString::fromStdString(entry->header().value_or(std::string()));
        QAction* action = nullptr;
        const auto& children = entry->children();
        // An item with children becomes a submenu filled by the same function, so the depth is not
        // fixed. An empty list of children makes an ordinary action.
        if (children && !children->empty()) {
            QMenu* submenu = menu.addMenu(title);
            canvasFillMenu(*submenu, children, canvas);
            action = submenu->menuAction();
        } else {
            action = menu.addAction(title);
            // The type is captured by value, so the action does not need the item to stay alive.
            // The canvas is the connection's context, which drops the connection when the canvas
            // goes.
            QObject::connect(action, &QAction::triggered, &canvas,
                             [&canvas, type] { canvas.executeMenuAction(type); });
        }
        // For a submenu, action is its entry in the parent menu, so these three settings apply to
        // both kinds.
        action->setData(type);
        action->setEnabled(entry->isEnabled());
        action->setVisible(!entry->isHidden());
    }
}

} // namespace

std::unique_ptr<QMenu> MQTPreviewDrawAreaView::menuForMenuList(
    const std::optional<std::vector<std::shared_ptr<QMKMenuItemViewModel>>>& list) {
    auto menu = std::make_unique<QMenu>(this);
    canvasFillMenu(*menu, list, *this);
    return menu;
}

// The model is looked up when the item is chosen, not when the menu is built; without a model,
// controller or menu nothing happens.
void MQTPreviewDrawAreaView::executeMenuAction(int32_t type) {
    const auto vm = viewModel();
    const auto& controller = vm ? vm->menuController() : nullptr;
    if (const auto menu = controller ? controller->rightClickMenu() : nullptr) {
        menu->selectMenu(type);
    }
}

// ---- tool tips --------------------------------------------------------------------

void MQTPreviewDrawAreaView::updateTooltipContentAreas() {
    // During a drag the old areas stay; a later updateOrder or image load computes them again.
    if (dragging_) {
        return;
    }
    std::vector<TooltipArea> areas;
    const auto vm = viewModel();
    const auto affine = vm ? vm->affine_MtoV() : nullptr;
    // Without a matrix each area is empty, and tooltipContentAtPoint cannot hit it.
    const auto toCanvas = [&affine](const std::shared_ptr<QMKRectDoubleViewModel>& rect) {
        if (!affine) {
            return QRectF();
        }
        const QRectF model = canvasRectOf(rect);
        const auto mapped =
            affine->convertRect(model.x(), model.y(), model.width(), model.height());
        return QRectF(mapped.left, mapped.top, mapped.width, mapped.height);
    };
    if (vm) {
        const int r = affine ? affine->rotate() : 0;
        for (const auto& item : vm->previewImageDraws_mm().value_or(
                 std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>>{})) {
            if (!item || !item->imageData()) {
                continue;
            }
            QRectF area = toCanvas(item->dstRect());
            // An inscribed picture may fill just part of its rectangle, so the area shrinks to the
            // picture and the empty margins give no tip.
            if (item->isInscribed()) {
                QSizeF size;
                const auto& src = item->srcRect();
                // The source rectangle's size is preferred; failing that, the size comes from the
                // view showing this item. If no view is found, size stays at QSizeF's default of
                // -1 by -1.
                if (src && src->width() != 0 && src->height() != 0) {
                    size = QSizeF(src->width(), src->height());
                } else {
                    for (MQTPreviewImageView* view : previewImages_) {
                        if (view->viewModel() == item) {
                            size = view->imageSize();
                            break;
                        }
                    }
                }
                double w = size.width();
                double h = size.height();
                const bool itemTurned = (item->rotate() % 2) != 0;
                const bool viewTurned = r == 1 || r == 3;
                // Width and height are exchanged if exactly one of item and view is turned by a
                // quarter; two such turns cancel out. A 300 by 100 picture turned once counts as
                // 100 by 300.
                if (itemTurned != viewTurned) {
                    std::swap(w, h);
                }
                // The larger ratio decides the fit. A 100 by 100 picture in a 200 by 100 area at
                // the origin gives k = max(0.5, 1) = 1, so the result is 100 by 100 at x 50. An
                // unknown size or an empty area gives a k that fails the next test, and the full
                // area is kept.
                const double k = std::max(w / area.width(), h / area.height());
                if (k > 0 && std::isfinite(k)) {
                    area = QRectF(area.x() + (area.width() - w / k) / 2,
                                  area.y() + (area.height() - h / k) / 2, w / k, h / k);
                }
            }
            areas.push_back({area, item, item->zIndex()});
        }
        for (const auto& item : vm->previewRectDraws_mm().value_or(
                 std::vector<std::shared_ptr<QMKPreviewRectDrawViewModel>>{})) {
            if (item) {
                areas.push_back({toCanvas(item->dstRect()), item, item->zIndex()});
            }
        }
    }
    // Highest z-index first, so the first area containing the point belongs to the topmost item.
    std::stable_sort(areas.begin(), areas.end(), [](const TooltipArea& a, const TooltipArea& b) {
        return a.zIndex > b.zIndex;
    });
    tooltipAreas_ = std::move(areas);
}

std::shared_ptr<QMKObjectViewModel>
MQTPreviewDrawAreaView::tooltipContentAtPoint(const QPointF& point, QRectF* rect) const {
    for (const TooltipArea& area : tooltipAreas_) {
        const QRectF& r = area.rect;
        // The left and top edges belong to the area, the right and bottom ones do not. With areas
        // from 0 to 100 and 100 to 200, a point at x 100 hits the second one.
        if (point.x() >= r.left() && point.x() < r.left() + r.width() && point.y() >= r.top() &&
            point.y() < r.top() + r.height()) {
            if (rect) {
                *rect = r;
            }
            return area.object;
        }
    }
    return nullptr;
}

void MQTPreviewDrawAreaView::updateCurrentToolTipWithPoint(const QPointF& point) {
    QRectF rect;
    const auto content = tooltipContentAtPoint(point, &rect);
    // Moving within one item changes nothing, so its tip does not flicker.
    if (content == contentUnderMouse_) {
        return;
    }
    contentUnderMouse_ = content;
    // Over empty canvas the old rectangle and number stay, but stringForToolTip then finds no
    // content, so event() hides the tip.
    if (content) {
        removeCurrentToolTip();
        currentToolTip_ = ++nextToolTip_;
        currentToolTipRect_ = rect;
    }
}

void MQTPreviewDrawAreaView::removeCurrentToolTip() {
    // Zero stands for no tip. QToolTip is shared by the whole application, so hideText is called
    // only if this canvas has a tip of its own.
    if (currentToolTip_ != 0) {
        currentToolTip_ = 0;
        currentToolTipRect_ = QRectF();
        QToolTip::hideText();
    }
}

// The content is an image item or a rectangle item; the casts tell which. With no content both
// casts give null and there is no text.
std::optional<std::string> MQTPreviewDrawAreaView::stringForToolTip() const {
    if (const auto image =
            std::dynamic_pointer_cast<QMKPreviewImageDrawViewModel>(contentUnderMouse_)) {
        return image->displayItemsString();
    }
    if (const auto rect =
            std::dynamic_pointer_cast<QMKPreviewRectDrawViewModel>(contentUnderMouse_)) {
        return rect->displayItemsString();
    }
    return std::nullopt;
}

} // namespace qmk::ui
