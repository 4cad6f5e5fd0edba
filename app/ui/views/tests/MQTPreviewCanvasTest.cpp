// The preview canvas and its display area on real widgets, offscreen: item
// views framed, reused and stacked, the whole update held back during a drag,
// the context menu of a right or Meta click, the tool-tip areas, the canvas
// framed from the draw area and the display area reported on a resize.
#include "ManualTimerScheduler.h"
#include "PreviewItemFixtures.h"
#include "ViewsTestApplication.h"
#include "qmk/common/InputEventData.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTPreviewRectView.h"

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using ImageList = std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>>;

// One entry per command, copied out of the event when it arrives, so a test can look at the button
// flags after the event itself is gone.
struct ReceivedMouse {
    std::string member;
    bool left;
    bool right;
};

// The preview area's presentation model, recording the mouse commands.
class RecordingPreviewArea : public view_model::PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
    // Static because the tests reach the model only through the view model made from it. The list
    // therefore outlives a single test, which is why the fixture clears it and some tests clear it
    // again halfway.
    static inline std::vector<ReceivedMouse> received;

protected:
    // Takes the buttons from the event the view model was given, not from the Qt event. A left
    // press that the canvas turns into a right click is thus recorded with right set and left
    // unset.
    void keep(const char* member, const std::shared_ptr<model::MouseEventData>& event) {
        received.push_back(
            {member, event->getIsLeftButtonPressed(), event->getIsRightButtonPressed()});
    }
    // This override and the three below only record; none of them calls the base class, so its own
    // handling of these commands does not run in the tests.
    void onMouseClick(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseClick", e);
    }
    void onMouseUp(const std::shared_ptr<model::MouseEventData>& e) override { keep("mouseUp", e); }
    void onMouseEnter(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseEnter", e);
    }
    void onMouseLeave(const std::shared_ptr<model::MouseEventData>& e) override {
        keep("mouseLeave", e);
    }
};

// Compares by content, since member is a std::string, so any literal with the same text matches.
// The count covers everything since the list was last cleared.
size_t countReceived(const char* member) {
    return static_cast<size_t>(
        std::count_if(RecordingPreviewArea::received.begin(), RecordingPreviewArea::received.end(),
                      [member](const ReceivedMouse& m) { return m.member == member; }));
}

using AuxiliaryList = std::vector<std::shared_ptr<QMKRectDrawDoubleViewModel>>;

// Editing aids at x = 10, 60, 110 ... from the first z index on.
AuxiliaryList auxiliaryItems(size_t count, int32_t firstZ, double top = 10) {
    // With count 3 and firstZ 4000 the items lie at x = 10, 60 and 110 with z indexes 4000, 4001
    // and 4002. Each is 40 wide, which leaves a gap of 10 before the next, so the aids never
    // overlap.
    AuxiliaryList items;
    for (size_t i = 0; i < count; ++i) {
        auto item = std::make_shared<QMKRectDrawDoubleViewModel>();
        item->dstRect_gunitChanged(
            test::rectDouble(10 + 50.0 * static_cast<double>(i), top, 40, 30));
        item->zIndexChanged(firstZ + static_cast<int32_t>(i));
        items.push_back(item);
    }
    return items;
}

// Counts the presses that reach it.
class HostWidget : public QWidget {
public:
    // Qt hands a mouse press that a child ignores on to its parent. The canvas is a child of this
    // widget, so a count above zero means that a press slipped through the canvas.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

// The names of the keys announced, in order.
class KeyNames : public ViewModelObserver {
public:
    // The key is only a view of characters owned by the caller, so it is copied into a string
    // before the call returns.
    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override {
        static_cast<void>(viewModel);
        names.emplace_back(key);
    }
    std::vector<std::string> names;
};

class PreviewCanvas : public ::testing::Test {
protected:
    // By the time this body runs the members below exist, including vm. The canvas gets its matrix
    // and its switch flag through vm before it is bound, so it starts from a complete view model.
    PreviewCanvas() {
        QMKPreviewAreaViewModel::installCallbacks();
        RecordingPreviewArea::received.clear();
        host.resize(500, 500);
        canvas = new MQTPreviewDrawAreaView(&host, &timers);
        canvas->setGeometry(0, 0, 400, 400);
        // With this matrix one model unit comes out as one pixel: an item at 30, 40 sized 100 by
        // 80 gets exactly that geometry. The tests can therefore state expected frames in the
        // numbers of the items.
        vm->affine_MtoVChanged(test::scaling());
        // While the switch is hidden, image views may be reused. Tests that need every update to
        // make new image views set this to false.
        vm->isGWPreviewTypeSwitchHiddenChanged(true);
        canvas->setViewModel(vm);
        host.show();
    }

    // An empty header leaves the item's header unset, and the menu then takes its text from the
    // type: type 2 appears as the create-image-slot string key, while type 40 with a header shows
    // that header.
    std::shared_ptr<QMKMenuItemViewModel> entry(int type, std::string header = {},
                                                bool enabled = true, bool hidden = false) {
        auto item = std::make_shared<QMKMenuItemViewModel>();
        item->typeChanged(type);
        item->isEnabledChanged(enabled);
        item->isHiddenChanged(hidden);
        if (!header.empty()) {
            item->setHeader(header);
        }
        return item;
    }

    // The order of these members matters. The application must exist before any widget, and timers
    // must outlive host, because host deletes the canvas as its child and the canvas was given a
    // pointer to timers. Members are destroyed in reverse order, which ensures both.
    QApplication& application = test::viewsTestApplication();
    test::ManualTimerScheduler timers;
    HostWidget host;
    MQTPreviewDrawAreaView* canvas = nullptr;
    std::shared_ptr<QMKPreviewAreaViewModel> vm = std::make_shared<QMKPreviewAreaViewModel>();
};

TEST_F(PreviewCanvas, LineViewsAreFramedAcrossTheirDirection) {
    // A thin line still gets 10 points on each side: at y = 5 the frame runs from -5 to 15. The
    // next case has thickness 12 and gets 12 on each side, so x = 5 gives -7 to 17. Along the line
    // nothing is added.
    EXPECT_EQ(MQTPreviewDrawAreaView::lineViewRectFor({0, 5}, {100, 5}, 2), QRectF(0, -5, 100, 20));
    EXPECT_EQ(MQTPreviewDrawAreaView::lineViewRectFor({5, 0}, {5, 100}, 12),
              QRectF(-7, 0, 24, 100));
    auto line = std::make_shared<QMKLineDrawDoubleViewModel>();
    auto start = std::make_shared<QMKPointDoubleViewModel>();
    // The line runs from right to left, yet its frame must start at the smaller x. The length 10.7
    // is cut to 10, and y = 3 less the margin of 10 gives -7.
    start->setX(10.7);
    start->setY(3);
    auto end = std::make_shared<QMKPointDoubleViewModel>();
    end->setX(0);
    end->setY(3);
    line->startPoint_gunitChanged(start);
    line->endPoint_gunitChanged(end);
    line->strokeThicknessChanged(1);
    EXPECT_EQ(MQTPreviewDrawAreaView::auxiliaryLineViewRectFor(*line), QRectF(0, -7, 10, 20));

    // Scale 2 with an x offset of 5 turns x = 1.3 into 7.6, rounded to 8, and the width 10.2 into
    // 20.4, rounded to 20. The offset moves the position but does not enter the size.
    vm->affine_MtoVChanged(test::scaling(2, 2, 5, 0));
    EXPECT_EQ(canvas->convertRectFromMm(QRectF(1.3, 1, 10.2, 4), true), QRectF(8, 2, 20, 8));
    // Without a matrix there is nothing to convert with, and the answer is an empty rectangle, not
    // the unconverted input.
    vm->affine_MtoVChanged(nullptr);
    EXPECT_EQ(canvas->convertRectFromMm(QRectF(1, 1, 10, 4), true), QRectF());
}

// Whether the canvas shows another view than the one watched: a view made
// again after the watched one was deleted may take its address.
static bool isAnotherView(const MQTPreviewImageView* now,
                          const QPointer<MQTPreviewImageView>& was) {
    // QPointer turns null as soon as its widget is deleted, so null alone shows a replacement. The
    // addresses are compared only while the old view still exists, when they cannot coincide by
    // chance.
    return was.isNull() || now != was.data();
}

TEST_F(PreviewCanvas, AnImageMovedWithoutResizingKeepsItsViewAndAReplacedImageGetsANewOne) {
    // Both item lists below use this one image object but newly made items. What lets the view be
    // kept is the same image at the same size, not the same item view model.
    const auto image = test::osImage(test::halvesImage());
    vm->previewImageDraws_mmChanged(ImageList{test::imageItem(image, 0, 0, 100, 80, true, 0, 1)});
    canvas->updatePreviewImages();
    ASSERT_EQ(canvas->previewImages().size(), 1u);
    // The size is asserted first because front() on an empty vector is undefined. The same pattern
    // guards the later calls in this test.
    const QPointer<MQTPreviewImageView> first = canvas->previewImages().front();

    vm->previewImageDraws_mmChanged(ImageList{test::imageItem(image, 30, 40, 100, 80, true, 0, 1)});
    canvas->updatePreviewImages();
    ASSERT_EQ(canvas->previewImages().size(), 1u);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(canvas->previewImages().front(), first.data());
    EXPECT_EQ(first->geometry(), QRect(30, 40, 100, 80));

    // The pixels are equal to the first image's but wrapped a second time. A new view is expected
    // all the same, so the image object decides and not its content.
    const auto other = test::osImage(test::halvesImage());
    vm->previewImageDraws_mmChanged(ImageList{test::imageItem(other, 30, 40, 100, 80, true, 0, 1)});
    canvas->updatePreviewImages();
    ASSERT_EQ(canvas->previewImages().size(), 1u);
    EXPECT_TRUE(isAnotherView(canvas->previewImages().front(), first));

    // The gallery wrap's previews rebuild every image view.
    const QPointer<MQTPreviewImageView> kept = canvas->previewImages().front();
    // The image, position and size stay as they were, so with the switch hidden this view would
    // have been kept. Only the flag makes the update replace it.
    vm->isGWPreviewTypeSwitchHiddenChanged(false);
    vm->previewImageDraws_mmChanged(ImageList{test::imageItem(other, 30, 40, 100, 80, true, 0, 1)});
    canvas->updatePreviewImages();
    EXPECT_TRUE(isAnotherView(canvas->previewImages().front(), kept));
}

TEST_F(PreviewCanvas, TheHigherZIndexIsInFrontAndTheEventViewLast) {
    // The image gets z index 3 and the rectangle 1, so the rectangle must end up beneath although
    // the image was handed over first.
    vm->previewImageDraws_mmChanged(
        ImageList{test::imageItem(test::osImage(test::halvesImage()), 0, 0, 100, 100, true, 0, 3)});
    auto rect = std::make_shared<QMKPreviewRectDrawViewModel>();
    rect->dstRectChanged(test::rectDouble(10, 10, 50, 50));
    rect->zIndexChanged(1);
    vm->previewRectDraws_mmChanged(std::vector<std::shared_ptr<QMKPreviewRectDrawViewModel>>{rect});
    canvas->updateAllContents();
    canvas->updateOrder();
    std::vector<QWidget*> stack;
    // Qt keeps child widgets in stacking order with the bottom one first, so the position in
    // children() tells which view covers which. Objects that are not widgets are skipped, as they
    // have no place in the stack.
    for (QObject* child : canvas->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            stack.push_back(widget);
        }
    }
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[0], canvas->rects().front());
    EXPECT_EQ(stack[1], canvas->previewImages().front());
    EXPECT_EQ(stack[2], canvas->eventView());
}

TEST_F(PreviewCanvas, NothingIsRebuiltWhileTheButtonIsHeld) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // With the switch shown, each update makes new image views. A view that survives an update
    // during the drag can then only be owed to the drag, not to the usual reuse.
    vm->isGWPreviewTypeSwitchHiddenChanged(false);
    const auto image = test::osImage(test::halvesImage());
    vm->previewImageDraws_mmChanged(ImageList{test::imageItem(image, 0, 0, 100, 100)});
    canvas->updateAllContents();
    const QPointer<MQTPreviewImageView> before = canvas->previewImages().front();

    // The drag needs both the press and a move. The events go to the event view, which lies in
    // front of the item views and takes the pointer for the whole canvas.
    QTest::mousePress(canvas->eventView(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(canvas->eventView(), QPoint(60, 60));
    ASSERT_TRUE(canvas->isDragging());
    EXPECT_TRUE(before->needClip) << "the item views clip while dragged";
    canvas->updateAllContents();
    EXPECT_EQ(canvas->previewImages().front(), before.data());

    QTest::mouseRelease(canvas->eventView(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_FALSE(canvas->isDragging());
    // Read through the old view, which must still exist here: the release ends the clipping but
    // does not itself replace the view. That happens in the next update below.
    EXPECT_FALSE(before->needClip);
    canvas->updateAllContents();
    EXPECT_TRUE(isAnotherView(canvas->previewImages().front(), before));
}

// The editing aids follow every pointer move: their views are moved and
// restyled, never made again under a resting pointer, and take no pointer
// events themselves. Qt's enters and leaves for views appearing under the
// pointer reach the view model only when the pointer itself crossed the edge.
TEST_F(PreviewCanvas, EditingAidsChangeInPlaceAndOnlyThePointersOwnCrossingEntersOrLeaves) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The view model is taken from a recording model, so that the canvas's mouse commands end up
    // in the received list. The fixture's own vm has no such model behind it and is replaced for
    // this test.
    const auto pm =
        createInstance<RecordingPreviewArea, view_model::PreviewAreaPresentationModel>(nullptr);
    const auto area = QMKViewModelUtils::viewModelFrom<QMKPreviewAreaViewModel>(pm);
    ASSERT_NE(area, nullptr);
    canvas->setViewModel(area);

    area->auxiliaryDraws_gunitChanged(auxiliaryItems(3, 4000));
    canvas->updateAuxiliaries();
    // A copy, not a reference: the canvas's own list changes with each update, and the original
    // pointers are needed for comparison.
    const std::vector<MQTPreviewAuxiliariesView*> first = canvas->auxiliaries();
    ASSERT_EQ(first.size(), 3u);
    for (const auto* view : first) {
        EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(view->isVisible());
    }
    // The changes build on one another: 3 aids get other z indexes, grow to 5 and shrink to 2.
    // Every step must keep the leading views, whatever happens at the end of the list.
    const struct {
        const char* change;
        size_t count;
        int32_t firstZ;
    } changes[] = {{"other z indexes", 3, 4100}, {"two more", 5, 4000}, {"three fewer", 2, 4000}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        area->auxiliaryDraws_gunitChanged(auxiliaryItems(c.count, c.firstZ, 70));
        canvas->updateAuxiliaries();
        const auto& now = canvas->auxiliaries();
        ASSERT_EQ(now.size(), c.count);
        // Bounded by both lists: after growing to 5 only the first three views are known, and
        // after shrinking to 2 the third old pointer may no longer be valid and is not looked at.
        for (size_t i = 0; i < std::min(c.count, first.size()); ++i) {
            EXPECT_EQ(now[i], first[i]) << i;
        }
        // The item lies at 10, 70 and is 40 by 30; its view is one point larger on each side,
        // hence 9, 69, 42 by 32.
        EXPECT_EQ(now.front()->geometry(), QRect(9, 69, 42, 32)) << "moved to the new item";
        EXPECT_EQ(now.back()->zIndex, c.firstZ + static_cast<int32_t>(c.count) - 1);
    }

    // The pointer over the canvas: the first enter counts; the enters Qt
    // sends while views come and go under it, and a leave with the pointer
    // still there, do not.
    const QPoint inside = canvas->mapToGlobal(QPoint(30, 20));
    const QPoint outside = host.mapToGlobal(QPoint(480, 480));
    const auto enter = [&] {
        // The position is taken from the real cursor in all three coordinate systems, so the event
        // agrees with what the canvas finds when it asks for the pointer itself.
        QEnterEvent event(canvas->mapFromGlobal(QPointF(QCursor::pos())),
                          canvas->window()->mapFromGlobal(QPointF(QCursor::pos())),
                          QPointF(QCursor::pos()));
        QApplication::sendEvent(canvas, &event);
    };
    const auto leave = [&] {
        // A plain leave event carries no position. Whether the pointer has really gone can only be
        // told from the cursor, which the test places beforehand.
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(canvas, &event);
    };
    // The window may have been shown under the pointer: it starts outside.
    QCursor::setPos(outside);
    leave();
    RecordingPreviewArea::received.clear();
    QCursor::setPos(inside);
    // Some platforms refuse to move the cursor. The counts below would then mean nothing, so the
    // test stops here.
    ASSERT_EQ(QCursor::pos(), inside);
    enter();
    // The pointer rests at 30, 20, inside the first aid. Switching between 6 and 3 aids makes
    // three views come and go per round, with an enter and a leave sent each time; after 50 rounds
    // the totals must still be one enter and no leave.
    for (int round = 0; round < 50; ++round) {
        area->auxiliaryDraws_gunitChanged(auxiliaryItems(round % 2 == 0 ? 6 : 3, 4000));
        canvas->updateAuxiliaries();
        canvas->updateOrder();
        enter();
        leave();
    }
    EXPECT_EQ(countReceived("mouseEnter"), 1u);
    EXPECT_EQ(countReceived("mouseLeave"), 0u);

    // Out and back in again: one leave, one enter.
    QCursor::setPos(outside);
    leave();
    // The second leave finds the pointer already outside and must not be counted again. The totals
    // below run on from the first enter, hence two enters but one leave.
    leave();
    QCursor::setPos(inside);
    enter();
    EXPECT_EQ(countReceived("mouseLeave"), 1u);
    EXPECT_EQ(countReceived("mouseEnter"), 2u);
}

TEST_F(PreviewCanvas, AMetaClickShowsTheContextMenuAsARightClickDoesWithNoPressForTheHost) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto pm =
        createInstance<RecordingPreviewArea, view_model::PreviewAreaPresentationModel>(nullptr);
    const auto area = QMKViewModelUtils::viewModelFrom<QMKPreviewAreaViewModel>(pm);
    ASSERT_NE(area, nullptr);
    canvas->setViewModel(area);
    auto controller = std::make_shared<QMKMenuControllerViewModel>();
    auto menu = std::make_shared<QMKRightClickMenuViewModel>();
    controller->rightClickMenuChanged(menu);
    area->menuControllerChanged(controller);
    auto rotate = entry(7);
    rotate->childrenChanged(std::vector<std::shared_ptr<QMKMenuItemViewModel>>{entry(8), entry(9)});
    // Each entry covers one case and is checked by its index below: plain, disabled, hidden, with
    // a submenu, and with a header of its own.
    menu->menuListChanged(std::vector<std::shared_ptr<QMKMenuItemViewModel>>{
        entry(2), entry(4, {}, false), entry(5, {}, true, true), rotate, entry(40, "Own title")});

    const struct {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } clicks[] = {{"right click", Qt::RightButton, {}},
                  {"Meta-click", Qt::LeftButton, Qt::MetaModifier}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.name);
        RecordingPreviewArea::received.clear();
        // The flag is a request that the canvas resets once it shows the menu, so it has to be
        // raised again for each click.
        menu->isShowChanged(true);
        QTest::mousePress(canvas->eventView(), c.button, c.modifiers, QPoint(30, 30));
        // The press alone yields both commands, the click and the up; the real release is sent
        // only at the end of the round. Both kinds of click must be recorded as a right button.
        ASSERT_EQ(RecordingPreviewArea::received.size(), 2u);
        EXPECT_EQ(RecordingPreviewArea::received[0].member, "mouseClick");
        EXPECT_TRUE(RecordingPreviewArea::received[0].right);
        EXPECT_FALSE(RecordingPreviewArea::received[0].left);
        EXPECT_EQ(RecordingPreviewArea::received[1].member, "mouseUp");
        EXPECT_EQ(host.presses, 0);
        EXPECT_FALSE(menu->isShow()) << "the request is taken";
        QMenu* shown = canvas->contextMenu();
        ASSERT_NE(shown, nullptr);
        const QList<QAction*> actions = shown->actions();
        // The hidden entry still has an action, only an invisible one, so all five are counted and
        // the indexes match the list above.
        ASSERT_EQ(actions.size(), 5);
        EXPECT_EQ(actions[0]->text(), "IDS_MAIN_RCLICKMENU_CREATE_IMAGE_SLOT");
        EXPECT_FALSE(actions[1]->isEnabled());
        EXPECT_FALSE(actions[2]->isVisible());
        ASSERT_NE(actions[3]->menu(), nullptr);
        EXPECT_EQ(actions[3]->menu()->actions().at(0)->text(), "IDS_TOOLTIP_TOOLS_ROTATE_RIGHT");
        EXPECT_EQ(actions[4]->text(), "Own title");
        shown->close();
        QTest::mouseRelease(canvas->eventView(), c.button, c.modifiers, QPoint(30, 30));
    }

    // A click where the view model wants no menu shows none.
    QMenu* last = canvas->contextMenu();
    QTest::mousePress(canvas->eventView(), Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(canvas->contextMenu(), last);
    EXPECT_FALSE(last->isVisible());
    QTest::mouseRelease(canvas->eventView(), Qt::RightButton, {}, QPoint(30, 30));
}

TEST_F(PreviewCanvas, ToolTipAreasFitInscribedImagesAndTheHighestZIndexWins) {
    // At 4 to 3, the photo fitted into a slot of 100 by 100 is 100 by 75 with 12.5 left above and
    // below. With a quarter turn it is 75 by 100, which starts at 200 + 12.5 = 212.5. The item
    // that is not inscribed fills its slot.
    const auto photo = test::osImage(test::halvesImage(400, 300));
    const auto upright = test::imageItem(photo, 0, 0, 100, 100, true, 0, 2);
    const auto turned = test::imageItem(photo, 200, 0, 100, 100, true, 1, 3);
    const auto front = test::imageItem(photo, 50, 50, 100, 100, false, 0, 5);
    const auto none = test::imageItem(nullptr, 300, 300, 50, 50, true, 0, 9);
    vm->previewImageDraws_mmChanged(ImageList{upright, turned, front, none});
    canvas->updatePreviewImages();
    canvas->updateOrder();
    const auto& areas = canvas->tooltipAreas();
    ASSERT_EQ(areas.size(), 3u) << "no area for an item without image";
    // The areas are sorted from the highest z index down, 5, 3, 2, so a search from the front
    // meets the topmost one first.
    EXPECT_EQ(areas[0].zIndex, 5);
    EXPECT_EQ(areas[1].rect, QRectF(212.5, 0, 75, 100));
    EXPECT_EQ(areas[2].rect, QRectF(0, 12.5, 100, 75));

    QRectF found;
    // The point lies in the fitted upright image as well as in the front one; z index 5 wins over
    // 2. At 10, 5 the point is inside upright's slot but above 12.5, where its image begins.
    EXPECT_EQ(canvas->tooltipContentAtPoint({60, 60}, &found), front);
    EXPECT_EQ(found, QRectF(50, 50, 100, 100));
    EXPECT_EQ(canvas->tooltipContentAtPoint({10, 50}, &found), upright);
    EXPECT_EQ(canvas->tooltipContentAtPoint({10, 5}, &found), nullptr) << "above the fitted image";
    canvas->updateCurrentToolTipWithPoint({60, 60});
    EXPECT_NE(canvas->currentToolTip(), 0);
    EXPECT_TRUE(canvas->stringForToolTip().has_value());
}

class PreviewDisplayArea : public PreviewCanvas {
protected:
    // The base constructor has already run, so host also holds the plain canvas with the same vm.
    // The display area has a canvas of its own, and these tests look at that one through
    // previewView().
    PreviewDisplayArea() {
        display = new MQTPreviewDisplayAreaView(&host, &timers);
        display->setGeometry(0, 0, 500, 500);
        display->show();
    }
    MQTPreviewDisplayAreaView* display = nullptr;
};

TEST_F(PreviewDisplayArea, TheDrawAreaFramesTheCanvasAndTheSameValueRebuildsNothing) {
    vm->isGWPreviewTypeSwitchHiddenChanged(false);
    vm->previewImageDraws_mmChanged(
        ImageList{test::imageItem(test::osImage(test::halvesImage()), 0, 0, 100, 100)});
    display->setViewModel(vm);
    // Setting the draw area is enough to frame and fill the canvas; no update is called by hand.
    // The size is cut to whole points, 300.9 to 300 and 200.2 to 200, while the frame keeps the
    // fractions of its origin.
    vm->drawArea_gunitChanged(test::rectDouble(10.4, 20.6, 300.9, 200.2));
    MQTPreviewDrawAreaView* shown = display->previewView();
    EXPECT_EQ(shown->frameRect(), QRectF(10.4, 20.6, 300, 200));
    EXPECT_EQ(shown->size(), QSize(300, 200));
    ASSERT_EQ(shown->previewImages().size(), 1u);
    MQTPreviewImageView* built = shown->previewImages().front();
    // A different rectangle object with equal numbers: the values are compared, not the pointers.
    vm->drawArea_gunitChanged(test::rectDouble(10.4, 20.6, 300.9, 200.2));
    EXPECT_EQ(shown->previewImages().front(), built) << "no second rebuild";
    EXPECT_EQ(shown->eventView()->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(PreviewDisplayArea, AResizeReportsLeftTopWidthAndHeightInThatOrder) {
    const auto area = test::rectDouble(5, 5, 1, 1);
    vm->displayArea_gunitChanged(area);
    display->setViewModel(vm);
    // Attached only after the view model is set, so that the list holds what the resize announces
    // and nothing from the binding.
    KeyNames keys;
    for (const char* key : {"left", "top", "width", "height"}) {
        area->addObserver(keys, key);
    }
    display->resize(420, 310);
    EXPECT_EQ(keys.names, (std::vector<std::string>{"left", "top", "width", "height"}));
    EXPECT_EQ(area->width(), 420);
    EXPECT_EQ(area->height(), 310);
    // The observer is a local, while the rectangle is also held by vm and lives longer. Each
    // registration is taken back before the observer goes out of scope.
    for (const char* key : {"left", "top", "width", "height"}) {
        area->removeObserver(keys, key);
    }
}

} // namespace
} // namespace qmk::ui
