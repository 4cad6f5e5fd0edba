// The skinned buttons: draw states from the window, the pointer, the press
// and the enabled flag; the artwork each draws for its state; the check
// box's values and clicks; the tab's size; the press-and-hold pair; artwork
// read ahead of its first naming.
#include "ControlsArtwork.h"

#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTHighlightButton.h"
#include "qmk/ui/views/MQTPopUpButton.h"
#include "qmk/ui/views/MQTRadioButton.h"
#include "qmk/ui/views/MQTRoundCheckButton.h"
#include "qmk/ui/views/MQTSelectButton.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/ui/views/MQTToolButton.h"

#include "qmk/platform/qt/ApplicationImages.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace qmk::ui {
namespace {

using test::colourOf;
using test::renderOnSentinel;

// Drives the buttons through flags, sent events and simulated clicks, then checks either what they
// report or single pixels of a rendering. Pixels suffice because each artwork image is one solid
// colour worked out from its name: the colour tells which image was drawn, and the sentinel that
// nothing was. Hover depends on the active window, so the tests that look at it first put their
// buttons in a window made active. The resource folder is shared by the whole test program, so a
// test that swaps it has to put it back.
class ButtonsTest : public ::testing::Test {
protected:
    // Has to stay above window_: members are built in the order of declaration, and a QWidget
    // can't be made before the application.
    test::ControlsArtworkFirst first_;
    QWidget window_;

    // Finds the artwork already made by first_ and changes nothing, as it is a static built once.
    void SetUp() override { test::installControlsArtwork(); }

    // A window that is the active one, for controls that show hover.
    QWidget& activeWindow() {
        // A test may call this several times; only the first call has to resize, show and wait.
        if (!window_.isActiveWindow()) {
            window_.resize(200, 100);
            activate(window_);
        }
        return window_;
    }

    // Delivers the event straight to the widget and returns once it is handled, so the result
    // doesn't depend on where the real pointer is.
    static void enter(QWidget& widget) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&widget, &event);
    }
    // Shows the window and makes it the active one.
    static void activate(QWidget& window) {
        window.show();
        window.activateWindow();
        // ASSERT_TRUE needs a function that returns void, so the waiting is done here and not in
        // activeWindow, which returns a reference.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(ButtonsTest, HoverCountsOnlyInTheActiveWindowAndTheStatesRankDisabledPressedHover) {
    QWidget active;
    QWidget inactive;
    auto* there = new MQTHighlightButton(&active);
    auto* elsewhere = new MQTHighlightButton(&inactive);
    elsewhere->resize(80, 22);
    // Shown first, so that activating the other window afterwards leaves this one visible but
    // inactive.
    inactive.show();
    activate(active);
    ASSERT_FALSE(inactive.isActiveWindow());

    enter(*elsewhere);
    EXPECT_FALSE(elsewhere->isMouseEntering());
    EXPECT_EQ(elsewhere->drawState(), MQTDrawStateNormal);
    // On an 80-wide button the end slices take columns 0 to 5 and 74 to 79, so column 40 lies in
    // the middle slice.
    EXPECT_EQ(renderOnSentinel(*elsewhere).pixelColor(40, 10), colourOf("p_btn_c_N"));
    enter(*there);
    EXPECT_EQ(there->drawState(), MQTDrawStateMouseOver);
    // The other window becoming active shows its hover and hides this one's.
    activate(inactive);
    // No second enter event is sent: the button remembers that the pointer came in while its
    // window was inactive, and shows it once the window is active.
    EXPECT_EQ(elsewhere->drawState(), MQTDrawStateMouseOver);
    EXPECT_EQ(there->drawState(), MQTDrawStateNormal);

    // The hovered cases below need their parent window active again; otherwise {true, false, true}
    // would give 0 and not 1.
    activate(active);
    const struct {
        bool enabled, pressed, hovered;
        int state;
    } cases[] = {
        {true, false, false, 0}, {true, false, true, 1}, {true, true, true, 2},
        {true, true, false, 2},  {false, true, true, 3}, {false, false, false, 3},
    };
    for (const auto& one : cases) {
        // A new button for each case, so no flag is carried over. Disabled outranks pressed, and
        // pressed outranks hover: {false, true, true} gives 3 and {true, true, true} gives 2.
        MQTHighlightButton button(&active);
        button.setEnabled(one.enabled);
        button.setDown(one.pressed);
        button.setIsMouseEntering(one.hovered);
        EXPECT_EQ(button.drawState(), one.state) << one.enabled << one.pressed << one.hovered;
    }
}

TEST_F(ButtonsTest, EachButtonDrawsTheArtworkOfItsStateAndDisabledOnesTheirDImagesWhilePressed) {
    MQTHighlightButton push(&activeWindow());
    push.resize(80, 22);
    MQTToolButton tool(&activeWindow());
    tool.resize(30, 30);
    tool.setImageNamePrefix("p_tool_test");
    const struct {
        bool enabled, pressed, hovered;
        const char* letter;
    } cases[] = {
        {true, false, false, "N"}, {true, false, true, "R"},  {true, true, false, "C"},
        {false, true, true, "D"},  {false, false, true, "D"},
    };
    for (const auto& one : cases) {
        // The cast gives both pointers one type for the list. The same two buttons serve all
        // cases, so all three flags are set each time.
        for (MQTHighlightButton* button : {&push, static_cast<MQTHighlightButton*>(&tool)}) {
            button->setEnabled(one.enabled);
            button->setDown(one.pressed);
            button->setIsMouseEntering(one.hovered);
        }
        const QImage pushImage = renderOnSentinel(push);
        // Columns 2, 40 and 77 fall in the left, middle and right slice, so a slice of the wrong
        // state or in the wrong place is caught. The tool button is as large as its single image,
        // so one pixel is enough there.
        EXPECT_EQ(pushImage.pixelColor(2, 20), colourOf(QString("p_btn_l_") + one.letter));
        EXPECT_EQ(pushImage.pixelColor(40, 20), colourOf(QString("p_btn_c_") + one.letter));
        EXPECT_EQ(pushImage.pixelColor(77, 20), colourOf(QString("p_btn_r_") + one.letter));
        EXPECT_EQ(renderOnSentinel(tool).pixelColor(2, 2),
                  colourOf(QString("p_tool_test_") + one.letter));
    }
}

// Each skinned control shows the keyboard focus: a ring in the highlight
// colour along its edge while it has the focus, none without it.
TEST_F(ButtonsTest, EverySkinnedControlRingsItselfWhileItHasTheKeyboardFocus) {
    QWidget& window = activeWindow();
    // Somewhere else for the focus to go, so that the first rendering shows the control without
    // it. It sits at y 60, clear of the control's rows 0 to 21.
    auto* away = new QPushButton(&window);
    away->move(0, 60);
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    } cases[] = {
        {"push button", [](QWidget* parent) { return new MQTHighlightButton(parent); }},
        {"tool button", [](QWidget* parent) { return new MQTToolButton(parent); }},
        {"tab", [](QWidget* parent) { return new MQTTabButton(parent); }},
        {"select button", [](QWidget* parent) { return new MQTSelectButton(parent); }},
        {"check box", [](QWidget* parent) { return new MQTCheckButton(parent); }},
        {"radio button", [](QWidget* parent) { return new MQTRadioButton(parent); }},
        {"pop-up", [](QWidget* parent) { return new MQTPopUpButton(parent); }},
        {"slider", [](QWidget* parent) { return new MQTSlider(Qt::Horizontal, parent); }},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // Freed at the end of each round, so the controls don't pile up in the window, which
        // outlives them.
        const std::unique_ptr<QWidget> control(one.make(&window));
        control->setGeometry(0, 0, 80, 22);
        control->setFocusPolicy(Qt::TabFocus);
        // The window is already visible, and a child added to it later stays hidden until shown; a
        // hidden one would not get the focus.
        control->show();
        const QColor ring = control->palette().color(QPalette::Active, QPalette::Highlight);
        away->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = renderOnSentinel(*control);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = renderOnSentinel(*control);
        // The middle of each side.
        for (const QPoint edge : {QPoint(1, 11), QPoint(78, 11), QPoint(40, 1), QPoint(40, 20)}) {
            // The control covers columns 0 to 79 and rows 0 to 21, so these points lie one pixel
            // in from each side.
            EXPECT_EQ(focused.pixelColor(edge), ring) << edge.x() << "," << edge.y();
            // Without this a control whose artwork happened to have the ring's colour would pass
            // with no ring at all.
            EXPECT_NE(unfocused.pixelColor(edge), ring) << edge.x() << "," << edge.y();
        }
    }
}

TEST_F(ButtonsTest, ASelectButtonShowsItsSelectedImageInEveryStateAndNothingForAMissingImage) {
    MQTSelectButton button;
    button.resize(20, 20);
    QImage selected(4, 4, QImage::Format_ARGB32);
    selected.fill(Qt::green);
    QImage normal(4, 4, QImage::Format_ARGB32);
    normal.fill(Qt::blue);
    button.setSelectedImage(selected);
    button.setEnableImage(normal);
    button.setIsSelected(true);
    // Goes through all four pairs of enabled and pressed, since the selected image has to win over
    // each. Column and row 10 are the middle of the button, so the 4 by 4 image covers the point
    // whether it is centred or stretched.
    for (const bool enabled : {true, false}) {
        for (const bool pressed : {true, false}) {
            button.setEnabled(enabled);
            button.setDown(pressed);
            EXPECT_EQ(renderOnSentinel(button).pixelColor(10, 10), QColor(Qt::green));
        }
    }
    button.setIsSelected(false);
    button.setEnabled(true);
    button.setDown(false);
    EXPECT_EQ(renderOnSentinel(button).pixelColor(10, 10), QColor(Qt::blue));
    button.setDown(true); // no pressed image
    // The button doesn't fall back to the normal image when the pressed one is absent: the
    // sentinel shows through.
    EXPECT_EQ(renderOnSentinel(button).pixelColor(10, 10), QColor(255, 0, 255));
}

TEST_F(ButtonsTest, ArtworkReadAheadIsTakenByItsFirstNamingFromTheSameFileAlone) {
    const std::string images = platform::ApplicationImages::folder();
    // The size marks which version of a file an image came from: 3 by 2 is the one read ahead, 5
    // by 4 the later content of the same file, 7 by 6 the file of the other folder.
    const auto write = [](const std::string& file, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString(file), "PNG"));
    };
    // Read ahead as the start does, then the file changed: the first naming
    // takes the image read ahead and keeps it, the next lookup reads the file.
    const std::string file = images + "/read_ahead_probe_N.png";
    write(file, QSize(3, 2));
    platform::ApplicationImages::readAhead({"read_ahead_probe_N"});
    write(file, QSize(5, 4));
    EXPECT_EQ(MQTNamedImage(QStringLiteral("read_ahead_probe_N")).size(), QSize(3, 2));
    // MQTNamedImage keeps what it found first, so the second call still gives 3 by 2 although the
    // image read ahead is used up.
    EXPECT_EQ(MQTNamedImage(QStringLiteral("read_ahead_probe_N")).size(), QSize(3, 2));
    EXPECT_EQ(platform::ApplicationImages::image("read_ahead_probe_N").size(), QSize(5, 4))
        << "the image read ahead is taken once";

    // Read ahead from one resource folder and named in another: that
    // folder's own file.
    const std::string other = images + "/other";
    const std::string otherImages = other + "/QZMQTAPP/images";
    ASSERT_TRUE(base::makeFolders(otherImages, 0700));
    write(images + "/read_ahead_elsewhere_N.png", QSize(3, 2));
    write(otherImages + "/read_ahead_elsewhere_N.png", QSize(7, 6));
    platform::ApplicationImages::readAhead({"read_ahead_elsewhere_N"});
    // Changed after the reading ahead, so the last check can tell the kept image from a fresh
    // read, which would give 5 by 4.
    write(images + "/read_ahead_elsewhere_N.png", QSize(5, 4));
    const common::PlatformServices saved = common::platformServices();
    // Starts from a copy of the current services and replaces only the folders, so the others stay
    // as they were.
    common::PlatformServices services = saved;
    services.folders = std::make_shared<test::ControlsArtworkFolders>(other);
    common::installPlatformServices(services);
    const QSize named = MQTNamedImage(QStringLiteral("read_ahead_elsewhere_N")).size();
    // Put back before the results are checked, because the services are shared by the whole
    // program and the last lookup needs the first folder again.
    common::installPlatformServices(saved);
    EXPECT_EQ(named, QSize(7, 6));
    // A result of 7 by 6 here would mean that images are kept by name alone, without regard to the
    // folder they came from.
    EXPECT_EQ(MQTNamedImage(QStringLiteral("read_ahead_elsewhere_N")).size(), QSize(3, 2))
        << "the image read ahead, kept for its own folder's first naming";
}

TEST_F(ButtonsTest, ArtworkMissingFromTheResourcesDrawsNothingAndASelectedTabItsHSlices) {
    MQTToolButton tool;
    tool.resize(30, 30);
    tool.setImageNamePrefix("p_not_in_the_resources");
    MQTTabButton tab;
    tab.resize(60, 37);
    for (const bool enabled : {true, false}) {
        tool.setEnabled(enabled);
        EXPECT_EQ(renderOnSentinel(tool).pixelColor(15, 15), QColor(255, 0, 255));
    }
    // A selected tab shows its "H" slices whatever its state.
    tab.setSelected(true);
    tab.setEnabled(false);
    // The tab is disabled as well as selected, so a D slice would show if the state came first.
    // setIsLeft is not called, and the tab then uses the r_ images. The slices fill rows 7 to 36
    // of the 37, so row 30 is inside them.
    EXPECT_EQ(renderOnSentinel(tab).pixelColor(30, 30), colourOf("r_tab_on_C_H"));
}

TEST_F(ButtonsTest, CheckBoxesMapValuesExplicitlyAndClicksNeverEnterMixed) {
    const struct {
        int value;
        Qt::CheckState state;
        int readBack;
    } values[] = {{1, Qt::Checked, 1},
                  {0, Qt::Unchecked, 0},
                  {-1, Qt::PartiallyChecked, -1},
                  {7, Qt::PartiallyChecked, -1}};
    // Values other than 0 and 1 are folded into mixed and lose their number: 7 is stored as
    // partially checked and reads back as -1.
    for (const auto& one : values) {
        MQTCheckButton box;
        box.setValue(one.value);
        EXPECT_EQ(box.checkState(), one.state) << one.value;
        EXPECT_EQ(box.value(), one.readBack) << one.value;
    }
    // A click on a mixed box clears it, and from there clicks go only between 0 and 1. A plain
    // tristate QCheckBox would step from mixed to checked, and pass through mixed again after
    // unchecked.
    const struct { int before, after; } clicks[] = {{-1, 0}, {0, 1}, {1, 0}};
    for (const auto& one : clicks) {
        MQTCheckButton box;
        box.setText("Print");
        box.resize(80, 20);
        box.setValue(one.before);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_EQ(box.value(), one.after) << one.before;
    }
}

TEST_F(ButtonsTest, CheckBoxesDrawTheirBoxByValueAndTheDisabledRoundOneAlwaysOffN) {
    MQTCheckButton square;
    square.resize(80, 20);
    MQTRoundCheckButton round;
    round.resize(80, 20);
    const struct {
        int value;
        bool enabled;
        const char* squareImage;
        const char* roundImage;
    } cases[] = {
        {1, true, "p_checkbox_on_N", "p_checkbox_button_On_N"},
        {0, true, "p_checkbox_off_N", "p_checkbox_button_Off_N"},
        {-1, true, "p_checkbox_mix_N", "p_checkbox_button_On_N"},
        {1, false, "p_checkbox_on_D", "p_checkbox_button_Off_N"},
        {0, false, "p_checkbox_off_D", "p_checkbox_button_Off_N"},
        {-1, false, "p_checkbox_mix_D", "p_checkbox_button_Off_N"},
    };
    // The round box has no mixed image and shows On for -1. Disabled, it shows Off_N even with the
    // value 1, where the square one keeps its value and changes to the D image.
    for (const auto& one : cases) {
        square.setValue(one.value);
        square.setEnabled(one.enabled);
        round.setValue(one.value);
        round.setEnabled(one.enabled);
        // 14-point boxes centred on the 20-point height: rows 3 to 16.
        EXPECT_EQ(renderOnSentinel(square).pixelColor(7, 10), colourOf(one.squareImage));
        EXPECT_EQ(renderOnSentinel(round).pixelColor(7, 10), colourOf(one.roundImage));
        // Row 1 is above the box, so the sentinel there shows that the image keeps its height and
        // that no background is painted.
        EXPECT_EQ(renderOnSentinel(square).pixelColor(7, 1), QColor(255, 0, 255));
    }
}

TEST_F(ButtonsTest, ARadioButtonEnabledAgainDrawsItsTitleInTheEnabledColour) {
    MQTRadioButton radio;
    // Full blocks give solid areas in the exact text colour. The thin strokes of ordinary letters
    // could be blended with the background by smoothing, and an exact comparison might then find
    // no match.
    radio.setText("██████");
    radio.resize(120, 20);
    radio.setChecked(true);
    // Starts at column 16, to the right of the 14-wide button image, so only the title can supply
    // the colour.
    const auto titleHasColour = [&](const QColor& wanted) {
        const QImage image = renderOnSentinel(radio);
        for (int x = 16; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y) == wanted) {
                    return true;
                }
            }
        }
        return false;
    };
    radio.setEnabled(false);
    EXPECT_EQ(renderOnSentinel(radio).pixelColor(7, 10), colourOf("p_radiobtn_on_D"));
    EXPECT_TRUE(titleHasColour(MQTMainControlDisabledTextColor()));
    radio.setEnabled(true);
    EXPECT_EQ(renderOnSentinel(radio).pixelColor(7, 10), colourOf("p_radiobtn_on_N"));
    EXPECT_TRUE(titleHasColour(MQTMainControlEnabledTextColor()));
    // Looks for the old colour too, as a title drawn in both colours would pass the check above.
    EXPECT_FALSE(titleHasColour(MQTMainControlDisabledTextColor()));
}

TEST_F(ButtonsTest, ATabAsksForItsTitlePlusTwiceItsMarginPlusEightBy37) {
    MQTTabButton tab;
    tab.setTextMargin(10.0);
    // With no title the width is twice the margin plus eight: 2 × 10 + 8 = 28.
    EXPECT_EQ(tab.sizeHint(), QSize(28, 37));
    tab.setText("Layout");
    // Measures in a practically unbounded rectangle, so the title is neither wrapped nor limited
    // by the tab's own size.
    const double title = QFontMetricsF(tab.font())
                             .boundingRect(QRectF(0, 0, 2147483647.0, 2147483647.0), 0, "Layout")
                             .width();
    // The title's width is rounded up, so that a fraction of a pixel isn't cut off: 40.3 would
    // give 41 + 28 = 69.
    EXPECT_EQ(tab.sizeHint(), QSize(static_cast<int>(std::ceil(title)) + 28, 37));
    // The slices sit on the bottom edge, on the view background.
    tab.resize(60, 37);
    tab.setIsLeft(true);
    const QImage image = renderOnSentinel(tab);
    // The slices are 30 high in a tab of 37, so rows 0 to 6 show the background and rows 7 to 36
    // the artwork; rows 3 and 20 sample one of each.
    EXPECT_EQ(image.pixelColor(30, 3), MQTViewBackgroundColor());
    EXPECT_EQ(image.pixelColor(30, 20), colourOf("l_tab_on_C_N"));
}

// Keeps the calls in order, so one comparison with the expected pair catches a missing, repeated
// or swapped call.
struct CountRecorder : MQTCountButtonDelegate {
    std::vector<std::string> calls;
    void countStart(QWidget*) override { calls.push_back("start"); }
    void countEnd(QWidget*) override { calls.push_back("end"); }
};

TEST_F(ButtonsTest, APressAndHoldEndsItsCountWhateverEndsTheTracking) {
    const auto recorder = std::make_shared<CountRecorder>();
    QWidget window;
    auto* button = new MQTCountButton("+", &window);
    button->resize(30, 20);
    button->setCountDelegate(recorder);
    window.show();
    const std::vector<std::string> pair{"start", "end"};

    // The plain case: the press starts the count and the release ends it.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(recorder->calls, pair) << "release";
    for (const char* how : {"hide", "disable"}) {
        recorder->calls.clear();
        // Undoes the previous round, which may have left the button hidden; a hidden or disabled
        // button would not start a count.
        button->show();
        button->setEnabled(true);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        if (std::string(how) == "hide") {
            button->hide();
        } else {
            button->setEnabled(false);
        }
        // Checked before the release, so the end can only have come from hiding or disabling the
        // button.
        EXPECT_EQ(recorder->calls, pair) << how;
        // The release still arrives after the count has ended, and must not add a second end.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(recorder->calls, pair) << how << ", then the release";
    }
    // Without a delegate it is a plain button.
    MQTCountButton plain("-");
    // Counts the ordinary clicked signal, which has to arrive once for a press and release when no
    // delegate is set.
    int clicks = 0;
    QObject::connect(&plain, &QPushButton::clicked, [&] { ++clicks; });
    plain.show();
    QTest::mouseClick(&plain, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace qmk::ui
