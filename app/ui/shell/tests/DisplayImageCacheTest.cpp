// The display images converted once per image while a view holds them.
#include "DisplayImageCache.h"

#include "qmk/image/ImageData.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::ui {
namespace {

// Drives the cache with small gray images and a converter that counts its calls, so a test can
// tell a stored result from a fresh conversion. The converter answers null while a flag is set,
// which plays the part of a failed conversion. The tests hold or drop the returned shared pointers
// themselves, because an entry is reused only while such a handle is alive.
std::shared_ptr<model::ImageData> grayImage() {
    model::ImageDataSpec spec;
    spec.colorFormat = model::ColorFormat::Gray;
    spec.width = 2;
    spec.height = 2;
    spec.bitDepth = model::BitDepth::Bits8;
    const uint8_t pixels[4] = {0, 80, 160, 240};
    return std::make_shared<model::ImageData>(spec, 2, pixels, 4, model::ImageSize{2, 2},
                                              model::ImageRect{});
}

class DisplayImageCacheTest : public ::testing::Test {
protected:
    // The two fields the converter uses are declared after the cache and so initialized later: it
    // must not run while the cache is being constructed.
    DisplayImageCache cache_{[this](const std::shared_ptr<model::ImageData>& image)
                                 -> std::shared_ptr<view_model::OSImageData> {
        // Counted before the refusal, so a failed attempt counts too: one refusal and one success
        // make 2.
        ++conversions_;
        if (refuse_) {
            return nullptr;
        }
        QImage picture(static_cast<int>(image->imageDataSpec().width),
                       static_cast<int>(image->imageDataSpec().height), QImage::Format_RGB32);
        picture.fill(Qt::gray);
        return std::make_shared<view_model::OSImageData>(
            std::make_unique<common::OSImageDataImpl>(std::move(picture)));
    }};
    int conversions_ = 0;
    bool refuse_ = false;
};

TEST_F(DisplayImageCacheTest, AnImageIsConvertedOnceWhileItsHandleIsHeld) {
    const auto image = grayImage();
    auto first = cache_.imageOf(image);
    ASSERT_TRUE(first);
    // Compares pointers, not pixels: the second call must return the very same object.
    EXPECT_EQ(cache_.imageOf(image), first);
    EXPECT_EQ(conversions_, 1);

    // Another image of the same pixels is another conversion.
    const auto other = grayImage();
    const auto second = cache_.imageOf(other);
    EXPECT_NE(second, first);
    EXPECT_EQ(conversions_, 2);

    // Once no view holds the handle, the image is converted again.
    first.reset();
    EXPECT_TRUE(cache_.imageOf(image));
    EXPECT_EQ(conversions_, 3);
    // A null image gives null without reaching the converter, so the count stays at 3.
    EXPECT_EQ(cache_.imageOf(nullptr), nullptr);
    EXPECT_EQ(conversions_, 3);
}

TEST_F(DisplayImageCacheTest, AFailedConversionIsTriedAgainAndGoneEntriesAreDropped) {
    const auto image = grayImage();
    refuse_ = true;
    EXPECT_EQ(cache_.imageOf(image), nullptr);
    refuse_ = false;
    EXPECT_TRUE(cache_.imageOf(image));
    EXPECT_EQ(conversions_, 2);

    // Images made and let go one after the other leave no growing list.
    for (int i = 0; i < 500; ++i) {
        const auto passing = grayImage();
        EXPECT_TRUE(cache_.imageOf(passing));
    }
    // Both the image and its handle die at the end of each pass. The bound leaves room for some
    // dead entries, so they need not be dropped at once, but 500 of them would fail.
    EXPECT_LE(cache_.entryCount(), 64U);
}

} // namespace
} // namespace qmk::ui
