// The views' input records on real widgets: mouse events as the view models'
// record (buttons, Meta as the context click, click counts, positions), key
// events as the core's codes, and the drag data of a drag step (the private
// payload of a drag this process began, files from anywhere else).
#include "ViewsTestApplication.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/views/MQTDragEventData.h"
#include "qmk/ui/views/QMKMakeMouseEventData.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

// Keeps the record of the last mouse event it received.
class RecordingWidget : public QWidget {
public:
    // Grows by one for each press, release or move, in order of arrival, so a single click leaves
    // two records.
    std::vector<QMKMouseEventData> records;

protected:
    void mousePressEvent(QMouseEvent* event) override { records.push_back(record(*event)); }
    void mouseReleaseEvent(QMouseEvent* event) override { records.push_back(record(*event)); }
    void mouseMoveEvent(QMouseEvent* event) override { records.push_back(record(*event)); }
    // Passes the widget itself as the view, so the positions are measured from its own top left
    // corner.
    QMKMouseEventData record(const QMouseEvent& event) const {
        return QMKMakeMouseEventData(event, *this);
    }
};

class EventRecords : public ::testing::Test {
protected:
    // The application has to exist before a test builds its first QWidget.
    EventRecords() { test::viewsTestApplication(); }
};

TEST_F(EventRecords, ButtonsClickCountsAndModifiersFollowTheCoresRules) {
    QWidget view;
    view.resize(200, 200);
    // The fields from type to modifiers are the Qt event's input, and the last four are what the
    // record must say.
    const struct {
        const char* name;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        // True for a press or double click of the left button without Meta. A release and a move
        // leave it false, even though the release names the left button as its cause.
        bool left;
        // Also true for a left press with Meta, which then counts as the right button and not as
        // both.
        bool right;
        // A double click gives 2; a press, a release and a move with a button held give 1; a move
        // with no button held gives 0.
        int64_t clicks;
        // Qt's Control becomes the core's command flag and Qt's Meta its control flag, so the
        // names cross over. Shift stays shift, and Alt becomes the option flag.
        uint64_t flags;
    } cases[] = {
        {"left press",
         QEvent::MouseButtonPress,
         Qt::LeftButton,
         Qt::LeftButton,
         {},
         true,
         false,
         1,
         0},
        {"Meta-click is the context click", QEvent::MouseButtonPress, Qt::LeftButton,
         Qt::LeftButton, Qt::MetaModifier, false, true, 1, kQMKControlKeyMask},
        {"Ctrl-click extends", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
         Qt::ControlModifier, true, false, 1, kQMKCommandKeyMask},
        {"right press",
         QEvent::MouseButtonPress,
         Qt::RightButton,
         Qt::RightButton,
         {},
         false,
         true,
         1,
         0},
        {"double click", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton,
         Qt::ShiftModifier, true, false, 2, kQMKShiftKeyMask},
        {"release",
         QEvent::MouseButtonRelease,
         Qt::LeftButton,
         Qt::NoButton,
         {},
         false,
         false,
         1,
         0},
        {"drag", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::AltModifier, false, false, 1,
         kQMKOptionKeyMask},
        {"move", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {}, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The half pixel shows that positions are passed on as fractions and not rounded to whole
        // pixels.
        const QPointF local(12.5, 30);
        const QMouseEvent event(c.type, local, view.mapToGlobal(local), c.button, c.buttons,
                                c.modifiers);
        const QMKMouseEventData record = QMKMakeMouseEventData(event, view);
        EXPECT_EQ(record.leftPressed, c.left);
        EXPECT_EQ(record.rightPressed, c.right);
        EXPECT_EQ(record.clickCount, c.clicks);
        EXPECT_EQ(record.modifierFlags, c.flags);
        EXPECT_DOUBLE_EQ(record.x, 12.5);
        EXPECT_DOUBLE_EQ(record.y, 30);
    }
    // Enter and leave events have no click, so the record says 0 clicks and no button pressed
    // although the left button is handed in as both cause and held.
    for (const QEvent::Type type : {QEvent::Enter, QEvent::Leave}) {
        const QMKMouseEventData record = QMKMakeMouseEventData(
            type, view.mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, {}, view);
        EXPECT_EQ(record.clickCount, 0);
        EXPECT_FALSE(record.leftPressed);
        EXPECT_FALSE(record.rightPressed);
    }
}

TEST_F(EventRecords, AClickOnARealViewCountsDownwardFromItsTopInTheViewItWasMadeFor) {
    QWidget window;
    window.resize(300, 300);
    // Made with new and without a delete, because setParent hands it to the window, which destroys
    // its children.
    auto* view = new RecordingWidget;
    view->setParent(&window);
    // The offset of (40, 60) makes the view's coordinates differ from the window's, which the last
    // part of the test depends on.
    view->setGeometry(40, 60, 200, 200);
    window.show();
    // Simulated clicks go to a window that is really up, so the test waits for that and stops if
    // it doesn't happen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(view, Qt::LeftButton, Qt::MetaModifier, QPoint(20, 10));
    // mouseClick sends a press and a release, hence two records. The checks below index both and
    // need this size.
    ASSERT_EQ(view->records.size(), 2u);
    EXPECT_DOUBLE_EQ(view->records[0].x, 20);
    EXPECT_DOUBLE_EQ(view->records[0].y, 10);
    EXPECT_TRUE(view->records[0].rightPressed);
    EXPECT_FALSE(view->records[0].leftPressed);
    EXPECT_FALSE(view->records[1].rightPressed) << "a release presses nothing";

    // The same event made for the window is in the window's points.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(20, 10), view->mapToGlobal(QPointF(20, 10)),
                      Qt::LeftButton, Qt::LeftButton, {});
    // The event's local point is still (20, 10), yet the record has to say 20 + 40 = 60 and 10 +
    // 60 = 70. The position is therefore worked out from the global point and the view passed in,
    // not from the event's local one.
    const QMKMouseEventData inWindow = QMKMakeMouseEventData(event, window);
    EXPECT_DOUBLE_EQ(inWindow.x, 60);
    EXPECT_DOUBLE_EQ(inWindow.y, 70);
}

TEST_F(EventRecords, KeysTakeTheCoresCodes) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        // The expected codes are the core's own numbering and not Qt's. A key without a
        // counterpart, here F13, gets kUnknownKeyCode and not its Qt value.
        model::Key code;
        // The flags follow the mouse events' rules, so Control on the Delete key arrives as the
        // command flag.
        model::ModifierKeys flags;
    } cases[] = {
        {Qt::Key_Left, {}, 123, 0},
        {Qt::Key_Right, {}, 124, 0},
        {Qt::Key_Down, {}, 125, 0},
        {Qt::Key_Up, Qt::ShiftModifier, 126, kQMKShiftKeyMask},
        {Qt::Key_Tab, {}, 48, 0},
        {Qt::Key_Backspace, {}, 51, 0},
        {Qt::Key_Delete, Qt::ControlModifier, 117, kQMKCommandKeyMask},
        {Qt::Key_F13, {}, kUnknownKeyCode, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        const auto data = QMKMakeKeyEventData(event);
        EXPECT_EQ(data->getKey(), c.code);
        EXPECT_EQ(data->getModifiers(), c.flags);
    }
}

class DragData : public EventRecords {
protected:
    // The base constructor has already set up the application. The callbacks are installed before
    // a test can create a view model that needs them.
    DragData() {
        QMKDragEventDataViewModel::installCallbacks();
        QMKPointDoubleViewModel::installCallbacks();
    }

    static std::unique_ptr<QMimeData> thumbnailDrag() {
        auto data = QMKDragEventDataViewModel::create();
        auto point = std::make_shared<QMKPointDoubleViewModel>();
        // Differs from the position the test passes in later, so a point kept from the payload
        // would be noticed.
        point->setX(7.9);
        point->setY(-3.2);
        data->setPosition(point);
        data->setSourceType(view_model::kDragSourceThumbnailItems);
        data->setItemIndexes(std::vector<int32_t>{2, 5});
        data->setItemImageIds(std::vector<int32_t>{11, 14});
        data->setValidItemIndexes(std::vector<int32_t>{5});
        data->setDropIndex(3);
        // 17 is 16 + 1, move and copy together; the effect chosen below is 16, move alone.
        data->setAllowedEffects(17);
        data->setEffects(16);
        // The call hands back a raw pointer, and the unique_ptr takes ownership of it here.
        return std::unique_ptr<QMimeData>(MQTDragEventData::mimeDataWithDragEventData(*data));
    }
    static void addFiles(QMimeData& data) {
        // The web address stands between two local files, so leaving it out must not upset the
        // order of the others. The blank in the last name checks that paths arrive decoded.
        data.setUrls({QUrl::fromLocalFile("/photos/a.jpg"), QUrl("https://example.test/b.jpg"),
                      QUrl::fromLocalFile("/photos/c b.tif")});
    }
    static std::vector<std::optional<std::string>> localFiles() {
        return {std::string("/photos/a.jpg"), std::string("/photos/c b.tif")};
    }
};

TEST_F(DragData, AnInnerThumbnailDragKeepsItsListsButTakesTheCurrentPosition) {
    const auto mime = thumbnailDrag();
    // The same data now offers both a private payload and files, so the test shows which of them
    // wins.
    addFiles(*mime);
    QObject source;
    // A source object that isn't null marks a drag begun in this process, which is the condition
    // for reading the private payload.
    const auto data = MQTDragEventData::dragEventDataWithMimeData(mime.get(), &source, {30, 40});
    EXPECT_EQ(data->sourceType(), view_model::kDragSourceThumbnailItems);
    EXPECT_EQ(data->itemIndexes(), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(data->itemImageIds(), (std::vector<int32_t>{11, 14}));
    EXPECT_EQ(data->validItemIndexes(), (std::vector<int32_t>{5}));
    EXPECT_EQ(data->dropIndex(), 3);
    EXPECT_EQ(data->allowedEffects(), 17);
    // The payload set no files, and the ones added to the data are not mixed in.
    EXPECT_EQ(data->files(), std::nullopt) << "the payload's files, not the data's";
    ASSERT_NE(data->position(), nullptr);
    EXPECT_DOUBLE_EQ(data->position()->x(), 30);
    EXPECT_DOUBLE_EQ(data->position()->y(), 40);
    // Every value reached the presentation model.
    const auto& pm = data->sharedPresentationModel();
    // The lists came in through the view model, so finding them here shows that decoding also
    // passed them on to the model beneath it.
    EXPECT_EQ(pm->getItemImageIds(), (view_model::DragIndexList{11, 14}));
    EXPECT_EQ(pm->getEffects(), 16);
    ASSERT_NE(pm->getPosition(), nullptr);
    EXPECT_DOUBLE_EQ(pm->getPosition()->getX(), 30);
}

TEST_F(DragData, ForeignOrUndecodablePayloadsCountAsAbsentAndOnlyLocalFilesArrive) {
    QObject source;
    const struct {
        const char* name;
        // Without a value the private format is left out of the data altogether, which is not the
        // same as an empty payload.
        std::optional<QByteArray> payload;
        // Decides whether a source object is passed. The second case has a payload that would
        // decode, and it is ignored just because the source is null.
        bool ownDrag;
    } cases[] = {
        {"files from outside", std::nullopt, false},
        {"a private payload from another application",
         thumbnailDrag()->data(QString::fromUtf8(QMKDragEventDataViewModel::kPboardType.data())),
         false},
        {"not JSON", QByteArray("{\"x\":"), true},
        {"a key missing",
         QByteArray(R"({"x":1,"y":2,"sourceType":1,"files":[],"itemIndexes":[1],)"
                    R"("itemImageIds":[1],"validItemIndexes":[],"dropIndex":0,"effects":0})"),
         true},
        {"a text for a number",
         QByteArray(R"({"x":1,"y":2,"sourceType":"1","files":[],"itemIndexes":[1],)"
                    R"("itemImageIds":[1],"validItemIndexes":[],"dropIndex":0,)"
                    R"("allowedEffects":16,"effects":0})"),
         true},
        {"an index beyond 32 bits",
         QByteArray(R"({"x":1,"y":2,"sourceType":1,"files":[],"itemIndexes":[4294967296],)"
                    R"("itemImageIds":[1],"validItemIndexes":[],"dropIndex":0,)"
                    R"("allowedEffects":16,"effects":0})"),
         true},
        {"an array for the payload", QByteArray("[1,2,3]"), true},
    };
    // The undecodable cases fail in different ways: broken JSON, no allowedEffects key, a text
    // where a number belongs, 4294967296 (one more than 32 unsigned bits can hold) and an array
    // instead of an object. None of them may leave half a payload behind, so all must end in the
    // same plain file drag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        addFiles(mime);
        if (c.payload) {
            mime.setData(QString::fromUtf8(QMKDragEventDataViewModel::kPboardType.data()),
                         *c.payload);
        }
        const auto data = MQTDragEventData::dragEventDataWithMimeData(
            &mime, c.ownDrag ? &source : nullptr, {5, 6});
        EXPECT_EQ(data->sourceType(), view_model::kDragSourceFiles);
        EXPECT_EQ(data->files(), localFiles());
        // The lists stay unset, the drop index is -1 and the effects are 0. Payload values such as
        // index 1 or position 0 would show up here.
        EXPECT_EQ(data->itemIndexes(), std::nullopt);
        EXPECT_EQ(data->dropIndex(), -1);
        EXPECT_EQ(data->effects(), 0);
        EXPECT_EQ(data->sharedPresentationModel()->getFiles(),
                  (view_model::DragFileList{"/photos/a.jpg", "/photos/c b.tif"}));
    }
}

TEST_F(DragData, ThePresentationModelsAnswerArrivesAtOnceAndGoesWithTheViewModel) {
    auto data = QMKDragEventDataViewModel::create();
    // A weak pointer, so the test itself doesn't keep the presentation model alive and can see it
    // go.
    const std::weak_ptr<view_model::DragEventDataPresentationModel> pm =
        data->sharedPresentationModel();
    // The change is made on the presentation model, and the view model must show it on the next
    // line without an event loop running in between.
    pm.lock()->setEffects(view_model::kDragDropEffectsCopy);
    EXPECT_EQ(data->effects(), view_model::kDragDropEffectsCopy);
    data.reset();
    // Once the view model is gone nothing else may own the presentation model; a callback that
    // held a shared pointer to it would make this fail.
    EXPECT_TRUE(pm.expired());
}

TEST_F(DragData, EffectsAreQtsDropActions) {
    // Copy is 1 and move is 16, so 17 gives both actions.
    EXPECT_EQ(MQTDragEventData::dropActionsWithEffects(17), Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(MQTDragEventData::effectsWithDropActions(Qt::MoveAction), 16);
    // Link has no counterpart among the effects and is dropped, which leaves copy's 1.
    EXPECT_EQ(MQTDragEventData::effectsWithDropActions(Qt::CopyAction | Qt::LinkAction), 1);
    // When a single action is wanted and both are allowed, move is taken before copy. With no
    // effect at all the answer is to ignore the drop.
    EXPECT_EQ(MQTDragEventData::dropActionWithEffects(17), Qt::MoveAction);
    EXPECT_EQ(MQTDragEventData::dropActionWithEffects(0), Qt::IgnoreAction);
}

} // namespace
} // namespace qmk::ui
