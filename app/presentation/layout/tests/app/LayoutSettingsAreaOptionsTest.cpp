// The options of the layout settings area on the started application: the
// orientation and centring sent through the services, the centring choices
// and captions of the category, the registration marks following the page
// layout or the gallery-wrap frame setting, and the marks dialog applied to
// the object of the mode.
#include "FakeAreaSurroundings.h"
#include "LayoutAreaAppTest.h"

#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::CenterAlignmentPresentationModel;
using view_model::LayoutSettingsAreaPresentationModel;
using view_model::RegistrationMarksWindowPresentationModel;
using view_model::layouttest::FakeAreaSurroundings;

// Gives null when the category's choices hold no entry with this ID. The tests pass the result
// straight to the setter, so they must ask for an ID that is on offer.
std::shared_ptr<CenterAlignmentPresentationModel>
centringWithId(const LayoutSettingsAreaPresentationModel& area, model::CenterAlignmentID id) {
    for (const auto& item : area.getCenterAlignments()) {
        if (item->getId() == id) {
            return item;
        }
    }
    return nullptr;
}

TEST_F(LayoutAreaAppTest, TheOrientationFlagsGoThroughTheServiceAndAClearedFlagMeansNone) {
    // A cleared flag converts to no orientation rather than to the opposite one, so only the flag
    // being set decides the orientation.
    EXPECT_EQ(LayoutSettingsAreaPresentationModel::convertBackIsPortrate(false),
              model::LayoutOrientationNone);
    EXPECT_EQ(LayoutSettingsAreaPresentationModel::convertBackIsLandscape(false),
              model::LayoutOrientationNone);
    const auto orientation = [&] { return layout().getCurrentLayoutInfo()->getPaperOrient(); };
    // The orientation not in force is chosen, so the model has to change whichever one the
    // application starts with.
    if (area->getIsPortrate()) {
        area->setFromViewModelIsLandscape(true);
        EXPECT_EQ(orientation(), model::LayoutOrientationLandscape);
    } else {
        area->setFromViewModelIsPortrate(true);
        EXPECT_EQ(orientation(), model::LayoutOrientationPortrait);
    }
    EXPECT_EQ(area->getIsPortrate(), orientation() == model::LayoutOrientationPortrait);
    EXPECT_EQ(area->getIsLandscape(), orientation() == model::LayoutOrientationLandscape);
}

TEST_F(LayoutAreaAppTest, ACentringOtherThanNoneStopsSlotMovingAndClosesTheFloatingMenu) {
    const auto surroundings = std::make_shared<FakeAreaSurroundings>(mainModel());
    const auto watched = LayoutSettingsAreaPresentationModel::create(panel.get());
    watched->setOwner(surroundings);
    ASSERT_EQ(watched->getCurrentCenterAlignment()->getId(), 0);
    EXPECT_TRUE(watched->getIsMoveSlotEnabled());

    watched->setFromViewModelCurrentCenterAlignment(centringWithId(*watched, 1));
    EXPECT_EQ(layout().getSetting()->getCurrentCenterAlignment()->getId(), 1);
    EXPECT_FALSE(watched->getIsMoveSlotEnabled());
    // Only the watched area was told of the centring; the fixture's area follows because both read
    // the same layout setting.
    EXPECT_FALSE(area->getIsMoveSlotEnabled());
    // How many closings one change causes is left open, at least one being enough. The count is
    // kept to show below that going back to no centring adds none.
    const int closings = surroundings->menuClosings();
    EXPECT_GE(closings, 1);

    watched->setFromViewModelCurrentCenterAlignment(centringWithId(*watched, 0));
    EXPECT_TRUE(watched->getIsMoveSlotEnabled());
    EXPECT_EQ(surroundings->menuClosings(), closings);
}

TEST_F(LayoutAreaAppTest, GalleryWrapGivesItsCentringCaptionsKeepsTheCentringAndFollowsTheFrame) {
    // Chosen before the category changes, so that finding ID 3 again in gallery wrap and later in
    // standard shows that the choice was carried over, although the captions were replaced.
    area->setFromViewModelCurrentCenterAlignment(centringWithId(*area, 3));
    chooseCategory(model::kCategoryGalleryWrap);
    std::vector<std::string> names;
    for (const auto& item : area->getCenterAlignments()) {
        names.push_back(item->getName());
    }
    // No texts are set for these keys in this test, so the captions come back as the keys
    // themselves.
    EXPECT_EQ(names, (std::vector<std::string>{"IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING",
                                               "IDS_MAIN_LAYOUT_GW_ALIGNMENT_CENTER",
                                               "IDS_MAIN_LAYOUT_GW_ALIGNMENT_HCENTER",
                                               "IDS_MAIN_LAYOUT_GW_ALIGNMENT_VCENTER"}));
    EXPECT_EQ(area->getCurrentCenterAlignment()->getId(), 3);
    EXPECT_EQ(area->getImagePositionSettingText(), "IDS_MAIN_LAYOUT_SET_SLOT_POSITION");

    // The registration marks are the frame setting's now.
    const auto frame = mainModel()->getGalleryWrap()->getFrameSetting();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(area->getContext()->getFrameSetting(), frame);
    frame->setIsUsingRegistrationMarks(true);
    EXPECT_TRUE(area->getIsUsingRegistrationMarks());
    frame->setIsUsingRegistrationMarks(false);
    EXPECT_FALSE(area->getIsUsingRegistrationMarks());
    // The two sources now disagree: the page layout says true and the frame false, and the area
    // must still show the frame's false. Back in the standard category the same flag of the page
    // layout is what makes the area show true.
    layout().getSetting()->setIsUsingRegistrationMarks(true);
    EXPECT_EQ(area->getIsUsingRegistrationMarks(), frame->getIsUsingRegistrationMarks());

    chooseCategory(model::kCategoryStandard);
    EXPECT_EQ(area->getCenterAlignments()[1]->getName(), "IDS_MAIN_LAYOUT_ALIGNMENT_CENTER");
    EXPECT_EQ(area->getCurrentCenterAlignment()->getId(), 3);
    EXPECT_TRUE(area->getIsUsingRegistrationMarks());
    EXPECT_EQ(area->getImagePositionSettingText(), "IDS_MAIN_LAYOUT_POSITION");
}

TEST_F(LayoutAreaAppTest, TheMarksDialogWritesThroughTheObjectOfTheMode) {
    const auto editInnerCornerMarks = [&](bool ok) {
        // The flag is captured by value, so the handler does not depend on the parameter of a call
        // that has ended.
        harness.onWindow("RegistrationMarksWindowPresentationModel", [ok](WindowRun& run) {
            auto& window = *run.as<RegistrationMarksWindowPresentationModel>();
            // The edit goes to the window's own copy of the marks. It reaches the layout or the
            // frame only through ok(), and cancel() drops it.
            window.getCopyRegistrationMarks()->setIsUsingInnerCornerMarks(true);
            if (ok) {
                window.ok();
            } else {
                window.cancel();
            }
        });
        area->openRegistrationMarksWindow();
        EXPECT_EQ(area->getRegistrationMarksWindow(), nullptr);
    };
    const auto frame = mainModel()->getGalleryWrap()->getFrameSetting();
    ASSERT_FALSE(layout().cloneRegistrationMarks()->getIsUsingInnerCornerMarks());
    // Cancelling comes first on purpose: once ok() has set the corner marks, a cancelled edit to
    // the same value could no longer be told from an applied one.
    editInnerCornerMarks(false);
    EXPECT_FALSE(layout().cloneRegistrationMarks()->getIsUsingInnerCornerMarks());
    editInnerCornerMarks(true);
    EXPECT_TRUE(layout().cloneRegistrationMarks()->getIsUsingInnerCornerMarks());

    chooseCategory(model::kCategoryGalleryWrap);
    // The cast brings the frame to the interface type the context returns, so that both pointers
    // refer to the same base and can be compared.
    ASSERT_EQ(area->getContext()->getRegistrationMarksModifier().get(),
              static_cast<model::IRegistrationMarksModifier*>(frame.get()));
    // The frame's marks are brought to a known false first, since the test does not check how they
    // start. A clone is a separate object, so the change counts only once updateRegistrationMarks
    // hands it back.
    auto plain = frame->cloneRegistrationMarks();
    plain->setIsUsingInnerCornerMarks(false);
    frame->updateRegistrationMarks(plain);
    editInnerCornerMarks(false);
    EXPECT_FALSE(frame->cloneRegistrationMarks()->getIsUsingInnerCornerMarks());
    editInnerCornerMarks(true);
    EXPECT_TRUE(frame->cloneRegistrationMarks()->getIsUsingInnerCornerMarks());

    // The on/off switch goes to the frame setting too.
    area->setFromViewModelIsUsingRegistrationMarks(true);
    EXPECT_TRUE(frame->getIsUsingRegistrationMarks());
    EXPECT_TRUE(area->getIsUsingRegistrationMarks());
}

} // namespace
} // namespace qmk::presentationtest
