// The colour panel's tone-curve editor and tone map on real widgets,
// offscreen, over their view models: the editing area, the anchor list kept
// in step both ways without echo, the Delete key's notification, the
// delegate around a press, and the tone map's values measured from its
// bottom-left corner, clamped, mirrored without writing back.
#include "ViewsTestApplication.h"

#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/views/MQTMyToneCurveView.h"
#include "qmk/ui/views/MQTNotificationCenter.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneCurveViewDelegate.h"
#include "qmk/ui/views/MQTToneMapView.h"
#include "qmk/ui/views/MQTToneMapViewDelegate.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Sends one mouse event of a kind at a point of the widget, the left button
// held for drags.
void sendMouse(QWidget& widget, QEvent::Type type, const QPointF& at) {
    // Qt names the button that caused an event apart from the buttons held during it. A move is
    // caused by no button, so it carries NoButton here while the held set still says left.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // At a release the button is already up, so the held set is empty; with the left button in it
    // the event would describe a button still down.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton) : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget has finished with the event when this
    // returns and the caller can check results on its next line.
    QCoreApplication::sendEvent(&widget, &event);
}

void sendKey(QWidget& widget, int key) {
    // A press without text or modifiers and with no release after it. Handlers therefore have to
    // go by the key code.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The image is filled with one opaque colour, so a test can tell which image was drawn from a
// single pixel at its centre.
QImage squareImage(int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Holds a 256 x 256 view and a separate item list that are not yet joined. A test sets images,
// colours and items first and then calls awakeFromNib itself, because that call fixes the editing
// area and takes over the list's anchors.
class ToneCurveViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callbacks go in before any test wakes the view, so they are in place for the view
        // models that come into being then.
        QMKToneCurveViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        view.resize(256, 256);
        view.normalPointImage = squareImage(9, Qt::blue);
    }
    // Reads the list side as plain pairs, to be compared with anchorValues(), which reads the view
    // model's side. Both come out in list order.
    Points itemValues() const {
        Points values;
        for (const auto& item : items->arrangedObjects()) {
            values.emplace_back(item->x(), item->y());
        }
        return values;
    }
    Points anchorValues() const {
        Points values;
        // Missing anchors count as an empty list. value_or returns a new vector by value, and the
        // range-for keeps that vector alive for the whole loop.
        for (const auto& p :
             view.viewModel()->anchors().value_or(std::vector<common::PointValue<double>>{})) {
            // The cast drops any fraction, so two anchors that differ by less than a whole step
            // can compare equal here.
            values.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
        }
        return values;
    }
    // Turns a curve point on the 0 to 255 scale into widget coordinates through the view's own
    // presentation model. The mouse and pixel checks therefore follow the editing area's inset,
    // but the call needs an awakened view.
    QPointF displayPoint(int x, int y) const {
        const auto p = view.viewModel()->ownedPresentationModel()->logicalPointToDisplayPoint(x, y);
        return {p.getX(), p.getY()};
    }
    void setItems(const Points& values) {
        std::vector<MQTToneCurveAnchorItemModel::Item> list;
        for (const auto& [x, y] : values) {
            // Each call builds fresh item objects, so after setItems no item is identical to one
            // from before, even where the values agree.
            list.push_back(std::make_shared<MQTToneCurveAnchorItem>(x, y));
        }
        items->setArrangedObjects(std::move(list));
    }

    // Members are built in the order declared, and a QWidget may not be constructed before the
    // QApplication exists. This member has to stay above the view.
    QApplication& application = test::viewsTestApplication();
    std::shared_ptr<MQTToneCurveAnchorItemModel> items =
        std::make_shared<MQTToneCurveAnchorItemModel>();
    // Declared last and so destroyed first, while the item list and the application are still
    // there.
    MQTMyToneCurveView view;
};

TEST_F(ToneCurveViewTest, TheEditingAreaIsInsetByHalfTheAnchorImagePlusOne) {
    // The qualified name calls the base class's version directly, without virtual dispatch, even
    // if the view's own class overrides it.
    view.MQTToneCurveView::awakeFromNib();
    const auto area = view.viewModel()->movableDisplayArea();
    ASSERT_TRUE(area);
    // The 9 pixel image gives 9 / 2 = 4 in whole numbers, plus one is 5. The same inset on both
    // sides leaves 256 - 2 * 5 = 246.
    EXPECT_EQ(area->left(), 5);
    EXPECT_EQ(area->top(), 5);
    EXPECT_EQ(area->width(), 246);
    EXPECT_EQ(area->height(), 246);
    const auto before = view.viewModel();
    view.MQTToneCurveView::awakeFromNib();
    // Waking a second time keeps the view model already made. The comparison is between pointers,
    // so a new view model with equal contents would fail it.
    EXPECT_EQ(view.viewModel(), before);
}

TEST_F(ToneCurveViewTest, MovedInsertedAndRemovedAnchorsKeepTheItemListInStep) {
    setItems({{0, 0}, {100, 80}, {255, 255}});
    view.setItemsController(items);
    view.MQTToneCurveView::awakeFromNib();
    // Waking copies the list's items into the anchors. The test stops here if that failed, since
    // the steps below start from these three points.
    ASSERT_EQ(anchorValues(), (Points{{0, 0}, {100, 80}, {255, 255}}));
    int told = 0;
    // Added after the first fill, so that fill is not counted. The flag is ignored, which means
    // that selection calls would be counted as well.
    items->addListener([&](bool) { ++told; });
    // A copy of the shared pointers, kept to tell items changed in place from items replaced by
    // new ones with the same values.
    const auto original = items->arrangedObjects();

    // A moved anchor changes its own item.
    view.viewModel()->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {120, 90}, {255, 255}});
    EXPECT_EQ(itemValues(), (Points{{0, 0}, {120, 90}, {255, 255}}));
    // Comparing shared pointers compares identity: the item at index 1 went from (100, 80) to
    // (120, 90) and is still the same object.
    EXPECT_EQ(items->arrangedObjects(), original);
    // An inserted anchor adds one new item at its place.
    view.viewModel()->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {60, 30}, {120, 90}, {255, 255}});
    ASSERT_EQ(itemValues(), (Points{{0, 0}, {60, 30}, {120, 90}, {255, 255}}));
    // The new point went in at index 1, so the old items 1 and 2 are now found at 2 and 3.
    // Rebuilding the whole list would give the right values but break these three checks.
    EXPECT_EQ(items->arrangedObjects()[0], original[0]);
    EXPECT_EQ(items->arrangedObjects()[2], original[1]);
    EXPECT_EQ(items->arrangedObjects()[3], original[2]);
    // A removed anchor removes its item.
    view.viewModel()->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {60, 30}, {255, 255}});
    EXPECT_EQ(itemValues(), (Points{{0, 0}, {60, 30}, {255, 255}}));
    EXPECT_EQ(items->arrangedObjects().size(), view.viewModel()->anchors()->size());
    // One call each for the move, the insertion and the removal. If the list's change travelled to
    // the anchors and back again, the count could go above three.
    EXPECT_EQ(told, 3);
    // And the list's own change reaches the anchors.
    setItems({{0, 10}, {255, 240}});
    // The other direction, with a list that also gets shorter: three anchors become the two new
    // ones.
    EXPECT_EQ(anchorValues(), (Points{{0, 10}, {255, 240}}));
}

TEST_F(ToneCurveViewTest, TheSelectionFollowsBothWaysWithoutEcho) {
    setItems({{0, 0}, {100, 80}, {255, 255}});
    view.setItemsController(items);
    view.MQTToneCurveView::awakeFromNib();
    int selectionTold = 0;
    // The flag is true for a change of the objects and false for one of the selection, so this
    // counts the selection calls alone.
    items->addListener([&](bool arrangedObjects) { selectionTold += arrangedObjects ? 0 : 1; });
    items->setSelectionIndex(2);
    EXPECT_EQ(view.viewModel()->selectedAnchorIndex(), 2);
    // One change made on the list gives one call. A second would mean that the view model had sent
    // the same index back.
    EXPECT_EQ(selectionTold, 1);
    view.viewModel()->setSelectedAnchorIndex(1);
    EXPECT_EQ(items->selectionIndex(), 1);
    EXPECT_EQ(selectionTold, 2);
    view.viewModel()->setSelectedAnchorIndex(-1);
    // -1 stands for no selection and passes through like any other index.
    EXPECT_EQ(items->selectionIndex(), -1);
}

TEST_F(ToneCurveViewTest, DeleteReachesTheViewModelFirstThenPostsOneNotification) {
    view.MQTToneCurveView::awakeFromNib();
    view.viewModel()->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {100, 80}, {255, 255}});
    view.viewModel()->setSelectedAnchorIndex(1);
    // The arrow key leaves eventHandled() true, which the Backspace then has to turn to false.
    // Without this step a false seen later could simply be the starting value. What the arrow does
    // to the middle anchor doesn't matter, as that anchor is removed further down.
    sendKey(view, Qt::Key_Right);
    ASSERT_TRUE(view.viewModel()->eventHandled());
    std::vector<bool> handledWhenPosted;
    const int token = MQTNotificationCenter::defaultCenter().addObserver(
        QStringLiteral("MQTPushDeleteKeyEvent"), [&](QObject* object) {
            // The notification's object is the view itself, which lets an observer tell several
            // views apart.
            EXPECT_EQ(object, &view);
            // The flag is read inside the observer, at the moment of posting. Read after sendKey,
            // it would not show whether the view model or the notification came first.
            handledWhenPosted.push_back(view.viewModel()->eventHandled());
        });
    sendKey(view, Qt::Key_Backspace);
    // The view model had the key (it takes no Delete) before the notification.
    EXPECT_EQ(handledWhenPosted, std::vector<bool>{false});
    // None of these three keys posts: the count below stays at the one entry that Backspace made.
    // Delete is the forward delete, which the view model deals with by itself.
    for (const int key : {Qt::Key_Left, Qt::Key_A, Qt::Key_Delete}) {
        sendKey(view, key);
    }
    EXPECT_EQ(handledWhenPosted.size(), 1u);
    // The forward delete removed the selected anchor.
    EXPECT_EQ(anchorValues(), (Points{{0, 0}, {255, 255}}));
    // The observer captures locals by reference, so it has to go before the body ends. No ASSERT
    // stands between addObserver and this line, since a failing one would return early and skip
    // the removal.
    MQTNotificationCenter::defaultCenter().removeObserver(token);
}

// Records, around a press, what the view model had seen.
class PressDelegate : public MQTToneCurveViewDelegate {
public:
    void countStart(MQTToneCurveView& view) override {
        // Notes the selection as it is when the view reports the press. The old index shows that
        // the view model hasn't had the event yet.
        events.push_back("start " + std::to_string(view.viewModel()->selectedAnchorIndex()));
    }
    // Notes the last anchor's height when the release is reported, which shows whether the drag
    // has already been carried out.
    void countEnd(MQTToneCurveView& view) override {
        const auto& anchors = *view.viewModel()->anchors();
        events.push_back("end " + std::to_string(static_cast<int>(anchors.back().y)));
    }
    std::vector<std::string> events;
};

TEST_F(ToneCurveViewTest, TheDelegateHearsThePressBeforeAndTheReleaseAfterTheViewModel) {
    PressDelegate delegate;
    view.toneCurveDelegate = &delegate;
    setItems({{0, 0}, {255, 255}});
    view.setItemsController(items);
    view.MQTToneCurveView::awakeFromNib();
    // Starts on the first anchor, so that pressing the second one changes the selection and gives
    // the delegate a before and an after to tell apart.
    view.viewModel()->setSelectedAnchorIndex(0);
    sendMouse(view, QEvent::MouseButtonPress, displayPoint(255, 255));
    EXPECT_EQ(view.viewModel()->selectedAnchorIndex(), 1);
    sendMouse(view, QEvent::MouseMove, displayPoint(255, 200));
    sendMouse(view, QEvent::MouseButtonRelease, displayPoint(255, 200));
    // "start 0" is the selection from before the press, although it is 1 straight after. "end 200"
    // is the height the drag gave, so the release reached the view model first.
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"start 0", "end 200"}));
    EXPECT_EQ(itemValues(), (Points{{0, 0}, {255, 200}}));
    EXPECT_EQ(items->selectionIndex(), 1);
    // The view belongs to the fixture and outlives this local delegate, so the pointer is cleared
    // before the delegate goes.
    view.toneCurveDelegate = nullptr;
}

TEST_F(ToneCurveViewTest, DrawsTheCurveInItsColourAndTheAnchorsWithTheirImages) {
    view.toneCurveColor = Qt::red;
    view.hilightPointImage = squareImage(9, Qt::green);
    view.MQTToneCurveView::awakeFromNib();
    // Selecting the last of the two default anchors gives it the highlight image, while the first
    // keeps the normal one. One picture then shows both.
    view.viewModel()->setSelectedAnchorIndex(1);
    QImage shot(view.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    // DrawChildren without DrawWindowBackground leaves the white fill in place wherever the view
    // paints nothing.
    view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    // The straight default curve passes the centre; the ends carry the images.
    const QPointF middle = displayPoint(128, 128);
    EXPECT_EQ(shot.pixelColor(middle.toPoint()), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(displayPoint(0, 0).toPoint()), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(displayPoint(255, 255).toPoint()), QColor(Qt::green));
    // Without a view model nothing but the background is drawn.
    MQTToneCurveView bare;
    // This view is not awakened, so it has a size but no view model when it is asked to paint.
    bare.resize(64, 64);
    QImage empty(bare.size(), QImage::Format_ARGB32);
    empty.fill(Qt::white);
    bare.render(&empty, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(empty.pixelColor(32, 32), QColor(Qt::white));
}

TEST_F(ToneCurveViewTest, AnUnselectedAnchorWithoutImageIsAnOutlinedSquare) {
    view.normalPointImage = QImage();
    view.toneCurveColor = Qt::red;
    view.MQTToneCurveView::awakeFromNib();
    const auto area = view.viewModel()->movableDisplayArea();
    // Without an image the half width is 0, so only the extra one remains: the inset is 1 and the
    // width 256 - 2 * 1 = 254.
    EXPECT_EQ(area->left(), 1);
    EXPECT_EQ(area->width(), 254);
    view.viewModel()->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {128, 200}, {255, 255}});
    // The outline is how an unselected anchor is drawn, so nothing may be selected in the first
    // picture.
    view.viewModel()->setSelectedAnchorIndex(-1);
    QImage shot(view.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint centre = displayPoint(128, 200).toPoint();
    // Holds the picture by reference, so the same helper reads the second rendering further down.
    const auto red = [&](int dx, int dy) {
        return shot.pixelColor(centre + QPoint(dx, dy)) == QColor(Qt::red);
    };
    // The 5 x 5 square's outline, its inside left open (the curve crosses it).
    EXPECT_TRUE(red(-3, 0));
    EXPECT_TRUE(red(2, 0));
    EXPECT_FALSE(red(-2, 0));
    EXPECT_FALSE(red(-2, -1));
    // Selected, the square is filled.
    view.viewModel()->setSelectedAnchorIndex(1);
    // The picture is wiped first, because red pixels left from the first rendering would otherwise
    // count for the second.
    shot.fill(Qt::white);
    view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(red(-2, 0));
    EXPECT_TRUE(red(-2, -1));
}

TEST_F(ToneCurveViewTest, TheListBindsToThePanelsPointsAndSelection) {
    // Installed here and not in SetUp, as this is the one test of the fixture that makes point
    // view models.
    QMKPointViewModel::installCallbacks();
    const auto panel = std::make_shared<QMKColorSettingsPanelUserControlViewModel>();
    const auto point = [](int x, int y) {
        auto p = std::make_shared<QMKPointViewModel>();
        p->setX(x);
        p->setY(y);
        return p;
    };
    // The panel gets its points and selection before bind(), so binding has to take over values
    // that are already there and not just later changes.
    panel->setToneCurvePoints(std::vector{point(0, 0), point(90, 40), point(255, 255)});
    panel->setSelectedToneCurvePointIndex(1);
    items->bind(panel);
    view.setItemsController(items);
    view.MQTToneCurveView::awakeFromNib();
    EXPECT_EQ(anchorValues(), (Points{{0, 0}, {90, 40}, {255, 255}}));
    // The way back has two steps, from the view model to the item list and from there to the
    // panel.
    view.viewModel()->setSelectedAnchorIndex(2);
    EXPECT_EQ(panel->selectedToneCurvePointIndex(), 2);
    view.viewModel()->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {90, 60}, {255, 255}});
    ASSERT_TRUE(panel->toneCurvePoints());
    ASSERT_EQ(panel->toneCurvePoints()->size(), 3u);
    // Only the middle point's height changed, from 40 to 60. The panel still holds three points,
    // so the edit was not taken for an insertion or a removal.
    EXPECT_EQ(panel->toneCurvePoints()->at(1)->y(), 60);
    panel->setToneCurvePoints(std::vector{point(0, 5), point(255, 250)});
    EXPECT_EQ(anchorValues(), (Points{{0, 5}, {255, 250}}));
}

// At 200 x 100 pixels one pixel is one unit, since the values run from -100 to 100 across and from
// -50 to 50 up. A point measured from the bottom left gives (x - 100, y - 50) before clamping.
class ToneMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(200, 100);
        // The panel is attached before the view wakes, in the order the tests here rely on.
        view.setObjectController(panel);
        view.awakeFromNib();
    }
    std::pair<double, double> modelPoint() const {
        return {panel->monochromePoint().x, panel->monochromePoint().y};
    }
    // Has to stay above the view, because a widget can't be built before the application object.
    QApplication& application = test::viewsTestApplication();
    std::shared_ptr<QMKColorSettingsPanelUserControlViewModel> panel =
        std::make_shared<QMKColorSettingsPanelUserControlViewModel>();
    MQTToneMapView view;
};

TEST_F(ToneMapViewTest, PointsFromTheBottomLeftGiveClampedValues) {
    // (150, 75) gives 150 - 100 = 50 and 75 - 50 = 25. (250, -10) would give 150 and -60 and is
    // held at 100 and -50. The last three rows are the lower corner, the centre and the upper
    // corner.
    const struct {
        QPointF fromBottomLeft;
        QPointF value;
    } cases[] = {{{150, 75}, {50, 25}},
                 {{250, -10}, {100, -50}},
                 {{0, 0}, {-100, -50}},
                 {{100, 50}, {0, 0}},
                 {{200, 100}, {100, 50}}};
    for (const auto& c : cases) {
        EXPECT_EQ(view.valueForPoint(c.fromBottomLeft), c.value);
    }
}

TEST_F(ToneMapViewTest, AClickAndADragStoreThePointAndTheFieldsFollow) {
    // Mouse positions count down from the top: 25 from the top is 100 - 25 = 75 from the bottom,
    // which gives the value 25.
    sendMouse(view, QEvent::MouseButtonPress, {150, 25});
    EXPECT_EQ(modelPoint(), std::make_pair(50.0, 25.0));
    EXPECT_EQ(view.currentX(), 50);
    EXPECT_EQ(view.currentY(), 25);
    // Outside the widget on both axes. Across, 250 - 100 = 150 is held at 100; down, 100 - 110 =
    // -10 from the bottom gives -60, held at -50.
    sendMouse(view, QEvent::MouseMove, {250, 110});
    sendMouse(view, QEvent::MouseButtonRelease, {250, 110});
    EXPECT_EQ(modelPoint(), std::make_pair(100.0, -50.0));
    EXPECT_EQ(view.currentY(), -50);
}

TEST_F(ToneMapViewTest, AModelPointShowsTruncatedAndIsNotWrittenBack) {
    int written = 0;
    // The view's report that its X field changed is counted here, to be checked together with the
    // model staying as it was.
    view.currentXValueChanged = [&](int64_t) { ++written; };
    panel->setMonochromePoint({12.7, -3.9});
    EXPECT_EQ(view.currentX(), 12);
    // The fraction is cut towards zero, so -3.9 shows as -3; rounding down would give -4.
    EXPECT_EQ(view.currentY(), -3);
    // The model keeps its fractions. Had the shown 12 and -3 been written back, the point would
    // have lost them just by being displayed.
    EXPECT_EQ(modelPoint(), std::make_pair(12.7, -3.9));
    EXPECT_EQ(written, 1);
}

TEST_F(ToneMapViewTest, TypedValuesReachTheModelClampedAndTheActionsClampTheFields) {
    view.setCurrentX(150);
    // Only the value handed to the model is clamped. The field keeps the typed 150 until its
    // action, currentXChanged(), pulls it back to 100.
    EXPECT_EQ(modelPoint(), std::make_pair(100.0, 0.0));
    EXPECT_EQ(view.currentX(), 150);
    view.currentXChanged();
    EXPECT_EQ(view.currentX(), 100);
    view.setCurrentY(-70);
    view.currentYChanged();
    EXPECT_EQ(view.currentY(), -50);
    // Setting Y leaves the X from before alone, and the model holds the clamped pair after both
    // actions.
    EXPECT_EQ(modelPoint(), std::make_pair(100.0, -50.0));
}

// Counts the presses the tone map tells of.
class ToneMapPresses : public MQTToneMapViewDelegate {
public:
    void countStart(MQTToneMapView&) override { events.push_back("start"); }
    void countEnd(MQTToneMapView&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

TEST_F(ToneMapViewTest, TheMarkerSitsCentredOnTheValueAndOnlyWhileEnabled) {
    view.cursorImage = squareImage(15, Qt::black);
    // The value starts at (0, 0), which is the pixel (100, 50). Half of the 15 pixel image is 7.5,
    // so the corner lies at 92.5 and 42.5, not rounded to whole pixels.
    EXPECT_EQ(view.markerRect(), QRectF(92.5, 42.5, 15, 15));
    QImage shot(view.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(shot.pixelColor(100, 50), QColor(Qt::black));
    ToneMapPresses presses;
    view.toneMapDelegate = &presses;
    sendMouse(view, QEvent::MouseButtonPress, {10, 10});
    sendMouse(view, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(presses.events, (std::vector<std::string>{"start", "end"}));
    view.setEnabled(false);
    shot.fill(Qt::white);
    view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(shot.pixelColor(100, 50), QColor(Qt::white));
    // The local delegate is about to go while the fixture's view lives on.
    view.toneMapDelegate = nullptr;
}

} // namespace
} // namespace qmk::ui
