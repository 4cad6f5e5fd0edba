// Labels and fields, the colour views, the main window's class, the expand
// buttons and the close bar, the scroll bars and scroll areas.
#include "ControlsArtwork.h"

#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTColorView.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTContentColorStackView.h"
#include "qmk/ui/views/MQTControlLabel.h"
#include "qmk/ui/views/MQTExpandViewButton.h"
#include "qmk/ui/views/MQTMainControlLabel.h"
#include "qmk/ui/views/MQTScrollView.h"
#include "qmk/ui/views/MQTScroller.h"
#include "qmk/ui/views/MQTSettingAreaScrollView.h"
#include "qmk/ui/views/MQTSpinButtonTextField.h"
#include "qmk/ui/views/MQTTextField.h"
#include "qmk/ui/views/MQTWindow.h"

#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

using test::colourOf;
using test::renderOnSentinel;

// Widgets in these tests are rendered over this magenta and judged by single pixels: one that
// keeps the colour was left unpainted. It therefore has to differ from every colour a test expects
// to find drawn. The other checks read geometry, visibility and counters directly after a setter
// or a simulated event.
const QColor kSentinel(255, 0, 255);

// The fixture outlives the test body, so first_ is still there when the widgets, all local to the
// bodies, are destroyed.
class PanelViewsTest : public ::testing::Test {
protected:
    test::ControlsArtworkFirst first_;
};

TEST_F(PanelViewsTest, LabelColoursFollowTheEnabledStateAndUnsetOnesKeepTheLabelsOwn) {
    MQTMainControlLabel main;
    // Disabling first and enabling afterwards checks both transitions, not just the colour the
    // label was built with.
    main.setEnabled(false);
    EXPECT_EQ(main.textColor(), MQTMainControlDisabledTextColor());
    main.setEnabled(true);
    EXPECT_EQ(main.textColor(), MQTMainControlEnabledTextColor());

    MQTControlLabel plain;
    QPalette own = plain.palette();
    // Setting a colour without naming a palette group sets it for all groups, so yellow is
    // expected in the disabled state too. This label has been given no state colours, which is why
    // its palette decides.
    own.setColor(plain.foregroundRole(), Qt::yellow);
    plain.setPalette(own);
    plain.setEnabled(false);
    EXPECT_EQ(plain.textColor(), QColor(Qt::yellow));
    plain.setEnabled(true);
    EXPECT_EQ(plain.textColor(), QColor(Qt::yellow));
}

TEST_F(PanelViewsTest, AnEntryFieldHasAFlatFrameByStateAndNoWidthOfItsOwn) {
    QWidget holder;
    auto* layout = new QHBoxLayout(&holder);
    auto* field = new MQTTextField;
    layout->addWidget(field);
    // With a hint of 0 the field asks for no width; the expanding policy is what makes the layout
    // stretch it.
    EXPECT_EQ(field->sizeHint().width(), 0);
    EXPECT_EQ(field->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    holder.resize(300, 40);
    holder.show();
    // The layout's margins depend on the style, so the bound is loose: anything above 200 of the
    // holder's 300 shows that the field was stretched.
    EXPECT_GT(field->width(), 200);

    field->resize(100, 24);
    QImage image = renderOnSentinel(*field);
    // Column 0 and row 0 belong to the frame, while x 90 of 100 lies inside it. Disabling changes
    // the first and leaves the second as it was.
    EXPECT_EQ(image.pixelColor(0, 12), MQTTextFieldFrameColor());
    EXPECT_EQ(image.pixelColor(50, 0), MQTTextFieldFrameColor());
    EXPECT_EQ(image.pixelColor(90, 12), MQTTextFieldBackgroundColor());
    field->setEnabled(false);
    image = renderOnSentinel(*field);
    EXPECT_EQ(image.pixelColor(0, 12), MQTTextFieldDisabledFrameColor());
    EXPECT_EQ(image.pixelColor(90, 12), MQTTextFieldBackgroundColor());

    MQTSpinButtonTextField number;
    EXPECT_TRUE(number.placeholderText().isEmpty());
}

TEST_F(PanelViewsTest, AColourViewDrawsOnlyWhatIsSetWithTheFrameCentredOnItsEdge) {
    MQTColorView view;
    view.resize(20, 20);
    const QImage bare = renderOnSentinel(view);
    // With neither colour set the view paints nothing, at the edge or in the middle.
    EXPECT_EQ(bare.pixelColor(0, 0), kSentinel);
    EXPECT_EQ(bare.pixelColor(10, 10), kSentinel);
    view.setBackgroundColor(Qt::blue);
    view.setFrameColor(Qt::red);
    view.setFrameLineWidth(2.0);
    const QImage framed = renderOnSentinel(view);
    EXPECT_EQ(framed.pixelColor(0, 10), QColor(Qt::red));
    EXPECT_EQ(framed.pixelColor(1, 10), QColor(Qt::blue));
    EXPECT_EQ(framed.pixelColor(19, 10), QColor(Qt::red));

    MQTContentColorStackView stack;
    stack.resize(10, 10);
    EXPECT_EQ(renderOnSentinel(stack).pixelColor(5, 5), MQTContentBackgroundColor());
}

TEST_F(PanelViewsTest, EscapeInTheMainWindowDeselectsEverySlotAndDoesNothingElse) {
    MQTWindow window;
    int deselected = 0;
    window.setCancelOperation([&] { ++deselected; });
    QAction close("Close");
    // The window has a close action when Escape arrives, so staying visible shows that the key
    // runs only the cancel operation.
    window.setCloseAction(&close);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(deselected, 1);
    EXPECT_TRUE(window.isVisible());

    window.setWindowState(Qt::WindowMinimized);
    // No events are processed in between: the action has to follow the window state within the
    // setWindowState call.
    EXPECT_FALSE(close.isEnabled());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(close.isEnabled());
}

TEST_F(PanelViewsTest, ExpandButtonsAnnounceOnlyRealChangesAndFitTheirScrollAreasDocument) {
    QScrollArea area;
    auto* document = new QWidget;
    auto* column = new QVBoxLayout(document);
    auto* button = new MQTExpandViewButton;
    auto* section = new QWidget;
    // At least 400 high in an area of 150, so the deployed document is taller than the viewport
    // and collapsing it has a visible effect on its size.
    section->setMinimumHeight(400);
    column->addWidget(button);
    column->addWidget(section);
    area.setWidget(document);
    area.resize(200, 150);
    area.show();
    std::vector<bool> announced;
    button->setDeployedObserver([&](bool value) { announced.push_back(value); });
    button->setExpandView(section);

    button->setIsDeployed(true);
    button->setIsDeployed(true);
    // One entry after two equal calls: the repeated value is not announced, and neither is
    // setExpandView. That the first call is announced also shows that the button starts collapsed.
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_FALSE(section->isHidden());
    button->setIsDeployed(false);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_TRUE(section->isHidden());
    // With the section hidden the document shrinks to exactly the viewport, leaving nothing to
    // scroll.
    EXPECT_EQ(document->size(), area.viewport()->size());

    // A click toggles it as well.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isDeployed());
    EXPECT_FALSE(section->isHidden());
}

TEST_F(PanelViewsTest, ACollapsedCloseBarHidesWhatItsTypeFolds) {
    QWidget window;
    // The window is the parent of the bar and of the four views and deletes them; there is no
    // layout, so the bar keeps the size given below.
    auto* bar = new MQTCloseBarButton(&window);
    auto* expand = new QWidget(&window);
    auto* centre = new QWidget(&window);
    auto* left = new QWidget(&window);
    auto* right = new QWidget(&window);
    bar->resize(100, 16);
    bar->setExpandView(expand);
    bar->setCenterView(centre);
    bar->setLeftSideBar(left);
    bar->setRightSideBar(right);
    window.show();
    // Deployed, all types show the expand and centre views and no side bar. Collapsed, type 0
    // hides the expand view, while types 1 and 2 keep it and replace the centre with the left or
    // the right side bar.
    const struct {
        int type;
        bool deployed;
        bool expandShown, centreShown, leftShown, rightShown;
    } cases[] = {
        {0, true, true, true, false, false},  {0, false, false, true, false, false},
        {1, false, true, false, true, false}, {2, false, true, false, false, true},
        {1, true, true, true, false, false},  {2, true, true, true, false, false},
    };
    // One bar goes through all the rows, so each case also has to undo what the previous one
    // folded.
    for (const auto& one : cases) {
        bar->setIsDeployed(one.deployed);
        bar->setCloseBarType(one.type);
        // isHidden reads the widget's own flag and does not depend on whether its parent is on
        // screen.
        EXPECT_EQ(!expand->isHidden(), one.expandShown) << one.type << one.deployed;
        EXPECT_EQ(!centre->isHidden(), one.centreShown) << one.type << one.deployed;
        EXPECT_EQ(!left->isHidden(), one.leftShown) << one.type << one.deployed;
        EXPECT_EQ(!right->isHidden(), one.rightShown) << one.type << one.deployed;
    }
    // A collapsed bar turned from type 0 to 1 moves its arrow to the left.
    bar->setCloseBarType(0);
    bar->setIsDeployed(false);
    // The bar is 100 wide and 16 high, and 84 is 100 - 16: the arrow sits at the right end. The
    // pixel at 91 is near the middle of that square.
    EXPECT_EQ(bar->arrowSquare().x(), 84.0);
    EXPECT_EQ(renderOnSentinel(*bar).pixelColor(91, 8), colourOf("p_close_land_open_N"));
    // Only the type changes here; a bar that is already collapsed must fold its views anew without
    // another setIsDeployed.
    bar->setCloseBarType(1);
    EXPECT_EQ(bar->arrowSquare().x(), 0.0);
    EXPECT_FALSE(centre->isVisible());
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(renderOnSentinel(*bar).pixelColor(8, 8), colourOf("p_close_port_close_N"));
}

TEST_F(PanelViewsTest, AVerticalKnobDrawsWholePointRowsBetweenTruncatedCaps) {
    // The knob runs from 10.5 to 50.5, and two caps of 6 leave 40 - 12 = 28 rows. The top cap
    // keeps its 10.5, the first row starts at 16.5 cut to 16, the last is at 16 + 27 = 43, and the
    // bottom cap starts at 44.5 cut to 44.
    const QList<MQTScroller::KnobPiece> pieces =
        MQTScroller::knobPieces(QRectF(0.0, 10.5, 10.0, 40.0), false, QSizeF(10, 6), QSizeF(10, 6));
    ASSERT_EQ(pieces.size(), 30); // top, 28 rows, bottom
    EXPECT_EQ(pieces.front().part, 0);
    EXPECT_EQ(pieces.front().rect, QRectF(0.0, 10.5, 10.0, 6.0));
    EXPECT_EQ(pieces[1].rect, QRectF(0.0, 16.0, 10.0, 1.0));
    EXPECT_EQ(pieces[28].rect, QRectF(0.0, 43.0, 10.0, 1.0));
    EXPECT_EQ(pieces.back().part, 2);
    EXPECT_EQ(pieces.back().rect, QRectF(0.0, 44.0, 10.0, 6.0));

    // A horizontal knob has one stretched centre instead of rows: it starts at 3 + 6 = 9, is 50 -
    // 12 = 38 wide, and the right cap follows at 47.
    const QList<MQTScroller::KnobPiece> across =
        MQTScroller::knobPieces(QRectF(3.0, 0.0, 50.0, 10.0), true, QSizeF(6, 10), QSizeF(6, 10));
    ASSERT_EQ(across.size(), 3);
    EXPECT_EQ(across[1].rect, QRectF(9.0, 0.0, 38.0, 10.0));
    EXPECT_EQ(across[2].rect, QRectF(47.0, 0.0, 6.0, 10.0));
}

TEST_F(PanelViewsTest, ADisabledScrollerDrawsItsDImagesWhateverThePointer) {
    QWidget window;
    auto* scroller = new MQTScroller(Qt::Horizontal, &window);
    scroller->setRange(0, 100);
    scroller->setPageStep(50);
    scroller->resize(150, 12);
    window.show();
    // The pointer is marked as inside before disabling, so state 3 has to win over the hover
    // state.
    scroller->setIsMouseEntering(true);
    scroller->setEnabled(false);
    EXPECT_EQ(scroller->drawState(), 3);
    const QRectF knob = scroller->knobRect();
    // An empty knob would make the sample points below meaningless.
    ASSERT_FALSE(knob.isEmpty());
    const QImage image = renderOnSentinel(*scroller);
    EXPECT_EQ(image.pixelColor(knob.center().toPoint()), colourOf("p_scroll_tumami_land_center_D"));
    EXPECT_EQ(image.pixelColor(static_cast<int>(knob.left()) + 2, 5),
              colourOf("p_scroll_tumami_land_l_D"));
}

TEST_F(PanelViewsTest, ASettingsAreaKeepsItsDocumentAsWideAsWhatIsVisible) {
    MQTSettingAreaScrollView area;
    auto* document = new QWidget;
    document->resize(300, 600);
    area.setWidget(document);
    // A fixed bar width makes the result exact on any style: 300 - 15 = 285 with the bar shown,
    // and 300 again once it is hidden. Only the width follows the viewport; the height stays 600.
    area.verticalScrollBar()->setFixedWidth(15);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(300, 200);
    area.show();
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(document->width(), 285);
    EXPECT_EQ(document->height(), 600);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(document->width(), 300);

    // The corner between two shown bars has the view background.
    MQTScrollView plain;
    // The cast below is unchecked and dereferenced at once, so a null corner has to stop the test
    // here.
    ASSERT_NE(plain.cornerWidget(), nullptr);
    EXPECT_EQ(static_cast<MQTColorView*>(plain.cornerWidget())->backgroundColor(),
              MQTViewBackgroundColor());
}

} // namespace
} // namespace qmk::ui
