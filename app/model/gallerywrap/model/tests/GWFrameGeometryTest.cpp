// Where a gallery-wrap frame lies on the paper: front face and face with
// sides in the printable area, the area the page needs with the fold line
// and the registration marks, and the move to the start of roll paper.
#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakePrintSetting.h"

#include "FakeFrameSet.h"
#include "FakeFrameSetting.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::model {
namespace {

// The frame 20000 x 25000 with sides 3000 + 1000 on a printable area of
// 30000 x 40000, unless a test says otherwise.
struct GeometryCase {
    testing::FakeFrameSetting setting;
    fakes::FakePrintSetting print;
    std::shared_ptr<LayoutSetting> layout = LayoutSetting::create();

    // With the printable area starting at the origin, the centred front face begins at (30000 -
    // 20000) / 2 = 5000 and (40000 - 25000) / 2 = 7500.
    GeometryCase() { print.printable = Rect(0, 0, 30000, 40000); }
    Rect main(bool pageRotated = false, bool rollPreview = false) const {
        return GWDrawContentsCreator::mainFrameRect_100mm(setting, print, layout, pageRotated,
                                                          rollPreview);
    }
    Rect outer(bool pageRotated = false, bool rollPreview = false) const {
        return GWDrawContentsCreator::mainFrameOuterRect_100mm(setting, print, layout, pageRotated,
                                                               rollPreview);
    }
    // Makes two choices in a row because the second is resolved against the one before it: 3
    // chosen after 0 centres across the page, while 3 chosen after 2 centres both ways.
    void centre(CenterAlignmentID first, CenterAlignmentID then) {
        layout->setCurrentCenterAlignment(layout->getCenterAlignment(first));
        layout->setCurrentCenterAlignment(layout->getCenterAlignment(then));
    }
};

class GeometryRotateCalculator : public Rotate90AngleCalculator {
public:
    // The base receives null for both of its arguments, so the answer must come from the override
    // below, which reads nothing but the stored flag.
    explicit GeometryRotateCalculator(bool rotated)
        : Rotate90AngleCalculator(nullptr, nullptr)
        , rotated_(rotated) {}
    bool isActualRotate90Angle() const override { return rotated_; }

private:
    bool rotated_;
};

// Builds marks with the offset range opened to -10000..10000 before the offset is set, so the
// offsets in these tests, -1500 to 500, lie inside it. The type is passed as an index, and because
// the list is {0, 1, 2} the index and the type are the same number.
std::shared_ptr<RegistrationMarks> marksOf(bool corner, bool centre, bool inner, int type,
                                           int32_t offset) {
    auto marks = RegistrationMarks::create();
    marks->setCornerMarksTypes({0, 1, 2});
    marks->setCurrentCornerMarksTypeIndex(type);
    marks->setIsUsingCornerMarks(corner);
    marks->setIsUsingCenterMarks(centre);
    marks->setIsUsingInnerCornerMarks(inner);
    marks->setOffsetPositionMinimum_100mm(-10000);
    marks->setOffsetPositionMaximum_100mm(10000);
    marks->setOffsetPosition_100mm(offset);
    return marks;
}

TEST(GWFrameGeometry, WithoutThicknessOrFoldingTheOuterRectangleIsTheFrontFace) {
    GeometryCase c;
    c.setting.thickness = 0;
    c.setting.folding = 0;
    EXPECT_EQ(c.main(), Rect(5000, 7500, 20000, 25000));
    EXPECT_EQ(c.outer(), c.main());

    testing::FakeFrameSet frames;
    const GeometryRotateCalculator calculator(false);
    // The creator is built once and asked again after the setting has changed; the second answer
    // differs, so it reads the setting at the time of the call.
    const GWDrawContentsCreator creator(c.setting, frames, frames, c.print, c.layout, nullptr,
                                        calculator, false, false, false);
    EXPECT_FALSE(creator.needFrameSide());
    // A folding of 1 with the thickness still 0 is enough to need the sides: either amount counts.
    c.setting.folding = 1;
    EXPECT_TRUE(creator.needFrameSide());
    EXPECT_EQ(creator.getPrintArea_100mm(), Rect(0, 0, 30000, 40000));

    c.setting.thickness = 3000;
    c.setting.folding = 1000;
    // Each side adds 3000 + 1000 = 4000, so the width is 20000 + 8000 = 28000 and the left (30000
    // - 28000) / 2 = 1000. The front face then still starts at 1000 + 4000 = 5000, as without
    // sides.
    EXPECT_EQ(c.outer(), Rect(1000, 3500, 28000, 33000));
}

TEST(GWFrameGeometry, TurnedImageOnAnUnturnedPageTakesTheFrameHeightAsWidth) {
    GeometryCase c;
    c.setting.imageRotate90 = true;
    EXPECT_EQ(c.main().getWidth(), 25000);
    EXPECT_EQ(c.main().getHeight(), 20000);
    // Page and image both turned: the two exchanges cancel.
    EXPECT_EQ(c.main(true).getWidth(), 20000);
    c.setting.imageRotate90 = false;
    // The page turned alone exchanges the sides just as the image turned alone does.
    EXPECT_EQ(c.main(true).getWidth(), 25000);
}

TEST(GWFrameGeometry, WithoutPrintableRectangleTheFrameCentresOnTheOrigin) {
    GeometryCase c;
    // An empty rectangle acts as a point at the origin, so each position is minus half the size:
    // -20000 / 2 = -10000 for the face and -28000 / 2 = -14000 with the sides.
    c.print.printable = Rect();
    EXPECT_EQ(c.main(), Rect(-10000, -12500, 20000, 25000));
    EXPECT_EQ(c.outer(), Rect(-14000, -16500, 28000, 33000));
}

TEST(GWFrameGeometry, RollPaperMovesTheWholePageAreaToTheStartUnlessCentred) {
    // No current input bin counts as roll paper.
    GeometryCase c;
    c.print.inputBinRoll = true;
    c.print.printable = Rect(300, 500, 30000, 40000);
    // Completion 28000 x 33000: the face sits 4000 in from its start.
    EXPECT_EQ(c.main(), Rect(4300, 4500, 20000, 25000));
    // The outer rectangle begins exactly at the printable corner (300, 500), where centring would
    // have put it at 300 + 1000 = 1300.
    EXPECT_EQ(c.outer(), Rect(300, 500, 28000, 33000));

    // Turned page: left from the printable top, top from its bottom.
    EXPECT_EQ(c.main(true, true), Rect(500 + 4000, 40500 + 4000 - 28000, 25000, 20000));

    struct Row {
        CenterAlignmentID first, then;
        bool rotated, rollPreview;
        Rect expected;
    };
    // Ids act as 0 for no centring, 1 for both axes, 2 for vertical and 3 for horizontal. A
    // centred axis uses the printable middle, such as 300 + (30000 - 20000) / 2 = 5300, and the
    // other one keeps the roll start, such as 300 + 4000 = 4300. On a turned page without roll
    // preview the two axes change places: 2 then centres across, 300 + (30000 - 25000) / 2 = 2800,
    // and leaves the top at 16500. With roll preview, 2 centres down the page again, 500 + (40000
    // - 20000) / 2 = 10500.
    const Row rows[] = {
        {0, 1, false, false, Rect(5300, 8000, 20000, 25000)},
        // Horizontal after vertical acts as both.
        {2, 3, false, false, Rect(5300, 8000, 20000, 25000)},
        {0, 3, false, false, Rect(5300, 4500, 20000, 25000)},
        {0, 2, false, false, Rect(4300, 8000, 20000, 25000)},
        {0, 2, true, true, Rect(4500, 10500, 25000, 20000)},
        {0, 2, true, false, Rect(2800, 16500, 25000, 20000)},
        {0, 3, true, true, Rect(2800, 16500, 25000, 20000)},
        {0, 3, true, false, Rect(4500, 10500, 25000, 20000)},
    };
    // Every row gets a fresh layout, since an alignment left over from the row before would change
    // how the next choice is resolved.
    for (const auto& row : rows) {
        GeometryCase r;
        r.print.inputBinRoll = true;
        r.print.printable = Rect(300, 500, 30000, 40000);
        r.centre(row.first, row.then);
        EXPECT_EQ(r.main(row.rotated, row.rollPreview), row.expected)
            << row.first << " then " << row.then << (row.rotated ? " turned" : "")
            << (row.rollPreview ? " roll preview" : "");
    }
}

TEST(GWFrameGeometry, OneAxisCentringReachedFromTheOtherAxisOrBothStaysBoth) {
    struct Row {
        CenterAlignmentID current, previous, expected;
    };
    // In these rows 2 and 3 turn into 1 when the previous id was the other axis or 1, and stay
    // themselves after 0. Repeating 3 keeps 3, and 0 and 1 come back as given whatever went
    // before.
    const Row rows[] = {{3, 2, 1}, {3, 1, 1}, {3, 0, 3}, {3, 3, 3}, {2, 3, 1},
                        {2, 1, 1}, {2, 0, 2}, {0, 3, 0}, {1, 2, 1}};
    for (const auto& row : rows) {
        EXPECT_EQ(GWDrawContentsCreator::changeCenterAlignmentID(row.current, row.previous),
                  row.expected)
            << row.current << " after " << row.previous;
    }
}

TEST(GWFrameGeometry, RegistrationMarksRoomFollowsTheKindsStyleAndOffset) {
    struct Row {
        bool corner, centre, inner;
        int type;
        // A larger offset pushes the marks outward and asks for more room; a negative one moves
        // them into the area.
        int32_t offset;
        // The area matters when the marks lie so far inside that those of one edge reach past the
        // opposite edge.
        Size area;
        Size expected;
    };
    // For type 1 the corner room is 1000 plus the offset, 1000 + 250 = 1250. At offset -1500 the
    // small areas follow 1800 minus the side: 1800 - 1000 = 800 and 1800 - 1500 = 300. A side of
    // 30000 would give a negative number, and the result is 0.
    const Row rows[] = {
        {false, false, false, 0, 500, Size(30000, 20000), Size(0, 0)},
        {false, false, true, 0, 200, Size(30000, 20000), Size(10, 10)},
        {false, false, true, 0, 500, Size(30000, 20000), Size(210, 210)},
        // Inner-corner marks do not exist in the Japanese style.
        {false, false, true, 2, 500, Size(30000, 20000), Size(0, 0)},
        {true, false, false, 1, 250, Size(30000, 20000), Size(1250, 1250)},
        {true, false, false, 0, -1500, Size(30000, 20000), Size(0, 0)},
        // Far inside, a small area still needs the room the marks reach out.
        {true, false, false, 0, -1500, Size(1000, 1500), Size(800, 300)},
        {true, false, false, 2, -1500, Size(1000, 1000), Size(800, 800)},
    };
    for (const auto& row : rows) {
        const auto marks = marksOf(row.corner, row.centre, row.inner, row.type, row.offset);
        EXPECT_EQ(GWDrawContentsCreator::registrationMarksMargin_100mm(*marks, row.area),
                  row.expected)
            << row.corner << row.centre << row.inner << " type " << row.type << " offset "
            << row.offset;
    }
}

TEST(GWFrameGeometry, CompletionSizeAddsFoldLineAreaAndMarksAndTurnsWithThePage) {
    testing::FakeFrameSetting setting;
    // 20000 + 2 x (3000 + 1000) = 28000, and likewise 25000 + 8000 = 33000.
    EXPECT_EQ(GWDrawContentsCreator::completionSize_100mm(setting, false), Size(28000, 33000));
    setting.foldLine = true;
    // The fold line takes 1500 at every edge, so both directions grow by 3000.
    EXPECT_EQ(GWDrawContentsCreator::completionSize_100mm(setting, false), Size(31000, 36000));
    setting.usingMarks = true;
    setting.marks = marksOf(true, false, false, 1, 0);
    // Corner marks of type 1 at offset 0 take 1000 at every edge, hence 2000 more in each
    // direction.
    EXPECT_EQ(GWDrawContentsCreator::completionSize_100mm(setting, false), Size(33000, 38000));
    EXPECT_EQ(GWDrawContentsCreator::completionSize_100mm(setting, true), Size(38000, 33000));
    // The stored size, even with the image turned.
    setting.imageRotate90 = true;
    EXPECT_EQ(GWDrawContentsCreator::completionSize_100mm(setting, false), Size(33000, 38000));
}

TEST(GWFrameGeometry, PageTurnsOnlyForThePrintOrOutsideTheWholePreview) {
    const GeometryRotateCalculator turned(true);
    // The first flag stands for printing and the second for the whole preview. A calculator that
    // reports a turn is overruled in just one combination, the whole preview when not printing.
    EXPECT_TRUE(GWDrawContentsCreator::isActualRotate90Angle(turned, false, false));
    EXPECT_FALSE(GWDrawContentsCreator::isActualRotate90Angle(turned, false, true));
    EXPECT_TRUE(GWDrawContentsCreator::isActualRotate90Angle(turned, true, true));
    const GeometryRotateCalculator unturned(false);
    EXPECT_FALSE(GWDrawContentsCreator::isActualRotate90Angle(unturned, true, false));

    // With the flag set, a rotation goes one quarter turn back and wraps round: 0 becomes 3, and 3
    // becomes 2.
    const ImageRotate back[] = {3, 0, 1, 2};
    for (ImageRotate r = 0; r < 4; ++r) {
        EXPECT_EQ(GWDrawContentsCreator::getGWImageRotateForImageRotate(r, true), back[r]);
        EXPECT_EQ(GWDrawContentsCreator::getGWImageRotateForImageRotate(r, false), r);
    }
    // A value outside 0 to 3 is returned unchanged instead of being wrapped, which would have
    // given 2.
    EXPECT_EQ(GWDrawContentsCreator::getGWImageRotateForImageRotate(7, true), 7);
}

} // namespace
} // namespace qmk::model
