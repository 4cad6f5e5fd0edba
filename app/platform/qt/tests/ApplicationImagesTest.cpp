// The one lookup of the application's named images.
#include "qmk/platform/qt/ApplicationImages.h"
#include "ResourceFolderOnly.h"
#include "TestFolder.h"
#include "qmk/common/PlatformServices.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace qmk::platform {
namespace {

// Checks the image lookup against a temporary resource folder with two images in its images folder
// and one file outside it. SetUp saves the registered services before putting in a folder service
// for that tree, and TearDown restores them, so the replacement does not outlast a test.
class ApplicationImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = common::platformServices();
        folder_ = testing::makeTestFolder();
        std::filesystem::create_directories(folder_ + "/QZMQTAPP/images");
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image.save(QString::fromStdString(folder_ + "/QZMQTAPP/images/dot_N.png"), "PNG");
        // The content is PNG despite the name, which is enough because only this file's path is
        // checked.
        image.save(QString::fromStdString(folder_ + "/QZMQTAPP/images/Dot.gif"), "PNG");
        // This file exists one level above the images, so an empty path for "../secret.png" shows
        // that the name was refused and not merely that nothing was there.
        testing::writeFile(folder_ + "/QZMQTAPP/secret.png", "outside");
        common::PlatformServices services = saved_;
        services.folders = std::make_shared<ResourceFolderOnly>(folder_);
        common::installPlatformServices(services);
    }
    void TearDown() override { common::installPlatformServices(saved_); }

    common::PlatformServices saved_;
    std::string folder_;
};

TEST_F(ApplicationImagesTest, ANameIsThePngOfThatNameAndANameWithAnExtensionItsFile) {
    EXPECT_EQ(ApplicationImages::folder(), folder_ + "/QZMQTAPP/images");
    EXPECT_EQ(ApplicationImages::image("dot_N").size(), QSize(3, 2));
    EXPECT_EQ(ApplicationImages::path("Dot.gif").toStdString(),
              folder_ + "/QZMQTAPP/images/Dot.gif");
}

TEST_F(ApplicationImagesTest, MissingImagesAndNamesOutsideTheFolderFindNothing) {
    for (const char* name : {"missing", "", "../secret", "../secret.png", ".hidden", "a/dot_N"}) {
        EXPECT_TRUE(ApplicationImages::path(name).isEmpty()) << name;
        EXPECT_TRUE(ApplicationImages::image(name).isNull()) << name;
    }
}

TEST_F(ApplicationImagesTest, AnImageReadAheadIsTakenByItsFirstLookupAndTheFileReadAfter) {
    ApplicationImages::readAhead({"dot_N", "missing"});
    const std::string file = folder_ + "/QZMQTAPP/images/dot_N.png";
    // The new size tells the sources apart: 3 by 2 can only come from the image read ahead, 5 by 4
    // only from the rewritten file.
    QImage larger(5, 4, QImage::Format_ARGB32);
    larger.fill(Qt::blue);
    ASSERT_TRUE(larger.save(QString::fromStdString(file), "PNG"));
    EXPECT_EQ(ApplicationImages::image("dot_N").size(), QSize(3, 2)) << "the image read ahead";
    EXPECT_EQ(ApplicationImages::image("dot_N").size(), QSize(5, 4)) << "the file as it is now";
    // The name was read ahead while it had no file, so this lookup fails if that earlier miss is
    // remembered.
    ASSERT_TRUE(
        larger.save(QString::fromStdString(folder_ + "/QZMQTAPP/images/missing.png"), "PNG"));
    EXPECT_EQ(ApplicationImages::image("missing").size(), QSize(5, 4))
        << "an image missing when read ahead is read when it is there";
}

} // namespace
} // namespace qmk::platform
