/*
 * Draws a tone curve with its anchors and passes mouse and keys to a view model, which decides
 * what they do to the curve. The anchors live twice, in the view model and as items in a shared
 * controller, and this view carries changes both ways. Four observing flags mark which side is
 * being written, so that its answer is not carried back. The view model is created in
 * awakeFromNib, and until then input is dropped and no curve is drawn. Its announcements come in
 * through KeyWatcher and are sorted in viewModelKeyChanged.
 */
#include "qmk/ui/views/MQTToneCurveView.h"

#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/views/MQTToneCurveAnchorItem.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneCurveViewDelegate.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <string>

namespace qmk::ui {

namespace {

// The side of the square drawn for an anchor without its image.
constexpr double kToneCurveSubstituteSide = 5.0;

} // namespace

// Hands the view model's announcements of the observed keys to the view.
class MQTToneCurveView::KeyWatcher : public ViewModelObserver {
public:
    // Registers for the whole key list at once, and the destructor withdraws the same list.
    // Copying is forbidden because the view model knows the watcher by its address.
    KeyWatcher(MQTToneCurveView& view, const std::shared_ptr<QMKToneCurveViewModel>& viewModel)
        : view_(view)
        , viewModel_(viewModel) {
        for (const char* key : kKeys) {
            viewModel->addObserver(*this, key);
        }
    }
    ~KeyWatcher() override {
        // The weak pointer does not keep the view model alive. If it is already gone, there is
        // nothing to withdraw from.
        if (const auto viewModel = viewModel_.lock()) {
            for (const char* key : kKeys) {
                viewModel->removeObserver(*this, key);
            }
        }
    }
    KeyWatcher(const KeyWatcher&) = delete;
    KeyWatcher& operator=(const KeyWatcher&) = delete;

    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        view_.viewModelKeyChanged(key);
    }

private:
    // Each key here has its branch in viewModelKeyChanged; a key listed without one would be
    // announced and ignored.
    static constexpr const char* kKeys[] = {"anchors", "displayCurve",        "displayAnchors",
                                            "cursor",  "selectedAnchorIndex", "input",
                                            "output"};
    MQTToneCurveView& view_;
    std::weak_ptr<QMKToneCurveViewModel> viewModel_;
};

MQTToneCurveView::MQTToneCurveView(QWidget* parent)
    : QWidget(parent) {
    // A click gives the focus, and with it the keys, but Tab does not stop here.
    setFocusPolicy(Qt::ClickFocus);
}

MQTToneCurveView::~MQTToneCurveView() {
    // The listener holds a pointer to this view, while the shared controller may live on after it.
    // A token of 0 stands for no registration.
    if (itemsController_ && itemsListener_) {
        itemsController_->removeListener(itemsListener_);
    }
}

void MQTToneCurveView::setItemsController(std::shared_ptr<MQTToneCurveAnchorItemModel> controller) {
    if (itemsController_ && itemsListener_) {
        itemsController_->removeListener(itemsListener_);
        itemsListener_ = 0;
    }
    itemsController_ = std::move(controller);
    // Before awakeFromNib there is no view model to fill, so the controller is just kept and
    // awakeFromNib starts the listening.
    if (viewModel_) {
        listenToItems();
    }
}

void MQTToneCurveView::listenToItems() {
    if (!itemsController_) {
        return;
    }
    itemsListener_ = itemsController_->addListener([this](bool arrangedObjects) {
        if (arrangedObjects) {
            arrangedObjectsChanged();
        } else {
            selectionIndexChanged();
        }
    });
    // At the start the controller's list wins: it replaces whatever anchors the view model has.
    updateInternalItems();
}

// Sets the view up once; later calls return at the first test. The size, the point image and the
// cursor images are read here, so they have to be in place before the call.
void MQTToneCurveView::awakeFromNib() {
    if (viewModel_) {
        return;
    }
    // Half an anchor image plus one pixel keeps an anchor at the edge of the area fully visible. A
    // width of 9 gives 4.5 + 1, cut to 5, and without an image the inset is 1.
    const int insetX = static_cast<int>(normalPointImage.width() * 0.5 + 1);
    const int insetY = static_cast<int>(normalPointImage.height() * 0.5 + 1);
    viewModel_ = QMKToneCurveViewModel::create();
    const auto area = std::make_shared<QMKRectDoubleViewModel>();
    area->setLeft(insetX);
    area->setTop(insetY);
    // The inset is taken off both sides: a view 200 wide with an inset of 5 leaves 190.
    area->setWidth(width() - 2.0 * insetX);
    area->setHeight(height() - 2.0 * insetY);
    viewModel_->setMovableDisplayArea(area);
    // Watching starts after the area is set, so that change is not announced to the view. The
    // input and output are therefore fetched by hand below.
    watcher_ = std::make_unique<KeyWatcher>(*this, viewModel_);
    setInput(viewModel_->input());
    setOutput(viewModel_->output());
    // Without an image the optional stays empty, and updateCursor falls back to one of Qt's own
    // cursors.
    if (!crossCursorImage.isNull()) {
        crossCursor_ = QCursor(QPixmap::fromImage(crossCursorImage), crossCursorHotSpot.x(),
                               crossCursorHotSpot.y());
    }
    if (!moveCursorImage.isNull()) {
        moveCursor_ = QCursor(QPixmap::fromImage(moveCursorImage), moveCursorHotSpot.x(),
                              moveCursorHotSpot.y());
    }
    // This needs viewModel_, since updateInternalItems returns without one.
    listenToItems();
    // Without tracking, Qt reports moves only while a button is held, and the view model could not
    // follow the pointer over the anchors.
    setMouseTracking(true);
}

// Serves callers from outside and the view model's announcements alike. Each half acts only on a
// difference: a 10 set from outside is stored, reported and passed on, and when the view model
// announces 10 in turn, both tests fail and the exchange ends.
void MQTToneCurveView::setInput(int32_t value) {
    if (value != input_) {
        input_ = value;
        if (inputChanged) {
            inputChanged(value);
        }
    }
    if (viewModel_ && viewModel_->input() != value) {
        viewModel_->setInput(value);
    }
}

// Works like setInput, with its own field and callback.
void MQTToneCurveView::setOutput(int32_t value) {
    if (value != output_) {
        output_ = value;
        if (outputChanged) {
            outputChanged(value);
        }
    }
    if (viewModel_ && viewModel_->output() != value) {
        viewModel_->setOutput(value);
    }
}

void MQTToneCurveView::correctInputAndOutputValues() {
    if (viewModel_) {
        viewModel_->correctInputAndOutputValues();
    }
}

// ---- the list synchronisation ----

QPointF MQTToneCurveView::getPointWithExternalItem(const MQTToneCurveAnchorItem& item) const {
    // The members to read are chosen by name, and updateExternalItems writes through the same
    // names. The values become doubles so that they can be compared with the view model's anchors.
    return {static_cast<double>(item.valueForMember(itemXMemberName)),
            static_cast<double>(item.valueForMember(itemYMemberName))};
}

void MQTToneCurveView::updateInternalItems() {
    if (!viewModel_ || !itemsController_) {
        return;
    }
    std::vector<common::PointValue<double>> anchors;
    for (const auto& item : itemsController_->arrangedObjects()) {
        // A null item still yields an anchor, at (0, 0), because the selection is exchanged by
        // index and both lists must keep the same length.
        const QPointF point = item ? getPointWithExternalItem(*item) : QPointF();
        anchors.push_back({point.x(), point.y()});
    }
    viewModel_->setAnchors(std::move(anchors));
}

std::shared_ptr<MQTToneCurveAnchorItem>
MQTToneCurveView::takeExternalItem(std::vector<std::shared_ptr<MQTToneCurveAnchorItem>>& items,
                                   const QPointF& anchor) const {
    // QPointF compares with a small tolerance, so tiny rounding differences still match.
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return item && getPointWithExternalItem(*item) == anchor;
    });
    if (found == items.end()) {
        return nullptr;
    }
    auto item = *found;
    // A matched item leaves the list, so two anchors at the same point get two different items.
    items.erase(found);
    return item;
}

// Carries the view model's anchors into the controller while keeping existing items where
// possible. Take items A (0, 0), B (50, 60) and C (255, 255), with the middle anchor dragged to
// (55, 60): A and C match, the middle stays open, and the left-over B is moved there.
void MQTToneCurveView::updateExternalItems() {
    if (!viewModel_ || !itemsController_) {
        return;
    }
    // This is a copy, so taking items out of it leaves the controller's list alone until
    // setArrangedObjects.
    auto remaining = itemsController_->arrangedObjects();
    const auto anchors = viewModel_->anchors().value_or(std::vector<common::PointValue<double>>{});
    std::vector<std::shared_ptr<MQTToneCurveAnchorItem>> list;
    for (const auto& anchor : anchors) {
        list.push_back(takeExternalItem(remaining, QPointF(anchor.x, anchor.y)));
    }
    // The second pass waits until all exact matches are made. Otherwise a moved anchor could take
    // an item that belongs to a later anchor.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]) {
            continue;
        }
        if (!remaining.empty()) {
            list[i] = remaining.front();
            remaining.erase(remaining.begin());
        } else {
            list[i] = itemsController_->newObject();
        }
        // The items hold whole numbers, and the cast drops the fraction: 55.7 becomes 55.
        list[i]->setValueForMember(itemXMemberName, static_cast<int>(anchors[i].x));
        list[i]->setValueForMember(itemYMemberName, static_cast<int>(anchors[i].y));
    }
    // The items left over go, the rest take their places: the list as a whole.
    itemsController_->setArrangedObjects(std::move(list));
}

void MQTToneCurveView::viewModelKeyChanged(std::string_view key) {
    if (key == "anchors") {
        if (observingAnchors_) {
            // setArrangedObjects tells this view's own listener too. With the flag down,
            // arrangedObjectsChanged ignores that call and the rounded values do not flow back
            // into the view model.
            observingArrangedObjects_ = false;
            updateExternalItems();
            observingArrangedObjects_ = true;
        }
    } else if (key == "displayCurve" || key == "displayAnchors") {
        update();
    } else if (key == "selectedAnchorIndex") {
        // The flag is down when the selection came from the controller, which then needs no
        // telling; selectionIndexChanged repaints in that case.
        if (observingSelectedAnchorIndex_) {
            if (itemsController_) {
                observingSelectionIndex_ = false;
                const int index = viewModel_->selectedAnchorIndex();
                // Any negative index is passed on as -1, the controller's value for no selection.
                itemsController_->setSelectionIndex(index < 0 ? -1 : index);
                observingSelectionIndex_ = true;
            }
            update();
        }
        // This stands outside the test above, so the callback hears of a change from either side.
        if (selectionChanged) {
            selectionChanged(viewModel_->selectedAnchorIndex());
        }
    } else if (key == "cursor") {
        updateCursor();
    } else if (key == "input") {
        setInput(viewModel_->input());
    } else if (key == "output") {
        setOutput(viewModel_->output());
    }
}

// The opposite direction of updateExternalItems: the controller's list goes to the view model, and
// the lowered flag keeps its "anchors" announcement from rewriting the controller.
void MQTToneCurveView::arrangedObjectsChanged() {
    if (observingArrangedObjects_) {
        observingAnchors_ = false;
        updateInternalItems();
        observingAnchors_ = true;
    }
}

void MQTToneCurveView::selectionIndexChanged() {
    if (observingSelectionIndex_ && viewModel_ && itemsController_) {
        observingSelectedAnchorIndex_ = false;
        viewModel_->setSelectedAnchorIndex(itemsController_->selectionIndex());
        observingSelectedAnchorIndex_ = true;
        // The guarded branch in viewModelKeyChanged skips its repaint during this write, so it is
        // asked for here.
        update();
    }
}

// The view model names the cursor by number: 2 selects the cross, 3 the move cursor. Any other
// value, and a missing view model, gives the arrow.
void MQTToneCurveView::updateCursor() {
    const int32_t cursor = viewModel_ ? viewModel_->cursor() : 0;
    if (cursor == 2) {
        setCursor(crossCursor_.value_or(QCursor(Qt::CrossCursor)));
    } else if (cursor == 3) {
        setCursor(moveCursor_.value_or(QCursor(Qt::SizeAllCursor)));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

// ---- drawing ----

void MQTToneCurveView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image.isNull()) {
        // The background is stretched to the whole view. Curve and anchors follow in this order,
        // so the anchors lie on top.
        painter.drawImage(QRectF(rect()), image);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawToneCurve(painter);
    drawAnchors(painter);
    painter.restore();
}

void MQTToneCurveView::drawToneCurve(QPainter& painter) const {
    painter.setPen(QPen(toneCurveColor, 1));
    // A line needs two points, so a shorter curve draws nothing.
    if (!viewModel_ || !viewModel_->displayCurve() || viewModel_->displayCurve()->size() < 2) {
        return;
    }
    const auto& curve = *viewModel_->displayCurve();
    // Neighbouring points are joined, so 256 points make 255 lines.
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        painter.drawLine(convertToDisplayPoint(QPointF(curve[i].x, curve[i].y)),
                         convertToDisplayPoint(QPointF(curve[i + 1].x, curve[i + 1].y)));
    }
}

void MQTToneCurveView::drawAnchors(QPainter& painter) const {
    if (!viewModel_ || !viewModel_->displayAnchors()) {
        return;
    }
    const auto& anchors = *viewModel_->displayAnchors();
    // Without a selection this is negative and equals no index, so no anchor is drawn as selected.
    const int selected = viewModel_->selectedAnchorIndex();
    for (size_t i = 0; i < anchors.size(); ++i) {
        const bool isSelected = static_cast<int>(i) == selected;
        const QImage& picture = isSelected ? hilightPointImage : normalPointImage;
        const QSizeF size = picture.isNull()
                                ? QSizeF(kToneCurveSubstituteSide, kToneCurveSubstituteSide)
                                : QSizeF(picture.size());
        const QPointF centre = convertToDisplayPoint(QPointF(anchors[i].x, anchors[i].y));
        // The anchor's point is the middle of its picture. With the substitute side of 5, an
        // anchor at (100, 80) starts at (97.5, 77.5).
        const QRectF square(centre - QPointF(size.width() / 2, size.height() / 2), size);
        if (!picture.isNull()) {
            painter.drawImage(square, picture);
        } else if (isSelected) {
            // Without images, the selected anchor is told apart by being filled, while the others
            // are outlines.
            painter.fillRect(square, toneCurveColor);
        } else {
            painter.setPen(QPen(toneCurveColor, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(square);
        }
    }
}

// ---- input ----

QMKMouseEventData MQTToneCurveView::positionRecord(const QPointF& position) const {
    // Fills in the position alone, which is what entering and leaving have to report; the other
    // fields keep their defaults.
    QMKMouseEventData record;
    record.x = position.x();
    record.y = position.y();
    return record;
}

QMKMouseEventData MQTToneCurveView::mouseRecord(const QMouseEvent& event) const {
    return QMKMakeMouseEventData(event, *this);
}

QMKKeyEventData MQTToneCurveView::keyRecord(const QKeyEvent& event) {
    // The key code is narrowed to 16 bits for the view model's record.
    return {static_cast<uint16_t>(QMKMakeKeyEventData(event)->getKey()),
            QMKModifierFlagsWithModifiers(event.modifiers())};
}

void MQTToneCurveView::enterEvent(QEnterEvent* event) {
    if (viewModel_) {
        viewModel_->mouseEnter(positionRecord(event->position()));
    }
}

void MQTToneCurveView::leaveEvent(QEvent*) {
    if (viewModel_) {
        // A leave event carries no position, so the pointer's present place on the screen is
        // mapped into the view.
        viewModel_->mouseLeave(positionRecord(mapFromGlobal(QCursor::pos())));
    }
}

void MQTToneCurveView::mouseMoveEvent(QMouseEvent* event) {
    if (viewModel_) {
        viewModel_->mouseMove(mouseRecord(*event));
    }
}

void MQTToneCurveView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (toneCurveDelegate) {
        // The delegate is told before the view model acts, and in mouseReleaseEvent after it.
        // Everything the drag changes thus falls between countStart and countEnd.
        toneCurveDelegate->countStart(*this);
    }
    if (viewModel_) {
        viewModel_->mouseLeftButtonDown(mouseRecord(*event));
    }
}

void MQTToneCurveView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (viewModel_) {
        // The view model finishes the drag first, so its last change still comes before countEnd.
        viewModel_->mouseLeftButtonUp(mouseRecord(*event));
    }
    if (toneCurveDelegate) {
        toneCurveDelegate->countEnd(*this);
    }
}

// Every key goes to the view model and none to the base class. The event stays accepted, so Qt
// does not offer it to the parent.
void MQTToneCurveView::keyPressEvent(QKeyEvent* event) {
    if (viewModel_) {
        viewModel_->keyDown(keyRecord(*event));
    }
}

} // namespace qmk::ui
