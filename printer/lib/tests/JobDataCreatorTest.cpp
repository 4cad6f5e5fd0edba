// The job and document records of a print job, filled from the print
// settings of the emulator's printers.
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/print/JobDataCreator.h"
#include "dp/setting/PrintSettingManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace dp;
using namespace dp::print;
namespace util = dp::print::JobDataCreatorUtility;

// A media table whose colour modes each offer the photo purpose in two qualities.
discovery::HMIInfo creatorMediaTable(std::vector<PrintColorMode> colorModes) {
    discovery::HMIInfo hmi = settingtest::mediaTable({"ROLL_01"}, "ROLL_01");
    hmi.printColorModeSet.types = colorModes;
    // The list must not be empty, since front() is taken from it. The first mode becomes the
    // default, which is how a test selects a monochrome printer.
    hmi.printColorModeSet.defaultType = colorModes.front();
    discovery::PrintQualitySet qualities;
    for (const PrintQuality quality : {PrintQuality::Level3, PrintQuality::Level2}) {
        qualities.types.push_back(quality);
        discovery::PrintQualityInfo info;
        info.type = quality;
        info.iccProfileName = "LXQ4_Photo.icc";
        info.bit = 16;
        info.appFilterId = "F001";
        info.resolutionSet.defaultResolution = 1200;
        qualities.infos.push_back(info);
    }
    qualities.defaultType = PrintQuality::Level3;
    // emplace_back() returns a reference to the new element inside the table, so the lines below
    // fill it in place. It stays valid only as long as that list does not grow again.
    auto& borderless = hmi.printColorModeSet.infos.front().borderlessPrintSet.infos.emplace_back();
    borderless.isAllType = true;
    borderless.printPurposeSet.types = {PrintPurpose::Photo};
    discovery::PrintPurposeInfo purpose;
    purpose.type = PrintPurpose::Photo;
    purpose.printQualitySet = qualities;
    borderless.printPurposeSet.infos.push_back(purpose);
    return hmi;
}

class JobRecords : public settingtest::PrinterFolderTest {
protected:
    // The capability, the status and the media table are put in place before makeSpec() is called
    // for the manager. Each call gives a new manager, so a test can change settings without
    // touching another's.
    std::shared_ptr<PrintSettingManager>
    settingsOf(const char* printer, std::vector<PrintColorMode> colorModes = {
                                        PrintColorMode::Color, PrintColorMode::Monochrome}) {
        useCapability(printer);
        useStatus(printer);
        addMedia("A", creatorMediaTable(std::move(colorModes)));
        return std::make_shared<PrintSettingManager>(makeSpec(), nullptr, false, FitRollMode::None,
                                                     0.0, false, MarginBorderlessLevel::Medium);
    }
};

// The bit must lie between 0 and 63. The mask is taken as 64 bits wide because the document's mask
// is tested at bit 32, which a 32-bit shift could not reach.
bool hasBit(std::uint64_t mask, int bit) {
    return ((mask >> bit) & 1u) != 0;
}

// Every field read through a status: its bit exactly when the setting
// applies, -1 when it does not.
void expectStatusRule(const PrintSettingManager& s, const JobDataCreator& creator) {
    const ComdmpInfoJob& job = creator.comdmpInfoJob;
    const ComdmpInfoDoc& doc = creator.comdmpInfoDoc;
    // Values and masks are widened to common types so that fields of different sizes fit one
    // table, and a signed -1 stays -1. They are copied when the rows are built, so the creator
    // must already be filled.
    struct Row {
        const char* name;
        PrintSettingStatus status;
        std::int64_t value;
        std::uint64_t mask;
        int bit;
    };
    const Row rows[] = {
        {"execution mode", s.jobExecutionMode().status(), job.jobExecutionMode, job.startJobMask,
         2},
        {"execution timing", s.jobExecutionTimming().status(), job.jobExecutionTiming,
         job.startJobMask, 3},
        {"size detection", s.paperSizeDetection().status(), job.paperSizeDetection,
         job.jobConfigMask, 5},
        {"quality", s.printQuality().status(), doc.printQuality, doc.configMask, 6},
        {"purpose", s.printPurpose().status(), doc.printPurpose, doc.configMask, 7},
        {"intent", s.printColorModeIntent().status(), doc.colorIntent, doc.configMask, 9},
        {"page drying", s.dryingtimeBetweenPages().status(), doc.pageDryTime, doc.configMask, 22},
        {"scan drying", s.dryingtimeBetweenScans().status(), doc.scanDryTime, doc.configMask, 23},
        {"top margin", s.rollPaperTopMargin().status(), doc.rollTopMargin, doc.configMask, 24},
        {"cutting", s.cuttingType().status(), doc.cuttingType, doc.configMask, 25},
        {"cut speed", s.cutSpeed().status(), doc.cutSpeed, doc.configMask, 26},
        {"calibration", s.calibration().status(), doc.calibration, doc.configMask, 27},
        {"clear coat", s.clearCoat().status(), doc.clearCoat, doc.configMask, 32},
    };
    for (const Row& row : rows) {
        const bool applies = row.status == PrintSettingStatus::Available;
        EXPECT_EQ(hasBit(row.mask, row.bit), applies) << row.name;
        // The value is checked only when the setting does not apply. The reverse does not hold: a
        // setting that applies may still send -1, as the monochrome intent does in the last test.
        if (!applies) {
            EXPECT_EQ(row.value, -1) << row.name;
        }
    }
    // For the job name and borderless printing only the bit is compared with the status; their
    // values are not part of the -1 rule.
    EXPECT_EQ(hasBit(job.startJobMask, 5), s.jobName().status() == PrintSettingStatus::Available);
    EXPECT_EQ(hasBit(doc.configMask, 20),
              s.borderlessPrint().status() == PrintSettingStatus::Available);
    // The print head way has its own question instead of a status, and its unset value is 0, not
    // -1.
    if (!s.printHeadWay().isApplyPrintHeadWay()) {
        EXPECT_EQ(doc.printHeadWay, 0);
        EXPECT_FALSE(hasBit(doc.configMask, 21));
    }
}

// Lengths are hundredths of a millimetre, so the pixels are length * dpi / 2540. One unit at 1270
// dpi is exactly 0.5 and becomes 1, and -1 becomes -1, so halves go away from zero. 1269 at 1 dpi
// is just under a half and gives 0; 21000 at 1200 is about 9921.26 and gives 9921.
TEST(JobDataCreatorUtility, LengthsBecomePixelsRoundedHalfAway) {
    struct Case {
        std::int64_t length;
        std::uint32_t dpi;
        std::int32_t pixels;
    } const cases[] = {{25400, 600, 6000}, {1, 1270, 1}, {-1, 1270, -1},     {0, 1200, 0},
                       {2539, 1, 1},       {1269, 1, 0}, {21000, 1200, 9921}};
    for (const Case& c : cases) {
        EXPECT_EQ(util::LengthToPixels(c.length, c.dpi), c.pixels) << c.length << " @ " << c.dpi;
    }
}

TEST(JobDataCreatorUtility, TextsAreCutToTheirFields) {
    char jobName[256];
    // Of the 300 bytes 255 fit, because the last byte of the field is kept for the terminating
    // zero.
    util::CopyText(std::string(300, 'j'), jobName, sizeof(jobName), false);
    EXPECT_EQ(std::string(jobName), std::string(255, 'j'));

    // The 128th byte lies inside a three-byte character: the name ends before it.
    char userName[129];
    // The three-byte character takes bytes 127 to 129 and the field has room for 128. Cutting at
    // 128 would leave two bytes of a broken character, so the copy goes back to 126.
    const std::string user = std::string(126, 'u') + "\xE2\x82\xAC" + std::string(71, 'v');
    ASSERT_EQ(user.size(), 200u);
    util::CopyText(user, userName, sizeof(userName), true);
    EXPECT_EQ(std::string(userName), std::string(126, 'u'));
    // A character ending exactly at the bound stays whole.
    util::CopyText(std::string(125, 'u') + "\xE2\x82\xAC", userName, sizeof(userName), true);
    // Here 125 + 3 is exactly 128, so a copy that always dropped the last character at the bound
    // would fail.
    EXPECT_EQ(std::strlen(userName), 128u);
    // The buffer still holds the longer name, so this also shows that the terminating zero is
    // written straight after the new text.
    util::CopyText("short", userName, sizeof(userName), true);
    EXPECT_EQ(std::string(userName), "short");
}

TEST_F(JobRecords, FixedFieldsAndTheStatusRuleOnTheRollPrinter) {
    const auto settings = settingsOf(ROLL_PRINTER);
    JobDataCreator creator(settings);
    // These are references to the creator's own records, so the later calls of setJobDescription()
    // and updateJobName() show through them.
    const ComdmpInfoJob& job = creator.comdmpInfoJob;
    const ComdmpInfoDoc& doc = creator.comdmpInfoDoc;

    EXPECT_EQ(job.dumpType, 0u);
    EXPECT_EQ(job.jobId, 2u);
    EXPECT_EQ(job.writeContext, nullptr);
    EXPECT_EQ(job.writeFunction, nullptr);
    EXPECT_EQ(std::string(job.userName), util::UserName().substr(0, 128));
    EXPECT_EQ(job.jobCreatorId, util::JobCreatorID());
    EXPECT_EQ(job.sendFormat, 6u);
    EXPECT_EQ(job.accountInfoCount, 0u);
    EXPECT_EQ(job.accountInfo, nullptr);
    EXPECT_EQ(job.copies, settings->jobCopies().currentValue());
    // The bits that are always set.
    for (const int bit : {0, 1, 6, 7, 8, 9}) {
        EXPECT_TRUE(hasBit(job.startJobMask, bit)) << bit;
    }
    EXPECT_FALSE(hasBit(job.startJobMask, 11));
    EXPECT_TRUE(hasBit(job.jobConfigMask, 0));
    // Masking with 0x27 looks at bits 0, 1, 2 and 5 only and leaves the others free to depend on
    // the settings.
    EXPECT_EQ(job.sendMask & 0x27u, 0x27u);
    EXPECT_EQ(job.endJobMask & 0x3u, 0x3u);
    for (const int bit : {0, 3, 4, 15, 16}) {
        EXPECT_TRUE(hasBit(doc.configMask, bit)) << bit;
    }
    for (const int bit : {12, 29, 31}) {
        EXPECT_FALSE(hasBit(doc.configMask, bit)) << bit;
    }
    EXPECT_STREQ(doc.mediaName, "custom-media-type-tenzo-custom");
    // The printer names its first roll "inputbin_p2": the job sends that bin's row.
    ASSERT_EQ(settings->inputBin().currentValue(), "ROLL_01");
    EXPECT_EQ(settings->inputBin().currentValueStr(), "inputbin_p2");
    EXPECT_EQ(doc.inputBin, 5);
    EXPECT_EQ(doc.whiteLine, 1u);
    EXPECT_EQ(doc.compressType, 1u);
    expectStatusRule(*settings, creator);

    // Geometry at the quality's resolution.
    ASSERT_EQ(doc.resolution, settings->resolutionByPrintQuality());
    const auto area = settings->printArea().currentValue();
    EXPECT_EQ(doc.marginMm100.left, area.x);
    EXPECT_EQ(doc.marginPx.left, util::LengthToPixels(area.x, doc.resolution));
    EXPECT_EQ(doc.marginPx.bottom, util::LengthToPixels(doc.marginMm100.bottom, doc.resolution));
    // The sum needs a paper size that applies. Left margin, printable width and right margin must
    // add up to the paper width exactly, which is checked in hundredths of a millimetre because
    // rounded pixels could miss it by one.
    if (settings->paperSizeSize().status() == PrintSettingStatus::Available) {
        const auto paper = settings->paperSizeSize().currentValue();
        EXPECT_EQ(doc.marginMm100.left + area.width + doc.marginMm100.right,
                  static_cast<std::int32_t>(paper.width()));
        EXPECT_EQ(doc.paperSizePx.width,
                  util::LengthToPixels(static_cast<std::int64_t>(paper.width()), doc.resolution));
    }

    // Each job its own description; a new name is read again.
    const std::string first = job.jobDescription;
    EXPECT_EQ(first.size(), 36u);
    creator.setJobDescription();
    EXPECT_NE(std::string(job.jobDescription), first);
    if (settings->jobName().status() == PrintSettingStatus::Available) {
        // The setter is called on the settings, and updateJobName() then carries the name into the
        // record. All 255 characters must arrive uncut.
        ASSERT_TRUE(settings->setJobName(std::string(255, 'n')));
        creator.updateJobName();
        EXPECT_EQ(std::string(job.jobName), std::string(255, 'n'));
        EXPECT_TRUE(hasBit(job.startJobMask, 5));
    }
}

// Runs the same rule on a printer whose capability and status differ, so bits that merely suit the
// roll printer would be noticed.
TEST_F(JobRecords, TheSheetPrinterFollowsTheStatusRule) {
    const auto settings = settingsOf(SHEET_PRINTER);
    const JobDataCreator creator(settings);
    expectStatusRule(*settings, creator);
    // Compares two conditions: the box number is 0 exactly when the setting does not apply or is
    // itself 0. Unlike the fields in the status table, it does not use -1 for "not set".
    EXPECT_EQ(creator.comdmpInfoJob.hddBoxNumber == 0,
              settings->jobBoxNumber().status() != PrintSettingStatus::Available ||
                  settings->jobBoxNumber().currentValue() == 0);
}

TEST_F(JobRecords, TheMonochromeIntentHasNoRowButIsSent) {
    // Monochrome is the only mode, so it is also the default that the media table gives. The two
    // assertions make sure the intent applies and is Mono before the record is examined.
    const auto settings = settingsOf(ROLL_PRINTER, {PrintColorMode::Monochrome});
    ASSERT_EQ(settings->printColorModeIntent().status(), PrintSettingStatus::Available);
    ASSERT_EQ(settings->printColorModeIntent().currentValue(), PrintColorModeIntent::Mono);
    const JobDataCreator creator(settings);
    // The value is -1 although the setting applies, so only bit 9 tells this case from an intent
    // that is not sent at all.
    EXPECT_EQ(creator.comdmpInfoDoc.colorIntent, -1);
    EXPECT_TRUE(hasBit(creator.comdmpInfoDoc.configMask, 9));
    EXPECT_EQ(creator.comdmpInfoDoc.colorMode, 0u);
}

} // namespace
