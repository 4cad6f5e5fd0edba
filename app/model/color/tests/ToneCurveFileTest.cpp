// The tone-curve file: what a save writes, what a load accepts and refuses,
// and that a refused file changes no curve.
#include "qmk/color/CorrectionSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// Checks saving and loading of tone curves through real files, comparing exact bytes after a save
// and anchor lists or whole sets after a load. The fixture gives each test its own folder and a
// newly created curve set; path, writeFile and readFile work inside that folder. The flag passed
// to save and load chooses colour or grayscale mode, which decides the curve that the Master key
// stands for.
class ToneCurveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // cache folder.
        ASSERT_NE(cache, nullptr);
        // The process id and the test name keep test processes running at the same time out of
        // each other's folders.
        folder_ =
            fs::path(cache) / ("tone-curves-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id has to go first, since
        // create_directories answers false when the folder already exists.
        fs::remove_all(folder_);
        ASSERT_TRUE(fs::create_directories(folder_));
        // The settings object is a temporary; the shared pointer keeps the curve set alive after
        // it.
        curves_ = CorrectionSettings::create()->getToneCurves();
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure instead of throwing, so cleaning up
        // cannot fail a test. TearDown also runs after a failed SetUp, when folder_ may still be
        // empty.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    void writeFile(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps CR LF and bare LF as written, and the temporary stream is flushed and
        // closed at the end of the statement, before a load opens the file.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, just like an empty one.
    std::string readFile(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    std::shared_ptr<ToneCurveSet> curves_;
};

// Each pair is followed by a space, the last one too, so the expected strings end in a space
// although saved lines do not.
std::string anchorText(const ToneCurve& curve) {
    std::string text;
    for (const auto& anchor : curve.getAnchors()) {
        text += std::to_string(anchor->getX()) + "," + std::to_string(anchor->getY()) + " ";
    }
    return text;
}

TEST_F(ToneCurveFileTest, DefaultCurvesSaveAsFourLinesInKeyOrder) {
    ASSERT_TRUE(curves_->save(path("default.pcv"), true));
    EXPECT_EQ(readFile("default.pcv"), "ToneCurveBlue=0,0 255,255\r\n"
                                       "ToneCurveGreen=0,0 255,255\r\n"
                                       "ToneCurveMaster=0,0 255,255\r\n"
                                       "ToneCurveRed=0,0 255,255\r\n");
}

TEST_F(ToneCurveFileTest, GrayscaleSavesTheGrayCurveAsMasterAndNeutralColourCurves) {
    // Gray and RGB get different anchors, so the Master line shows which was saved: 64,80 has to
    // appear and 10,20 must not.
    curves_->getGray()->insertAnchor(1, 64, 80);
    curves_->getRgb()->insertAnchor(1, 10, 20);
    ASSERT_TRUE(curves_->save(path("gray.pcv"), false));
    EXPECT_EQ(readFile("gray.pcv"), "ToneCurveBlue=0,0 255,255\r\n"
                                    "ToneCurveGreen=0,0 255,255\r\n"
                                    "ToneCurveMaster=0,0 64,80 255,255\r\n"
                                    "ToneCurveRed=0,0 255,255\r\n");
}

TEST_F(ToneCurveFileTest, SavedFileLoadsBackAndSavesAgainByteForByte) {
    curves_->getRgb()->insertAnchor(1, 64, 80);
    // The first anchor moves off x = 0, so the round trip also covers a curve that does not span
    // the full range.
    curves_->getRed()->moveAnchor(0, 3, 9);
    curves_->getBlue()->insertAnchor(1, 200, 0);
    ASSERT_TRUE(curves_->save(path("first.pcv"), true));
    // Loading into a second, new set proves that the values come from the file and not from
    // curves_.
    auto other = CorrectionSettings::create()->getToneCurves();
    ASSERT_EQ(other->load(path("first.pcv"), true), MQTResult::Success);
    EXPECT_TRUE(other->isEqual(*curves_));
    ASSERT_TRUE(other->save(path("second.pcv"), true));
    EXPECT_EQ(readFile("second.pcv"), readFile("first.pcv"));
}

TEST_F(ToneCurveFileTest, LoadsWellFormedFilesIntoTheCurvesOfTheMode) {
    struct Case {
        const char* what;
        std::string bytes;
        bool isColor;
        std::string rgb, red, gray;
    };
    const std::string identity = "0,0 255,255 ";
    // In grayscale a Red line is accepted but changes none of the compared curves, while Master
    // goes to the gray curve instead of RGB. When a key is repeated the later line wins: 0,1 then
    // 0,2 leaves 0,2. An empty file is a success that leaves the defaults.
    const Case cases[] = {
        {"only red, colour", "ToneCurveRed=0,10 255,245\r\n", true, identity, "0,10 255,245 ",
         identity},
        {"only red, grayscale", "ToneCurveRed=0,10 255,245\r\n", false, identity, identity,
         identity},
        {"master in grayscale", "ToneCurveMaster=0,5 255,250\r\n", false, identity, identity,
         "0,5 255,250 "},
        {"trailing space, LF only", "ToneCurveMaster=0,5 255,250 \n", true, "0,5 255,250 ",
         identity, identity},
        {"last line without LF", "ToneCurveMaster=0,5 255,250", true, "0,5 255,250 ", identity,
         identity},
        {"second of two equal keys", "ToneCurveRed=0,1 255,1\r\nToneCurveRed=0,2 255,2\r\n", true,
         identity, "0,2 255,2 ", identity},
        {"empty file", "", true, identity, identity, identity},
        {"signs and leading blanks", "ToneCurveMaster=+0,\t5 255,250\r\n", true, "0,5 255,250 ",
         identity, identity},
    };
    for (const auto& c : cases) {
        // Each case starts from the default curves, so anchors loaded by the previous one cannot
        // pass for its result.
        curves_->reset();
        writeFile("in.pcv", c.bytes);
        EXPECT_EQ(curves_->load(path("in.pcv"), c.isColor), MQTResult::Success) << c.what;
        EXPECT_EQ(anchorText(*curves_->getRgb()), c.rgb) << c.what;
        EXPECT_EQ(anchorText(*curves_->getRed()), c.red) << c.what;
        EXPECT_EQ(anchorText(*curves_->getGray()), c.gray) << c.what;
    }
}

TEST_F(ToneCurveFileTest, RefusesMalformedFilesAndChangesNothing) {
    std::string seventeen = "ToneCurveMaster=";
    // The x values run 0, 15, ... 240, increasing and within the levels, so the list is one anchor
    // over the limit of sixteen without breaking the order.
    for (int i = 0; i < 17; ++i) {
        seventeen += std::to_string(i * 15) + ",0 ";
    }
    // Gray is refused as a key because a saved gray curve goes under Master. The last case puts a
    // valid Blue line before a bad Red one: Blue must stay as it was, so a load may not apply
    // lines before the whole content has been accepted.
    const std::pair<const char*, std::string> cases[] = {
        {"gray key", "ToneCurveGray=0,0 255,255\r\n"},
        {"lower-case key", "toneCurveMaster=0,0 255,255\r\n"},
        {"repeated x", "ToneCurveMaster=0,0 128,255 128,0 255,255\r\n"},
        {"seventeen anchors", seventeen + "\r\n"},
        {"one anchor", "ToneCurveMaster=0,0\r\n"},
        {"two spaces", "ToneCurveMaster=0,0  255,255\r\n"},
        {"empty line", "ToneCurveRed=0,0 255,255\r\n\r\nToneCurveBlue=0,0 255,255\r\n"},
        {"bare LF line", "ToneCurveRed=0,0 255,255\n\n"},
        {"no equals sign", "ToneCurveMaster 0,0 255,255\r\n"},
        {"second equals sign", "ToneCurveMaster=0,0=255,255\r\n"},
        {"three coordinates", "ToneCurveMaster=0,0,0 255,255\r\n"},
        {"no digits", "ToneCurveMaster=0,x 255,255\r\n"},
        {"beyond the integers", "ToneCurveMaster=0,0 99999999999,255\r\n"},
        {"level beyond 255", "ToneCurveMaster=0,0 255,256\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFToneCurveMaster=0,0 255,255\r\n"},
        {"good line, then a bad one", "ToneCurveBlue=0,9 255,9\r\nToneCurveRed=0,0\r\n"},
    };
    // Starting from a curve that is not the default makes a load that resets the curves before
    // failing visible in the comparison.
    curves_->getRed()->insertAnchor(1, 50, 60);
    auto before = curves_->clone();
    for (const auto& [what, bytes] : cases) {
        writeFile("bad.pcv", bytes);
        EXPECT_EQ(curves_->load(path("bad.pcv"), true), MQTResult::ToneCurveFileMalformed) << what;
        EXPECT_TRUE(curves_->isEqual(*before)) << what;
    }
    // A path that cannot be read as a file, missing or a directory, gets a different result from
    // content that breaks the format.
    EXPECT_EQ(curves_->load(path("missing.pcv"), true), MQTResult::ToneCurveFileUnreadable);
    EXPECT_EQ(curves_->load(folder_.string(), true), MQTResult::ToneCurveFileUnreadable);
    EXPECT_TRUE(curves_->isEqual(*before));
}

TEST_F(ToneCurveFileTest, SaveThatCannotReplaceThePathAnswersFalse) {
    // Saving does not create the missing parent folder.
    EXPECT_FALSE(curves_->save(path("no-such-folder/new.pcv"), true));
    ASSERT_TRUE(fs::create_directory(folder_ / "taken.pcv"));
    EXPECT_FALSE(curves_->save(path("taken.pcv"), true));
    // A failed save must leave the directory that holds the name in place.
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.pcv"));
}

} // namespace
} // namespace qmk::model
