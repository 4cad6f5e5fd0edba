/*
 * Checks that the factory makes a file source for one launch kind and nothing for unknown ones,
 * and pins the small conversions the sources share: rectangle to trim, host error to result code,
 * host colour mode to format. The tests share no state and need no running host.
 */
#include "qmk/imagesource/ConnectionProviderFactory.h"
#include "qmk/imagesource/ConnectionProviderUtils.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(ConnectionProviderFactory, MakesTheFileSourceForFilesOpenedDirectly) {
    const auto provider =
        ConnectionProviderFactory::createConnectionProvider(LaunchAppType::Files, nullptr, "");
    ASSERT_NE(provider, nullptr);
    EXPECT_NE(dynamic_cast<SingleConnectionProvider*>(provider.get()), nullptr);
    // The image manager registers the loader face.
    IImageLoader* loader = provider.get();
    unsigned int count = 3;
    EXPECT_EQ(loader->getImageCount(&count), 0u);
}

TEST(ConnectionProviderFactory, OtherLaunchKindsGiveNothing) {
    // A non-null proxy and a non-empty string go in, so the null result comes from the kind and
    // not from a missing argument.
    for (int32_t kind : {4, 5, 1000, -1}) {
        int proxy = 0;
        EXPECT_EQ(ConnectionProviderFactory::createConnectionProvider(LaunchAppType(kind), &proxy,
                                                                      "/srv/handoff"),
                  nullptr)
            << kind;
    }
}

TEST(ImageLoaderTypes, TrimFromARectangle) {
    // The rectangle ends in extents, the trim in edges: right is 10 + 30 = 40 and bottom is 20 +
    // 40 = 60.
    const ILTrimRect trim = toILTrimRect(ImageRect{10, 20, 30, 40});
    EXPECT_EQ(trim.top, 20u);
    EXPECT_EQ(trim.left, 10u);
    EXPECT_EQ(trim.bottom, 60u);
    EXPECT_EQ(trim.right, 40u);
    EXPECT_TRUE(toILTrimRect(ImageRect{}).isZero());
}

TEST(ConnectionProviderUtils, HostCodes) {
    // Codes 0 to 3 keep their number; the others tried, a negative one included, fall to 7.
    const std::pair<int, unsigned int> errors[] = {{0, 0}, {1, 1},  {2, 2}, {3, 3},
                                                   {4, 7}, {-1, 7}, {99, 7}};
    for (const auto& [host, ours] : errors) {
        EXPECT_EQ(ConnectionProviderUtils::ConvertError(host), ours) << host;
    }
    // Unknown modes fall back to RGB instead of failing.
    const std::pair<int, ColorFormat> modes[] = {{0, ColorFormat::RGB},
                                                 {1, ColorFormat::CMYK},
                                                 {2, ColorFormat::Gray},
                                                 {3, ColorFormat::RGB},
                                                 {-5, ColorFormat::RGB}};
    for (const auto& [host, ours] : modes) {
        EXPECT_EQ(ConnectionProviderUtils::ConvertColorMode(host), ours) << host;
    }
}

} // namespace
} // namespace qmk::model
