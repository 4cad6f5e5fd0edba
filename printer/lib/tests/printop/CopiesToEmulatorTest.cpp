// Copies on the road to the printer: N copies of a print give N sheets of
// each page, whether the printer makes the copies itself (one send asking
// for N) or the print job manager sends the job N times (each asking for
// none), never both. The emulator counts the sheets it would print.
#include "EmulatorPrintFixture.h"

#include "dp/print/PrintOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using namespace dp;
using namespace dp::print;

struct CopiesCase {
    const char* what;
    unsigned short copies;
    bool collated; // collated copies are built as one job per page and copy
    std::size_t jobsWhenPrinterCopies;
    std::size_t jobsWhenManagerCopies;
};

// Two pages each time.
constexpr std::uint32_t kPages = 2;
const CopiesCase kCases[] = {
    {"one copy", 1, false, 1, 1},
    {"three copies", 3, false, 1, 3},
    {"two collated copies", 2, true, 4, 4},
};

class CopiesToEmulator : public printop::PrintToEmulator {
protected:
    bool spoolIsEmpty() const {
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            if (entry.is_directory()) {
                return false;
            }
        }
        return true;
    }

    // Prints the case and waits until the printer completed the jobs the
    // case gives; the sheets and the job copies the printer was asked for.
    void printAndCount(const CopiesCase& c, std::size_t expectedJobs) {
        const std::size_t before = emulator->record().jobs.size();
        const std::uint64_t sheetsBefore = emulator->record().sheetsPrinted();
        printers->setJobCopies(c.copies);
        printers->setJobCollatePrintMode(c.collated);
        printers->setJobCreatePerPage(c.collated);
        ASSERT_EQ(printers->currentPrinter()->jobCopies().currentValue(), c.copies);
        ASSERT_EQ(printers->currentPrinter()->isJobCollatePrint(), c.collated);
        ASSERT_EQ(printers->currentPrinter()->isJobCreatePerPage(), c.collated);
        PrintOperationParams params;
        params.totalPageCount = kPages;
        params.requestCanvasRenderingCallback =
            [](unsigned int, Context&, const geometry::Rect<double>&) { return Result{0}; };
        PrintOperation operation(*printers);
        ASSERT_EQ(operation.initialize(params), 0u);
        ASSERT_EQ(operation.startPrint(), 0u);
        // Every job the manager sends is through, and the spool is empty.
        ASSERT_TRUE(dptest::waitForChange([&] { return spoolIsEmpty(); }, {spool},
                                          std::chrono::seconds(120)));
        ASSERT_TRUE(emulator->waitFor(
            [&](const printeremu::Record& record) {
                if (record.jobs.size() < before + expectedJobs) {
                    return false;
                }
                for (std::size_t i = before; i < record.jobs.size(); ++i) {
                    if (record.jobs[i].state != printeremu::JobState::Completed ||
                        !record.jobs[i].stream.checked) {
                        return false;
                    }
                }
                return true;
            },
            std::chrono::seconds(60)));
        const printeremu::Record record = emulator->record();
        EXPECT_EQ(record.jobs.size() - before, expectedJobs);
        EXPECT_EQ(record.sheetsPrinted() - sheetsBefore, std::uint64_t{c.copies} * kPages);
    }
};

TEST_F(CopiesToEmulator, NCopiesGiveNSheetsOfEachPageWhenThePrinterMakesThem) {
    ASSERT_TRUE(printers->currentPrinter()->jobCopies().isSupportJobCopyAtPrinter());
    for (const CopiesCase& c : kCases) {
        SCOPED_TRACE(c.what);
        printAndCount(c, c.jobsWhenPrinterCopies);
    }
}

// The same printer described without job copies: the manager resends.
class CopiesToEmulatorWithoutJobCopies : public CopiesToEmulator {
protected:
    std::string capabilityText() const override {
        std::string text = CopiesToEmulator::capabilityText();
        const std::string element = "<ravo:jobcopies>1:999</ravo:jobcopies>";
        const std::size_t at = text.find(element);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) {
            text.erase(at, element.size());
        }
        return text;
    }
};

TEST_F(CopiesToEmulatorWithoutJobCopies, NCopiesGiveNSheetsOfEachPageWhenTheManagerResends) {
    ASSERT_FALSE(printers->currentPrinter()->jobCopies().isSupportJobCopyAtPrinter());
    for (const CopiesCase& c : kCases) {
        SCOPED_TRACE(c.what);
        printAndCount(c, c.jobsWhenManagerCopies);
    }
}

} // namespace
