// The capability and status records and their queries.
#include "dp/MediaPlugIn.h"
#include "dp/discovery/InputBinCapabilityInfo.h"
#include "dp/discovery/PaperSizeCapabilityInfo.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/PrinterDetailStatus.h"
#include "dp/discovery/ResolutionSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;
using Names = std::vector<std::string>;

// The second list pairs an id with a bin name. It holds ROLL_01 twice, so a lookup by id has two
// candidates, and MANUAL03 has an empty name that can still be searched for. The third list holds
// only the roll, which tells a physical lookup apart from an ordinary one.
InputBinCapabilityInfo bins() {
    return InputBinCapabilityInfo(
        {"sheet", "roll1"},
        {{"CUT_SHEET", "sheet"}, {"ROLL_01", "roll1"}, {"ROLL_01", "second"}, {"MANUAL03", ""}},
        {{"ROLL_01", "roll1"}});
}

TEST(InputBinCapability, LookupsTakeTheFirstExactMatch) {
    const InputBinCapabilityInfo info = bins();
    std::string found = "untouched";
    EXPECT_TRUE(info.findInputBin("ROLL_01", &found));
    EXPECT_EQ(found, "roll1");
    EXPECT_TRUE(info.findInputBinId("", &found));
    EXPECT_EQ(found, "MANUAL03");
    EXPECT_TRUE(info.findPhysicalInputBinId("roll1", &found));
    EXPECT_EQ(found, "ROLL_01");
    // Reset so that the last check proves that neither failed lookup wrote to it. "Sheet" differs
    // from the stored name only in case, and "sheet" is in the second list but not in the third,
    // the one the physical lookup reads.
    found = "untouched";
    EXPECT_FALSE(info.findInputBinId("Sheet", &found));
    EXPECT_FALSE(info.findPhysicalInputBinId("sheet", &found));
    EXPECT_EQ(found, "untouched");
    // The ids come back in the order of the names asked for, not in the order of the record, and a
    // name without a bin is dropped without leaving a gap.
    EXPECT_EQ(info.findInputBinIds({"roll1", "unknown", "sheet"}), (Names{"ROLL_01", "CUT_SHEET"}));
    EXPECT_TRUE(info.findInputBinIds({}).empty());
}

TEST(PaperSizeCapability, CustomWidthOfTheFirstRangeOfTheBinWithBoundsIncluded) {
    PaperSizeCapabilityInfo info;
    // The first range of a bin decides alone: 601 lies inside the second roll1 range of 1 to 9999
    // and is still refused, because the first one ends at 600.
    info.customWidthRanges = {{geometry::Range<unsigned int>(100, 600), "roll1"},
                              {geometry::Range<unsigned int>(1, 9999), "roll1"},
                              {geometry::Range<unsigned int>(1, 9999), "sheet"}};
    EXPECT_TRUE(info.isEnabledPapersizeCustomWidth("roll1", 100));
    EXPECT_TRUE(info.isEnabledPapersizeCustomWidth("roll1", 600));
    EXPECT_FALSE(info.isEnabledPapersizeCustomWidth("roll1", 99));
    EXPECT_FALSE(info.isEnabledPapersizeCustomWidth("roll1", 601));
    EXPECT_FALSE(info.isEnabledPapersizeCustomWidth("roll2", 300));
    EXPECT_FALSE(PaperSizeCapabilityInfo().isEnabledPapersizeCustomWidth("", 0));
}

TEST(CapabilityRecord, EmptyRecordAnswersNothing) {
    const PrintCapabilityInfo info;
    EXPECT_FALSE(info.jobCopiesRange.hasValue);
    EXPECT_FALSE(info.jobExecutionModes.exists);
    EXPECT_FALSE(info.hasDateTime);
    EXPECT_TRUE(info.availableInputBinIDs("iso_a4_210x297mm").empty());
    EXPECT_TRUE(info.filterToAvailablePaperSizes({"iso_a4_210x297mm"}, {"CUT_SHEET"}).empty());
}

// The entry is value-initialised, so the fields not set here are zero.
_tagPRINT_QUALITY_EX quality(unsigned short available, unsigned short defaultCode) {
    _tagPRINT_QUALITY_EX entry{};
    entry.availableResolutions = available;
    entry.defaultResolution = defaultCode;
    return entry;
}

TEST(Resolutions, AvailableBitsInOrderAndTheDefault) {
    struct Row {
        unsigned short available;
        unsigned short defaultCode;
        std::vector<unsigned int> resolutions;
        unsigned int defaultResolution;
    };
    // The available value is a bit mask with 1 for 300, 2 for 600 and 4 for 1200, so 6 gives 600
    // and 1200. Bits above these are ignored, as 8 and 0xFFFF show. The default is a single code
    // and not a mask: 3 matches none and gives 0.
    for (const Row& row : {Row{6, 4, {600, 1200}, 1200}, Row{8, 0, {}, 0},
                           Row{7, 3, {300, 600, 1200}, 0}, Row{0xFFFF, 1, {300, 600, 1200}, 300}}) {
        const _tagPRINT_QUALITY_EX entry = quality(row.available, row.defaultCode);
        const ResolutionSet set(&entry);
        EXPECT_EQ(set.resolutions, row.resolutions) << row.available;
        EXPECT_EQ(set.defaultResolution, row.defaultResolution) << row.available;
    }
    EXPECT_EQ(ConvertResolution(2), 600u);
    EXPECT_EQ(ConvertResolution(5), 0u);
    EXPECT_TRUE(ResolutionSet().resolutions.empty());
}

TEST(StatusRecords, DefaultsAndGivenValues) {
    const PrintStatusInfo status;
    EXPECT_EQ(static_cast<int>(status.status), -1);
    EXPECT_FALSE(status.inputBinStatuses.exists);
    EXPECT_FALSE(status.installedOptions.exists);
    EXPECT_EQ(MarkerInfo().level, -1);
    EXPECT_EQ(WasteInkInfo().level, -1);
    EXPECT_EQ(WasteInkInfo().icon, InkStatusIcon::None);

    // Three different numbers, so that two swapped constructor arguments would show.
    const PrinterDetailStatus detail(7, 16, 4096);
    EXPECT_EQ(detail.itemID(), 7u);
    EXPECT_EQ(detail.severity(), 16u);
    EXPECT_EQ(detail.errorCode(), 4096u);
}

} // namespace
