// The text label beside the toolkit's label: the same size hints and heights
// for widths through a sequence of changes to its text, wrapping, font,
// margins, alignment, frame and kind of text.
#include "qmk/ui/views/MQTTextLabel.h"
#include "ViewsTestApplication.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qmk::ui {
namespace {

struct Step {
    const char* what;
    // Takes a QLabel, so one function serves both labels. QLabel's setters are not virtual, so a
    // call through this reference runs QLabel's own code even on an MQTTextLabel, which therefore
    // can't count on a setter of its own to learn that its kept sizes are out of date.
    std::function<void(QLabel&, QWidget& buddy)> change;
};

// What the layouts read from a label.
void expectSameSizes(const QLabel& toolkit, const MQTTextLabel& ours, const char* what) {
    // Names the step in each failure below, as the same checks run after every one of them.
    SCOPED_TRACE(what);
    // Each asked twice: the second answer comes from what was kept.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(ours.minimumSizeHint(), toolkit.minimumSizeHint());
        EXPECT_EQ(ours.sizeHint(), toolkit.sizeHint());
        // Word wrapping changes a QLabel's size policy as well as its hints, and layouts read
        // both.
        EXPECT_EQ(ours.sizePolicy(), toolkit.sizePolicy());
        EXPECT_EQ(ours.hasHeightForWidth(), toolkit.hasHeightForWidth());
        // More widths than are kept, and back again.
        for (const int width : {-1, 0, 30, 61, 120, 250, 1000, 61, 30}) {
            // -1 and 0 are the edges: no width given and no room at all. Returning to 61 and 30
            // after the others shows whether a height pushed out of the kept ones is worked out
            // again correctly.
            EXPECT_EQ(ours.heightForWidth(width), toolkit.heightForWidth(width)) << width;
        }
    }
}

TEST(MQTTextLabel, GivesTheToolkitLabelsSizesThroughEveryChange) {
    test::viewsTestApplication();
    // The steps build on each other, since both labels keep every earlier setting until a later
    // step changes it. Moving or removing one alters what the following steps test.
    const std::vector<Step> steps = {
        {"a new text", [](QLabel& l, QWidget&) { l.setText("Paper Size"); }},
        {"word-wrapped",
         [](QLabel& l, QWidget&) {
             l.setText("Applies to every photo on the page.");
             l.setWordWrap(true);
         }},
        {"a larger font",
         [](QLabel& l, QWidget&) {
             QFont font = l.font();
             font.setPixelSize(19);
             l.setFont(font);
         }},
        {"a new wrapped text", [](QLabel& l, QWidget&) { l.setText("Left (-10.197 to 11.693)"); }},
        {"a minimum width", [](QLabel& l, QWidget&) { l.setMinimumWidth(90); }},
        {"one line again", [](QLabel& l, QWidget&) { l.setWordWrap(false); }},
        {"a minimum height", [](QLabel& l, QWidget&) { l.setMinimumHeight(40); }},
        {"a margin", [](QLabel& l, QWidget&) { l.setMargin(3); }},
        {"contents margins", [](QLabel& l, QWidget&) { l.setContentsMargins(5, 2, 7, 1); }},
        {"an indent", [](QLabel& l, QWidget&) { l.setIndent(6); }},
        {"aligned to the top", [](QLabel& l, QWidget&) { l.setAlignment(Qt::AlignTop); }},
        {"centred at the bottom",
         [](QLabel& l, QWidget&) { l.setAlignment(Qt::AlignHCenter | Qt::AlignBottom); }},
        {"right-aligned", [](QLabel& l, QWidget&) { l.setAlignment(Qt::AlignRight); }},
        {"left again", [](QLabel& l, QWidget&) { l.setAlignment(Qt::AlignLeft); }},
        {"a frame", [](QLabel& l, QWidget&) { l.setFrameStyle(QFrame::Box | QFrame::Plain); }},
        {"a frame without an indent", [](QLabel& l, QWidget&) { l.setIndent(-1); }},
        {"no frame", [](QLabel& l, QWidget&) { l.setFrameStyle(QFrame::NoFrame); }},
        {"a shortcut",
         [](QLabel& l, QWidget& buddy) {
             l.setText("La&yout");
             // Without a buddy the & is an ordinary character. Setting one turns it into a
             // shortcut mark, so the size changes here although the text does not.
             l.setBuddy(&buddy);
         }},
        {"rich text", [](QLabel& l, QWidget&) { l.setText("<b>Print</b> Quality"); }},
        {"plain format", [](QLabel& l, QWidget&) { l.setTextFormat(Qt::PlainText); }},
        {"selectable",
         [](QLabel& l, QWidget&) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"not selectable",
         [](QLabel& l, QWidget&) { l.setTextInteractionFlags(Qt::LinksAccessibleByMouse); }},
        {"right to left",
         [](QLabel& l, QWidget&) { l.setText("\u05d3\u05e3 \u05d0\u05d7\u05d3"); }},
        {"a wrapped text without the minimum size",
         [](QLabel& l, QWidget&) {
             // Lifts the minimum width of 90 and height of 40 set earlier, which would otherwise
             // hide differences in the wrapped text's own size.
             l.setMinimumSize(0, 0);
             l.setText("Roll paper width: 24 in (609.6 mm)");
             l.setWordWrap(true);
         }},
        {"a style sheet's font", [](QLabel& l, QWidget&) { l.setStyleSheet("font-size: 9px"); }},
        {"a number", [](QLabel& l, QWidget&) { l.setNum(0.748); }},
        {"no text", [](QLabel& l, QWidget&) { l.clear(); }},
    };
    QLabel toolkit;
    MQTTextLabel ours;
    // Each label gets a buddy of its own, so that neither label's shortcut depends on the other's.
    QLineEdit toolkitBuddy;
    QLineEdit ourBuddy;
    // The untouched, empty labels are compared too, which also fills whatever sizes are kept
    // before the first change.
    expectSameSizes(toolkit, ours, "made");
    for (const Step& step : steps) {
        step.change(toolkit, toolkitBuddy);
        step.change(ours, ourBuddy);
        // Comparing after every step, not just at the end, shows a size that was kept too long at
        // the very change that made it stale.
        expectSameSizes(toolkit, ours, step.what);
    }
}

} // namespace
} // namespace qmk::ui
