// The image queries on their own: an image's name, sizes and resolution, and
// neutral answers that leave the outputs as they were.
#include "ImageRootEditorFixture.h"

#include "qmk/common/Size100mm.h"
#include "qmk/imagemodel/ImageRootQueries.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(ImageRootQueries, AnImageDescribesItselfAndAnUnknownOneLeavesTheOutputs) {
    testing::BareImageLists lists;
    const ImageID id = *lists.hold("shot.jpg")->getId();
    const ImageID unknown(id.getId() + 1, 0);
    const ImageRootQueries queries(lists.context);

    std::string name;
    ASSERT_TRUE(queries.imageName(id, &name));
    EXPECT_EQ(name, "shot.jpg");
    ImageSize size;
    ASSERT_TRUE(queries.imageSize(id, &size));
    EXPECT_EQ(size.width, 640u);
    EXPECT_EQ(queries.getImageSize(id).height, 480u);
    uint32_t h = 0;
    uint32_t v = 0;
    ASSERT_TRUE(queries.imageResolution(id, &h, &v));
    EXPECT_EQ(v, 300000u);
    // 480 pixels at 300 dpi.
    EXPECT_EQ(queries.originalImageSize_100mm(id)->getHeight()->getValue(), 4064);

    name = "kept";
    size = ImageSize{7, 7};
    EXPECT_FALSE(queries.imageName(unknown, &name));
    EXPECT_FALSE(queries.imageSize(unknown, &size));
    EXPECT_FALSE(queries.imageResolution(unknown, &h, &v));
    EXPECT_FALSE(queries.imageName(id, nullptr));
    EXPECT_FALSE(queries.imageSize(id, nullptr));
    EXPECT_FALSE(queries.imageResolution(id, nullptr, &v));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(size.width, 7u);
    EXPECT_EQ(queries.getImageSize(unknown).width, 0u);
    EXPECT_EQ(queries.originalImageSize_100mm(unknown)->getWidth()->getValue(), 0);
}

} // namespace
} // namespace qmk::model
