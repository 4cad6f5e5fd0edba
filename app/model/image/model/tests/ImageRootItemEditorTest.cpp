// The item editor on its own: the per-image limit asked for several items at
// once, items ended and cleared, and trims kept per item.
#include "ImageRootEditorFixture.h"

#include "qmk/imagemodel/ImageRootItemEditor.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(ImageRootItemEditor, TheLimitCountsTheItemsAskedForAtOnce) {
    struct Case {
        int held;
        unsigned more;
        bool can;
        bool atMax;
        bool beyondMax;
    };
    // Held and requested items are added and compared with 100, so 60 + 40 fits and 60 + 41 does
    // not. Asking for none passes at 100 held but fails at 101. The last two columns tell reaching
    // the limit (true from 100) from exceeding it (true from 101).
    const Case cases[] = {
        {0, 100, true, false, false},  {0, 101, false, false, false}, {60, 40, true, false, false},
        {60, 41, false, false, false}, {100, 0, true, true, false},   {101, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.more));
        testing::BareImageLists lists;
        // The fixture adds items directly to the image, past the editor's check, so 101 can be
        // held.
        const ImageID id = *lists.hold("i.jpg", c.held)->getId();
        const ImageRootItemEditor items(lists.context);
        EXPECT_EQ(items.canCountUpImage(id, c.more), c.can);
        EXPECT_EQ(items.isMaxCount(id, false), c.atMax);
        EXPECT_EQ(items.isMaxCount(id, true), c.beyondMax);
    }
}

TEST(ImageRootItemEditor, ItemsAreCountedEndedAndClearedWithTheirOwnTrims) {
    testing::BareImageLists lists;
    const auto image = lists.hold("i.jpg", 1);
    // The empty entry sits between the two images, so clearing all counts has to step over it to
    // reach the second.
    lists.master.push_back(nullptr);
    const auto other = lists.hold("j.jpg", 2);
    const ImageID id = *image->getId();
    ImageRootItemEditor items(lists.context);

    std::shared_ptr<ImageIDSet> set;
    ASSERT_EQ(items.countUpImage(id, &set), MQTResult::Success);
    EXPECT_EQ(set->getImageItemID(), 1);
    EXPECT_EQ(items.getImageCount(id), 2);
    EXPECT_EQ(items.getImageItemIDs(id), (std::vector<int>{0, 1}));
    EXPECT_EQ(items.countUpImage(ImageID(id.getId() + 100, 0), &set), MQTResult::InvalidParameter);
    EXPECT_EQ(items.getImageCount(ImageID(id.getId() + 100, 0)), -1);

    const Rect trim(5, 5, 50, 40);
    EXPECT_TRUE(items.setTrimRect(id, 1, trim));
    Rect out;
    ASSERT_TRUE(items.imageTrimRect(id, 1, &out));
    EXPECT_EQ(out, trim);
    // Item 0 was not trimmed, so the read succeeds and overwrites the earlier result with a
    // default rectangle. Once the item is removed below, the same read fails.
    ASSERT_TRUE(items.imageTrimRect(id, 0, &out));
    EXPECT_EQ(out, Rect());

    EXPECT_TRUE(items.removeImageCount(id, 0));
    EXPECT_FALSE(items.imageTrimRect(id, 0, &out));
    items.clearAllImageCount();
    EXPECT_EQ(items.getImageCount(id), 0);
    EXPECT_EQ(other->getCount(), 0);
    // Item numbers go on after a clear.
    ASSERT_EQ(items.countUpImage(id, &set), MQTResult::Success);
    EXPECT_EQ(set->getImageItemID(), 2);
    // Items belong to the image objects, so these edits work in place and do not set the master
    // list.
    EXPECT_EQ(lists.masterSets, 0);
}

} // namespace
} // namespace qmk::model
