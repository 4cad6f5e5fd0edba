// Switching the layout category of a real main model: the paper size after
// nesting, the gallery wrap's mode, the print setting's margin level, and the
// layout following paper changes outside gallery wrap only.
#include "PreviewServicesFixture.h"

#include "qmk/common/NestingDefines.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/gallerywrap/GalleryWrap.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

class LayoutCategoryUpdateServiceTest : public PreviewServicesTest {
protected:
    // Fetches the services anew for each switch and keeps them in locals, so the three passed by
    // reference stay alive until the change returns.
    bool changeCategory(TypeID category) {
        const auto& c = services();
        auto render = c.renderUpdateService();
        auto galleryWrap = c.galleryWrapStartStopService();
        auto images = c.gwImageRootImageUpdateService();
        auto categories = c.layoutCategoryUpdateService();
        EXPECT_TRUE(render && galleryWrap && images && categories);
        // EXPECT_TRUE records a failure but carries on, and a fatal ASSERT cannot be used in a
        // function that returns bool. This guard keeps a null service from being dereferenced.
        if (!render || !galleryWrap || !images || !categories) {
            return false;
        }
        return categories->changeCurrentLayoutCategory(category, *render, *galleryWrap, *images);
    }
    std::string paperId() const {
        return model_->getPrinter()->getPrintSetting()->currentPaperSizeId();
    }
    // A paper size other than the current one.
    void choseAnotherPaper() {
        const std::string before = paperId();
        // Tries indexes 0 to 39 until the paper id differs. If index 0 is the current paper, the
        // id stays equal and index 1 is tried next; an index that changes nothing is passed over
        // in the same way.
        for (int32_t index = 0; index < 40 && paperId() == before; ++index) {
            mediator().operateModel([&] {
                bool changed = false;
                return model_->getPrinter()->changeCurrentPaperSizeIndex(index, &changed);
            });
        }
        // A fatal failure here ends this helper and not the calling test, which goes on with its
        // next statement.
        ASSERT_NE(paperId(), before);
    }
    TypeID category() const {
        return model_->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID();
    }
};

// The first row leaves nesting and expects the paper to be reset; the second moves between two
// other categories and expects the chosen paper to stay.
TEST_F(LayoutCategoryUpdateServiceTest, OnlyLeavingNestingResetsThePaperSize) {
    struct Case {
        const char* name;
        TypeID from;
        TypeID to;
        bool reset;
    };
    for (const Case& c :
         {Case{"nesting to standard", kCategoryNesting, kCategoryStandard, true},
          Case{"standard to arrange", kCategoryStandard, kCategoryArrange, false}}) {
        SCOPED_TRACE(c.name);
        start(c.from);
        ASSERT_EQ(category(), c.from);
        // A start in nesting lays the page on the nesting strip.
        const std::string initial = paperId();
        // Compares two booleans, so one line serves both rows: the strip is expected when starting
        // in nesting and must be absent otherwise.
        EXPECT_EQ(initial == common::NESTING_PAPERID, c.from == kCategoryNesting);
        // Moves away from the initial paper, so that in the second row a kept paper differs from
        // one put back to its starting value.
        choseAnotherPaper();
        const std::string chosen = paperId();
        EXPECT_TRUE(changeCategory(c.to));
        EXPECT_EQ(category(), c.to);
        // Leaving nesting gives the printer's first paper again, never the
        // nesting strip nor the paper chosen in it.
        EXPECT_EQ(paperId(), c.reset ? std::string("iso_a4_210x297mm") : chosen);
        EXPECT_NE(paperId(), common::NESTING_PAPERID);
        // Cancels this row's image tasks before the loop calls start again.
        model_->cancelImageTaskAll();
    }
}

// The frame set accessor serves as the sign of the mode: it has to exist after entering gallery
// wrap and be null after leaving it.
TEST_F(LayoutCategoryUpdateServiceTest, EnteringAndLeavingGalleryWrapStartsAndStopsItsMode) {
    start();
    importJpegs(1);
    EXPECT_TRUE(changeCategory(kCategoryGalleryWrap));
    EXPECT_EQ(category(), kCategoryGalleryWrap);
    EXPECT_NE(model_->getGalleryWrap()->getFrameSetAccessor(), nullptr) << "a frame set made";
    EXPECT_TRUE(changeCategory(kCategoryStandard));
    EXPECT_EQ(category(), kCategoryStandard);
    EXPECT_EQ(model_->getGalleryWrap()->getFrameSetAccessor(), nullptr) << "the frame set dropped";
}

TEST_F(LayoutCategoryUpdateServiceTest, ThePrintSettingsMarginLevelFollowsTheCategory) {
    start();
    importJpegs(1);
    const auto& setting = *model_->getPrinter()->getPrintSetting();
    const MarginBorderlessLevel userLevel = setting.currentMarginBorderlessLevel();
    // With a user level of Level0, the rows expecting userLevel could not be told from those
    // expecting Level0.
    ASSERT_NE(userLevel, MarginBorderlessLevel::Level0);
    // Nesting and gallery wrap print without a margin level; the user's
    // level comes back in the other categories.
    const struct {
        TypeID category;
        MarginBorderlessLevel level;
    } cases[] = {{kCategoryNesting, MarginBorderlessLevel::Level0},
                 {kCategoryStandard, userLevel},
                 {kCategoryGalleryWrap, MarginBorderlessLevel::Level0},
                 {kCategoryArrange, userLevel}};
    // The rows run in order on one model. Nesting and gallery wrap are each followed by a category
    // that must bring the user's level back, so reordering them would weaken what is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(changeCategory(c.category));
        ASSERT_EQ(category(), c.category);
        EXPECT_EQ(setting.currentMarginBorderlessLevel(), c.level);
        // The layout keeps the print setting's paper.
        EXPECT_EQ(layout().paperRect_100mm().getWidth(), setting.paperRect_100mm().getWidth());
    }
}

TEST_F(LayoutCategoryUpdateServiceTest, InGalleryWrapAPaperChangeLeavesTheLayoutAlone) {
    start();
    importJpegs(1);
    const auto& setting = *model_->getPrinter()->getPrintSetting();
    // Both rounds use the same model, so the standard round starts from the paper chosen during
    // gallery wrap.
    for (const TypeID current : {kCategoryGalleryWrap, kCategoryStandard}) {
        SCOPED_TRACE(current);
        ASSERT_TRUE(changeCategory(current));
        // Read after the category change, so that an effect of the switch itself is not mistaken
        // for one of the paper change.
        const Rect before = layout().paperRect_100mm();
        choseAnotherPaper();
        const Rect after = layout().paperRect_100mm();
        if (current == kCategoryGalleryWrap) {
            // The helper has asserted that the print setting's paper id changed, so an equal
            // rectangle means that the layout did not follow, not that nothing happened.
            EXPECT_TRUE(after == before);
        } else {
            EXPECT_EQ(after.getWidth(), setting.paperRect_100mm().getWidth());
            EXPECT_EQ(after.getHeight(), setting.paperRect_100mm().getHeight());
        }
    }
}

} // namespace
} // namespace qmk::model::testing
