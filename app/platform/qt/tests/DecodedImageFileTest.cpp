// The application images' decoded forms: the same image as their PNG, taken
// by the lookups in the PNG's place, and left when the PNG is not the one
// they were made from.
#include "qmk/platform/qt/DecodedImageFile.h"
#include "ResourceFolderOnly.h"
#include "TestFolder.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/platform/qt/ApplicationImages.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qmk::platform {
namespace {

// The same image as far as a view sees it: size, format, pixels, colour
// table, resolution and colour space.
void expectSameImage(const QImage& decoded, const QImage& png, const std::string& what) {
    // Each property has its own non-fatal check, so one bad image reports everything that differs.
    // The pixel comparison at the end would not be enough alone: QImage's == looks at neither the
    // resolution nor the text keys.
    EXPECT_EQ(decoded.size(), png.size()) << what;
    EXPECT_EQ(decoded.format(), png.format()) << what;
    EXPECT_EQ(decoded.colorTable(), png.colorTable()) << what;
    EXPECT_EQ(decoded.dotsPerMeterX(), png.dotsPerMeterX()) << what;
    EXPECT_EQ(decoded.dotsPerMeterY(), png.dotsPerMeterY()) << what;
    EXPECT_EQ(decoded.colorSpace(), png.colorSpace()) << what;
    EXPECT_EQ(decoded.textKeys(), png.textKeys()) << what;
    EXPECT_TRUE(decoded == png) << what << ": the pixels differ";
}

// Gives each test an images folder of its own and points the resource folder at it, so that
// ApplicationImages::image(name) and png(name) reach the same file.
class DecodedImageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The platform services are shared by the whole process. They are saved before anything is
        // changed, and TearDown puts them back even when a test stops at a failed ASSERT.
        saved_ = common::platformServices();
        folder_ = testing::makeTestFolder();
        images_ = folder_ + "/QZMQTAPP/images";
        // QImage::save does not create missing folders, so the whole path has to exist before the
        // first PNG is written.
        std::filesystem::create_directories(images_);
        common::PlatformServices services = saved_;
        services.folders = std::make_shared<ResourceFolderOnly>(folder_);
        common::installPlatformServices(services);
    }
    void TearDown() override { common::installPlatformServices(saved_); }

    QString png(const std::string& name) const {
        return QString::fromStdString(images_ + "/" + name + ".png");
    }

    common::PlatformServices saved_;
    std::string folder_;
    std::string images_;
};

// Draws in ARGB32 and converts last, because QPainter cannot paint on an Indexed8 image. The
// half-transparent pen and brush with antialiased edges give many different alpha values, which a
// format mix-up would disturb.
QImage drawn(QImage::Format format, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without the fill the corners outside the ellipse
    // would be arbitrary.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted and returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(20, 90, 200, 180));
        painter.setBrush(QColor(240, 120, 10, 90));
        // At width 16 the outline runs from 0.5 to 15, so the pen, one pixel wide, stays inside
        // the image.
        painter.drawEllipse(QRectF(0.5, 0.5, width - 1.5, height - 1.5));
    }
    return image.convertToFormat(format);
}

// The form is compared with the PNG read back, not with the image that was drawn, since saving and
// loading may change the format: a premultiplied image, for instance, goes into the PNG without
// premultiplication.
TEST_F(DecodedImageFileTest, TheDecodedFormReadsAsThePngDecodes) {
    struct Case {
        const char* name;
        QImage image;
    };
    QImage indexed = drawn(QImage::Format_ARGB32, 9, 7).convertToFormat(QImage::Format_Indexed8);
    QImage dense = drawn(QImage::Format_ARGB32, 13, 5);
    // The two resolutions differ, about 150 and 75 dots per inch, so swapped axes would show.
    dense.setDotsPerMeterX(5906);
    dense.setDotsPerMeterY(2953);
    // The sizes include odd widths because QImage pads rows to four bytes: a grey row of 5 pixels
    // takes 8 bytes, an indexed row of 9 takes 12. Code that took the width for the row length
    // would fail here.
    const Case cases[] = {
        {"alpha", drawn(QImage::Format_ARGB32, 16, 16)},
        {"premultiplied", drawn(QImage::Format_ARGB32_Premultiplied, 11, 3)},
        {"opaque_odd_width", drawn(QImage::Format_RGB32, 7, 9)},
        {"grey", drawn(QImage::Format_Grayscale8, 5, 6)},
        {"palette", indexed},
        {"one_pixel", drawn(QImage::Format_ARGB32, 1, 1)},
        {"resolution", dense},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.image.save(png(c.name), "PNG")) << c.name;
        ASSERT_TRUE(DecodedImageFile::write(png(c.name))) << c.name;
        const std::optional<QImage> decoded = DecodedImageFile::read(png(c.name));
        ASSERT_TRUE(decoded.has_value()) << c.name;
        expectSameImage(*decoded, QImage(png(c.name)), c.name);
        expectSameImage(ApplicationImages::image(c.name), QImage(png(c.name)), c.name);
    }
}

TEST_F(DecodedImageFileTest, TheLookupTakesTheDecodedFormInThePngsPlace) {
    const QImage image = drawn(QImage::Format_ARGB32, 8, 8);
    ASSERT_TRUE(image.save(png("taken"), "PNG"));
    ASSERT_TRUE(DecodedImageFile::write(png("taken")));
    // Loaded while the PNG is still whole; the constructor decodes the pixels at once, so spoiling
    // the file later leaves this image as it is.
    const QImage decodedPng(png("taken"));
    // The PNG's bytes spoilt at the same length: only the decoded form can
    // give the image.
    const std::string path = png("taken").toStdString();
    testing::writeFile(path, std::string(testing::readFile(path).size(), 'x'));
    // Shows that the PNG can no longer be decoded, so a right answer from the lookup has to come
    // from the form.
    ASSERT_TRUE(QImage(png("taken")).isNull());
    expectSameImage(ApplicationImages::image("taken"), decodedPng, "looked up");
    ApplicationImages::readAhead({"taken"});
    expectSameImage(ApplicationImages::image("taken"), decodedPng, "read ahead");
}

TEST_F(DecodedImageFileTest, ADecodedFormIsLeftWhenItsPngIsNotTheOneItWasMadeFrom) {
    const QImage first = drawn(QImage::Format_ARGB32, 4, 4);
    ASSERT_TRUE(first.save(png("changed"), "PNG"));
    ASSERT_TRUE(DecodedImageFile::write(png("changed")));
    // Taken before the second save overwrites the file.
    const qint64 firstLength = QFile(png("changed")).size();
    QImage second(6, 3, QImage::Format_ARGB32);
    second.fill(Qt::blue);
    ASSERT_TRUE(second.save(png("changed"), "PNG"));
    // Secures the premise of the next check: the new PNG differs from the old one in length, not
    // only in content.
    ASSERT_NE(QFile(png("changed")).size(), firstLength);
    EXPECT_FALSE(DecodedImageFile::read(png("changed")).has_value());
    // The 4 by 4 form is still on disk, so a size of 6 by 3 shows that the lookup went back to the
    // PNG.
    EXPECT_EQ(ApplicationImages::image("changed").size(), QSize(6, 3)) << "the PNG as it is now";

    // A form cut short, or of another kind, is not read either.
    ASSERT_TRUE(first.save(png("cut"), "PNG"));
    ASSERT_TRUE(DecodedImageFile::write(png("cut")));
    const std::string form = DecodedImageFile::pathFor(png("cut")).toStdString();
    const std::string bytes = testing::readFile(form);
    // One byte less is the smallest possible cut: the start of the form is intact and only its end
    // is missing.
    testing::writeFile(form, bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(DecodedImageFile::read(png("cut")).has_value());
    testing::writeFile(form, "not a decoded image");
    EXPECT_FALSE(DecodedImageFile::read(png("cut")).has_value());
    // The damaged form is still in place, and the lookup falls back to the sound PNG beside it.
    EXPECT_EQ(ApplicationImages::image("cut").size(), QSize(4, 4));
    EXPECT_FALSE(DecodedImageFile::read(png("missing")).has_value());
}

TEST_F(DecodedImageFileTest, AnImageWithWhatTheFormDoesNotKeepHasNoForm) {
    QImage spaced = drawn(QImage::Format_ARGB32, 4, 4);
    spaced.setColorSpace(QColorSpace::DisplayP3);
    QImage texted = drawn(QImage::Format_ARGB32, 4, 4);
    texted.setText("Comment", "drawn");
    for (const auto& [name, image] : {std::pair{"spaced", spaced}, std::pair{"texted", texted}}) {
        ASSERT_TRUE(image.save(png(name), "PNG")) << name;
        // If the PNG had lost the colour space or the text on saving, a refusal by write would
        // prove nothing about them.
        ASSERT_TRUE(QImage(png(name)).colorSpace().isValid() ||
                    !QImage(png(name)).textKeys().isEmpty())
            << name << ": the PNG keeps it";
        // A refusal must also leave no file behind, as a later lookup could take it in the PNG's
        // place and lose the property.
        EXPECT_FALSE(DecodedImageFile::write(png(name))) << name;
        EXPECT_FALSE(QFile::exists(DecodedImageFile::pathFor(png(name)))) << name;
        expectSameImage(ApplicationImages::image(name), QImage(png(name)), name);
    }
}

// The build's own images: each PNG the icon maker drew has its decoded form,
// and it reads as the PNG does.
TEST(DecodedImagesOfTheBuild, EveryImageHasItsDecodedFormAndItReadsAsItsPng) {
    const QDir images(QStringLiteral(MQT_APP_RESOURCE_DIR "/QZMQTAPP/images"));
    const QStringList pngs = images.entryList({QStringLiteral("*.png")}, QDir::Files);
    // With an empty folder the loop would check nothing and the test would pass.
    ASSERT_FALSE(pngs.isEmpty());
    for (const QString& name : pngs) {
        const QString file = images.filePath(name);
        const std::optional<QImage> decoded = DecodedImageFile::read(file);
        ASSERT_TRUE(decoded.has_value()) << name.toStdString();
        expectSameImage(*decoded, QImage(file), name.toStdString());
    }
}

} // namespace
} // namespace qmk::platform
