/*
 * Checks the lines that the creator returns as registration marks, first around a plain rectangle
 * and then around the image slots of a page. One helper builds the mark settings and another
 * flattens a returned line into four integers, so the expected values can be written as start and
 * end points in 1/100 mm. Lines are looked up by their place in the returned list, so the tests
 * pin down the drawing order as well as the geometry.
 */
#include "PrintJobImages.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/printjob/RegistrationMarksDrawContentsCreator.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

using testing::PrintJobImages;
using Creator = RegistrationMarksDrawContentsCreator;

// The style is an index into the type list set here: 0 is Western 1, 1 is Western 2 and 2 is
// Japanese. Reordering that list would change the meaning of every case below.
std::shared_ptr<RegistrationMarks> marksOf(bool corner, bool center, bool inner, int style,
                                           int offset = 0) {
    auto marks = RegistrationMarks::create();
    marks->setCornerMarksTypes({WesternStyle1, WesternStyle2, JapaneseStyle});
    marks->setIsUsingCornerMarks(corner);
    marks->setIsUsingCenterMarks(center);
    marks->setIsUsingInnerCornerMarks(inner);
    marks->setCurrentCornerMarksTypeIndex(style);
    marks->setOffsetPosition_100mm(offset);
    return marks;
}

struct Segment {
    int x0, y0, x1, y1;
};

Segment segmentOf(const LineDraw& line) {
    return {line.getStartPoint_100mm()->getX(), line.getStartPoint_100mm()->getY(),
            line.getEndPoint_100mm()->getX(), line.getEndPoint_100mm()->getY()};
}

const auto kBlack = RgbaColor::create(0, 0, 0, 255);

TEST(RegistrationMarksDrawing, LinesOfEachStyleAroundARectangle) {
    struct Case {
        const char* name;
        std::shared_ptr<RegistrationMarks> marks;
        Rect rect;
        // Place of the checked line in the returned list.
        size_t index;
        Segment expected;
    };
    const Rect r(0, 0, 10000, 8000);
    const std::vector<Case> cases = {
        {"Western 2 line 0", marksOf(true, false, false, 1), r, 0, {0, -5, -1000, -5}},
        {"Western 2 line 1", marksOf(true, false, false, 1), r, 1, {-5, 0, -5, -1000}},
        {"Western 2 line 7", marksOf(true, false, false, 1), r, 7, {10005, 8000, 10005, 9000}},
        {"Western 1 line 0", marksOf(true, false, false, 0), r, 0, {0, 295, -1000, 295}},
        {"Western 1 line 1", marksOf(true, false, false, 0), r, 1, {295, 0, 295, -1000}},
        {"Japanese line 0", marksOf(true, false, false, 2), r, 0, {300, -5, -1000, -5}},
        {"Japanese line 3", marksOf(true, false, false, 2), r, 3, {-5, 300, -5, -1000}},
        {"Japanese line 15", marksOf(true, false, false, 2), r, 15, {10005, 7700, 10005, 9000}},
        {"offset moves diagonally",
         marksOf(true, false, false, 1, 200),
         r,
         0,
         {-200, -205, -1200, -205}},
        {"centre top bar",
         marksOf(false, true, false, 1),
         Rect(0, 0, 10001, 8000),
         0,
         {4500, -300, 5500, -300}},
        {"centre right stem", marksOf(false, true, false, 1), r, 7, {10000, 4000, 11000, 4000}},
        {"inner corner Western 1", marksOf(false, false, true, 0), r, 0, {600, 295, 1600, 295}},
        {"inner corner Western 2",
         marksOf(false, false, true, 1),
         r,
         7,
         {10005, 8000, 10005, 7000}},
    };
    for (const Case& c : cases) {
        const auto lines =
            Creator::getRegistrationMarksDrawContents(c.rect, c.marks, 300, kBlack, 10);
        // Stops the test before a list that is too short is indexed below.
        ASSERT_GT(lines.size(), c.index) << c.name;
        const Segment s = segmentOf(*lines[c.index]);
        EXPECT_EQ(s.x0, c.expected.x0) << c.name;
        EXPECT_EQ(s.y0, c.expected.y0) << c.name;
        EXPECT_EQ(s.x1, c.expected.x1) << c.name;
        EXPECT_EQ(s.y1, c.expected.y1) << c.name;
        EXPECT_EQ(lines[c.index]->getZIndex(), 300 + static_cast<int>(c.index)) << c.name;
    }
}

// With style 2 the corners alone give 16 lines and the inner corners none, which leaves 8 of the
// 24 for the centre marks. Null settings give an empty list, as do settings with every kind
// switched off.
TEST(RegistrationMarksDrawing, LineCountsByKindAndStyle) {
    struct Case {
        std::shared_ptr<RegistrationMarks> marks;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {marksOf(true, true, true, 0), 24},
        {marksOf(true, true, true, 1), 24},
        {marksOf(true, true, true, 2), 24},
        {marksOf(false, false, true, 2), 0},
        {marksOf(true, false, false, 2), 16},
        {marksOf(false, false, false, 1), 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Creator::getRegistrationMarksDrawContents(Rect(0, 0, 100, 100), c.marks, 0, kBlack, 10)
                .size(),
            c.lines);
    }
}

// Half of 11 is taken as 5, so the line lies at -5 and not at -6, while the stroke itself keeps
// the full 11. A thickness of 0 leaves the line on the edge.
TEST(RegistrationMarksDrawing, ThicknessShiftsByHalfRoundedDown) {
    for (const auto& [thickness, y] : std::vector<std::pair<unsigned, int>>{{11, -5}, {0, 0}}) {
        const auto lines = Creator::getRegistrationMarksDrawContents(
            Rect(0, 0, 10000, 8000), marksOf(true, false, false, 1), 0, kBlack, thickness);
        EXPECT_EQ(segmentOf(*lines[0]).y0, y);
        EXPECT_EQ(lines[0]->getStrokeThickness(), thickness);
    }
}

// Only the first and last slots have an image known to the root, so 2 x 24 = 48 lines are
// expected. The two slots between them add no lines and leave no gap in the z-indexes: the first
// slot ends at 300 + 23 = 323 and the last begins at 324, at its own left edge of 20000.
TEST(RegistrationMarksDrawing, SlotsCountOnFromOneToTheNextAndSkipSlotsWithoutImages) {
    PrintJobImages images;
    images.add(1, 3000, 2000);
    const ImageSlotList slots = {
        PrintJobImages::slot(Rect(0, 0, 10000, 8000), 1),
        PrintJobImages::slot(Rect(0, 0, 10000, 8000), 0),
        PrintJobImages::slot(Rect(0, 0, 10000, 8000), 9), // not in the root
        PrintJobImages::slot(Rect(20000, 0, 10000, 8000), 1),
    };
    const auto lines = Creator::getRegistrationMarksDrawContents(
        false, slots, images, marksOf(true, true, true, 1), 300, kBlack, 10);
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[23]->getZIndex(), 323);
    EXPECT_EQ(lines[24]->getZIndex(), 324);
    EXPECT_EQ(segmentOf(*lines[24]).x0, 20000);

    // The first argument decides whether the print target flag counts. With true the last slot
    // drops out and 24 lines remain; with false the flag is ignored and all 48 stay.
    slots[3]->setIsPrintTarget(false);
    EXPECT_EQ(Creator::getRegistrationMarksDrawContents(
                  true, slots, images, marksOf(true, true, true, 1), 300, kBlack, 10)
                  .size(),
              24u);
    EXPECT_EQ(Creator::getRegistrationMarksDrawContents(
                  false, slots, images, marksOf(true, true, true, 1), 300, kBlack, 10)
                  .size(),
              48u);
}

TEST(RegistrationMarksDrawing, InscribedSlotMarksTheFittedTrimmedImage) {
    PrintJobImages images;
    // 254 dpi: one pixel is 10 (1/100 mm); the trim 1000 x 1000 px is 10000 x 10000.
    images.add(1, 4000, 2000, 254, Rect(500, 500, 1000, 1000));
    const auto slot = PrintJobImages::slot(Rect(0, 0, 20000, 10000), 1, true);
    // A thickness of 0 keeps any half stroke shift out of the coordinates checked below.
    const auto lines = Creator::getRegistrationMarksDrawContents(
        false, {slot}, images, marksOf(true, false, false, 1), 0, kBlack, 0);
    ASSERT_EQ(lines.size(), 8u);
    // The square trim fills the slot's height, centred: left edge at 5000.
    EXPECT_EQ(segmentOf(*lines[0]).x0, 5000);
    // The third line starts at the right edge of the fitted trim, 5000 + 10000, and not at the
    // slot's edge of 20000.
    EXPECT_EQ(segmentOf(*lines[2]).x0, 15000);
}

} // namespace
} // namespace qmk::model
