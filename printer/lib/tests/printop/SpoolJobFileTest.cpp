// The spool job files: chunks of the command data, the description and its
// status, the cancel check.
#include "PrintOperationFixture.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/print/PrintJobFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace dp;
using namespace dp::print;
using SpoolStatus = PrintJobInfo::SendStatus;

// The description doubles as the job's folder name: SetUp looks for the files under spool + "/" +
// description. The status defaults to WAIT, the state from which a finished job can be marked
// START.
PrintJobInfo spoolRecord(const std::string& description, SpoolStatus status = SpoolStatus::WAIT) {
    return PrintJobInfo(status, discovery::PrinterPortType::IPv4, "SN0001", "LX-Q4 Series", "", "",
                        "127.0.0.1", "", "MQT_20261217090000_001", 1, description, "20261217090000",
                        OrderInfo("CAT", 1, 1), 1);
}

// Byte i is seed + 7 * i, cut to 8 bits: seed 3 gives 3, 10, 17 and so on.
std::vector<std::uint8_t> spoolBytes(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return bytes;
}

// A file that cannot be opened also gives an empty vector, so a test for an empty file has to
// check separately that it exists.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class SpoolJob : public printop::PrintFolders {
protected:
    void SetUp() override {
        PrintFolders::SetUp();
        // PrintFolders only composes this path, so the folder is made here before the process is
        // pointed at it.
        std::filesystem::create_directories(spool);
        ASSERT_EQ(process.initialize(spool), 0u);
        ASSERT_EQ(process.setPrintJobInfo(spoolRecord(kDescription)), 0u);
        folder = spool + "/" + kDescription;
    }

    // Reads through a new PrintJobFileManager each time, so the answer comes from the job's folder
    // and not from what process remembers.
    SpoolStatus statusOnDisk() {
        PrintJobFileManager reader(folder);
        PrintJobInfo info;
        EXPECT_TRUE(reader.readPrintJobInfo());
        EXPECT_TRUE(reader.getPrintJobInfo(info));
        return info.sendStatus();
    }

    // What the print job manager does: changes the status in the file.
    void managerWrites(SpoolStatus status) {
        // Works on the folder without going through process, which can therefore learn of the
        // change only from the file.
        PrintJobFileManager manager(folder);
        ASSERT_EQ(manager.changeSendStatus(status, nullptr),
                  PrintJobFileManager::StatusChange::CHANGED);
    }

    static constexpr const char* kDescription = "0C1D2E3F-4A5B-4C6D-8E7F-001122334455";
    PrintProccess process;
    std::string folder;
};

TEST_F(SpoolJob, CommandDataLeavesInWholeChunksAndTheRestAtTheEnd) {
    EXPECT_EQ(statusOnDisk(), SpoolStatus::WAIT);
    // 600000 bytes make two chunks of 262144 and leave 75712, which stay in memory until the job
    // is finished.
    const std::vector<std::uint8_t> data = spoolBytes(600000, 3);
    ASSERT_EQ(process.setPrintJobData(data), 0u);
    EXPECT_EQ(fileBytes(folder + "/00000"),
              std::vector<std::uint8_t>(data.begin(), data.begin() + 262144));
    EXPECT_EQ(fileBytes(folder + "/00001"),
              std::vector<std::uint8_t>(data.begin() + 262144, data.begin() + 524288));
    EXPECT_FALSE(std::filesystem::exists(folder + "/00002"));
    EXPECT_EQ(process.jobFile()->dataFile()->bufferedSize(), 75712u);

    // Finishing writes the remainder under the next number with the suffix E, and moves the status
    // from WAIT to START.
    ASSERT_EQ(process.finishPrintJobData(), 0u);
    EXPECT_EQ(fileBytes(folder + "/00002E"),
              std::vector<std::uint8_t>(data.begin() + 524288, data.end()));
    EXPECT_EQ(statusOnDisk(), SpoolStatus::START);
}

TEST_F(SpoolJob, AFlushRightBeforeTheEndLeavesAnEmptyLastChunk) {
    ASSERT_EQ(process.setPrintJobData(spoolBytes(1000, 1)), 0u);
    // 1000 bytes are less than a chunk, so only the flush brings them to disk, as 00000 without
    // the E. Finishing then has nothing buffered but still writes an E file to mark the end.
    ASSERT_EQ(process.flushPrintJobData(), 0u);
    ASSERT_EQ(process.finishPrintJobData(), 0u);
    EXPECT_EQ(fileBytes(folder + "/00000").size(), 1000u);
    ASSERT_TRUE(std::filesystem::exists(folder + "/00001E"));
    EXPECT_EQ(std::filesystem::file_size(folder + "/00001E"), 0u);
}

TEST_F(SpoolJob, AFailedChunkWriteIsWrittenAgainUnderTheSameNumber) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "a read-only folder does not stop root";
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    // More than 262144 bytes are needed here, or no write would be tried. After the failure the
    // chunk number stays 0 and all 300000 bytes stay buffered, so nothing is lost.
    EXPECT_EQ(process.setPrintJobData(spoolBytes(300000, 5)), 100012u);
    EXPECT_EQ(process.jobFile()->dataFile()->chunkIndex(), 0u);
    EXPECT_EQ(process.jobFile()->dataFile()->bufferedSize(), 300000u);
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    // A flush writes the whole buffer as one file, even when it is larger than 262144 bytes.
    ASSERT_EQ(process.flushPrintJobData(), 0u);
    EXPECT_EQ(fileBytes(folder + "/00000").size(), 300000u);
    EXPECT_EQ(process.jobFile()->dataFile()->chunkIndex(), 1u);
}

TEST_F(SpoolJob, TheManagersCancelOrErrorIsSeenAtTheNextCheck) {
    for (const SpoolStatus status : {SpoolStatus::ERROR, SpoolStatus::CANCEL}) {
        SCOPED_TRACE(static_cast<int>(status));
        // Setting the record again puts the status back to WAIT, so the second round does not
        // start out cancelled.
        ASSERT_EQ(process.setPrintJobInfo(spoolRecord(kDescription)), 0u);
        EXPECT_FALSE(process.isCancel());
        // Within the same second as the last read: the full-resolution time tells.
        managerWrites(status);
        EXPECT_TRUE(process.isCancel());
        // The answer stays true although the file has not changed since the previous check.
        EXPECT_TRUE(process.isCancel());
    }
}

TEST_F(SpoolJob, OwnCancelIsSeenAtOnce) {
    EXPECT_FALSE(process.isCancel());
    // Cancelling also writes CANCEL to the job's file, where the manager can see it.
    process.cancel();
    EXPECT_TRUE(process.isCancel());
    EXPECT_EQ(statusOnDisk(), SpoolStatus::CANCEL);
}

// A job deleted from the job list (CANCEL) or failed by the manager (ERROR)
// after the last cancel check is not marked ready: it keeps its status and
// the end of the job reports the cancel.
TEST_F(SpoolJob, TheEndMarksOnlyAWaitingJobReady) {
    for (const SpoolStatus status : {SpoolStatus::CANCEL, SpoolStatus::ERROR}) {
        SCOPED_TRACE(static_cast<int>(status));
        ASSERT_EQ(process.setPrintJobInfo(spoolRecord(kDescription)), 0u);
        ASSERT_EQ(process.setPrintJobData(spoolBytes(10, 0)), 0u);
        managerWrites(status);
        EXPECT_EQ(process.finishPrintJobData(), 100006u);
        EXPECT_EQ(statusOnDisk(), status);
    }
}

TEST_F(SpoolJob, AJobFolderThatCannotBeMadeFails) {
    PrintProccess other;
    ASSERT_EQ(other.initialize(spool), 0u);
    // A plain file takes the name the job folder would need.
    settingtest::writeText(spool + "/FILE", "x");
    EXPECT_EQ(other.setPrintJobInfo(spoolRecord("FILE")), 100005u);
    EXPECT_EQ(other.setPrintJobInfo(spoolRecord("")), 100005u);
    // With no job folder set up, data is refused with the same code, and the failure does not
    // count as a cancel.
    EXPECT_EQ(other.setPrintJobData(spoolBytes(1, 0)), 100005u);
    EXPECT_FALSE(other.isCancel());
}

} // namespace
