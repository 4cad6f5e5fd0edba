// The preview's edits over a real main model with their treatment of the
// undo history: clearing edits empty it whatever they gave, recorded edits
// leave a snapshot only when something changes.
#include "PreviewServicesFixture.h"

#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/imagemodel/ThumbnailData.h"

#include <gtest/gtest.h>

#include <functional>

namespace qmk::model::testing {
namespace {

// Each preview() call builds a new service, but all of them work on the fixture's one model and
// history. Snapshots therefore carry over from one call to the next.
class PreviewOperationServiceTest : public PreviewServicesTest {
protected:
    // Built as the application service container builds it.
    std::unique_ptr<application_service::PreviewOperationService> preview() const {
        const auto& c = services();
        return std::make_unique<application_service::PreviewOperationService>(
            c.operationHistoryService(), c.layoutUpdateService(), c.imageSlotResizeService(),
            c.imageSlotMoveService(), c.imageSlotAddService(), c.imageRootImageUpdateService(),
            c.layoutSlotModifyService(), c.layoutSlotCopyService(), layout(),
            *model_->getLayoutCategoryType(), imageRoot());
    }
    // Reads the first slot of the current page; at(0) throws if the page has none.
    Point slotCentre() const {
        return layout().getCurrentImageSlots().at(0)->getRect_100mm()->centerPoint();
    }
};

TEST_F(PreviewOperationServiceTest, ClearingEditsEmptyTheUndoHistoryAlsoWhenTheyFail) {
    using Edit = std::function<void(application_service::PreviewOperationService&)>;
    // Each edit checks its own result, so the loop below has to look at nothing but the history.
    struct Case {
        const char* name;
        Edit edit;
    };
    const Case cases[] = {
        {"import without files",
         [](auto& p) {
             EXPECT_EQ(p.importImageFiles(ImportFileData(std::vector<std::string>{}, nullptr),
                                          Point(0, 0)),
                       MQTResult::InvalidParameter);
         }},
        {"drop without an image",
         [](auto& p) {
             EXPECT_EQ(p.assignThumbnailDropImage(*ThumbnailDataInt::create()), MQTResult::Nothing);
         }},
        {"empty slot on a fixed page",
         [](auto& p) { EXPECT_FALSE(p.addEmptyImageSlot(Point(5000, 5000))); }},
        {"paste with nothing copied",
         [](auto& p) { EXPECT_EQ(p.pasteCurrentImageSlot(Point(0, 0)), MQTResult::Nothing); }},
        {"arrange", [](auto& p) { p.arrangeAllSlotsOnCurrentPage(false, true); }},
        {"z-order", [](auto& p) { p.changeCurrentImageSlotZOrder(ZOrderBringToFront); }},
    };
    // One standard model serves all cases, with its fixed page and no image imported. The cases
    // build on this: the empty slot is refused and there is nothing to paste.
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs its own snapshot. Without it the history would still be empty from the
        // case before, and the final check would pass even if the edit cleared nothing.
        keepSnapshot();
        ASSERT_EQ(history().size(), 1u);
        // The temporary service lives until the end of this statement, long enough for the edit.
        c.edit(*preview());
        EXPECT_EQ(history().size(), 0u);
    }
}

TEST_F(PreviewOperationServiceTest, AnUnchangedInscribeFlagOrTrimRecordsNoSnapshot) {
    start();
    const auto photo = importJpegs(1).front();
    // The drop gives the image its first use, which supplies the item id that the trim calls below
    // need.
    ASSERT_EQ(services().imageSlotAddService()->assignThumbnailDropImage(
                  *ThumbnailDataInt::create(photo, slotCentre())),
              MQTResult::Success);
    const bool inscribed = layout().getCurrentImageSlotIsInscribed();
    const int item = imageRoot().getImageItemIDs(photo).front();
    Rect trim;
    // Reads the trim in force, so that writing the same rectangle back is truly no change.
    ASSERT_TRUE(imageRoot().imageTrimRect(photo, item, &trim));
    // Starts the count at 0 whatever the set-up above left behind.
    history().clear();

    preview()->setCurrentImageSlotInscribed(inscribed);
    // False means nothing was changed; it is the answer for an equal trim as well as for an image
    // that cannot be found.
    EXPECT_FALSE(preview()->changeTrimRect(photo, item, trim));
    EXPECT_FALSE(preview()->changeTrimRect(ImageID(4711, 0), item, Rect(0, 0, 10, 10)))
        << "an unknown image";
    EXPECT_EQ(history().size(), 0u);

    // From here the history grows by one for each real change: 0 to 1 for the flag, then 1 to 2
    // for the trim.
    preview()->setCurrentImageSlotInscribed(!inscribed);
    EXPECT_EQ(layout().getCurrentImageSlotIsInscribed(), !inscribed);
    EXPECT_EQ(history().size(), 1u) << "a changed flag is recorded";
    // This rectangle has to differ from the trim read above, or the call would answer false and
    // record nothing.
    EXPECT_TRUE(preview()->changeTrimRect(photo, item, Rect(0, 0, 10, 10)));
    EXPECT_EQ(history().size(), 2u) << "a changed trim is recorded";
}

} // namespace
} // namespace qmk::model::testing
