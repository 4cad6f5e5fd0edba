// The paper size entry and the paper geometry: copies, equality, the size
// checks and what each change announces.
#include "AnnouncementLog.h"

#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::AnnouncementLog;

TEST(PaperSizeData, ANewRecordHoldsTheDefaultsAndIsNotValid) {
    auto data = PaperSizeData::create();
    EXPECT_EQ(data->getId(), "");
    EXPECT_EQ(data->getName(), "");
    EXPECT_FALSE(data->getIsCustom());
    EXPECT_EQ(data->getFixedFormPaperSize_100mm(), nullptr);
    EXPECT_FALSE(data->isValid());
    // Fails for want of a size object, although the ranges begin at 0.
    EXPECT_FALSE(data->checkSize(Range(0, 100000), Range(0, 100000)));
}

TEST(PaperSizeData, CheckSizeIncludesBothEndsOfEachRange) {
    // The first two rows sit exactly on the lower and upper ends. Each of the others leaves its
    // range by a single unit, on one side only.
    const struct {
        int32_t width, height;
        bool inside;
    } cases[] = {
        {10000, 20000, true},  {30000, 40000, true},  {9999, 20000, false},
        {30001, 20000, false}, {10000, 19999, false}, {10000, 40001, false},
    };
    for (const auto& c : cases) {
        auto data = PaperSizeData::createCustom("c", "C", Size100mm(c.width, c.height));
        EXPECT_EQ(data->checkSize(Range(10000, 30000), Range(20000, 40000)), c.inside)
            << c.width << " x " << c.height;
    }
}

TEST(PaperSizeData, ValidityNeedsIdNameAndANonEmptySizeOfValidLengths) {
    // Each failing row breaks one requirement and keeps the rest: an empty id, an empty name, then
    // a size of 0 x 0.
    const struct {
        const char* id;
        const char* name;
        int32_t width, height;
        bool valid;
    } cases[] = {
        {"a", "A", 21000, 29700, true},
        {"", "A", 21000, 29700, false},
        {"a", "", 21000, 29700, false},
        {"a", "A", 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            PaperSizeData::createCustom(c.id, c.name, Size100mm(c.width, c.height))->isValid(),
            c.valid)
            << c.id << "/" << c.name << " " << c.width << " x " << c.height;
    }
    // 0 x 100 is not empty, so the lengths' own validity decides.
    auto thin = PaperSizeData::createCustom("a", "A", Size100mm(0, 100));
    EXPECT_FALSE(thin->getFixedFormPaperSize_100mm()->isEmpty());
    // The expected value is taken from the lengths themselves, so the test holds whether or not a
    // zero length counts as valid.
    EXPECT_EQ(thin->isValid(), thin->getFixedFormPaperSize_100mm()->getWidth()->isValid() &&
                                   thin->getFixedFormPaperSize_100mm()->getHeight()->isValid());
}

TEST(PaperSizeData, CopiesTakeNewSizesAndAnnounceOnlyRealChanges) {
    auto source = PaperSizeData::createCustom("a4", "A4", Size100mm(21000, 29700));
    auto copy = PaperSizeData::create(*source);
    EXPECT_TRUE(*copy == *source);
    EXPECT_TRUE(copy->getIsCustom());
    // Compares the pointers, which shows that the size was cloned and not shared.
    EXPECT_NE(copy->getFixedFormPaperSize_100mm(), source->getFixedFormPaperSize_100mm());

    // An equal record with a size still announces the size: it is a new object.
    AnnouncementLog log;
    log.watch(*copy);
    *copy = *source;
    // Id, name and flag are equal, so their setters stay silent, and the new size object is the
    // one announcement.
    EXPECT_EQ(log.ids, std::vector<PropertyId>{pid::PaperSizeData_FixedFormPaperSize_100mm});

    log.ids.clear();
    // The reference names the same object, so operator= has to notice the self-assignment by
    // address.
    const PaperSizeData& itself = *copy;
    *copy = itself;
    // Without that check the record would clone its own size and announce it.
    EXPECT_TRUE(log.ids.empty());

    // Without a size on either side nothing about the size is announced.
    auto bare = PaperSizeData::create();
    auto other = PaperSizeData::create();
    other->setName("n");
    // The log goes on watching copy as well, but copy does not change from here on.
    log.watch(*bare);
    log.ids.clear();
    *bare = *other;
    // Setting null over null is no change, which leaves the name as the only difference.
    EXPECT_EQ(log.ids, std::vector<PropertyId>{pid::PaperSizeData_Name});

    // The same size object again announces nothing; an equal new one does.
    auto size = Size100mm::create(100, 200);
    bare->setFixedFormPaperSize_100mm(size);
    log.ids.clear();
    bare->setFixedFormPaperSize_100mm(size);
    EXPECT_TRUE(log.ids.empty());
    // The setter goes by the pointer and not by the values, so an equal 100 x 200 in a new object
    // is a change.
    bare->setFixedFormPaperSize_100mm(Size100mm::create(100, 200));
    EXPECT_EQ(log.count(pid::PaperSizeData_FixedFormPaperSize_100mm), 1u);
}

TEST(PaperSizeData, OneSizeMissingMakesRecordsUnequal) {
    auto sized = PaperSizeData::createCustom("a", "A", Size100mm(1, 2));
    auto unsized = PaperSizeData::create();
    // Id, name and flag are made to match, so the size alone decides the comparisons.
    unsized->setId("a");
    unsized->setName("A");
    unsized->setIsCustom(true);
    // Both orders are tried, since the missing size is then once on the right and once on the
    // left.
    EXPECT_TRUE(*sized != *unsized);
    EXPECT_TRUE(*unsized != *sized);
    // A separate object with the same 1 x 2 is enough for equality, unlike for the setter's
    // announcement.
    unsized->setFixedFormPaperSize_100mm(Size100mm::create(1, 2));
    EXPECT_TRUE(*sized == *unsized);
}

TEST(PaperSizeInfo, EmptinessAndEqualityGoByTheRectanglesValues) {
    // Null arguments give default rectangles, so the record is empty although neither rectangle is
    // null.
    auto none = PaperSizeInfo::create(nullptr, nullptr);
    EXPECT_TRUE(none->isEmpty());
    ASSERT_NE(none->getPaperRect(), nullptr);
    ASSERT_NE(none->getPrintableRect(), nullptr);

    const Size a4(21000, 29700);
    // A real paper size is not enough, because the default printable rectangle is empty.
    EXPECT_TRUE(PaperSizeInfo::create(&a4, nullptr)->isEmpty());

    const Rect printable(300, 300, 20400, 29100);
    auto first = PaperSizeInfo::create(&a4, &printable);
    auto second = PaperSizeInfo::create(&a4, &printable);
    EXPECT_FALSE(first->isEmpty());
    EXPECT_EQ(*first->getPaperRect(), Rect(0, 0, 21000, 29700));
    // The records are equal in value but hold separate rectangles, which the next step relies on.
    EXPECT_NE(first->getPaperRect(), second->getPaperRect());
    EXPECT_TRUE(*first == *second);
    // Moves the left edge from 300 to 301 in second alone. If the rectangles were shared, first
    // would change too and the records would stay equal.
    second->getPrintableRect()->setLeft(301);
    EXPECT_TRUE(*first != *second);

    // A copy by value shares the rectangles; create from a record copies them.
    PaperSizeInfo shared(*first);
    // The same pointer on both sides means that a change to the rectangle through one record shows
    // in the other.
    EXPECT_EQ(shared.getPaperRect(), first->getPaperRect());
    // A record copied by value is expected to start without observers.
    EXPECT_EQ(shared.observerCount(), 0u);
    auto copied = PaperSizeInfo::create(*first);
    EXPECT_NE(copied->getPaperRect(), first->getPaperRect());
    EXPECT_TRUE(*copied == *first);
}

} // namespace
} // namespace qmk::model
