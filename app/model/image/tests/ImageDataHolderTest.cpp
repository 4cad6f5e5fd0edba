// Image cache files: export, the holder, the reader and band reads.
#include "qmk/image/ImageDataHolder.h"
#include "PixelFixture.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/LocalCacheFileReader.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::patternImage;

// A clock standing still, so exports of one test fall in one second; each
// test uses its own second, so tests running side by side never share names.
class FixedClock : public common::IClock {
public:
    explicit FixedClock(std::time_t time)
        : time_(time) {}
    std::time_t now() const override { return time_; }
    bool toLocalTime(std::time_t time, std::tm& out) const override {
        // Local time is answered in UTC too, so a time stamp built from this clock does not depend
        // on the time zone of the machine. The fixture's own file search also formats in UTC, and
        // the two have to agree.
        return gmtime_r(&time, &out) != nullptr;
    }
    bool toUniversalTime(std::time_t time, std::tm& out) const override {
        return gmtime_r(&time, &out) != nullptr;
    }

private:
    std::time_t time_;
};

// Replaces the process-wide platform services for one test and puts the saved set back afterwards.
// The services are global, so a test that skipped TearDown would leave its frozen clock to the
// next one.
class ImageCacheFiles : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = common::platformServices();
        // Starts from a copy of the real services so that only the clock differs.
        common::PlatformServices fixed = saved_;
        // 2026-12-14 10:30:45 UTC plus a second per test.
        time_ =
            1797244245 + static_cast<std::time_t>(
                             std::hash<std::string>{}(
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name()) %
                             100000);
        fixed.clock = std::make_shared<FixedClock>(time_);
        common::installPlatformServices(fixed);
        // Must name the folder the exports really use. If it did not, the tests that expect no
        // files would pass without checking anything; the first test compares a real export's
        // parent folder with it.
        folder_ = fs::path(PathUtil::getTemporaryDirectory()) / "Marquetta" / "ImageCache";
    }
    void TearDown() override { common::installPlatformServices(saved_); }

    // Cache files named after this test's second.
    std::vector<fs::path> filesOfThisSecond() const {
        std::tm utc{};
        gmtime_r(&time_, &utc);
        // The stamp takes 6 characters for "cache_", 14 digits and the terminator, 21 bytes in
        // all.
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "cache_%Y%m%d%H%M%S", &utc);
        std::vector<fs::path> found;
        // Iterating a missing folder throws, and the folder may not exist before a first export.
        if (fs::exists(folder_)) {
            for (const auto& entry : fs::directory_iterator(folder_)) {
                // A prefix test: rfind from position 0 can match only at the start. It finds names
                // with and without a counter.
                if (entry.path().filename().string().rfind(stamp, 0) == 0) {
                    found.push_back(entry.path());
                }
            }
        }
        return found;
    }

    common::PlatformServices saved_;
    std::time_t time_ = 0;
    fs::path folder_;
};

// Reads the file unformatted to its end. A file that cannot be opened gives an empty vector, so
// comparing it with real pixels fails.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ImageCacheFiles, TwoExportsInOneSecondGetTheCounterBeforeImage) {
    const auto image = patternImage(16, 8);
    // Both holders stay alive to the end of the test, so the first file still occupies its name
    // when the second one is chosen.
    const ImageDataHolder first(image, true);
    const ImageDataHolder second(image, true);
    ASSERT_TRUE(first.imageData() && second.imageData());
    const std::string a = first.imageData()->filePath();
    const std::string b = second.imageData()->filePath();
    EXPECT_EQ(fs::path(a).parent_path(), folder_);
    EXPECT_TRUE(
        std::regex_match(fs::path(a).filename().string(), std::regex(R"(cache_\d{14}image_\.dat)")))
        << a;
    // The first 20 characters are "cache_" and the 14 digits. For example,
    // cache_20261214103045image_.dat is followed by cache_20261214103045_1image_.dat.
    EXPECT_EQ(fs::path(b).filename().string(),
              fs::path(a).filename().string().substr(0, 20) + "_1image_.dat");
    for (const std::string& path : {a, b}) {
        // The file is the bare pixels without any header: 16 x 8 pixels of 3 bytes make 384 bytes.
        EXPECT_EQ(fileBytes(path), bytesOf(*image));
        struct stat st {};
        // lstat does not follow a symbolic link, so the mode checked is that of the entry itself:
        // read and write for the owner, nothing for anyone else.
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    const ImageData& parked = *first.imageData();
    EXPECT_TRUE(parked.isFile());
    EXPECT_EQ(parked.rowBytes(), 0u);
    EXPECT_EQ(parked.imageSize().width, 16u);
    EXPECT_EQ(parked.imageDataSpec().colorFormat, ColorFormat::RGB);
    EXPECT_NE(parked.uuid(), image->uuid());
    EXPECT_EQ(first.imageSize_px().height, 8u);
}

TEST_F(ImageCacheFiles, TheFileGoesWithTheLastHolderOfItsImage) {
    std::string path;
    std::shared_ptr<ImageData> kept;
    {
        const ImageDataHolder holder(patternImage(4, 4), true);
        ASSERT_TRUE(holder.imageData());
        path = holder.imageData()->filePath();
        // A second owner of the same object. The file's life is tied to the ImageData, not to the
        // holder, so it outlasts the inner scope.
        kept = holder.imageData();
    }
    EXPECT_TRUE(fs::exists(path)) << "still held";
    kept.reset();
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ImageCacheFiles, AFileBackedImageExportsNothing) {
    const auto image = patternImage(4, 4);
    const auto file = std::make_shared<ImageData>(image->imageDataSpec(), "/elsewhere/x.dat",
                                                  image->imageSize(), ImageRect{});
    // The source has no pixels in memory, so there is nothing to write; the holder ends up empty,
    // and band reads give null as well.
    const ImageDataHolder holder(file, true);
    EXPECT_FALSE(holder.imageData());
    EXPECT_FALSE(holder.partImageData({0, 0, 1, 1}));
    EXPECT_TRUE(filesOfThisSecond().empty());
}

TEST_F(ImageCacheFiles, AHolderWithoutExportKeepsTheVeryImage) {
    const auto image = patternImage(4, 4);
    const ImageDataHolder holder(image, false);
    // Compares the pointers, so an equal copy would fail here.
    EXPECT_EQ(holder.imageData(), image);
    EXPECT_TRUE(filesOfThisSecond().empty());
}

TEST_F(ImageCacheFiles, AnExportThatCannotBeWrittenWholeLeavesNothing) {
    // A size limit below the image makes the write stop short, as a full
    // disk would.
    const auto image = patternImage(100, 100);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error the export can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 1000 bytes against the image's 30000. The hard limit
    // stays, which allows raising the soft one again.
    struct rlimit limit = saved;
    limit.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const ImageDataHolder holder(image, true);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(holder.imageData());
    // The bytes that did fit must not remain as a truncated cache file.
    EXPECT_TRUE(filesOfThisSecond().empty());
}

TEST_F(ImageCacheFiles, ABandReadFromTheFileEqualsTheCropOfTheImage) {
    for (const auto& image : {patternImage(64, 40, ColorFormat::RGB, BitDepth::Bits16),
                              patternImage(33, 21, ColorFormat::Gray)}) {
        const ImageDataHolder holder(image, true);
        ASSERT_TRUE(holder.imageData());
        // Rectangles are left, top, width, height. In the 16-bit RGB file a row is 64 x 6 = 384
        // bytes, so the first rectangle starts at byte 10 x 384 + 5 x 6 = 3870. The second covers
        // the gray image completely, the third touches its last row.
        for (const ImageRect rect :
             {ImageRect{5, 10, 20, 8}, ImageRect{0, 0, 33, 21}, ImageRect{0, 20, 1, 1}}) {
            const auto band = holder.partImageData(rect);
            const auto crop = image->cropImage(rect);
            ASSERT_TRUE(band && crop);
            EXPECT_EQ(bytesOf(*band), bytesOf(*crop));
            EXPECT_EQ(band->rowBytes(), crop->rowBytes());
            EXPECT_EQ(band->imageSize().width, crop->imageSize().width);
            EXPECT_EQ(band->imageSize().height, crop->imageSize().height);
            EXPECT_EQ(band->imageDataSpec().width, crop->imageDataSpec().width);
            EXPECT_EQ(band->imageDataSpec().bitDepth, image->imageDataSpec().bitDepth);
        }
        const auto height = static_cast<int32_t>(image->imageSize().height);
        // Unlike a crop in memory, which drops the rows below the edge, a band read refuses the
        // whole request. With 40 rows this asks for rows 35 to 44.
        EXPECT_FALSE(holder.partImageData({0, height - 5, 4, 10}))
            << "rows past the end of the file";
        EXPECT_FALSE(holder.partImageData({-1, 0, 4, 4}));
    }
    const ImageDataHolder empty(nullptr, false);
    EXPECT_FALSE(empty.partImageData({0, 0, 1, 1}));
}

TEST(LocalCacheFileReader, ReadsByteAndWordRanges) {
    const fs::path path = fs::path(PathUtil::getTemporaryDirectory()) / "reader_test.dat";
    {
        std::ofstream out(path, std::ios::binary);
        // Each byte equals its own offset, so a value read back shows where it came from.
        for (char c = 0; c < 16; ++c) {
            out.put(c);
        }
    }
    LocalCacheFileReader reader(path.string());
    EXPECT_EQ(reader.dataSize(), 16u);
    // Offset and count are in 16-bit words: word 3 starts at byte 6, and two words end with byte
    // 9.
    const auto words = reader.data16(3, 2);
    ASSERT_TRUE(words);
    EXPECT_EQ(std::vector<uint8_t>(words.get(), words.get() + 4),
              (std::vector<uint8_t>{6, 7, 8, 9}));
    const auto bytes = reader.data8(14, 2);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes[1], 15);
    // Bytes 15 and 16 are asked for, but 15 is the last. The read gives null and not a shortened
    // result.
    EXPECT_FALSE(reader.data8(15, 2)) << "a read past the end";
    fs::remove(path);
    // A missing file shows up as size 0; the constructor does not throw.
    EXPECT_EQ(LocalCacheFileReader((path.string() + ".missing")).dataSize(), 0u);
}

} // namespace
} // namespace qmk::model
