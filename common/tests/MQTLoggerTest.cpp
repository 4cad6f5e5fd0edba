// The logger: line layout, outputs, and UTF-8 text files.
#include "qmk/common/MQTLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

using namespace qmk::common::logger;

namespace {

std::string testFile(const char* name) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::path(cache ? cache : ".") / "marquetta-tests" /
                  (std::string(info->test_suite_name()) + "." + info->name() + "." +
                   std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class OutputRecorder : public IOutput {
public:
    explicit OutputRecorder(std::vector<std::string>* pieces)
        : pieces_(pieces) {}
    void outputLog(const std::string& text) override { pieces_->push_back(text); }

private:
    std::vector<std::string>* pieces_;
};

} // namespace

// The process-wide logger keeps its outputs, so this one test registers once
// and checks everything that needs a registered output.
TEST(MQTLogger, FormatsStampedLinesAndRegistersAnOutputOnce) {
    auto& logger = MQTLogger::getInstance();
    std::vector<std::string> pieces;
    std::unique_ptr<IOutput> recorder = std::make_unique<OutputRecorder>(&pieces);
    IOutput* raw = recorder.get();
    logger.addOutput(recorder);
    EXPECT_EQ(recorder, nullptr);
    std::unique_ptr<IOutput> again(raw);
    logger.addOutput(again);
    EXPECT_EQ(again.get(), raw); // the caller keeps it
    again.release();

    // Logged text containing format directives is printed as it stands.
    const std::string hostile = "100% %s %n";
    logger.log("value %d: %s", 42, hostile.c_str());
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_TRUE(
        std::regex_match(pieces[0], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )")))
        << pieces[0];
    EXPECT_EQ(pieces[1], "value 42: 100% %s %n");
    EXPECT_EQ(pieces[2], "\n");

    pieces.clear();
    logger.traceLog("File.cpp", 12, "%s", "msg");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_TRUE(
        std::regex_match(pieces[1], std::regex(R"(\{\d+,0x[0-9a-f]+\} File\.cpp\(12\): msg)")))
        << pieces[1];
    pieces.clear();
    logger.traceLog(nullptr, 12, "plain");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_TRUE(std::regex_match(pieces[1], std::regex(R"(\{\d+,0x[0-9a-f]+\} plain)")))
        << pieces[1];
}

TEST(MQTLogger, FunctionInfoIsEmptyWithoutFileOrLineAndBounded) {
    EXPECT_EQ(MQTLogger::createFunctionInfo(nullptr, 3), "");
    EXPECT_EQ(MQTLogger::createFunctionInfo("a.cpp", -1), "");
    EXPECT_EQ(MQTLogger::createFunctionInfo("a.cpp", 7), "a.cpp(7): ");
    EXPECT_EQ(MQTLogger::createFunctionInfo(std::string(400, 'x').c_str(), 7).size(), 255u);
}

TEST(FileLog, WritesUtf8TextUnchangedAndTruncatesOnlyOnce) {
    const std::string path = testFile("log.txt");
    {
        std::ofstream(path) << "old content";
        FileLog log(path, FileLog::OpenMode::Overwrite);
        log.outputLog("Grüße ");
        log.outputLog("日本語\n");
    }
    EXPECT_EQ(readAll(path), "Grüße 日本語\n");
    {
        FileLog log(path, FileLog::OpenMode::Append);
        log.outputLog("more");
    }
    EXPECT_EQ(readAll(path), "Grüße 日本語\nmore");
}

TEST(FileLog, UnopenablePathDropsEveryPiece) {
    FileLog log(testFile("missing-folder") + "/sub/log.txt", FileLog::OpenMode::Append);
    log.outputLog("dropped");
    EXPECT_FALSE(std::filesystem::exists(testFile("missing-folder") + "/sub/log.txt"));
    FileLog empty("", FileLog::OpenMode::Append);
    EXPECT_FALSE(empty.open(FileLog::OpenMode::Append));
}
