/*
 * Keeps a strip of thumbnail entries in step with the item view models listed by an area view
 * model. Model changes arrive in valueDidChange, which rebuilds the entries or adjusts the
 * selection; selection made in the strip comes back through didSelectItems and didDeselectItems
 * and is written to the items. The syncing_ flag is up while the strip is being made to match the
 * models, so those changes are not written back. Drags and drops are put to the area view model,
 * whose effects decide whether they go ahead. The area is held weakly, so each use locks it and
 * allows for its absence.
 */
#include "qmk/ui/shell/QMKThumbnailAreaViewController.h"

#include "AreaControls.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTDragEventData.h"
#include "qmk/ui/views/MQTMyCollectionView.h"
#include "qmk/ui/views/MQTThumbnailCollectionViewItem.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace qmk::ui {

namespace {

// Takes a drag that carries URLs or the application's own pasteboard format; null data is refused.
// The format name is built from pointer and length, so it need not end in a zero byte.
bool stripTakesDrag(const QMimeData* data) {
    return data &&
           (data->hasUrls() ||
            data->hasFormat(QString::fromUtf8(QMKDragEventDataViewModel::kPboardType.data(),
                                              QMKDragEventDataViewModel::kPboardType.size())));
}

} // namespace

QMKThumbnailAreaViewController::QMKThumbnailAreaViewController() = default;

QMKThumbnailAreaViewController::~QMKThumbnailAreaViewController() {
    observeItems(false);
    // The stored address is only compared, never followed: observers are removed only if the area
    // still lives and is the one they were added to.
    if (const auto area = viewModel_.lock(); area && area.get() == observedArea_) {
        area->removeObserver(*this, "arrangedThumbnailItems");
        area->removeObserver(*this, "isSingleSelect");
        area->removeObserver(*this, "isDeployed");
    }
    if (closeBarButton_) {
        // The callback set in viewDidLoad captures a bare this, so it has to be dropped before the
        // controller is gone.
        closeBarButton_->setDeployedObserver({});
    }
    if (collectionView_) {
        collectionView_->removeEventFilter(this);
    }
    if (root_) {
        root_->removeEventFilter(this);
    }
}

std::shared_ptr<QMKThumbnailAreaViewController> QMKThumbnailAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKThumbnailAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKThumbnailAreaViewController>();
    // The object has to be set before viewDidLoad runs, which reads it to find the area and start
    // observing. The controller must already belong to a shared_ptr by then, since viewDidLoad
    // calls shared_from_this().
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

// Returns a copy, empty both when the area has gone and when it has no list, so callers can loop
// without a check. Elements may be null, and the loops here allow for that.
std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>
QMKThumbnailAreaViewController::arrangedItems() const {
    const auto area = viewModel_.lock();
    return area ? area->arrangedThumbnailItems().value_or(
                      std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>{})
                : std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>{};
}

void QMKThumbnailAreaViewController::viewDidLoad() {
    QMKThumbnailAreaViewControllerBase::viewDidLoad();
    QWidget* root = view();
    root_ = root;
    collectionView_ = AreaControls::child<MQTMyCollectionView>(root, "collectionView");
    closeBarButton_ = AreaControls::child<MQTCloseBarButton>(root, "closeBarButton");
    scrollView_ = UiFactory::outlet<QScrollArea>(root, "scrollView");
    if (scrollView_) {
        scrollView_->viewport()->installEventFilter(this);
    }
    if (collectionView_) {
        // Passed as a weak pointer, so the strip does not keep its controller alive.
        collectionView_->setDelegate(std::weak_ptr<MQTCollectionViewDelegate>(
            std::dynamic_pointer_cast<QMKThumbnailAreaViewController>(shared_from_this())));
    }
    const auto area = std::dynamic_pointer_cast<QMKThumbnailAreaViewModel>(representedObject());
    viewModel_ = area;
    if (area) {
        observedArea_ = area.get();
        area->addObserver(*this, "arrangedThumbnailItems");
        area->addObserver(*this, "isSingleSelect");
        area->addObserver(*this, "isDeployed");
        observeItems(true);
    }
    // A property the view lacks reads as 0. The width applies when the strip stands at a side, the
    // height when it lies across.
    widthBase_ = root->property("widthConstraint").toDouble();
    heightBase_ = root->property("heightConstraint").toDouble();
    // At the bottom the strip holds an entry whole with every control it
    // may show (its name, its count row, its print box), the bar above it
    // and the scroll bar below it, whatever the style's metrics.
    {
        // A throwaway entry gives the height hint. With a hint of 120, a bar of 20 and a scroll
        // bar of 15 the strip needs 155, so a base of 140 is raised to 155 while a base of 200
        // stays.
        MQTThumbnailItemView sample;
        int needed = sample.sizeHint().height();
        if (closeBarButton_) {
            needed += closeBarButton_->sizeHint().height();
        }
        if (scrollView_) {
            needed += scrollView_->horizontalScrollBar()->sizeHint().height();
        }
        heightBase_ = std::max(heightBase_, static_cast<double>(needed));
    }
    // The strip opens as the view model has it; the bar's arrow folds it in
    // and out through the view model, as the menu's Show Thumbnails does.
    if (closeBarButton_) {
        // Without an area the strip starts open.
        closeBarButton_->setIsDeployed(!area || area->isDeployed());
        const std::weak_ptr<QMKThumbnailAreaViewModel> weakArea = area;
        closeBarButton_->setDeployedObserver([this, weakArea](bool deployed) {
            // The comparison ends the round trip: if the bar reports a change that came from the
            // view model, the values already match and nothing is written back. The layout is
            // refreshed either way, even when the area has gone.
            if (const auto held = weakArea.lock(); held && held->isDeployed() != deployed) {
                PresentationErrorGuard::run(held.get(), [&] { held->setIsDeployed(deployed); });
            }
            updateThumbnailAreaView();
        });
    }
    // Scroll direction and selection rules are set before the entries and their selection are
    // loaded. The root's event filter goes on last, so resizes delivered during this setup do not
    // come back through eventFilter.
    updateThumbnailAreaView();
    registerForCollectionViewDragAndDrop();
    reloadCollectionView();
    // The strip's frame changing lays it out again.
    root->installEventFilter(this);
}

// Detaches from the previous items first, whatever the argument, so repeated calls with true do
// not pile up observers and items that left the list stop reporting. The items are held weakly,
// and those already destroyed are skipped.
void QMKThumbnailAreaViewController::observeItems(bool on) {
    for (const auto& weak : observedItems_) {
        if (const auto item = weak.lock()) {
            item->removeObserver(*this, "isSelected");
        }
    }
    observedItems_.clear();
    if (!on) {
        return;
    }
    for (const auto& item : arrangedItems()) {
        if (item) {
            item->addObserver(*this, "isSelected");
            observedItems_.push_back(item);
        }
    }
}

void QMKThumbnailAreaViewController::setThumbnailAreaViewLayoutType(int64_t type) {
    if (type == layoutType_) {
        return;
    }
    layoutType_ = type;
    updateThumbnailAreaView();
}

// Applies the layout type and the folded state to all widgets in one pass, so it can be run again
// at will: after a new layout type, a fold or a resize of the root.
void QMKThumbnailAreaViewController::updateThumbnailAreaView() {
    QWidget* root = root_.data();
    if (!root) {
        return;
    }
    // Types 0 and 2 stand at a side and scroll vertically; every other value lies across and
    // scrolls horizontally.
    const bool side = layoutType_ == 0 || layoutType_ == 2;
    if (collectionView_) {
        collectionView_->setScrollDirection(side ? Qt::Vertical : Qt::Horizontal);
    }
    if (closeBarButton_) {
        closeBarButton_->setCloseBarType(layoutType_ == 0 ? 1 : layoutType_ == 2 ? 2 : 0);
    }
    if (auto* box = qobject_cast<QBoxLayout*>(root->layout())) {
        // The bar on the edge that faces the preview.
        box->setDirection(layoutType_ == 0   ? QBoxLayout::RightToLeft
                          : layoutType_ == 2 ? QBoxLayout::LeftToRight
                                             : QBoxLayout::TopToBottom);
    }
    // Folded in, only the bar stays: the strip is as thin as the bar.
    const bool deployed = !closeBarButton_ || closeBarButton_->isDeployed();
    if (scrollView_) {
        scrollView_->setVisible(deployed);
    }
    // At a side the bar folds to its arrow's 16-point square.
    const int folded = closeBarButton_ ? (side ? 16 : closeBarButton_->sizeHint().height()) : 0;
    constexpr int kUnlimited = QWIDGETSIZE_MAX;
    // Fixing a width sets both its minimum and maximum, so the limits left by the other
    // orientation are lifted first. Without that, a strip moved from a side to the bottom would
    // keep its old narrow width.
    if (side) {
        root->setMinimumHeight(0);
        root->setMaximumHeight(kUnlimited);
        root->setFixedWidth(deployed ? static_cast<int>(widthBase_) : folded);
    } else {
        root->setMinimumWidth(0);
        root->setMaximumWidth(kUnlimited);
        root->setFixedHeight(deployed ? static_cast<int>(heightBase_) : folded);
    }
    if (scrollView_) {
        // Just one direction may show a scroll bar. The wheel handling in eventFilter reads the
        // horizontal policy to tell whether the strip lies across, so the two have to agree.
        scrollView_->setHorizontalScrollBarPolicy(side ? Qt::ScrollBarAlwaysOff
                                                       : Qt::ScrollBarAsNeeded);
        scrollView_->setVerticalScrollBarPolicy(side ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
    }
    updateSelectionRules();
}

// Single selection forbids both several entries and none, leaving exactly one to be chosen. With
// the area gone, both are allowed.
void QMKThumbnailAreaViewController::updateSelectionRules() {
    const auto area = viewModel_.lock();
    if (!collectionView_) {
        return;
    }
    const bool single = area && area->isSingleSelect();
    collectionView_->setAllowsMultipleSelection(!single);
    collectionView_->setAllowsEmptySelection(!single);
}

// Answers from the bar, not from the view model, and gives false when there is no bar.
bool QMKThumbnailAreaViewController::isDeployed() const {
    return closeBarButton_ && closeBarButton_->isDeployed();
}

// Goes through the bar, whose observer from viewDidLoad passes the state on to the view model and
// the layout. Without a bar it does nothing.
void QMKThumbnailAreaViewController::setIsDeployed(bool deployed) {
    if (closeBarButton_) {
        closeBarButton_->setIsDeployed(deployed);
    }
}

// The strip's drag events are answered in eventFilter, which sees them before the widget does.
void QMKThumbnailAreaViewController::registerForCollectionViewDragAndDrop() {
    if (collectionView_) {
        collectionView_->setAcceptDrops(true);
        collectionView_->installEventFilter(this);
    }
}

// Makes one entry for each arranged item, null ones included, so that an index means the same item
// in items_, in the strip and in arrangedItems(). Skipping a null would shift every later index.
void QMKThumbnailAreaViewController::reloadCollectionView() {
    if (!collectionView_) {
        return;
    }
    // Holds the controller through the rebuild, in case a call into the models or widgets releases
    // the last other reference.
    const auto keep = shared_from_this();
    std::vector<MQTThumbnailCollectionViewItem*> made;
    QList<QWidget*> views;
    const std::weak_ptr<QMKViewController> weakSelf = shared_from_this();
    for (const auto& item : arrangedItems()) {
        auto* entry = new MQTThumbnailCollectionViewItem(collectionView_.data());
        entry->setRepresentedObject(item);
        if (item) {
            item->setIsShown(true);
        }
        // Both callbacks hold the controller weakly, so an entry that outlives it gets no menu and
        // reports to nobody.
        entry->view()->setMenuDelegate(
            [weakSelf](MQTThumbnailItemView* view, QContextMenuEvent* event) -> QMenu* {
                const auto self =
                    std::dynamic_pointer_cast<QMKThumbnailAreaViewController>(weakSelf.lock());
                return self ? self->thumbnailItemViewMenuForEvent(view, event) : nullptr;
            });
        entry->setFirstResponderChangeDelegate([weakSelf](MQTThumbnailCollectionViewItem*) {
            if (const auto self =
                    std::dynamic_pointer_cast<QMKThumbnailAreaViewController>(weakSelf.lock())) {
                self->thumbnailItemChangeFirstResponder();
            }
        });
        made.push_back(entry);
        views.append(entry->view());
    }
    // The old entries go with their views.
    for (MQTThumbnailCollectionViewItem* old : items_) {
        // The callbacks are cut before the views are swapped, so nothing the old entries do on
        // their way out reaches the controller.
        old->setFirstResponderChangeDelegate({});
        old->view()->setMenuDelegate({});
    }
    items_ = std::move(made);
    // Clearing the selection and swapping the views could be reported as a deselection by the
    // user; with the flag up, didDeselectItems ignores it and the models keep their state. The
    // selection is then read back from them, once the new views are in place.
    syncing_ = true;
    collectionView_->setSelectionIndexes({});
    collectionView_->setItemViews(views);
    syncing_ = false;
    updateCollectionViewSelectionIndexPaths();
}

// Replaces the strip's selection with what the models say: if the second and fourth of four items
// are selected, the strip gets {1, 3}. Null items are passed over but still use up an index.
void QMKThumbnailAreaViewController::updateCollectionViewSelectionIndexPaths() {
    if (!collectionView_) {
        return;
    }
    QSet<int> selection;
    const auto items = arrangedItems();
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index] && items[index]->isSelected()) {
            selection.insert(static_cast<int>(index));
        }
    }
    syncing_ = true;
    collectionView_->setSelectionIndexes(selection);
    syncing_ = false;
}

void QMKThumbnailAreaViewController::updateThumbnailItemSelected(bool selected,
                                                                 const QSet<int>& indexes) {
    // The list is a copy, so notifications set off by setIsSelected may change the area's own list
    // without disturbing this loop.
    const auto items = arrangedItems();
    const auto area = viewModel_.lock();
    for (const int index : indexes) {
        // The indexes come from the strip and may no longer fit the current list, which is empty
        // once the area has gone.
        if (index >= 0 && static_cast<size_t>(index) < items.size() && items[index]) {
            const auto item = items[index];
            PresentationErrorGuard::run(area.get(), [&] { item->setIsSelected(selected); });
        }
    }
}

// Returns the indexes that may be deselected, or an empty set when single selection would lose its
// last item. With one item selected, a request for {2} gives 1 >= 1 and is refused; with two
// selected, 1 >= 2 fails and {2} is let through. It counts the models, not the strip, because the
// strip has already applied the request when didDeselectItems asks.
QSet<int> QMKThumbnailAreaViewController::shouldDeselectItems(const QSet<int>& indexes) const {
    const auto area = viewModel_.lock();
    if (!area || !area->isSingleSelect() || !collectionView_) {
        return indexes;
    }
    int selected = 0;
    for (const auto& item : arrangedItems()) {
        selected += item && item->isSelected() ? 1 : 0;
    }
    return indexes.size() >= selected ? QSet<int>{} : indexes;
}

void QMKThumbnailAreaViewController::didDeselectItems(MQTCollectionView* view,
                                                      const QSet<int>& items) {
    static_cast<void>(view);
    // A change made under syncing_ already reflects the models, so writing it back would be wrong
    // or circular.
    if (syncing_ || !collectionView_) {
        return;
    }
    // A single selection that would go empty comes back (the strip applied
    // the request before telling it).
    if (collectionView_->selectionIndexes().isEmpty() && shouldDeselectItems(items).isEmpty()) {
        // If entry 2 was the only one and gets deselected, the strip is now empty while its model
        // is still selected, so {2} is put back and no model is touched. When several may be
        // selected, shouldDeselectItems returns the request unchanged and the deselection goes
        // through.
        syncing_ = true;
        collectionView_->setSelectionIndexes(items);
        syncing_ = false;
        return;
    }
    updateThumbnailItemSelected(false, items);
}

void QMKThumbnailAreaViewController::didSelectItems(MQTCollectionView* view,
                                                    const QSet<int>& items) {
    static_cast<void>(view);
    if (syncing_) {
        return;
    }
    updateThumbnailItemSelected(true, items);
}

// More than a query: on success it leaves the prepared data in dragData_ for startDrag and
// writeItemsToPasteboard. Data from an earlier attempt is dropped first. The drag is refused if
// the area cannot sort or if the effects are 0 after draggingPrepare.
bool QMKThumbnailAreaViewController::canDragItems() {
    dragData_.reset();
    const auto area = viewModel_.lock();
    if (!area || !area->canSort()) {
        return false;
    }
    auto data = QMKDragEventDataViewModel::create();
    PresentationErrorGuard::run(area.get(), [&] { area->draggingPrepare(data); });
    if (data->allowedEffects() == 0) {
        return false;
    }
    dragData_ = std::move(data);
    return true;
}

// Uses up dragData_, so a second call returns null until canDragItems succeeds again. The caller
// has to pass on ownership of the result; startDrag gives it to the QDrag.
QMimeData* QMKThumbnailAreaViewController::writeItemsToPasteboard() {
    if (!dragData_) {
        return nullptr;
    }
    QMimeData* mime = MQTDragEventData::mimeDataWithDragEventData(*dragData_);
    dragData_.reset();
    return mime;
}

QPixmap QMKThumbnailAreaViewController::draggingImageForItems(const QSet<int>& indexes) {
    // A QSet has no fixed order, so the indexes are sorted to make the picture follow the order of
    // the strip.
    std::vector<int> ordered(indexes.begin(), indexes.end());
    std::sort(ordered.begin(), ordered.end());
    std::vector<MQTThumbnailCollectionViewItem*> dragged;
    for (const int index : ordered) {
        if (index >= 0 && static_cast<size_t>(index) < items_.size()) {
            dragged.push_back(items_[index]);
        }
    }
    if (dragged.empty()) {
        return {};
    }
    // The drag look is switched on for the dragged entries before they are grabbed and off again
    // afterwards, so the strip itself does not keep it.
    for (auto* item : dragged) {
        item->setDrawDragImage(true);
    }
    // The entries side by side along the strip's direction.
    const bool horizontal =
        !collectionView_ || collectionView_->scrollDirection() == Qt::Horizontal;
    std::vector<QPixmap> pictures;
    QSize total;
    for (auto* item : dragged) {
        QPixmap picture = item->view()->grab();
        // Sizes add up along the strip and take the largest across it: pictures of 80x100 and
        // 60x120 give 140x120 when horizontal and 80x220 when vertical.
        total = horizontal ? QSize(total.width() + picture.width(),
                                   std::max(total.height(), picture.height()))
                           : QSize(std::max(total.width(), picture.width()),
                                   total.height() + picture.height());
        pictures.push_back(std::move(picture));
    }
    for (auto* item : dragged) {
        item->setDrawDragImage(false);
    }
    QPixmap image(total);
    // A new pixmap's content is undefined, and an entry smaller than the largest leaves part of
    // the image undrawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    int offset = 0;
    for (const QPixmap& picture : pictures) {
        painter.drawPixmap(horizontal ? QPoint(offset, 0) : QPoint(0, offset), picture);
        offset += horizontal ? picture.width() : picture.height();
    }
    return image;
}

void QMKThumbnailAreaViewController::startDrag(MQTCollectionView* view, const QSet<int>& items) {
    static_cast<void>(view);
    if (!collectionView_ || !canDragItems()) {
        return;
    }
    // The effects have to be read first, because writeItemsToPasteboard resets dragData_.
    const int32_t allowed = dragData_->allowedEffects();
    QMimeData* mime = writeItemsToPasteboard();
    if (!mime) {
        return;
    }
    auto* drag = new QDrag(collectionView_.data());
    drag->setMimeData(mime);
    const QPixmap image = draggingImageForItems(items);
    if (!image.isNull()) {
        drag->setPixmap(image);
    }
    // exec() runs an event loop until the drag ends, and the last other reference to the
    // controller may go in that time.
    const auto keep = shared_from_this();
    drag->exec(MQTDragEventData::dropActionsWithEffects(allowed));
}

// Mode 2 gives no position, mode 0 is the end of the list wherever the pointer is, and other modes
// go by the pointer. A missing area counts as mode 0.
std::optional<int>
QMKThumbnailAreaViewController::dropIndexForLocation(const QPointF& location) const {
    const auto area = viewModel_.lock();
    const int count = collectionView_ ? collectionView_->numberOfItems() : 0;
    const uint64_t mode = area ? area->thumbnailAddingModeEnumValue() : 0;
    if (mode == 2) {
        return std::nullopt;
    }
    if (mode == 0) {
        return count;
    }
    if (!collectionView_) {
        return 0;
    }
    const bool vertical = collectionView_->scrollDirection() == Qt::Vertical;
    const double along = vertical ? location.y() : location.x();
    // The proposed entry: the one under the pointer, else the first that
    // lies beyond it, else past the last one.
    int proposed = collectionView_->indexOfItemAt(location.toPoint());
    if (proposed < 0) {
        proposed = count;
        // Only the far edge is compared, so a pointer in the gap between two entries proposes the
        // later one.
        for (int index = 0; index < count; ++index) {
            const QRect frame = collectionView_->itemView(index)->geometry();
            if ((vertical ? frame.bottom() : frame.right()) >= along) {
                proposed = index;
                break;
            }
        }
    }
    int middle = 0;
    if (QWidget* item = collectionView_->itemView(proposed)) {
        const QRect frame = item->geometry();
        middle = static_cast<int>(vertical ? frame.y() + frame.height() / 2.0
                                           : frame.x() + frame.width() / 2.0);
    }
    // Beyond the middle of an entry the drop goes after it. For entry 3 starting at 200 and 100
    // long, the middle is 250: a pointer at 240 gives 3, one at 260 gives 4.
    return along > middle ? proposed + 1 : proposed;
}

// Dereferences collectionView_, so callers must have checked it; validateDrop and acceptDrop both
// do.
std::shared_ptr<QMKDragEventDataViewModel>
QMKThumbnailAreaViewController::dragDataFor(const QDropEvent& event) const {
    return MQTDragEventData::dragEventDataWithDraggingInfo(event, *collectionView_,
                                                           *collectionView_);
}

// Returns the effects left in the data after draggingOver, or 0 when the strip or the area is
// missing.
int32_t QMKThumbnailAreaViewController::validateDrop(QDropEvent& event) {
    const auto area = viewModel_.lock();
    if (!collectionView_ || !area) {
        return 0;
    }
    const std::optional<int> index = dropIndexForLocation(event.position());
    // The strip is given the empty index as it is and so has no position to mark, while the drag
    // data needs a number and gets 0.
    collectionView_->setDropIndex(index);
    const auto data = dragDataFor(event);
    data->setDropIndex(index.value_or(0));
    PresentationErrorGuard::run(area.get(), [&] { area->draggingOver(data); });
    return data->effects();
}

bool QMKThumbnailAreaViewController::acceptDrop(QDropEvent& event) {
    const auto area = viewModel_.lock();
    if (!collectionView_ || !area) {
        return false;
    }
    // The data and the index are worked out again from the drop event itself, not carried over
    // from the last validateDrop.
    const auto data = dragDataFor(event);
    data->setDropIndex(dropIndexForLocation(event.position()).value_or(0));
    // The area may change its list or release this controller while it takes the drop, so the
    // controller is held until the result has been read.
    const auto keep = shared_from_this();
    PresentationErrorGuard::run(area.get(), [&] { area->acceptDrop(data); });
    return data->effects() != 0;
}

// Watches three widgets: the scroll area's viewport for the wheel, the root for resizes and the
// strip for drags. Returning true keeps the event from the widget; false lets it go on as usual.
bool QMKThumbnailAreaViewController::eventFilter(QObject* watched, QEvent* event) {
    if (scrollView_ && watched == scrollView_->viewport() && event->type() == QEvent::Wheel) {
        // A strip lying across scrolls along with the wheel turned up and
        // down, as its scroll bar does under the pointer.
        QScrollBar* across = scrollView_->horizontalScrollBar();
        // A strip at a side, or one whose entries all fit, has nothing to scroll sideways, so the
        // wheel event takes its normal way.
        if (scrollView_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ||
            across->maximum() <= across->minimum()) {
            return false;
        }
        QCoreApplication::sendEvent(across, event);
        return true;
    }
    if (root_ && watched == root_.data() && event->type() == QEvent::Resize) {
        // The layout sets the root's size limits, which can send another resize straight back
        // here; the flag stops that from recursing.
        if (!laying_) {
            laying_ = true;
            updateThumbnailAreaView();
            laying_ = false;
        }
        return false;
    }
    if (!collectionView_ || watched != collectionView_.data()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        if (event->type() == QEvent::DragEnter) {
            // Lets the strip mark the drag as over it.
            collectionView_->removeEventFilter(this);
            // The filter is off during this call, since the event would otherwise return here and
            // recurse. Whatever the strip answers, acceptance is settled again below.
            QCoreApplication::sendEvent(collectionView_.data(), event);
            collectionView_->installEventFilter(this);
        }
        if (!stripTakesDrag(drag.mimeData())) {
            drag.ignore();
            return true;
        }
        const Qt::DropAction action = MQTDragEventData::dropActionWithEffects(validateDrop(drag));
        if (action == Qt::IgnoreAction) {
            drag.ignore();
        } else {
            drag.setDropAction(action);
            drag.accept();
        }
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        // The data is checked first, so the area is never asked to take a drop of a foreign kind.
        const bool taken = stripTakesDrag(drop.mimeData()) && acceptDrop(drop);
        // Tested again because acceptDrop runs view model code, during which the strip may be
        // destroyed. The drop mark is cleared whether or not the drop was taken.
        if (collectionView_) {
            collectionView_->setDropIndex(std::nullopt);
        }
        if (taken) {
            drop.acceptProposedAction();
        } else {
            drop.ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

QMenu* QMKThumbnailAreaViewController::thumbnailItemViewMenuForEvent(MQTThumbnailItemView* view,
                                                                     QContextMenuEvent* event) {
    if (!collectionView_ || !view || !event) {
        return nullptr;
    }
    // An entry the strip no longer shows has no menu.
    if (!collectionView_->isAncestorOf(view)) {
        return nullptr;
    }
    // The event's position is relative to the entry, while indexOfItemAt is asked in the strip's
    // coordinates.
    const QPoint location = view->mapTo(collectionView_.data(), event->pos());
    const int index = collectionView_->indexOfItemAt(location);
    if (index < 0) {
        return nullptr;
    }
    // A click inside the selection keeps it whole, so the menu can act on all of it; a click
    // elsewhere selects that entry alone. With {1, 3} selected, a click on 3 changes nothing and
    // one on 2 gives {2}. syncing_ stays down here, so a reported change reaches the models.
    if (!collectionView_->selectionIndexes().contains(index)) {
        collectionView_->setSelectionIndexes({index});
    }
    return menuDelegate_ ? menuDelegate_(*this, index, event) : nullptr;
}

void QMKThumbnailAreaViewController::setMenuDelegate(
    ThumbnailAreaControllerInterface::MenuDelegate delegate) {
    // An empty delegate is stored as empty. Wrapped, it would pass the test in
    // thumbnailItemViewMenuForEvent and then be called with nothing inside.
    if (!delegate) {
        menuDelegate_ = {};
        return;
    }
    menuDelegate_ = [this, delegate = std::move(delegate)](QMKThumbnailAreaViewController&,
                                                           int index,
                                                           QContextMenuEvent* event) -> QMenu* {
        // The delegate expects a mouse event, so the menu request is recast as a press of the
        // right button at the same position with the same modifiers.
        const QMouseEvent press(QEvent::MouseButtonPress, QPointF(event->pos()),
                                QPointF(event->globalPos()), Qt::RightButton, Qt::RightButton,
                                event->modifiers());
        // The member keeps the menu alive after the return; the bare pointer handed out is good
        // until the next request replaces it.
        windowMenu_ = delegate(index, press);
        return windowMenu_.get();
    };
}

void QMKThumbnailAreaViewController::setFirstResponderChangeDelegate(
    ThumbnailAreaControllerInterface::FirstResponderChangeDelegate delegate) {
    if (!delegate) {
        responderChangeDelegate_ = {};
        return;
    }
    responderChangeDelegate_ = [delegate = std::move(delegate)](QMKThumbnailAreaViewController&) {
        delegate();
    };
}

void QMKThumbnailAreaViewController::thumbnailItemChangeFirstResponder() {
    if (responderChangeDelegate_) {
        responderChangeDelegate_(*this);
    }
}

// Hears from two kinds of sender. Notices from the area are told apart by address and dealt with
// first; what remains is a change of isSelected on one of the items.
void QMKThumbnailAreaViewController::valueDidChange(QMKObjectViewModel& viewModel,
                                                    std::string_view key) {
    const auto area = viewModel_.lock();
    if (area && &viewModel == area.get()) {
        if (key == "arrangedThumbnailItems") {
            // The observers move to the new items along with the entries, otherwise selection
            // changes on added items would go unheard.
            observeItems(true);
            reloadCollectionView();
        } else if (key == "isSingleSelect") {
            updateSelectionRules();
        } else if (key == "isDeployed" && closeBarButton_) {
            closeBarButton_->setIsDeployed(area->isDeployed());
        }
        return;
    }
    if (key != "isSelected" || !collectionView_) {
        return;
    }
    const auto items = arrangedItems();
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].get() == &viewModel) {
            // Changes one index and leaves the others alone: with {1} selected, item 3 becoming
            // selected gives {1, 3}. Rebuilding from all models would go wrong while
            // updateThumbnailItemSelected is still writing a group, as the items not yet written
            // would drop out of the strip.
            QSet<int> selection = collectionView_->selectionIndexes();
            if (items[index]->isSelected()) {
                selection.insert(static_cast<int>(index));
            } else {
                selection.remove(static_cast<int>(index));
            }
            syncing_ = true;
            collectionView_->setSelectionIndexes(selection);
            syncing_ = false;
            return;
        }
    }
}

} // namespace qmk::ui
