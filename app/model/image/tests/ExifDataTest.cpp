// The photo information of an image's EXIF block, from a JPEG file through
// the cutter to the ten texts, and the camera reported to usage analytics.
#include "qmk/image/ExifData.h"

#include "JpegFixture.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/image/ExifCutter.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace qmk::model {
namespace {

using testing::Bytes;

struct RecordingGAManager : common::GAManager {
    std::vector<std::tuple<std::string, std::string, std::string>> params;
    int sent = 0;
    void setParamString(const std::string& e, const std::string& k, const std::string& v) override {
        params.emplace_back(e, k, v);
    }
    void recordParameterInfo(const std::string&) override { ++sent; }
};

struct Recording {
    RecordingGAManager ga;
    Recording() { common::GAManager::setInstance(&ga); }
    ~Recording() { common::GAManager::setInstance(nullptr); }
};

std::vector<std::string> texts(const ExifInfo& i) {
    return {i.date,          i.model,         i.lens, i.mode,         i.timeValue,
            i.apertureValue, i.exposureValue, i.iso,  i.whiteBalance, i.pictureStyle};
}

TEST(ExifData, BlocksWithoutPhotoInformationGiveTenEmptyTextsAndReportNothing) {
    Recording r;
    const std::uint8_t junk[12] = {0xFF, 0xE1, 0, 10, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I'};
    const std::vector<ExifData> blocks = {ExifData(nullptr, 0), ExifData(std::string("/a.jpg")),
                                          ExifData(junk, 3), ExifData(junk, sizeof junk)};
    for (const ExifData& block : blocks) {
        const auto info = block.createExifInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(texts(*info), std::vector<std::string>(10));
    }
    EXPECT_TRUE(r.ga.params.empty());
    EXPECT_EQ(r.ga.sent, 0);
}

TEST(ExifData, ReportsTheShownModelAsTheCameraName) {
    Recording r;
    testing::ExifBlockWriter w(false);
    w.ifd0.push_back(w.ascii(272, "TENZO Q7"));
    const Bytes app1 = w.app1();
    const auto info = ExifData(app1.data(), app1.size()).createExifInfo();
    EXPECT_EQ(info->model, "Q7");
    ASSERT_EQ(r.ga.params.size(), 1u);
    EXPECT_EQ(r.ga.params[0], std::make_tuple(std::string("FileLoad"), std::string("CameraName"),
                                              std::string("Q7")));
    EXPECT_EQ(r.ga.sent, 0) << "the image root sends the FileLoad report";
}

TEST(ExifData, JpegFilesCutAndReadGiveThePhotoInformation) {
    struct Case {
        const char* make;
        const char* model;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"Tenzo Inc.",
         "TENZO Q7",
         {"2021/05/03 14:22:10", "Q7", "TZ 24-70mm", "Av", "1/250", "f/2.8", "-2/3", "ISO400",
          "5200K", "Portrait"}},
        // The maker note of another maker's camera is not read.
        {"Other",
         "Other X1",
         {"2021/05/03 14:22:10", "Other X1", "", "Av", "1/250", "f/2.8", "-2/3", "ISO400", "AWB",
          ""}},
    };
    for (const bool big : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.make) + (big ? " big-endian" : " little-endian"));
            testing::JpegFixture f;
            testing::ExifBlockWriter w = testing::cameraExif(big, c.make, c.model);
            // Entries the cutter drops, and a maker note the cut must keep
            // readable at its offset.
            w.ifd0.push_back(w.undefined(0x02BC, Bytes(500, 'x')));
            w.makerNoteOffset = 900;
            std::unique_ptr<std::uint8_t[]> data;
            std::uint32_t size = 0;
            ASSERT_TRUE(ExifCutter::getExifData(f.writeJpeg("camera.jpg", w.app1()), &data, &size));
            Recording r;
            const auto info = ExifData(std::move(data), size).createExifInfo();
            EXPECT_EQ(texts(*info), c.texts);
            ASSERT_EQ(r.ga.params.size(), 1u);
            EXPECT_EQ(std::get<2>(r.ga.params[0]), c.texts[1]);
        }
    }
}

} // namespace
} // namespace qmk::model
