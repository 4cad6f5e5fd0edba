// The start-up editor on its own: the delegate is handed the root the
// editor serves, the host's images go in as one change, and a list of the
// length already held is not set again.
#include "ImageRootEditorFixture.h"

#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/ImageRootImportEditor.h"
#include "qmk/imagemodel/ImageRootStartUpEditor.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::BareImageLists;
using testing::HostImage;

// Hands back copies of its images and remembers the root it was asked for.
struct CopyingDelegate : IImageRootDelegate {
    ImageList images;
    bool answer = true;
    const ImageRoot* askedFor = nullptr;
    bool imageRootSetUpImages(ImageRoot& root, ImageList& out) override {
        askedFor = &root;
        out = images;
        return answer;
    }
};

struct StartUpParts {
    BareImageLists lists;
    ImageRootImportEditor import{lists.context};
    std::shared_ptr<ImageRoot> root = ImageRoot::create();
    ImageRootStartUpEditor editor{lists.context, import, *root};
};

TEST(ImageRootStartUpEditor, TheDelegateFillsTheRootItServesInOneChange) {
    StartUpParts p;
    BareImageLists other;
    other.hold("a.jpg");
    other.hold("b.jpg");
    CopyingDelegate delegate;
    delegate.images = other.master;
    p.editor.setDelegate(&delegate);
    // The host is never asked while the delegate answers.
    p.lists.manager->countOk = false;

    ASSERT_TRUE(p.editor.setupImages(true, false));
    EXPECT_EQ(delegate.askedFor, p.root.get());
    EXPECT_EQ(p.lists.master, other.master);
    EXPECT_EQ(p.lists.masterSets, 1);
    // The root the delegate was handed is not the one the editor filled.
    EXPECT_EQ(p.root->getImageCount(), 0u);
}

TEST(ImageRootStartUpEditor, AListOfTheLengthHeldIsNotSetAgain) {
    StartUpParts p;
    const auto first = p.lists.hold();
    p.lists.hold();
    p.lists.manager->host.assign(2, HostImage{});
    EXPECT_TRUE(p.editor.setupImages(false, false));
    EXPECT_EQ(p.lists.masterSets, 0);
    EXPECT_EQ(p.lists.master[0], first);

    p.lists.manager->host.assign(3, HostImage{});
    EXPECT_TRUE(p.editor.setupImages(false, false));
    EXPECT_EQ(p.lists.masterSets, 1);
    ASSERT_EQ(p.lists.master.size(), 3u);
    EXPECT_NE(p.lists.master[0], first);
}

TEST(ImageRootStartUpEditor, WithoutAnImageManagerOnlyTheDelegateCanAnswer) {
    StartUpParts p;
    p.lists.context.imageManager = nullptr;
    EXPECT_FALSE(p.editor.setupImages(false, false));
    CopyingDelegate declining;
    declining.answer = false;
    p.editor.setDelegate(&declining);
    EXPECT_FALSE(p.editor.setupImages(false, false));
    EXPECT_EQ(p.lists.masterSets, 0);
}

} // namespace
} // namespace qmk::model
