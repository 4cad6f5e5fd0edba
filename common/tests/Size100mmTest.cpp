// Sizes and margins made of editable lengths.
#include "qmk/common/Size100mm.h"
#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Margin100mm.h"
#include "qmk/common/Size.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qmk::model;

namespace {

// Keeps just the ids, in the order they arrive.
struct SizeHeard : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

// The unit type is shared by the whole process and decides how lengths are written as text. It is
// reset before and after each test so that none depends on the one before.
class Size100mmTest : public ::testing::Test {
protected:
    void SetUp() override { Environment::resetProcessValuesForTesting(); }
    void TearDown() override { Environment::resetProcessValuesForTesting(); }
};

TEST_F(Size100mmTest, CreatedLengthsAllowASignButDefaultsDoNot) {
    // Lengths count hundredths of a millimetre: 21000 by 29700 is 210 by 297 mm.
    auto a4 = Size100mm::create(21000, 29700);
    EXPECT_TRUE(a4->getWidth()->getAllowSign());
    EXPECT_TRUE(a4->getHeight()->getAllowSign());
    EXPECT_EQ(a4->toSize(), Size(21000, 29700));
    auto empty = Size100mm::create();
    ASSERT_TRUE(empty->getWidth() && empty->getHeight());
    EXPECT_EQ(empty->getWidth()->getValue(), 0);
    EXPECT_FALSE(empty->getHeight()->getAllowSign());
    EXPECT_TRUE(empty->isEmpty());
    // The two members must be separate objects, otherwise setting the width would also change the
    // height.
    EXPECT_NE(empty->getWidth(), empty->getHeight());
}

TEST_F(Size100mmTest, MemberChangesAreAnnouncedByTheMemberReplacementsByTheSize) {
    auto size = Size100mm::create(100, 200);
    SizeHeard bySize;
    SizeHeard byWidth;
    size->addObserver(&bySize);
    size->getWidth()->addObserver(&byWidth);
    size->getWidth()->setValue(300);
    EXPECT_TRUE(bySize.ids.empty());
    // Looks at the last id alone, so other ids announced before it would not matter.
    EXPECT_EQ(byWidth.ids.back(), pid::Length100mm_Value);
    // The length is about to be replaced, so its observer is removed while the size still leads to
    // it.
    size->getWidth()->removeObserver(&byWidth);
    // The new length has the same value, 300, and the same sign setting, yet it is announced: what
    // counts here is the object, not its number.
    size->setWidth(Length100mm::create(300, true));
    EXPECT_EQ(bySize.ids, std::vector<PropertyId>{pid::Size100mm_Width});
    size->removeObserver(&bySize);
}

TEST_F(Size100mmTest, AssigningASizeWithAMissingMemberRemovesOursAndAnnouncesIt) {
    auto source = Size100mm::create(100, 200);
    source->setHeight(nullptr);
    auto target = Size100mm::create(1, 2);
    SizeHeard heard;
    target->addObserver(&heard);
    *target = *source;
    EXPECT_EQ(target->getHeight(), nullptr);
    EXPECT_EQ(target->width(), 100);
    // Assignment copies the number into a length of the target's own; the two sizes share no
    // member.
    EXPECT_NE(target->getWidth(), source->getWidth());
    EXPECT_EQ(heard.ids, (std::vector<PropertyId>{pid::Size100mm_Width, pid::Size100mm_Height}));
    target->removeObserver(&heard);
}

TEST_F(Size100mmTest, EqualityTreatsMissingMembersAsTheirOwnState) {
    auto a = Size100mm::create(0, 500);
    auto b = Size100mm::create(7, 500);
    a->setWidth(nullptr);
    b->setWidth(nullptr);
    EXPECT_TRUE(*a == *b);
    // A width of 0 and a missing width both read as 0, but they do not compare equal.
    auto zeroWidth = Size100mm::create(0, 500);
    EXPECT_TRUE(*a != *zeroWidth);
    EXPECT_TRUE(*a == *a);
}

TEST_F(Size100mmTest, MissingMembersReadAsZero) {
    auto size = Size100mm::create(300, 400);
    size->setHeight(nullptr);
    // One missing member makes the whole result (0, 0), while width() still returns its own 300.
    EXPECT_EQ(size->toSize(), Size(0, 0));
    EXPECT_EQ(size->width(), 300);
    EXPECT_EQ(size->height(), 0);
    EXPECT_FALSE(size->isValid());
    // Compares the values as read, 300 against 0, so it holds even for a size that is not valid.
    EXPECT_TRUE(size->isHorizontal());
    // Zero would lie within these limits, but a size with a missing member fails the check in any
    // case.
    EXPECT_FALSE(size->checkSize(Size(0, 0), Size(1000, 1000)));
    EXPECT_FALSE(Size100mm::create(0, 100)->isValid());
    auto square = Size100mm::create(100, 100);
    EXPECT_FALSE(square->isHorizontal());
    EXPECT_FALSE(square->isVertical());
    // Both limits are inclusive: a width of 100 passes between 100 and 100. A lower limit of 101
    // already fails.
    EXPECT_TRUE(square->checkSize(*Size100mm::create(100, 50), *Size100mm::create(100, 100)));
    EXPECT_FALSE(square->checkSize(Size(101, 0), Size(200, 200)));
}

TEST_F(Size100mmTest, SettingTheValueOfAMissingMemberCreatesItSilently) {
    auto size = Size100mm::create();
    size->setWidth(nullptr);
    SizeHeard heard;
    size->addObserver(&heard);
    // With no member to set, the size creates one that allows a sign and does not announce it. The
    // second call below finds that member and changes its value.
    size->setWidthValue(1234);
    EXPECT_TRUE(heard.ids.empty());
    ASSERT_TRUE(size->getWidth());
    EXPECT_EQ(size->width(), 1234);
    EXPECT_TRUE(size->getWidth()->getAllowSign());
    size->setWidthValue(99);
    EXPECT_EQ(size->width(), 99);
    size->removeObserver(&heard);
}

TEST_F(Size100mmTest, UnitTypesReachEveryMember) {
    // 2540 hundredths of a millimetre are one inch. Inches are written with three decimals and
    // millimetres with two, so 5080 reads "2.000" and later "50.80".
    auto size = Size100mm::create(2540, 5080, UnitType::Inch);
    EXPECT_EQ(size->getWidth()->getText(), "1.000");
    EXPECT_EQ(size->getHeight()->getText(), "2.000");
    size->setUnitType(UnitType::Metric);
    EXPECT_EQ(size->getHeight()->getText(), "50.80");
    // A copy follows the application-wide unit, not the original's own one.
    const Size100mm copy(*Size100mm::create(2540, 2540, UnitType::Inch));
    // The reset in SetUp leaves the application-wide unit metric, hence millimetres although the
    // original was in inches.
    EXPECT_EQ(copy.getWidth()->getText(), "25.40");
    auto fromOther = Size100mm::create(*Size100mm::create(1, 2));
    EXPECT_EQ(fromOther->height(), 2);
}

TEST(Margin100mm, ReadsMissingEdgesAsZero) {
    auto margin = Margin100mm::create();
    EXPECT_FALSE(margin->getLeft()->getAllowSign());
    margin->setLeft(Length100mm::create(500, true));
    margin->setTop(nullptr);
    margin->setRight(nullptr);
    margin->setBottom(nullptr);
    // A missing edge does not empty the whole margin: the left edge keeps its 500 and the others
    // read as 0.
    const Margin m = margin->toMargin();
    EXPECT_EQ(m.getLeft(), 500);
    EXPECT_EQ(m.getTop(), 0);
    EXPECT_EQ(m.getBottom(), 0);

    const Margin100mm copy(*margin);
    EXPECT_EQ(copy.left(), 500);
    // The copy keeps the edge missing; it does not turn it into a length of 0.
    EXPECT_EQ(copy.getTop(), nullptr);
    // A single number sets all four edges.
    const Margin100mm all(250);
    auto target = Margin100mm::create();
    SizeHeard heard;
    target->addObserver(&heard);
    *target = all;
    EXPECT_EQ(target->bottom(), 250);
    EXPECT_TRUE(target->getRight()->getAllowSign());
    // One announcement for each edge that was replaced.
    EXPECT_EQ(heard.ids.size(), 4u);
    *target = copy;
    // Assigning a margin that lacks an edge also removes the edge the target had.
    EXPECT_EQ(target->getTop(), nullptr);
    target->removeObserver(&heard);
}

} // namespace
