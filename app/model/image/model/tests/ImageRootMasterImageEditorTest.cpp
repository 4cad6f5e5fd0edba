// The master-image editor on its own: the filter reads the correction view
// the editor was given, the main list is set only when it changes (always in
// gallery wrap), and lookups by position and number.
#include "ImageRootEditorFixture.h"

#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/image/IImageFilter.h"
#include "qmk/imagemodel/ImageRootHRPEditor.h"
#include "qmk/imagemodel/ImageRootMasterImageEditor.h"
#include "qmk/modeltest/FakeCategory.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::BareImageLists;

// Lets through the images whose HRP switch the view reports on.
struct HRPOnlyFilter : IImageFilter {
    mutable const IImageCorrectionSettingAccessor* seen = nullptr;
    ImageList filterImages(const ImageList& images,
                           const IImageCorrectionSettingAccessor* accessor) const override {
        seen = accessor;
        ImageList out;
        for (const auto& image : images) {
            if (accessor->isHRPImage(*image->getId())) {
                out.push_back(image);
            }
        }
        return out;
    }
};

// The editor with the switches of the same lists as its correction view.
struct MasterParts {
    BareImageLists lists;
    struct Switches : IImageCorrectionSettingAccessor {
        ImageRootHRPEditor hrp;
        explicit Switches(const ImageRootContext& context)
            : hrp(context) {}
        bool isHRPImage(const ImageID& id) const override { return hrp.isHRPImage(id); }
        bool hasHRPAvailableImage() const override { return false; }
        int32_t hrpSettingImageCount() const override { return 0; }
        int32_t hrpAvailableImageCount() const override { return 0; }
        std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const override {
            return {};
        }
        SelectionStateID getUseHRPStateID() const override { return SelectionStateID::Off; }
    } switches{lists.context};
    ImageRootMasterImageEditor editor{lists.context, switches};
};

TEST(ImageRootMasterImageEditor, TheMainListIsSetOnlyWhenTheFilterChangesIt) {
    MasterParts p;
    const auto a = p.lists.hold("a.jpg");
    const auto b = p.lists.hold("b.jpg");
    // Without a filter every image is a main image.
    EXPECT_TRUE(p.editor.updateMainImages());
    EXPECT_EQ(p.lists.main, p.lists.master);
    EXPECT_FALSE(p.editor.updateMainImages());
    EXPECT_EQ(p.lists.mainSets, 1);

    auto filter = std::make_shared<HRPOnlyFilter>();
    b->setFilterState(kImageFilterHRP, true);
    EXPECT_TRUE(p.editor.updateImageFilter(filter));
    EXPECT_EQ(filter->seen, &p.switches);
    EXPECT_EQ(p.lists.main, ImageList{b});
    EXPECT_EQ(p.editor.getUnusedImages(), ImageList{a});
    EXPECT_FALSE(p.editor.isInMainImages(*a->getId()));
    EXPECT_TRUE(p.editor.hasImage(*a->getId()));
    EXPECT_EQ(p.lists.mainSets, 2);

    // In gallery wrap the same list is set again and each image gets its
    // record.
    fakes::FakeCategory category;
    category.category = kCategoryGalleryWrap;
    p.lists.context.category = &category;
    EXPECT_TRUE(p.editor.updateMainImages());
    EXPECT_EQ(p.lists.mainSets, 3);
    EXPECT_TRUE(b->getGWImageInfo());
    EXPECT_FALSE(a->getGWImageInfo());
    EXPECT_EQ(p.lists.masterSets, 0);
}

TEST(ImageRootMasterImageEditor, LookupsSkipEmptyEntriesAndPositionsOutsideTheList) {
    MasterParts p;
    p.lists.master.push_back(nullptr);
    const auto image = p.lists.hold();
    EXPECT_EQ(p.editor.getImageCount(), 2u);
    EXPECT_EQ(p.editor.imageID(0).getId(), ImageID::kUnset);
    EXPECT_EQ(p.editor.imageID(1), *image->getId());
    EXPECT_EQ(p.editor.imageID(2).getId(), ImageID::kUnset);
    EXPECT_EQ(p.editor.imageID(-1).getId(), ImageID::kUnset);
    const auto ids = p.editor.getImageIDs();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_FALSE(ids[0].isValid());
    EXPECT_EQ(p.editor.getImage(ids[1]), image);
    EXPECT_FALSE(p.editor.getImage(ids[0]));

    p.editor.setInvalidOfImageID(ImageID(ids[1].getId() + 1, 0));
    EXPECT_FALSE(image->getIsInvalid());
    p.editor.setInvalidOfImageID(ids[1]);
    EXPECT_TRUE(image->getIsInvalid());
}

} // namespace
} // namespace qmk::model
