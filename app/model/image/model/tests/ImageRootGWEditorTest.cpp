// The gallery-wrap editor on its own: the target is chosen among the main
// images' flags but found among the master images, so a target left out of
// the main images still carries the record the operations change.
#include "ImageRootEditorFixture.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/imagemodel/ImageRootGWEditor.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(ImageRootGWEditor, ATargetOutsideTheMainImagesStillTakesTheOperations) {
    testing::BareImageLists lists;
    const auto shown = lists.hold("shown.jpg");
    const auto hidden = lists.hold("hidden.jpg");
    shown->makeGWImage();
    hidden->makeGWImage();
    lists.main = {shown};
    ImageRootGWEditor gw(lists.context);

    gw.changeGWTarget(*shown->getId());
    EXPECT_EQ(gw.currentImage(), shown);
    // The main images' flags are cleared; the hidden one becomes the target.
    gw.changeGWTarget(*hidden->getId());
    EXPECT_FALSE(shown->isGWTarget());
    EXPECT_TRUE(hidden->isGWTarget());
    EXPECT_FALSE(gw.currentImage());
    EXPECT_FALSE(gw.isEqualCurrentImageID(*hidden->getId()));
    gw.changeGWImageRotate(0);
    EXPECT_EQ(gw.gwRotate(), 1);
    EXPECT_EQ(hidden->getGWImageInfo()->rotate(), 1);
    EXPECT_EQ(shown->getGWImageInfo()->rotate(), 0);

    // A flag set on a master image outside the main list is not cleared by
    // choosing another target, only by clearing them all.
    gw.changeGWTarget(*shown->getId());
    EXPECT_TRUE(hidden->isGWTarget());
    gw.clearGWTargetAll();
    EXPECT_FALSE(hidden->isGWTarget());
    EXPECT_FALSE(shown->isGWTarget());
    EXPECT_EQ(gw.gwRotate(), 0);

    // Releasing the records reaches only the main images.
    gw.releaseGWImageInfoAll();
    EXPECT_FALSE(shown->getGWImageInfo());
    EXPECT_TRUE(hidden->getGWImageInfo());
    EXPECT_EQ(lists.masterSets + lists.mainSets, 0);
}

TEST(ImageRootGWEditor, TheOrderNumbersKnownImagesWithARecordFromOne) {
    testing::BareImageLists lists;
    const auto first = lists.hold();
    const auto bare = lists.hold();
    const auto last = lists.hold();
    first->makeGWImage();
    last->makeGWImage();
    ImageRootGWEditor gw(lists.context);
    gw.sortImages({last->getId(), nullptr, bare->getId(),
                   std::make_shared<ImageID>(last->getId()->getId() + 10, 0), first->getId()});
    EXPECT_EQ(last->getGWImageInfo()->order(), 1);
    EXPECT_EQ(first->getGWImageInfo()->order(), 2);
    EXPECT_FALSE(bare->getGWImageInfo());
}

} // namespace
} // namespace qmk::model
