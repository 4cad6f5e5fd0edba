// The layout settings area's state handler on the started application: the
// visibility object holds what its rules give for the model's five inputs
// as they change, and a replaced visibility object waits for the next change.
#include "LayoutAreaAppTest.h"

#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/PositionType.h"
#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::LayoutSettingsAreaVisibilityPresentationModel;

// The flags the rules set from the inputs alone (a hidden centring keeps its
// enabled state, so that one is left out).
std::vector<bool> flagsOf(const LayoutSettingsAreaVisibilityPresentationModel& v) {
    // Both sides of each comparison are built here, so the order matters only in being the same
    // for both. The number of entries, 13, is repeated in the test of the replaced visibility
    // object and has to change together with this list.
    return {v.getCenterAlignmentsVisibility(),
            v.getMoveImageSlotVisibility(),
            v.getRegisterLayoutVisibility(),
            v.getApplyingAllPagesVisibility(),
            v.getImagePositionAndMarginVisibility(),
            v.getPositionAndSizePanelVisibility(),
            v.getMarginPanelVisibility(),
            v.getSlotMoveAndResizeForRollPaperVisibility(),
            v.getSlotMoveAndResizeForCutPaperVisibility(),
            v.getApplyingAllImageSlotsVisibility(),
            v.getAspectRatioFixedVisibility(),
            v.getRegistrationMarksVisibility(),
            v.getBlackBlankAreaVisibility()};
}

// Adds to the started application a second reckoning of the flags, made from the model without
// going through the state handler.
class LayoutSettingsAreaStateHandler : public LayoutAreaAppTest {
protected:
    // What the rules give for the model's inputs read afresh.
    std::vector<bool> expectedFlags() const {
        const auto setting = layout().getSetting();
        const auto printSetting = mainModel()->getPrinter()->getPrintSetting();
        const auto category =
            mainModel()->getLayoutCategoryType()->getCurrentLayoutCategoryType()->getTypeID();
        // Without a print setting there is no input bin either, and both roll paper inputs are
        // then false.
        const auto inputBin = printSetting ? printSetting->getCurrentInputBin() : nullptr;
        // A new object runs the same rules on inputs read at this moment. A difference therefore
        // means that the handler missed a change or passed on a wrong input; whether the rules
        // themselves are right is not tested here.
        const auto rules = LayoutSettingsAreaVisibilityPresentationModel::create();
        rules->refreshVisibilities(category, setting->getCurrentImagePositionType()->getId(),
                                   setting->getIsBorderlessLayout(),
                                   printSetting && printSetting->getHasRollPaper(),
                                   inputBin && inputBin->getIsRollPaper());
        return flagsOf(*rules);
    }
};

TEST_F(LayoutSettingsAreaStateHandler, TheVisibilitiesFollowTheCategoryAndTheBorderlessLayout) {
    // The flags must already be right before anything has changed since the start.
    EXPECT_EQ(flagsOf(*area->getVisibilities()), expectedFlags());
    for (const model::TypeID category :
         {model::kCategoryArrange, model::kCategoryGalleryWrap, model::kCategoryStandard}) {
        SCOPED_TRACE(category);
        chooseCategory(category);
        EXPECT_EQ(flagsOf(*area->getVisibilities()), expectedFlags());
    }
    // Inverting the flag, rather than setting a fixed value, makes this a real change whatever the
    // setting started with.
    layout().getSetting()->setIsBorderlessLayout(!layout().getSetting()->getIsBorderlessLayout());
    EXPECT_EQ(area->getStateHandler()->getIsBorderlessLayout(),
              layout().getSetting()->getIsBorderlessLayout());
    EXPECT_EQ(flagsOf(*area->getVisibilities()), expectedFlags());
}

TEST_F(LayoutSettingsAreaStateHandler, AReplacedVisibilityObjectWaitsForTheNextChange) {
    const auto replacement = LayoutSettingsAreaVisibilityPresentationModel::create();
    area->setVisibilities(replacement);
    // The replacement is given to the area, and the handler must hold the same object, or later
    // changes would go on reaching the former one.
    EXPECT_EQ(area->getStateHandler()->getVisibilities(), replacement);
    // Handing over the object does not run the rules: its flags are all still false, as in a newly
    // created one. The category change below is what fills them in.
    EXPECT_EQ(flagsOf(*replacement), std::vector<bool>(13, false));
    chooseCategory(model::kCategoryArrange);
    EXPECT_EQ(flagsOf(*replacement), expectedFlags());
}

TEST_F(LayoutSettingsAreaStateHandler, AReplacedLayoutSettingIsFollowedForTheBorderlessFlag) {
    // Kept so that the setting can be put back at the end of the test.
    const auto old = layout().getSetting();
    const auto replacement = model::LayoutSetting::create();
    // The replacement carries the opposite value, so a handler still showing the former setting's
    // flag is caught. If the former flag is false, the replacement's is true and the handler must
    // report true.
    replacement->setIsBorderlessLayout(!old->getIsBorderlessLayout());
    layout().setFromObserverSetting(replacement, nullptr);
    const auto handler = area->getStateHandler();
    EXPECT_EQ(handler->getLayoutSetting(), replacement);
    EXPECT_EQ(handler->getIsBorderlessLayout(), replacement->getIsBorderlessLayout());
    old->setIsBorderlessLayout(!replacement->getIsBorderlessLayout());
    EXPECT_EQ(handler->getIsBorderlessLayout(), replacement->getIsBorderlessLayout());
    // The fixture's own setting is back in the layout before the test ends.
    layout().setFromObserverSetting(old, nullptr);
}

} // namespace
} // namespace qmk::presentationtest
