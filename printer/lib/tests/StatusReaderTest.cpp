// The status document reader, on the emulator's status document and on
// small variants.
#include "dp/discovery/PrintStatusInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;

// The result starts at 12345 so that a reader which never writes it fails the check instead of
// passing by chance. EXPECT is used because ASSERT needs a function returning void; the record is
// therefore returned even after a mismatch.
PrintStatusInfo readStatus(const std::string& path, Result expected = 0) {
    Result result = 12345;
    PrintStatusInfo info = PrintStatusInfo::create(path, &result);
    EXPECT_EQ(result, expected) << path;
    return info;
}

TEST(StatusDocument, EmulatorRollPrinterReadsIntoACompleteRecord) {
    const PrintStatusInfo info =
        readStatus(std::string(DP_EMULATOR_PROFILES) + "/lx-q4/status.xml");
    EXPECT_EQ(info.status, PrintServiceStatus::Idle);
    // The sizes are asserted before an element is indexed: a short list ends the test here instead
    // of reading past the end of the vector.
    ASSERT_EQ(info.statusDetails.size(), 1u);
    const StatusDetailInfo& detail = info.statusDetails[0];
    EXPECT_EQ(detail.id, 1u);
    EXPECT_EQ(detail.severity, 1u);
    EXPECT_EQ(detail.summary, "Ink low");
    EXPECT_EQ(detail.errorCode, 0x1000u);
    EXPECT_EQ(detail.additionalColors, (std::vector<std::string>{"yellow"}));

    ASSERT_TRUE(info.inputBinStatuses.exists);
    ASSERT_EQ(info.inputBinStatuses.values.size(), 3u);
    EXPECT_EQ(info.inputBinStatuses.values[0].physicalInputBinId, "inputbin_p1");
    EXPECT_EQ(info.inputBinStatuses.values[0].detection, Detection::NotDetected);
    EXPECT_EQ(info.inputBinStatuses.values[1].lingerLength, 2400000);
    ASSERT_EQ(info.currentPaperTypes.size(), 2u);
    // The element holds the paper type and the attribute the physical bin it belongs to, which
    // ties this entry to an input bin by id.
    EXPECT_EQ(info.currentPaperTypes[1].attribute, "inputbin_p3");
    ASSERT_EQ(info.currentCustomPaperTypes.size(), 2u);
    ASSERT_EQ(info.currentPaperSizes.size(), 2u);
    EXPECT_EQ(info.currentPaperSizes[0].element, "custom_tenzo_24in");
    ASSERT_EQ(info.currentPaperSizeWidths.size(), 2u);
    EXPECT_EQ(info.currentPaperSizeWidths[1].element, "43180");
    ASSERT_EQ(info.installedOptions.values.size(), 1u);
    EXPECT_EQ(info.installedOptions.values[0].element, "rotary");
    EXPECT_EQ(info.installedOptions.values[0].attribute, "cutter");

    ASSERT_EQ(info.markerInfos.size(), 4u);
    // The list index counts from 0 while the order read from the document counts from 1 here, so
    // the third marker has order 3.
    const MarkerInfo& yellow = info.markerInfos[2];
    EXPECT_EQ(yellow.model, "TZ-90Y");
    EXPECT_EQ(yellow.color, "yellow");
    EXPECT_EQ(yellow.icon, InkStatusIcon::Warning);
    EXPECT_EQ(yellow.capacity, 160u);
    EXPECT_EQ(yellow.level, 10);
    EXPECT_EQ(yellow.tca, "Y1");
    EXPECT_EQ(yellow.order, 3u);
    ASSERT_EQ(info.wasteInks.size(), 1u);
    EXPECT_EQ(info.wasteInks[0].model, "TZ-MC30");
    EXPECT_EQ(info.wasteInks[0].level, 20);
}

TEST(StatusDocument, EdgeValuesOfTheItemReaders) {
    const PrintStatusInfo info =
        readStatus(std::string(DP_TEST_FIXTURES) + "/status_edge_values.xml");
    EXPECT_EQ(info.status, PrintServiceStatus::Sleep);
    ASSERT_EQ(info.statusDetails.size(), 2u);
    // Hexadecimal severity and error code, decimal suffix code.
    EXPECT_EQ(info.statusDetails[0].id, 12u);
    // Hexadecimal text is converted to its number: 16 is 0x10, and 4096 is 0x1000, the same code
    // as in the emulator's document.
    EXPECT_EQ(info.statusDetails[0].severity, 16u);
    EXPECT_EQ(info.statusDetails[0].errorCode, 4096u);
    EXPECT_EQ(info.statusDetails[0].suffixCode, 10u);
    // No id, no number, wider than 32 bits: 0, and the item still counts.
    EXPECT_EQ(info.statusDetails[1].id, 0u);
    EXPECT_EQ(info.statusDetails[1].severity, 0u);
    EXPECT_EQ(info.statusDetails[1].errorCode, 0u);
    EXPECT_EQ(info.statusDetails[1].additionalColors, (std::vector<std::string>{"cyan", "black"}));

    ASSERT_EQ(info.inputBinStatuses.values.size(), 1u);
    const InputBinStatusInfo& bin = info.inputBinStatuses.values[0];
    // The comparison goes through int, so the test needs no enumerator for -1. A detection of -1
    // does not discard the bin: its length of 42 is still read.
    EXPECT_EQ(static_cast<int>(bin.detection), -1);
    EXPECT_EQ(bin.lingerPercent, 0);
    EXPECT_EQ(bin.lingerLength, 42);

    ASSERT_EQ(info.currentPaperTypes.size(), 2u);
    EXPECT_EQ(info.currentPaperTypes[0].attribute, "roll1");
    EXPECT_EQ(info.currentPaperTypes[1].element, "glossy");
    // An entry without a usable attribute keeps its element and gets an empty attribute, so
    // callers must be ready for a paper type that names no bin.
    EXPECT_EQ(info.currentPaperTypes[1].attribute, "");
    // Present but empty differs from absent: here the part exists with no values, while a document
    // lacking it gives exists as false.
    EXPECT_TRUE(info.installedOptions.exists);
    EXPECT_TRUE(info.installedOptions.values.empty());

    ASSERT_EQ(info.markerInfos.size(), 2u);
    EXPECT_EQ(info.markerInfos[0].icon, InkStatusIcon::None);
    // Levels are signed and can be negative, as -1 here and -3 below. Code that computes with a
    // level must deal with these first, and an unsigned type would turn them into huge numbers.
    EXPECT_EQ(info.markerInfos[0].level, -1);
    EXPECT_EQ(info.markerInfos[0].capacity, 80u);
    EXPECT_EQ(info.markerInfos[0].model, "TZ-1");
    // Two separate outcomes for the icon: the first marker has None, a proper value, and this one
    // has -1. A switch over the icon needs a path for both.
    EXPECT_EQ(static_cast<int>(info.markerInfos[1].icon), -1);
    EXPECT_EQ(info.markerInfos[1].level, -3);
    EXPECT_EQ(info.markerInfos[1].order, 0u);
    ASSERT_EQ(info.wasteInks.size(), 1u);
    EXPECT_EQ(info.wasteInks[0].icon, InkStatusIcon::Error);
    EXPECT_EQ(info.wasteInks[0].level, -1);
}

TEST(StatusDocument, MissingPartsGiveTheDefaults) {
    // A capability document has a parameter set but no status parts.
    const PrintStatusInfo capability =
        readStatus(std::string(DP_EMULATOR_PROFILES) + "/lx-k1/capability.xml");
    // Absent status parts are no error: the result is still 0, and only the -1 status and the
    // false exists flags show that nothing was found.
    EXPECT_EQ(static_cast<int>(capability.status), -1);
    EXPECT_FALSE(capability.inputBinStatuses.exists);
    EXPECT_FALSE(capability.installedOptions.exists);
    EXPECT_TRUE(capability.markerInfos.empty());

    // A file that cannot be found gives result 31, and the record that comes back with it holds
    // defaults and can still be read.
    const PrintStatusInfo missing =
        readStatus(std::string(DP_TEST_FIXTURES) + "/no_such_file.xml", 31);
    EXPECT_EQ(static_cast<int>(missing.status), -1);
    EXPECT_TRUE(missing.statusDetails.empty());
}

TEST(StatusDocument, StateKeywords) {
    EXPECT_EQ(PrintStatusInfo::convertPrintServiceStatus("sleep"), PrintServiceStatus::Sleep);
    // An unknown keyword gives -1, the same value as a document without a status, so the status
    // alone cannot tell the two apart.
    EXPECT_EQ(static_cast<int>(PrintStatusInfo::convertPrintServiceStatus("dozing")), -1);
    // The keyword must match exactly: the leading space is not trimmed, so " idle" is unknown.
    EXPECT_EQ(static_cast<int>(PrintStatusInfo::convertPrintServiceStatus(" idle")), -1);
}

} // namespace
