// The operation services of the application service container over a real
// main model: which edits empty the undo history (also when refused), which
// are recorded, a series of slot size changes as one Undo step, the menu's
// commands and the thumbnail strip's use count.
#include "PreviewServicesFixture.h"

#include "qmk/common/PointDouble.h"
#include "qmk/core/color/CorrectionSettingOperationService.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/MainMenuService.h"
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"
#include "qmk/core/image/ImageSlotAdjustOperationService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/image/ThumbnailOperationService.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/core/layout/DragOperationInfoUpdateService.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/RegistrationMarksOperationService.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/serviceanalytics/GAPrintEventRecorderService.h"
#include "qmk/serviceanalytics/GWGAPrintEventRecorderService.h"

#include <gtest/gtest.h>

#include <functional>

namespace qmk::model::testing {
namespace {

// Adds access to the operation services; the started model, the history and the snapshot helper
// come from the base fixture.
class ApplicationServices : public PreviewServicesTest {
protected:
    // The local pointer ends with the call, so the returned reference relies on the mediator
    // keeping its container. EXPECT_TRUE merely reports a missing container and does not stop the
    // test.
    const application_service::ApplicationServiceContainer& operations() const {
        const auto container = mediator().applicationServiceContainer();
        EXPECT_TRUE(container);
        return *container;
    }
};

// What counts is that the operation was called, not that it changed something: null arguments, a
// refused slot and a setting of another category empty the history just as a real change does.
TEST_F(ApplicationServices, EditsThatCannotBeUndoneEmptyTheHistoryAlsoWhenTheyChangeNothing) {
    using Edit =
        std::function<void(const application_service::ApplicationServiceContainer&, Layout&)>;
    struct Case {
        const char* name;
        Edit edit;
    };
    // Each case takes the container and the layout, as the registration mark calls need the layout
    // passed in. The others ignore it.
    const Case cases[] = {
        {"no layout type given",
         [](const auto& o, auto&) {
             o.layoutSettingOperationService()->changeCurrentLayoutType(nullptr, true, false);
         }},
        {"index layout",
         [](const auto& o, auto&) {
             o.layoutSettingOperationService()->changeIndexLayout(2, 2, false, false);
         }},
        {"black background",
         [](const auto& o, auto&) {
             o.layoutSettingOperationService()->updateIsBlackBlankArea(true);
         }},
        {"header text",
         [](const auto& o, auto&) { o.textSettingOperationService()->setHeaderText("Proof"); }},
        {"photo information",
         [](const auto& o, auto&) { o.textSettingOperationService()->setIsPrintPhotoInfo(true); }},
        {"header and footer position",
         [](const auto& o, auto&) { o.textSettingOperationService()->setHeaderFooterPosition(1); }},
        {"registration marks on",
         [](const auto& o, Layout& layout) {
             o.registrationMarksOperationService()->updateIsUsingRegistrationMarks(true, layout);
         }},
        {"no registration marks given",
         [](const auto& o, Layout& layout) {
             o.registrationMarksOperationService()->updateRegistrationMarks(nullptr, layout);
         }},
        {"a frame setting outside gallery wrap",
         [](const auto& o, auto&) {
             // Success is answered although the current category is not gallery wrap, so the
             // result does not tell the caller whether anything changed.
             EXPECT_EQ(o.gwFrameSettingOperationService()->changeHasFoldLine(false),
                       MQTResult::Success);
         }},
        {"an empty slot with sorting on a full page",
         [](const auto& o, auto&) {
             EXPECT_FALSE(o.mainMenuService()->addEmptyImageSlotAndSort());
         }},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be repeated for each case, because the edit before it has emptied the history and
        // the check would otherwise prove nothing.
        keepSnapshot();
        c.edit(operations(), layout());
        EXPECT_EQ(history().size(), 0u);
    }
}

// Takes both outcomes of the same call, one use too many and a permitted count, and expects an
// empty history after each.
TEST_F(ApplicationServices, AUseCountTheImagesCannotTakeIsReportedAndStillEmptiesTheHistory) {
    start();
    const auto photo = importJpegs(1).front();
    keepSnapshot();
    // More uses than an image may have.
    EXPECT_EQ(operations().thumbnailOperationService()->changeThumbnailImageCount(
                  photo, ImageRoot::kMaxCountPerImage + 1),
              MQTResult::NoPageAdded);
    EXPECT_EQ(history().size(), 0u);

    keepSnapshot();
    // The permitted count is tried after the refused one, so it also shows that the refusal left
    // the photo usable.
    EXPECT_EQ(operations().thumbnailOperationService()->changeThumbnailImageCount(photo, 1),
              MQTResult::Success);
    EXPECT_EQ(uses(photo), 1);
    EXPECT_EQ(history().size(), 0u);
}

// The start and end calls come from the layout service and the resizes from the slot adjust
// service, so the open series has to be known to both through the shared history.
TEST_F(ApplicationServices, ASeriesOfSlotSizeChangesIsOneUndoStep) {
    start();
    const Rect before = layout().currentImageSlotRect_100mm();
    operations().layoutSettingOperationService()->startChangeCurrentImageSlotSizeContinuous();
    // Both widths are reckoned from the starting width, not from each other, so the slot ends 1000
    // narrower and not 1500.
    for (const int32_t width : {before.getWidth() - 500, before.getWidth() - 1000}) {
        // Each value through a service of its own, as the fields make them.
        operations().imageSlotAdjustOperationService()->resizeCurrentImageSlot(width, RectSizeWidth,
                                                                               true, CornerTopLeft);
    }
    operations().layoutSettingOperationService()->endChangeCurrentImageSlotSizeContinuous();
    // An ASSERT, because one history entry would mean little if the resizes had not taken effect.
    ASSERT_EQ(layout().currentImageSlotRect_100mm().getWidth(), before.getWidth() - 1000);
    EXPECT_EQ(history().size(), 1u);

    ASSERT_TRUE(history().getCanUndo());
    // If each resize had its own entry, one Undo would leave a second one to go back to.
    operations().mainMenuService()->undo();
    EXPECT_FALSE(history().getCanUndo()) << "one step undoes the whole series";
    EXPECT_TRUE(history().getCanRedo());
}

// The starting size is asserted to be 0, so the single entry can come from this call alone.
TEST_F(ApplicationServices, ApplyingToAllImagesIsRecordedThoughTheLayoutChangesDirectly) {
    start();
    ASSERT_EQ(history().size(), 0u);
    operations().layoutSettingOperationService()->updateIsApplyingAllImages(true);
    EXPECT_EQ(history().size(), 1u);
}

// Both commands must be harmless without an entry: no exception, the same number of slots, and no
// entry created by the attempt, although Undo would otherwise capture the current state for Redo.
TEST_F(ApplicationServices, UndoAndRedoWithAnEmptyHistoryChangeNothing) {
    start();
    const auto rects = layout().currentImageSlotRects_100mm();
    const auto menu = operations().mainMenuService();
    EXPECT_NO_THROW(menu->undo());
    EXPECT_NO_THROW(menu->redo());
    EXPECT_EQ(layout().currentImageSlotRects_100mm().size(), rects.size());
    EXPECT_EQ(history().size(), 0u);
}

// A getter's result is a fresh object, so callers must not compare services or keep state in them.
// The history is the part they have in common.
TEST_F(ApplicationServices, EachGetterCallGivesItsOwnServicesOverOneUndoHistory) {
    start();
    const auto menu = operations().mainMenuService();
    const auto preview = operations().previewOperationService();
    ASSERT_TRUE(menu && preview);
    // The menu carries a preview service of its own, different from the one the getter hands out.
    EXPECT_NE(&menu->previewOperationService(), preview.get());

    EXPECT_TRUE(operations().printSettingOperationService());
    EXPECT_TRUE(operations().correctionSettingOperationService());

    const auto first = operations().textSettingOperationService();
    const auto second = operations().textSettingOperationService();
    ASSERT_NE(first, second);
    // A snapshot is put in before each footer change, so both services are seen to empty the same
    // history independently.
    keepSnapshot();
    first->setFooterText("one");
    EXPECT_EQ(history().size(), 0u);
    keepSnapshot();
    second->setFooterText("two");
    EXPECT_EQ(history().size(), 0u);
}

// The points are written through the service and read back from the model, which shows that both
// use the same drag information. One coordinate of each point is compared, 12.5 from the start and
// 41.5 from the current one, so swapped points would be noticed.
TEST_F(ApplicationServices, ADragsPointsReachTheDragInformation) {
    start();
    const auto drag = services().dragOperationInfoUpdateService();
    drag->setDragOperationStartPoint(PointDouble(12.5, 40.0));
    drag->setDragOperationCurrentPoint(PointDouble(30.0, 41.5));
    const auto info = model_->getDragOperationInfo();
    EXPECT_DOUBLE_EQ(info->getDragOperationStartPoint().getX(), 12.5);
    EXPECT_DOUBLE_EQ(info->getDragOperationCurrentPoint().getY(), 41.5);
}

// The three categories in the loop share one recorder class and gallery wrap has its own. The
// dynamic casts check the concrete type behind the common return type.
TEST_F(ApplicationServices, APrintsUsageRecorderFollowsTheCategory) {
    start();
    const auto& container = services();
    for (const TypeID category : {kCategoryStandard, kCategoryArrange, kCategoryNesting}) {
        const auto recorder = container.gaPrintEventRecorderService(category);
        EXPECT_NE(dynamic_cast<service::GAPrintEventRecorderService*>(recorder.get()), nullptr)
            << category;
    }
    EXPECT_NE(dynamic_cast<service::GWGAPrintEventRecorderService*>(
                  container.gaPrintEventRecorderService(kCategoryGalleryWrap).get()),
              nullptr);
    // A category outside the four gets no recorder, so callers passing an unchecked number must
    // allow for null.
    EXPECT_EQ(container.gaPrintEventRecorderService(4), nullptr);
}

} // namespace
} // namespace qmk::model::testing
