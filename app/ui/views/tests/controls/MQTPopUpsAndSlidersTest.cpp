// The pop-ups (the title's place, the action only on a changed choice, the
// grouped menu, the tool pop-up's own text) and the sliders (knobs by state
// and orientation, the track's inset, the continuous change, the print
// quality's snapping).
#include "ControlsArtwork.h"

#include "qmk/ui/views/MQTCustomPopUpButton.h"
#include "qmk/ui/views/MQTGroupSeparatePopUpButton.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTPrintQualitySlider.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qmk::ui {
namespace {

using test::colourOf;
using test::renderOnSentinel;

// The pop-up tests build a control as a local, give it items or callbacks, and then open, choose
// or render it and read back its text, images or action count. Opening the list matters to several
// of them, because the control notes the choice or swaps images at that point. The slider tests
// further down follow the same pattern with a knob, a delegate that counts and a table of snapped
// values. In both fixtures first_ outlives the locals of the test body.
class PopUpsTest : public ::testing::Test {
protected:
    test::ControlsArtworkFirst first_;
};

TEST_F(PopUpsTest, APopUpWithoutIconDrawsItsTitleAtTheContentOriginOneLineHighOnItsSlices) {
    MQTPopUpButton popUp;
    popUp.addItems({"Glossy", "Matte"});
    popUp.resize(120, 22);
    const QRectF title = popUp.titleRect();
    EXPECT_DOUBLE_EQ(title.x(), 5.0);
    EXPECT_DOUBLE_EQ(title.y(), 2.0);
    EXPECT_DOUBLE_EQ(title.height(), popUp.calcLineHeight());
    const QImage image = renderOnSentinel(popUp);
    // Row 21 is the last of 22, below the title's line, so the text cannot colour the sample. In
    // the width of 120, x 2 falls in the left slice and x 110 in the right one.
    EXPECT_EQ(image.pixelColor(2, 21), colourOf("p_combobox_l_N"));
    EXPECT_EQ(image.pixelColor(110, 21), colourOf("p_combobox_r_N"));
    popUp.setEnabled(false);
    EXPECT_EQ(renderOnSentinel(popUp).pixelColor(110, 21), colourOf("p_combobox_r_D"));

    MQTCustomPopUpButton custom;
    // The prefix is completed by slice and state: the middle slice in the normal state is
    // p_custom_C_N.
    custom.setImageNamePrefix("p_custom");
    custom.resize(60, 22);
    EXPECT_EQ(renderOnSentinel(custom).pixelColor(30, 21), colourOf("p_custom_C_N"));
}

TEST_F(PopUpsTest, ChoosingTheItemAlreadySelectedSendsNoActionAndAnotherSendsOne) {
    MQTItemChangedActionPopUpButton popUp;
    popUp.addItems({"A", "B", "C"});
    int sent = 0;
    popUp.setAction([&] { ++sent; });
    // Before the list has ever opened any choice sends.
    EXPECT_TRUE(popUp.sendAction());
    EXPECT_EQ(sent, 1);

    popUp.show();
    popUp.setCurrentIndex(1);
    // Opening the list notes row 1 as the choice to compare with. Row 1 therefore sends nothing
    // afterwards, while row 2 sends, even though the list is not opened again.
    popUp.showPopup();
    popUp.hidePopup();
    EXPECT_FALSE(popUp.sendAction());
    EXPECT_EQ(sent, 1);
    popUp.setCurrentIndex(2);
    EXPECT_TRUE(popUp.sendAction());
    EXPECT_EQ(sent, 2);

    // Through the list itself: the same row again, then another.
    popUp.setCurrentIndex(0);
    // The list opens on row 0 both times. Choosing 0 sends nothing and choosing 1 sends once,
    // which takes the count from 2 to 3.
    for (const int row : {0, 1}) {
        popUp.showPopup();
        popUp.setCurrentIndex(row);
        // A combo box emits activated only for a user's choice, not for setCurrentIndex, so the
        // test emits it by hand while the list is still open.
        Q_EMIT popUp.activated(row);
        popUp.hidePopup();
    }
    EXPECT_EQ(sent, 3);
}

// Builds an entry with the two keys that the test registers as property names. The items key is
// there even without children, holding an empty list.
QVariantMap object(const QString& name, const QVariantList& children = {}) {
    return {{"name", name}, {"items", children}};
}

TEST_F(PopUpsTest, AGroupedPopUpMenusTheSelectionThenItsGroupsAndOnlySubmenuItemsAct) {
    MQTGroupSeparatePopUpButton popUp;
    popUp.setDisplayPropertyName("name");
    popUp.setItemPropertyName("items");
    QVariant selected;
    // The groups cover a repeated name, a group without children and a group with an empty name.
    QVariantList groups{object("Canon", {object("Glossy"), object("Matte")}), object("Plain"),
                        object("Canon", {QVariantMap{{"name", "Glossy"}, {"from", "second"}}}),
                        object("")};
    popUp.setContentGetter([&] { return groups; });
    // Getter and setter work on the local variable, so a choice in the menu can be read back from
    // selected.
    popUp.setSelectedObjectAccess([&] { return selected; },
                                  [&](const QVariant& value) { selected = value; });
    QStringList actions;
    popUp.setAction([&](QAction* item) { actions.append(item->text()); });

    popUp.remakePopUpMenu();
    // The groups alone do not fill the menu: while the selected object is an invalid variant it
    // stays empty.
    EXPECT_TRUE(popUp.popUpMenu()->actions().isEmpty()) << "no selected object";

    selected = object("Matte");
    popUp.remakePopUpMenu();
    const QList<QAction*> items = popUp.popUpMenu()->actions();
    // One entry for the selection plus Canon, Plain and Canon makes 4; the group with the empty
    // name gets none.
    ASSERT_EQ(items.size(), 4); // the selection, the three named groups
    EXPECT_EQ(popUp.text(), "Matte");
    EXPECT_EQ(items[0]->text(), "Matte");
    EXPECT_EQ(items[2]->text(), "Plain");
    EXPECT_EQ(items[2]->menu(), nullptr);
    items[2]->trigger();
    EXPECT_TRUE(actions.isEmpty()) << "a group without children has no action";

    ASSERT_NE(items[1]->menu(), nullptr);
    // This item belongs to the first Canon group, whose Glossy has no from key. A value of second
    // found there afterwards can only have come from the other group.
    QAction* glossy = items[1]->menu()->actions().at(0);
    glossy->trigger();
    EXPECT_EQ(actions, QStringList{"Glossy"});
    // Both groups named "Canon" are searched; the last one decides.
    EXPECT_EQ(selected.toMap().value("name"), "Glossy");
    EXPECT_EQ(selected.toMap().value("from"), "second");
}

TEST_F(PopUpsTest, AToolPopUpWithADisplayStringKeepsShowingIt) {
    MQTToolPopUpButton popUp;
    popUp.addItems({"50%", "100%"});
    popUp.setImageNamePrefix("p_toolpopup");
    popUp.resize(40, 30);
    // Until a display string is set, the text shown is that of the current item.
    EXPECT_EQ(popUp.shownText(), "50%");
    popUp.setDisplayString("73%");
    popUp.setCurrentIndex(1);
    // The current item is now 100%, yet the display string still wins.
    EXPECT_EQ(popUp.shownText(), "73%");
    EXPECT_EQ(renderOnSentinel(popUp).pixelColor(1, 1), colourOf("p_toolpopup_N"));
}

// The tool bar's low zoom pop-up: its text drawn whole, not cut to the
// rows between the insets.
TEST_F(PopUpsTest, ALowToolPopUpShowsItsTextWhole) {
    MQTToolPopUpButton popUp;
    popUp.setImageNamePrefix("p_toolpopup");
    popUp.setDisplayString("246%");
    const int line = popUp.fontMetrics().height();
    // One height barely holds a line of text and the other has 20 rows to spare, so both the tight
    // and the roomy layout are measured.
    for (const int height : {line + 2, line + 20}) {
        popUp.resize(80, height);
        const QImage shown = renderOnSentinel(popUp);
        // The range starts out empty. If no pixel has the text colour, bottom - top + 1 comes to
        // minus the height and the check below fails instead of passing by chance.
        int top = shown.height();
        int bottom = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Only exact matches count, so the blended pixels at the edges of the glyphs are
                // left out of the measured height.
                if (shown.pixelColor(x, y) == popUp.textColor()) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_GE(bottom - top + 1, popUp.fontMetrics().capHeight()) << "height " << height;
    }
}

TEST_F(PopUpsTest, AToolPopUpsListSwapsItsItemImagesWhileOpenAndRestoresThemOnClosing) {
    MQTToolPopUpButton popUp;
    QImage fit(8, 8, QImage::Format_ARGB32);
    fit.fill(Qt::red);
    QImage whole(8, 8, QImage::Format_ARGB32);
    whole.fill(Qt::blue);
    popUp.addMenuItem("Fit", fit, "p_toolpopup_R");
    popUp.addMenuItem("Whole page", whole, "p_toolpopup_C");
    popUp.show();
    popUp.showPopup();
    // The highlighted item shows its own image and the other one its named artwork. With item 1
    // highlighted, item 0 shows p_toolpopup_R; moving to item 0 swaps the roles.
    popUp.willHighlightItem(1);
    EXPECT_EQ(popUp.itemImage(0), MQTNamedImage("p_toolpopup_R"));
    EXPECT_EQ(popUp.itemImage(1), whole);
    popUp.willHighlightItem(0);
    EXPECT_EQ(popUp.itemImage(0), fit);
    EXPECT_EQ(popUp.itemImage(1), MQTNamedImage("p_toolpopup_C"));
    // Item 1 still shows its named artwork at this point, so closing has to put the original image
    // back.
    popUp.hidePopup();
    EXPECT_EQ(popUp.itemImage(0), fit);
    EXPECT_EQ(popUp.itemImage(1), whole);
}

class SlidersTest : public ::testing::Test {
protected:
    test::ControlsArtworkFirst first_;
};

TEST_F(SlidersTest, KnobsFollowOrientationAndStateAndTheTrackEndsUnderTheKnobsCentre) {
    MQTSlider horizontal(Qt::Horizontal);
    horizontal.resize(120, 20);
    MQTSlider vertical(Qt::Vertical);
    vertical.resize(20, 120);
    // The knob is 12 long in the direction of travel and 16 across, so the two orientations swap
    // width and height.
    EXPECT_EQ(horizontal.knobImageFor(0).size(), QSize(12, 16));
    EXPECT_EQ(vertical.knobImageFor(0).size(), QSize(16, 12));

    const QRectF knob = horizontal.knobRect();
    // The track is inset by half of what the knob's length exceeds 12; a length of 16 would give
    // 2. It applies only along the travel, so the other coordinate equals the groove's.
    const double inset = (knob.width() - 12.0) * 0.5;
    EXPECT_DOUBLE_EQ(horizontal.trackRect().left(), horizontal.grooveRect().left() + inset);
    EXPECT_DOUBLE_EQ(horizontal.trackRect().top(), horizontal.grooveRect().top());
    const double verticalInset = (vertical.knobRect().height() - 12.0) * 0.5;
    EXPECT_DOUBLE_EQ(vertical.trackRect().top(), vertical.grooveRect().top() + verticalInset);
    EXPECT_DOUBLE_EQ(vertical.trackRect().left(), vertical.grooveRect().left());

    horizontal.setIsMouseEntering(true);
    horizontal.setEnabled(false);
    // Disabled wins over the pointer being inside, whichever was set first. The knob's place was
    // read before disabling and is still used for the pixel below.
    EXPECT_EQ(horizontal.drawState(), 3);
    const QImage image = renderOnSentinel(horizontal);
    const QPoint middle = knob.center().toPoint();
    EXPECT_EQ(image.pixelColor(middle), colourOf("p_sliderbar_land_D"));
}

// Counts the start and end notices, so that a test can check that they come in pairs.
struct SliderCounts : MQTSliderDelegate {
    int starts = 0;
    int ends = 0;
    void countStart(QWidget*) override { ++starts; }
    void countEnd(QWidget*) override { ++ends; }
};

TEST_F(SlidersTest, ADragIsOneContinuousChangeEndedAlsoWhenTheSliderHides) {
    // Declared before the slider and held by the test, so the counts can be read throughout and
    // outlive the slider.
    const auto counts = std::make_shared<SliderCounts>();
    MQTSlider slider(Qt::Horizontal);
    slider.resize(120, 20);
    slider.setSliderDelegate(counts);
    slider.show();
    const QPoint knob = slider.knobRect().center().toPoint();
    QTest::mousePress(&slider, Qt::LeftButton, {}, knob);
    QTest::mouseMove(&slider, knob + QPoint(20, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, knob + QPoint(20, 0));
    EXPECT_EQ(counts->starts, 1);
    EXPECT_EQ(counts->ends, 1);

    // The first drag moved the knob, so its centre is asked for again. No release follows this
    // press: hiding the slider has to supply the missing end.
    QTest::mousePress(&slider, Qt::LeftButton, {}, slider.knobRect().center().toPoint());
    slider.hide();
    EXPECT_EQ(counts->starts, 2);
    EXPECT_EQ(counts->ends, 2);
}

TEST_F(SlidersTest, ThePrintQualitySliderSnapsOnlyToTheAvailableLevels) {
    // With 2 and 4 available, 3.0 lies midway and goes up to 4, and 2.6 ends there too, like the
    // whole value 3. With a single value everything goes to it. With none available the result is
    // a whole value from 1 to 5, so 0.2 gives 1 and not 0.
    const struct {
        std::set<int> values; // available slider values; level = 6 - value
        double value;
        double snapped;
    } cases[] = {
        {{2, 4}, 3.0, 4.0}, {{2, 4}, 2.6, 4.0}, {{2, 4}, 1.2, 2.0}, {{2, 4}, 4.4, 4.0},
        {{5}, 1.0, 5.0},    {{5}, 3.3, 5.0},    {{5}, 5.0, 5.0},    {{}, 2.6, 3.0},
        {{}, 0.2, 1.0},     {{}, 4.5, 5.0},
    };
    for (const auto& one : cases) {
        MQTPrintQualitySlider slider;
        const std::set<int> available = one.values;
        slider.setLevelAvailability([available](int level) { return available.count(6 - level); });
        EXPECT_DOUBLE_EQ(slider.closestTickMarkValueToValue(one.value), one.snapped)
            << one.value << " with " << one.values.size() << " values";
    }
    // A press between the ends lands on an available value.
    MQTPrintQualitySlider slider;
    // Levels 2 and 4 are the values 4 and 2, since value = 6 - level. The click at x 100 of 200 is
    // half way along and ends on 4, as 3.0 does in the table above.
    slider.setLevelAvailability([](int level) { return level == 2 || level == 4; });
    slider.resize(200, 30);
    slider.show();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(100, 15));
    EXPECT_EQ(slider.value(), 4);
    // The end values 0 and 6 stand for levels 6 and 0, which the callback refuses.
    EXPECT_FALSE(slider.isAvailableValue(0));
    EXPECT_FALSE(slider.isAvailableValue(6));
}

} // namespace
} // namespace qmk::ui
