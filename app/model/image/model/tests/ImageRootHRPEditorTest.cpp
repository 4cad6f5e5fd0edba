// The switch editor on its own: the HRP selection state from the able
// images' switches, the other switches apart from it, and the correction
// dialog's rows going back onto the images.
#include "ImageRootEditorFixture.h"

#include "qmk/color/CorrectionImageData.h"
#include "qmk/imagemodel/ImageRootHRPEditor.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(ImageRootHRPEditor, TheSelectionStateCountsOnlyTheAbleImagesSwitches) {
    struct Case {
        const char* name;
        std::vector<bool> able;
        std::vector<bool> on;
        SelectionStateID state;
    };
    const Case cases[] = {
        {"nothing on", {true, true}, {false, false}, SelectionStateID::Off},
        {"every able one on", {true, true, false}, {true, true, false}, SelectionStateID::On},
        {"some on", {true, true}, {true, false}, SelectionStateID::Mixed},
        // Every switch on counts, also on an image that cannot take HDR print.
        {"an unable one on too", {true, false}, {true, true}, SelectionStateID::Mixed},
        {"no images", {}, {}, SelectionStateID::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::BareImageLists lists;
        for (size_t i = 0; i < c.able.size(); ++i) {
            lists.hold("i.jpg", 0, c.able[i])->setFilterState(kImageFilterHRP, c.on[i]);
        }
        const ImageRootHRPEditor switches(lists.context);
        EXPECT_EQ(switches.getUseHRPStateID(), c.state);
    }
}

TEST(ImageRootHRPEditor, SwitchesAreSetApartAndTheRowsGoBackOntoTheImages) {
    testing::BareImageLists lists;
    const auto able = lists.hold("able.jpg", 0, true);
    const auto plain = lists.hold("plain.jpg");
    lists.master.push_back(nullptr);
    ImageRootHRPEditor switches(lists.context);

    EXPECT_TRUE(switches.setImageFilterState(*plain->getId(), kImageFilterDepthReproduction, true));
    EXPECT_FALSE(
        switches.setImageFilterState(*plain->getId(), kImageFilterDepthReproduction, true));
    EXPECT_TRUE(switches.imageFilterState(*plain->getId(), kImageFilterDepthReproduction));
    EXPECT_FALSE(switches.isHRPImage(*plain->getId()));
    EXPECT_EQ(switches.hrpSettingImageCount(), 0);
    bool available = true;
    ASSERT_TRUE(switches.getIsHRPAvailable(*plain->getId(), &available));
    EXPECT_FALSE(available);
    EXPECT_FALSE(switches.getIsLUMEQAvailable(*plain->getId(), nullptr));
    EXPECT_FALSE(switches.hasLUMEQAvailableImage());

    switches.updateAllImageIsHRP(true);
    EXPECT_TRUE(switches.isHRPImage(*able->getId()));
    EXPECT_FALSE(switches.isHRPImage(*plain->getId()));
    const auto rows = switches.getHRPImageSettings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->getImageName(), "able.jpg");
    // The row holds a copy of the identifier.
    EXPECT_NE(rows[0]->getImageID(), able->getId());
    rows[0]->setIsHRP(false);
    auto nameless = CorrectionImageData::create();
    switches.updateImageIsHRP({rows[0], nameless, nullptr});
    EXPECT_FALSE(switches.isHRPImage(*able->getId()));
    EXPECT_TRUE(switches.hasHRPAvailableImage());
}

} // namespace
} // namespace qmk::model
