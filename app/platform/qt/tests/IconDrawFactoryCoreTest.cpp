// The roll-paper pieces and split icons drawn at build time, loaded by name.
#include "qmk/platform/qt/IconDrawFactoryCore.h"
#include "ResourceFolderOnly.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/platform/qt/OSImageDataImpl.h"

#include <gtest/gtest.h>

namespace qmk::view_model {
namespace {

// Runs the icon factory against the build's own resource folder. The fixture installs a copy of
// the platform services in which only the folders are replaced, and restores the saved services
// afterwards, since they are shared by the whole process. The tests look at the pixels behind each
// returned pointer through imageOf, and compare them with the sizes the factory reports.
class IconDrawFactoryCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = common::platformServices();
        common::PlatformServices services = saved_;
        services.folders = std::make_shared<platform::ResourceFolderOnly>(MQT_APP_RESOURCE_DIR);
        common::installPlatformServices(services);
    }
    void TearDown() override { common::installPlatformServices(saved_); }

    common::PlatformServices saved_;
};

// The pointer is not checked, so it must not be null. The reference is meant for use while the
// image's owner lives; for a temporary that is until the end of the full expression.
const QImage& imageOf(const std::shared_ptr<OSImageData>& image) {
    return image->getImpl().imageData();
}

TEST_F(IconDrawFactoryCoreTest, RollPiecesCarryTheirSizesAndTheCentreStretches) {
    common::SizeValue<int> size{};
    const auto right = IconDrawFactoryCore::createRightRollIcon({}, &size);
    ASSERT_FALSE(imageOf(right).isNull());
    EXPECT_EQ(size, (common::SizeValue<int>{imageOf(right).width(), imageOf(right).height()}));
    EXPECT_EQ(IconDrawFactoryCore::getRollPaperIconWidth(1), size.width);
    EXPECT_EQ(IconDrawFactoryCore::getRollPaperIconHeight(2), size.height);
    EXPECT_EQ(IconDrawFactoryCore::getRollPaperIconHeight(0), 0.0) << "the paper preview";
    ASSERT_FALSE(imageOf(IconDrawFactoryCore::createLeftRollIcon({}, &size)).isNull());

    // Widths are rounded up to whole pixels: 0.4 gives 1 and 99.2 gives 100, where rounding to the
    // nearest would give 0 and 99.
    const auto thin = IconDrawFactoryCore::createCenterRollIcon({}, 0.4, &size);
    ASSERT_TRUE(thin);
    EXPECT_EQ(imageOf(thin).width(), 1);
    EXPECT_EQ(size.width, 1);
    const auto wide = IconDrawFactoryCore::createCenterRollIcon({}, 99.2, &size);
    EXPECT_EQ(size.width, 100);
    EXPECT_EQ(imageOf(wide).height(), size.height);
    // Without a positive width there is no piece: the result is null and the caller's size keeps
    // its old values, here 7 and 8.
    for (const double width : {0.0, -3.0}) {
        common::SizeValue<int> untouched{7, 8};
        EXPECT_EQ(IconDrawFactoryCore::createCenterRollIcon({}, width, &untouched), nullptr);
        EXPECT_EQ(untouched, (common::SizeValue<int>{7, 8}));
    }
}

TEST_F(IconDrawFactoryCoreTest, SplitIconsAreNamedByColumnsRowsAndPosition) {
    // The name puts rows before columns and counts positions from one: 2 columns, 3 rows and
    // position 0 become 3_2_1.
    EXPECT_EQ(IconDrawFactoryCore::splitIconName(1, 1, 0), "i_gw_icon_1_1_1_N");
    EXPECT_EQ(IconDrawFactoryCore::splitIconName(2, 1, 1), "i_gw_icon_1_2_2_N");
    EXPECT_EQ(IconDrawFactoryCore::splitIconName(2, 3, 0), "i_gw_icon_3_2_1_N");
    EXPECT_FALSE(imageOf(IconDrawFactoryCore::createGWSplitIcon(2, 1, 1)).isNull());
    // Position 8 is the last of the nine in a 3 by 3 split.
    EXPECT_FALSE(imageOf(IconDrawFactoryCore::createGWSplitIcon(3, 3, 8)).isNull());
    // A split without an icon is wrapped all the same, without an image.
    const auto missing = IconDrawFactoryCore::createGWSplitIcon(9, 9, 0);
    // A non-null pointer therefore does not mean that an icon was found; the image inside has to
    // be tested.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(imageOf(missing).isNull());
}

} // namespace
} // namespace qmk::view_model
