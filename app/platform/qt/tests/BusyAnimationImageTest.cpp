// The busy animation the build draws, read back as Qt reads it for the view.
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

namespace qmk::platform {
namespace {

const QString kAnimation = QStringLiteral(MQT_APP_RESOURCE_DIR "/QZMQTAPP/images/Animation.gif");

TEST(BusyAnimationImage, TwelveLoopingFramesOfADotGoingRoundOnATransparentGround) {
    QImageReader reader(kAnimation);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), "gif");
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
    ASSERT_EQ(reader.imageCount(), 12);
    std::vector<QImage> frames;
    for (int i = 0; i < 12; ++i) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << i << ": " << reader.errorString().toStdString();
        EXPECT_EQ(reader.nextImageDelay(), 80) << i;
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    }
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const QImage& frame = frames[static_cast<size_t>(i)];
        EXPECT_EQ(frame.size(), QSize(48, 48));
        EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(frame.pixel(24, 24)), 0);
        EXPECT_NE(frame, frames[static_cast<size_t>((i + 1) % 12)]);
    }
    // The first frame's leading dot is the top one and the darkest.
    const QRgb top = frames[0].pixel(24, 8);
    const QRgb bottom = frames[0].pixel(24, 40);
    ASSERT_EQ(qAlpha(top), 255);
    ASSERT_EQ(qAlpha(bottom), 255);
    EXPECT_LT(qGray(top), 64);
    EXPECT_GT(qGray(bottom), qGray(top));
}

} // namespace
} // namespace qmk::platform
