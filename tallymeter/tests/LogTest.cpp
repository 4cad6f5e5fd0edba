// The library log: the level in force and the form of a line.
#include "TestSupport.h"

#include <tallymeter/Clock.h>
#include <tallymeter/QGALog.h>

namespace tallymeter::test {

namespace {

// Checks which lines the log lets through and how it writes them, by reading the log file back.
// makeLog() hands the log a store with or without a level, writeAllLevels() writes one line per
// level from 1 to 4, and has() tells which of them reached the file. A level lets through itself
// and the lower numbers. The manual clock stands half a second before 2025.
class LogTest : public TallymeterTest {
protected:
    std::unique_ptr<QGALog> makeLog(const std::optional<DefaultsValue>& level) {
        MapStore store;
        if (level)
            store.setValue("GALogLevel", *level);
        return std::make_unique<QGALog>(clock, &store, dir / "Logs");
    }
    void writeAllLevels(QGALog& log) {
        for (std::uint64_t level = 1; level <= 4; ++level)
            log.log(level, "DEBUG ", __FILE__, 7, "Test::write", "line at %d",
                    static_cast<int>(level));
    }
    std::string file() const { return readFile(dir / "Logs" / "galogfile.txt"); }
    bool has(int level) const {
        return file().find("line at " + std::to_string(level)) != std::string::npos;
    }

    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(1735689599.5); // 2024-12-31 23:59:59.5 UTC
};

} // namespace

TEST_F(LogTest, WithoutAStoredLevelNothingIsWrittenUntilOneIsSet) {
    auto log = makeLog(std::nullopt);
    writeAllLevels(*log);
    // Without a level in force the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(dir / "Logs" / "galogfile.txt"));
    log->setLogLevel(QGALogLevelInfo);
    writeAllLevels(*log);
    EXPECT_TRUE(has(1) && has(2) && has(3));
    EXPECT_FALSE(has(4));
}

TEST_F(LogTest, AStoredLevelWinsOverSetLogLevel) {
    auto log = makeLog(DefaultsValue{std::string("QGALogLevelWarning")});
    log->setLogLevel(QGALogLevelVerbose);
    writeAllLevels(*log);
    EXPECT_TRUE(has(1) && has(2));
    EXPECT_FALSE(has(3) || has(4));
}

TEST_F(LogTest, AnUnknownOrNonTextLevelCountsAsNone) {
    // Names must match in case, and the number 3 does not count although a level has that value.
    EXPECT_EQ(QGALog::convertSrtingToQGALogLevel(DefaultsValue{std::string("qgaloglevelinfo")}),
              0u);
    EXPECT_EQ(QGALog::convertSrtingToQGALogLevel(DefaultsValue{std::int64_t{3}}), 0u);
    EXPECT_EQ(QGALog::convertSrtingToQGALogLevel(DefaultsValue{std::string("QGALogLevelVerbose")}),
              4u);
    // An unknown stored name does not block setLogLevel() as a valid one does.
    auto log = makeLog(DefaultsValue{std::string("Loud")});
    log->setLogLevel(QGALogLevelError);
    writeAllLevels(*log);
    EXPECT_TRUE(has(1));
    EXPECT_FALSE(has(2));
}

TEST_F(LogTest, ALineCarriesTheCalendarYearThreadFunctionAndLine) {
    auto log = makeLog(DefaultsValue{std::string("QGALogLevelError")});
    log->log(1, "DEBUG ", __FILE__, 42, "QGATracker::send", "value %s", "x");
    const std::string line = file();
    // 31 December 2024 lies in the first week of 2025; the year stays 2024.
    EXPECT_EQ(line.rfind("[2024-12-31 23:59:59.500] {number = ", 0), 0u) << line;
    // The message follows the line number in parentheses with no space between.
    EXPECT_NE(line.find("} DEBUG QGATracker::send(42)value x\n"), std::string::npos) << line;
}

TEST_F(LogTest, PlainMessagesKeepPercentSignsAndClearingRecreatesTheFile) {
    auto log = makeLog(DefaultsValue{std::string("QGALogLevelError")});
    // With no further arguments the text is not a format, so %d must reach the file as it is.
    log->log(1, "100% done %d");
    EXPECT_NE(file().find("} 100% done %d\n"), std::string::npos) << file();
    log->clearLogFile();
    EXPECT_FALSE(std::filesystem::exists(log->logFilePath()));
    log->log(1, "again");
    EXPECT_NE(file().find("again"), std::string::npos);
}

} // namespace tallymeter::test
