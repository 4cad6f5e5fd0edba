// The preview view bases: rectangle rounding, rotation angles, the six
// cursors (and a missing cursor image), drop delegation and the content
// view's repaint after scrolling.
#include "ViewsTestApplication.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/ui/views/MQTPreviewContentView.h"
#include "qmk/ui/views/MQTPreviewView.h"

#include "qmk/common/IAppFolders.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/platform/qt/ApplicationImages.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace qmk::ui {
namespace {

// A rectangle that is no Qt type: the conversion under test gets at it through these accessors. It
// stays an aggregate so that the table below can write it as four numbers.
struct PlainDoubleRect {
    double l, t, w, h;
    double left() const { return l; }
    double top() const { return t; }
    double width() const { return w; }
    double height() const { return h; }
};

// Rounding the origin moves the left edge, and the width makes up for it: 10.3 becomes 10, the
// dropped 0.3 is added to 100.4, and 100.7 rounds to 101, where rounding the width alone would
// give 100. Origins halfway between two integers round away from zero, 0.5 to 1 and -0.5 to -1.
// Without needRound the fractions come back untouched.
TEST(PreviewViewGeometry, RoundedRectanglesGrowByTheDroppedFractionOfTheirOrigin) {
    const struct {
        PlainDoubleRect rect;
        bool needRound;
        QRectF expected;
    } cases[] = {
        {{10.3, 20.6, 100.4, 50.2}, true, {10, 21, 101, 50}},
        {{10.3, 20.6, 100.4, 50.2}, false, {10.3, 20.6, 100.4, 50.2}},
        {{-2.3, 0, 10, 10}, true, {-2, 0, 10, 10}},
        {{0.5, -0.5, 3.2, 3.2}, true, {1, -1, 3, 3}},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(MQTPreviewView::rectForMQTDoubleRect(one.rect, one.needRound), one.expected)
            << one.rect.l << ", " << one.rect.t << " rounded " << one.needRound;
    }
}

// The index counts quarter turns and wraps at four in both directions: 5 is one turn, so 90, and
// -1 is three turns, so 270. C++'s % keeps the sign of a negative index, so a bare remainder would
// not do for -1. Flipping swaps 90 and 270 and leaves 0 and 180 alone.
TEST(PreviewViewGeometry, RotationIndexesGiveQuarterTurnsWithNinetyAndTwoSeventyFlipped) {
    const struct {
        int rotate;
        bool needFlip;
        int angle;
    } cases[] = {
        {0, false, 0},  {5, false, 90},  {3, true, 90}, {1, true, 270},   {2, false, 180},
        {2, true, 180}, {3, false, 270}, {4, true, 0},  {-1, false, 270},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(MQTPreviewView::angleForRotate(one.rotate, one.needFlip), one.angle)
            << one.rotate << (one.needFlip ? " flipped" : "");
    }
}

// Warnings Qt's message handler receives while it lives.
class WarningRecorder {
public:
    WarningRecorder() {
        current() = this;
        // The handler that was installed before is kept for the destructor. Until then messages
        // end in record(), which stores warnings and drops every other type without passing
        // anything on.
        previous_ = qInstallMessageHandler(&WarningRecorder::record);
    }
    // The old handler goes back first, so that no message is sent to record() once the pointer is
    // cleared.
    ~WarningRecorder() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    // A copy's destructor would put the handler back and clear the shared pointer while the first
    // recorder is still in use.
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;
    std::vector<std::string> warnings;

private:
    // Qt takes a plain function as message handler, with no room for an object, so record() finds
    // its recorder through this static pointer. It holds one recorder at a time: a second one,
    // when destroyed, would leave it null for the first.
    static WarningRecorder*& current() {
        static WarningRecorder* recorder = nullptr;
        return recorder;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && current()) {
            current()->warnings.push_back(text.toStdString());
        }
    }
    QtMessageHandler previous_ = nullptr;
};

// The application is declared before the view because a QWidget can't be made without one.
class PreviewCursorsTest : public ::testing::Test {
protected:
    QApplication& application_ = test::viewsTestApplication();
    MQTPreviewView view_;
};

TEST_F(PreviewCursorsTest, TheCursorNumbersSetTheNamedCursorsTheArrowOrNothing) {
    view_.updateMouseCursor(2);
    EXPECT_EQ(view_.cursor().shape(), Qt::ArrowCursor) << "no cursors before the set-up";

    view_.loadCursors();
    const struct {
        int type;
        // The hot spot tells the hand (7) from the other five: its pointing spot is at the top,
        // (8, 1), while theirs is at (8, 8).
        QPoint hotSpot;
    } named[] = {{2, {8, 8}}, {3, {8, 8}}, {4, {8, 8}}, {5, {8, 8}}, {6, {8, 8}}, {7, {8, 1}}};
    for (const auto& one : named) {
        view_.updateMouseCursor(one.type);
        EXPECT_EQ(view_.cursor().shape(), Qt::BitmapCursor) << one.type;
        EXPECT_FALSE(view_.cursor().pixmap().isNull()) << one.type;
        EXPECT_EQ(view_.cursor().hotSpot(), one.hotSpot) << one.type;
    }
    // The hand was set last in the loop, and no other cursor in the table has the hot spot (8, 1),
    // so finding it here shows that 8 changed nothing.
    view_.updateMouseCursor(8);
    EXPECT_EQ(view_.cursor().hotSpot(), QPoint(8, 1)) << "8 leaves the hand";
    for (const int other : {0, 1, 9}) {
        // Setting the hand first makes sure that the arrow comes from the call under test and is
        // not left from the round before.
        view_.updateMouseCursor(7);
        view_.updateMouseCursor(other);
        EXPECT_EQ(view_.cursor().shape(), Qt::ArrowCursor) << other;
    }
}

// App folders whose resource folder holds only the images a test copies.
class CursorTestFolders : public common::IAppFolders {
public:
    // Stands in for the installed folders, so that loading cursors looks below the given folder.
    // The other folders are empty strings, as this test has no use for them.
    explicit CursorTestFolders(std::string folder)
        : folder_(std::move(folder)) {}
    std::string resourceFolder() const override { return folder_; }
    std::string cacheFolder() const override { return {}; }
    std::string runtimeFolder() const override { return {}; }
    std::string dataFolder() const override { return {}; }
    std::string preferencesFolder() const override { return {}; }

private:
    std::string folder_;
};

TEST_F(PreviewCursorsTest, AMissingCursorImageGivesQtsCursorOfThatRoleAndOneWarning) {
    // The source path is asked for while the original services are still installed, as the copies
    // below read from it.
    const std::string images = platform::ApplicationImages::folder();
    ASSERT_FALSE(images.empty());
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) /
                                         ("preview-cursors-" + std::to_string(getpid()));
    ASSERT_TRUE(qmk::base::makeFolders((folder / "QZMQTAPP/images").string(), 0700));
    // Five of the six images are copied. The one left out, p_cursor_sizeWE_N, is the one the
    // warning has to name.
    for (const char* name : {"p_cursor_sizeAll_N", "p_cursor_sizeNESW_N", "p_cursor_sizeNS_N",
                             "p_cursor_sizeNWSE_N", "p_cursor_hand_N"}) {
        std::filesystem::copy_file(images + "/" + name + ".png",
                                   folder / "QZMQTAPP/images" / (std::string(name) + ".png"));
    }
    const common::PlatformServices saved = common::platformServices();
    // A copy with one member replaced, so the other services stay as they were while the cursors
    // load.
    common::PlatformServices services = saved;
    services.folders = std::make_shared<CursorTestFolders>(folder.string());
    common::installPlatformServices(services);
    {
        // The recorder lives just for the loading, so the count of one covers warnings from
        // loadCursors() and nothing later.
        WarningRecorder recorder;
        view_.loadCursors();
        ASSERT_EQ(recorder.warnings.size(), 1u);
        EXPECT_NE(recorder.warnings[0].find("p_cursor_sizeWE_N"), std::string::npos);
    }
    // The services go back before the cursor checks below, so a failure there can't leave later
    // tests with a folder that has been removed.
    common::installPlatformServices(saved);
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(view_.sizeWECursor);
    // Qt's own left-right resize cursor takes the missing image's place, so the role keeps a
    // fitting shape and the pointer is not left empty.
    EXPECT_EQ(view_.sizeWECursor->shape(), Qt::SizeHorCursor);
    for (const auto* other : {&view_.sizeAllCursor, &view_.sizeNESWCursor, &view_.sizeNSCursor,
                              &view_.sizeNWSECursor, &view_.handCursor}) {
        ASSERT_TRUE(*other);
        EXPECT_EQ((*other)->shape(), Qt::BitmapCursor);
    }
}

// A delegate that answers what the test sets; nullopt leaves it open.
class ScriptedDropDelegate : public MQTDropViewDelegate {
public:
    std::optional<Qt::DropAction> validate;
    std::optional<bool> accept;
    // Counts both questions together, so one drag move and one drop add two.
    int asked = 0;
    std::optional<Qt::DropAction> dropViewValidateDrop(MQTDropView&, QDragMoveEvent&) override {
        ++asked;
        return validate;
    }
    std::optional<bool> dropViewAcceptDrop(MQTDropView&, QDropEvent&) override {
        ++asked;
        return accept;
    }
};

// The drag handlers called as Qt's dispatch calls them.
template <class W> class ExposedDragHandlers : public W {
public:
    using W::dragMoveEvent;
    using W::dropEvent;
};

// Whether the widget accepted a drag move and a drop of the same data.
template <class W>
std::pair<bool, bool> dragAnswersOf(ExposedDragHandlers<W>& widget,
                                    Qt::DropAction* action = nullptr) {
    // Both events keep just a pointer to this data, so it has to outlive them.
    QMimeData data;
    data.setText("photo.jpg");
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
    widget.dragMoveEvent(&move);
    if (action) {
        *action = move.dropAction();
    }
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    widget.dropEvent(&drop);
    return {move.isAccepted(), drop.isAccepted()};
}

TEST(DropView, WithoutADelegateOrAnAnswerItAnswersAsAPlainWidgetAndOtherwiseAsTheDelegateSays) {
    test::viewsTestApplication();
    // A plain QWidget supplies the expected answers, so the test doesn't write down Qt's defaults
    // for unhandled drags itself.
    ExposedDragHandlers<QWidget> plain;
    ExposedDragHandlers<MQTDropView> view;
    const auto plainAnswers = dragAnswersOf(plain);
    EXPECT_EQ(dragAnswersOf(view), plainAnswers);

    const auto delegate = std::make_shared<ScriptedDropDelegate>();
    view.setDelegate(delegate);
    EXPECT_EQ(dragAnswersOf(view), plainAnswers) << "a delegate without answers";
    EXPECT_EQ(delegate->asked, 2);

    delegate->validate = Qt::CopyAction;
    delegate->accept = true;
    Qt::DropAction action = Qt::IgnoreAction;
    EXPECT_EQ(dragAnswersOf(view, &action), std::make_pair(true, true));
    EXPECT_EQ(action, Qt::CopyAction);

    // IgnoreAction is an answer and differs from nullopt: it refuses the move, where nullopt falls
    // back to the plain widget's behaviour.
    delegate->validate = Qt::IgnoreAction;
    delegate->accept = false;
    EXPECT_EQ(dragAnswersOf(view), std::make_pair(false, false));

    view.setDelegate({});
    EXPECT_EQ(dragAnswersOf(view), plainAnswers) << "the delegate went away";
}

// Counts the repaints it asks for.
class CountingContentView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;
    int repaints = 0;

protected:
    // Counts the request in place of the base's handling, so the test doesn't depend on when Qt
    // really paints.
    void markNeedsDisplay() override { ++repaints; }
};

TEST(PreviewContentView, RepaintsAfterScrollingOnlyWhilePartOfItIsVisible) {
    test::viewsTestApplication();
    QScrollArea area;
    area.resize(200, 200);
    // The scroll area takes ownership of this widget in setWidget(), and the item is its child, so
    // neither is deleted here.
    auto* content = new QWidget;
    content->resize(1000, 1000);
    auto* item = new CountingContentView(content);
    item->setGeometry(0, 0, 50, 50);
    area.setWidget(content);
    area.show();
    EXPECT_EQ(item->zIndex, 0);
    EXPECT_FALSE(item->needClip);
    item->registerScrollNotification();

    // The item covers rows 0 to 49 of the content. Scrolled by 500 it lies wholly above the
    // viewport, scrolled by 20 its lower 30 rows show, and the sideways scroll by 10 still leaves
    // part of it in sight, so the count goes 0, 1, 2.
    area.verticalScrollBar()->setValue(500);
    EXPECT_EQ(item->repaints, 0) << "scrolled out of sight";
    area.verticalScrollBar()->setValue(20);
    EXPECT_EQ(item->repaints, 1);
    area.horizontalScrollBar()->setValue(10);
    EXPECT_EQ(item->repaints, 2);
}

} // namespace
} // namespace qmk::ui
