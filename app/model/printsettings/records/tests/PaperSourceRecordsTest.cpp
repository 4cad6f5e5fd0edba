// Media types, input bins, roll papers and the roll-paper option: equality,
// selection by identifier, assignment and the default setting.
#include "AnnouncementLog.h"

#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::AnnouncementLog;

// Each call makes a separate record, so two rolls with the same id and width are still different
// objects. The option tests below depend on that when they compare lists and look for the first
// match.
std::shared_ptr<RollPaperInfo> rollOf(int32_t id, uint32_t width) {
    auto info = RollPaperInfo::create();
    info->setId(static_cast<dp::RollMediaWidth>(id));
    info->setName("roll " + std::to_string(width));
    info->setWidth_100mm(width);
    return info;
}

// The value -1 means that nothing is chosen, for the indexes as well as for the two paper save
// values, which are cast to int32_t so that they fit into the same list.
TEST(RollPaperOption, ANewOptionSelectsNothing) {
    auto option = RollPaperOption::create();
    EXPECT_TRUE(option->getRollPaperOptions().empty());
    EXPECT_TRUE(option->getAutoCuttings().empty());
    for (const int32_t index :
         {option->getCurrentPrinterRollPaperIndex(), option->getCurrentRollPaperIndex(),
          option->getDefaultRollPaperIndex(), option->getCurrentAutoCuttingIndex(),
          option->getDefaultAutoCuttingIndex(), static_cast<int32_t>(option->getCurrentPaperSave()),
          static_cast<int32_t>(option->getDefaultPaperSave())}) {
        EXPECT_EQ(index, -1);
    }
    // Index 0 already lies outside an empty list and answers null, and selecting by identifier
    // reports false because nothing can match.
    EXPECT_EQ(option->getRollPaperInfo(0), nullptr);
    EXPECT_FALSE(option->setCurrentRollPaperInfoByID(static_cast<dp::RollMediaWidth>(1)));
}

TEST(RollPaperOption, SelectsTheFirstRollOfAWidthAndAnswersNoneOutsideTheList) {
    auto option = RollPaperOption::create();
    // Two rolls share identifier 7, at positions 1 and 2. The search has to stop at the first one,
    // so the selection becomes 1 and the lookup returns the very object stored there.
    option->setRollPaperOptions({rollOf(3, 25400), rollOf(7, 61000), rollOf(7, 61000)});
    EXPECT_TRUE(option->setCurrentRollPaperInfoByID(static_cast<dp::RollMediaWidth>(7)));
    EXPECT_EQ(option->getCurrentRollPaperIndex(), 1);
    EXPECT_EQ(option->findRollPaperInfo(static_cast<dp::RollMediaWidth>(7)),
              option->getRollPaperOptions()[1]);
    // A failed selection reports false and leaves the earlier choice alone, so the index is still
    // 1.
    EXPECT_FALSE(option->setCurrentRollPaperInfoByID(static_cast<dp::RollMediaWidth>(9)));
    EXPECT_EQ(option->getCurrentRollPaperIndex(), 1);
    // With three rolls the valid indexes are 0 to 2, so -1 and 3 are the nearest values outside on
    // either side. Both answer null.
    EXPECT_EQ(option->getRollPaperInfo(-1), nullptr);
    EXPECT_EQ(option->getRollPaperInfo(3), nullptr);

    auto cut = RollPaperCuttingTypeInfo::create();
    cut->setId(static_cast<dp::CuttingType>(2));
    // The first cutting type keeps its initial identifier, so only the second one matches 2 and
    // the index becomes 1.
    option->setAutoCuttings({RollPaperCuttingTypeInfo::create(), cut});
    EXPECT_TRUE(option->setCurrentAutoCuttingByID(static_cast<dp::CuttingType>(2)));
    EXPECT_EQ(option->getCurrentAutoCuttingIndex(), 1);
    EXPECT_EQ(option->getAutoCutting(1), cut);
    EXPECT_EQ(option->getAutoCutting(2), nullptr);
}

TEST(RollPaperOption, EqualityAssignmentAndTheDefaultSetting) {
    auto a = RollPaperOption::create();
    auto b = RollPaperOption::create();
    a->setRollPaperOptions({rollOf(3, 25400)});
    b->setRollPaperOptions({rollOf(3, 25400)});
    // Equal widths in different objects differ.
    EXPECT_TRUE(*a != *b);

    // After this, a differs from b in three properties: the roll list, the default index and the
    // current index. The assignment has to announce exactly those and stay silent about the
    // cutting and paper save values, which are equal.
    a->setDefaultRollPaperIndex(0);
    a->setCurrentRollPaperIndex(0);
    AnnouncementLog log;
    log.watch(*b);
    *b = *a;
    EXPECT_TRUE(*a == *b);
    // The order is that of the assignment, with the list first and the current index before the
    // default one, although the test set the default index first.
    EXPECT_EQ(log.ids, (std::vector<PropertyId>{pid::RollPaperOption_RollPaperOptions,
                                                pid::RollPaperOption_CurrentRollPaperIndex,
                                                pid::RollPaperOption_DefaultRollPaperIndex}));
    // A fresh option has no rolls and no selection, so it differs from b and a rearrangement is
    // needed. After the assignment b matches a, and none is.
    EXPECT_TRUE(b->getIsLayoutRearrangeNeeded(*RollPaperOption::create()));
    EXPECT_FALSE(b->getIsLayoutRearrangeNeeded(*a));

    // The copy constructor shares the records and starts unobserved.
    RollPaperOption copy(*b);
    EXPECT_TRUE(copy == *b);
    EXPECT_EQ(copy.observerCount(), 0u);

    // Current values equal to the defaults are announced all the same.
    log.ids.clear();
    // Current and default roll index are both 0 here, and the cutting and paper save values are -1
    // on both sides, so all three announcements come without a change of value.
    b->setDefaultSetting();
    EXPECT_EQ(log.ids, (std::vector<PropertyId>{pid::RollPaperOption_CurrentRollPaperIndex,
                                                pid::RollPaperOption_CurrentAutoCuttingIndex,
                                                pid::RollPaperOption_CurrentPaperSave}));
}

TEST(InputBin, TheRollKindMakesARollPaperBin) {
    auto bin = InputBin::create();
    AnnouncementLog log;
    log.watch(*bin);
    // The roll flag follows from the bin type and has no setter call of its own here, so setting
    // the type must also announce the flag, exactly once.
    bin->setInputBinType(dp::InputBinType::Roll);
    EXPECT_TRUE(bin->getIsRollPaper());
    EXPECT_EQ(log.count(pid::InputBin_IsRollPaper), 1u);
    bin->setInputBinType(dp::InputBinType::Other);
    EXPECT_FALSE(bin->getIsRollPaper());
    // The bin returns to the roll kind first, so that the change to cut sheets really has a set
    // flag to clear.
    bin->setInputBinType(dp::InputBinType::Roll);
    bin->setInputBinType(dp::InputBinType::CutSheet);
    EXPECT_FALSE(bin->getIsRollPaper());
}

TEST(InputBin, InstalledMediaAndRollsCompareByValue) {
    auto a = InputBin::create();
    auto b = InputBin::create();
    EXPECT_TRUE(*a == *b);
    auto media = MediaTypeData::create();
    media->setId("plain");
    a->setInstalledMediaType(media);
    // Only one side has a medium now. The comparison is made in both directions because the null
    // may stand on the left or on the right.
    EXPECT_TRUE(*a != *b);
    EXPECT_TRUE(*b != *a);
    auto sameMedia = MediaTypeData::create();
    sameMedia->setId("plain");
    b->setInstalledMediaType(sameMedia);
    EXPECT_TRUE(*a == *b);
    a->setInstalledRollPaperInfo(rollOf(3, 25400));
    // The roll is copied rather than shared, so b owns a separate object with equal contents.
    // Sharing it would make the width change below alter both bins and leave them equal.
    b->setInstalledRollPaperInfo(RollPaperInfo::create(*a->getInstalledRollPaperInfo()));
    EXPECT_TRUE(*a == *b);
    b->getInstalledRollPaperInfo()->setWidth_100mm(25401);
    EXPECT_TRUE(*a != *b);
}

} // namespace
} // namespace qmk::model
