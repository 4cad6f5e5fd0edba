// The deletion editor on its own: each deleted number is one change of the
// master list after its caches are cleared, copies sharing the identifier go
// with it, and numbers that name no image delete nothing.
#include "ImageRootEditorFixture.h"

#include "qmk/imagemodel/ImageRootDeletionEditor.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::BareImageLists;
using testing::ClearedCache;

TEST(ImageRootDeletionEditor, EachNumberIsOneChangeAndTakesTheCopiesSharingItsId) {
    BareImageLists lists;
    const auto a = lists.hold("a.jpg");
    const auto b = lists.hold("b.jpg");
    const auto c = lists.hold("c.jpg");
    // A copy shares the identifier object of its image.
    lists.master.push_back(b->clone());
    lists.master.push_back(nullptr);
    ImageRootDeletionEditor editor(lists.context);

    const int32_t nb = b->getId()->getId();
    const int32_t nc = c->getId()->getId();
    editor.deleteImages(ImageCacheSystemID::Main, {nb, nc, nb, nc + 100, ImageID::kUnset});

    EXPECT_EQ(lists.master, (ImageList{a, nullptr}));
    EXPECT_EQ(lists.masterSets, 2);
    EXPECT_EQ(lists.manager->cleared,
              (std::vector<ClearedCache>{{"all", ImageCacheSystemID::Main, nb},
                                         {"all", ImageCacheSystemID::Main, nc}}));
}

TEST(ImageRootDeletionEditor, CachesAreClearedPerMasterImageAndNotWithoutAManager) {
    BareImageLists lists;
    const int32_t n = lists.hold()->getId()->getId();
    ImageRootDeletionEditor editor(lists.context);
    editor.clearPreviewCache(ImageCacheSystemID::PatternPrint);
    editor.releaseGWEffectImageCacheAll(ImageCacheSystemID::Main);
    EXPECT_EQ(lists.manager->cleared,
              (std::vector<ClearedCache>{{"preview", ImageCacheSystemID::PatternPrint, n},
                                         {"gw", ImageCacheSystemID::Main, n}}));

    lists.context.imageManager = nullptr;
    editor.clearCacheAll(ImageCacheSystemID::Main);
    editor.deleteImages(ImageCacheSystemID::Main, {n});
    // Still deleted, with no manager to clear its caches.
    EXPECT_TRUE(lists.master.empty());
    EXPECT_EQ(lists.manager->cleared.size(), 2u);
}

} // namespace
} // namespace qmk::model
