// The drawing items' view models on the preview's and the framework's real
// presentation models: tool tips, the turned text's geometry, the icon's
// opacity and the auxiliary line's exclusion areas.
#include "ProbeModels.h"

#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/preview/IInformationDisplayManager.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKTextDrawViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using ItemRect = common::RectValue<double>;
using ItemLines = std::vector<std::pair<std::string, std::string>>;

// Hands out the lines it is given and counts how often it was asked.
class CountingInformationManager : public IInformationDisplayManager {
public:
    // Pairs of item and content. Tests may replace them between two reads, which shows whether a
    // view model asked again or used what it had.
    ItemLines lines;
    // Mutable because the counted method is const.
    mutable int asked = 0;

    // Builds a new list of new content models on every call, in the order of `lines`. Both
    // arguments are ignored, so a default image ID is enough wherever a test has to pass one.
    InformationList createInformationDisplayItems(const model::ImageID&, int) const override {
        ++asked;
        InformationList list;
        for (const auto& [item, content] : lines) {
            list.push_back(ItemContentPresentationModel::create(item, content));
        }
        return list;
    }
};

// Tests create a real presentation model, fetch its view model with viewOf and compare the two
// sides. SetUp installs the callbacks of the nested values as well (lines of text, rectangles,
// colours, points, filter, clip and exclusion areas), because the drawing items hand these out as
// view models of their own. A new item test that reaches another nested type needs that type added
// there.
class DrawingItemViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKItemContentViewModel::installCallbacks();
        QMKRectViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        QMKRgbaColorViewModel::installCallbacks();
        QMKDrawFilterInfoViewModel::installCallbacks();
        QMKClipAreaInfoViewModel::installCallbacks();
        QMKExcludeAreaInfoViewModel::installCallbacks();
        QMKPointDoubleViewModel::installCallbacks();
        QMKPreviewImageDrawViewModel::installCallbacks();
        QMKPreviewRectDrawViewModel::installCallbacks();
        QMKPreviewTextDrawViewModel::installCallbacks();
        QMKTextDrawViewModel::installCallbacks();
        QMKIconDrawViewModel::installCallbacks();
        QMKLineDrawDoubleViewModel::installCallbacks();
        QMKImageDrawViewModel::installCallbacks();
        QMKProgressImageDrawViewModel::installCallbacks();
    }

    // V is named by the caller and T is deduced from the argument. The tests assert the result
    // before they use it, so a missing view model ends the test instead of crashing it.
    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
};

// Covers the image item and the rectangle item with one shared manager, so its counter runs on
// from the first to the second.
TEST_F(DrawingItemViewModels, ToolTipsJoinTheLinesAskedAfreshOnEveryRead) {
    struct TipCase {
        const char* name;
        ItemLines lines;
        std::string tip;
    };
    // Item and content are joined by a colon without a space, and lines by CR LF with none after
    // the last. An empty list gives an empty string, not a stray separator.
    const std::vector<TipCase> cases = {
        {"one line", {{"Name", "a.jpg"}}, "Name:a.jpg"},
        {"three lines",
         {{"Name", "a.jpg"}, {"Size", "large"}, {"Date", "today"}},
         "Name:a.jpg\r\nSize:large\r\nDate:today"},
        {"no lines", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto manager = std::make_shared<CountingInformationManager>();
        manager->lines = c.lines;

        const auto image = PreviewImageDrawPresentationModel::create();
        image->setInformationDisplayManager(manager);
        const auto imageView = viewOf<QMKPreviewImageDrawViewModel>(image);
        ASSERT_TRUE(imageView);
        EXPECT_EQ(imageView->displayItemsString(), c.tip);
        // The second read looks redundant but is the point: with the same text returned, the
        // counter alone tells a fresh request from a stored string.
        EXPECT_EQ(imageView->displayItemsString(), c.tip);
        EXPECT_EQ(manager->asked, 2);
        ASSERT_TRUE(imageView->informationDisplayItems());
        // The list itself can be read without asking the manager. The two reads here leave the
        // counter at 2, which the later total depends on.
        EXPECT_EQ(imageView->informationDisplayItems()->size(), c.lines.size());

        const auto rect = PreviewRectDrawPresentationModel::create();
        rect->setInformationDisplayManagerAndImageID(manager, model::ImageID());
        const auto rectView = viewOf<QMKPreviewRectDrawViewModel>(rect);
        ASSERT_TRUE(rectView);
        EXPECT_EQ(rectView->displayItemsString(), c.tip);
        EXPECT_EQ(rectView->displayItemsString(), c.tip);
        // Two reads by the image item plus two by the rectangle item make 4. A request made while
        // attaching the manager or creating a view model would push the count higher.
        EXPECT_EQ(manager->asked, 4);
    }
}

// The view model keeps the lines from its last successful read, so its tool tip survives the
// presentation model.
TEST_F(DrawingItemViewModels, AnItemWhosePresentationModelIsGoneFormatsTheLinesHeldLast) {
    const auto manager = std::make_shared<CountingInformationManager>();
    manager->lines = {{"Name", "b.jpg"}};
    // Declared outside the block so that it outlives the rectangle item, whose last reference in
    // the test goes at the closing brace.
    std::shared_ptr<QMKPreviewRectDrawViewModel> kept;
    {
        const auto rect = PreviewRectDrawPresentationModel::create();
        rect->setInformationDisplayManagerAndImageID(manager, model::ImageID());
        kept = viewOf<QMKPreviewRectDrawViewModel>(rect);
        ASSERT_TRUE(kept);
        // This read is required: it fills the lines that are formatted again after the item has
        // gone.
        EXPECT_EQ(kept->displayItemsString(), "Name:b.jpg");
    }
    // The manager is still alive and now holds different text, so a further request would show up
    // both as "c.jpg" and as a count of 2.
    manager->lines = {{"Name", "c.jpg"}};
    EXPECT_EQ(kept->displayItemsString(), "Name:b.jpg");
    EXPECT_EQ(manager->asked, 1);
    // No list at all gives the empty text.
    EXPECT_EQ(QMKPreviewImageDrawViewModel::tooltipStringForItems(std::nullopt), "");
}

// An odd quarter turn swaps width and height and moves the origin, while an even one leaves the
// box alone. Print and preview agree on everything except rotation 3.
TEST_F(DrawingItemViewModels, TurnedTextBoxesDifferBetweenPrintAndPreviewAtThreeQuarterTurns) {
    const ItemRect rect{10, 20, 30, 40};
    struct BoxCase {
        int32_t rotate;
        ItemRect print;
        ItemRect preview;
    };
    // With x 10, y 20, width 30 and height 40, rotation 1 moves x to 10 + 30 = 40 and gives a 40
    // by 30 box. Rotation 3 in print keeps x and moves y to 20 + 40 = 60. The preview gives
    // rotation 3 the same box as rotation 1.
    const std::vector<BoxCase> cases = {
        {0, {10, 20, 30, 40}, {10, 20, 30, 40}}, {1, {40, 20, 40, 30}, {40, 20, 40, 30}},
        {2, {10, 20, 30, 40}, {10, 20, 30, 40}}, {3, {10, 60, 40, 30}, {40, 20, 40, 30}},
        {4, {10, 20, 30, 40}, {10, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotate);
        EXPECT_EQ(QMKTextDrawViewModel::gUnitRectFrom(rect, c.rotate), c.print);
        EXPECT_EQ(QMKPreviewTextDrawViewModel::gUnitRectFrom(rect, c.rotate), c.preview);
    }
    // Values outside 1 to 3 fall back to 0 degrees: 4 is not treated as 360, and -1 is not treated
    // as 270.
    for (const int32_t rotate : {0, 4, -1}) {
        EXPECT_EQ(QMKTextDrawViewModel::angleDegreesFromRotate(rotate), 0.0) << rotate;
    }
    EXPECT_EQ(QMKTextDrawViewModel::NSTextAlignmentFromMQTTextAlignment(3),
              common::TextDrawAlignment::Left);
    EXPECT_EQ(QMKPreviewTextDrawViewModel::NSTextAlignmentFromMQTTextAlignment(2),
              common::TextDrawAlignment::Right);
}

// Runs the same geometry through live items, where the box is worked out from whatever rectangle
// and rotation are held when it is read.
TEST_F(DrawingItemViewModels, TextItemsComputeTheirBoxFromTheHeldRectangleAndRotation) {
    const auto text = TextDrawPresentationModel::create();
    const auto view = viewOf<QMKTextDrawViewModel>(text);
    ASSERT_TRUE(view);
    // No rectangle: the zero box whatever the rotation.
    text->setForSelfRotate(1);
    // The rotation is set and then announced as two steps, and the view is read after both. The
    // later change to 3 follows the same pattern.
    text->notifyForViewModelRotateChanged(true);
    EXPECT_EQ(view->dstRectForGUnit(), ItemRect{});

    text->setDstRect(RectPresentationModel::create(10, 20, 30, 40));
    // The rotation of 1 was given before there was a rectangle and still applies, so the two may
    // arrive in either order: 10 + 30 = 40 for x, with the sides swapped.
    EXPECT_EQ(view->dstRectForGUnit(), (ItemRect{40, 20, 40, 30}));
    EXPECT_EQ(view->angleDegreesForRotate(), 90.0);
    text->setForSelfRotate(3);
    text->notifyForViewModelRotateChanged(true);
    // This is the print item, so rotation 3 shifts y to 20 + 40 = 60 and leaves x at 10.
    EXPECT_EQ(view->dstRectForGUnit(), (ItemRect{10, 60, 40, 30}));
    EXPECT_EQ(view->angleDegreesForRotate(), 270.0);
    text->setAlignment(model::TextAlignment::Center);
    EXPECT_EQ(view->NSTextAlignmentValueForAlignment(), common::TextDrawAlignment::Center);

    const auto previewText = PreviewTextDrawPresentationModel::create();
    const auto previewView = viewOf<QMKPreviewTextDrawViewModel>(previewText);
    ASSERT_TRUE(previewView);
    EXPECT_FALSE(previewView->dstRect());
    // The preview item has the same fallback: its rectangle is nil, yet the box can be read and is
    // all zero.
    EXPECT_EQ(previewView->dstRectForGUnit(), ItemRect{});
}

// Opacity has no entry among the keys the recorder listens to, so two observers are needed: one to
// count its changes and one to show that the key table stays silent.
TEST_F(DrawingItemViewModels, AnIconsOpacityIsKeptOnThisSideAndAnnouncedOnlyWhenItChanges) {
    const auto icon = IconDrawPresentationModel::create();
    const auto view = viewOf<QMKIconDrawViewModel>(icon);
    ASSERT_TRUE(view);
    // The starting value matters below, since setting 0.0 again must count as no change.
    EXPECT_EQ(view->opacity(), 0.0);
    probe::KeyRecorder recorder(*view);
    // The recorder hears the table's keys; opacity is observed by name.
    class OpacityCount : public ViewModelObserver {
    public:
        int did = 0;
        // Left empty because counting the notifications after a change is enough here.
        void valueWillChange(QMKObjectViewModel&, std::string_view) override {}
        void valueDidChange(QMKObjectViewModel&, std::string_view) override { ++did; }
    } opacity;
    // Registered by reference under the name alone, so the observer must stay alive until it is
    // removed.
    view->addObserver(opacity, "opacity");
    view->setOpacity(0.0);
    EXPECT_EQ(opacity.did, 0);
    view->setOpacity(0.5);
    EXPECT_EQ(opacity.did, 1);
    EXPECT_EQ(view->opacity(), 0.5);
    // Covers both setter calls, the one that changed the value included.
    EXPECT_TRUE(recorder.names().empty());
    // Locals are destroyed in reverse order, so the observer would go before the view model.
    // Removing it first leaves no registration pointing at a dead object.
    view->removeObserver(opacity, "opacity");
}

// Keeps three states of the exclusion areas apart: no area object gives nil, an area object
// without rectangles gives an empty list, and a filled one gives its rectangles in order.
TEST_F(DrawingItemViewModels, AnAuxiliaryLineHandsOnItsDashesAndItsExclusionRectangles) {
    const auto stroke = RgbaColorPresentationModel::create();
    const auto line = LineDrawDoublePresentationModel::create({0, 0}, {10, 0}, 1, *stroke, 2);
    const auto view = viewOf<QMKLineDrawDoubleViewModel>(line);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->dashLength_gunit(), 0.0);
    EXPECT_FALSE(view->excludeAreasNSRectValues());

    line->setExcludeAreas_gunit(ExcludeAreaInfoPresentationModel::create());
    // Asserted before the dereference that follows, since the value is optional. A caller that
    // treats nil and empty alike would lose the difference checked here.
    ASSERT_TRUE(view->excludeAreasNSRectValues());
    EXPECT_TRUE(view->excludeAreasNSRectValues()->empty());

    const std::vector<ItemRect> rects = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    line->setExcludeAreas_gunit(ExcludeAreaInfoPresentationModel::create(rects));
    ASSERT_TRUE(view->excludeAreasNSRectValues());
    // Compares whole rectangles, so a swapped field or a changed order fails as well as a missing
    // entry.
    EXPECT_EQ(*view->excludeAreasNSRectValues(), rects);
}

// Values are set on the presentation models and read from the view models without any refresh call
// in between.
TEST_F(DrawingItemViewModels, ImageAndProgressItemsFollowTheirPresentationModels) {
    const auto image = ImageDrawPresentationModel::create();
    const auto imageView = viewOf<QMKImageDrawViewModel>(image);
    ASSERT_TRUE(imageView);
    // The source rectangle has no entry in the key table, so it cannot be observed or set by key.
    EXPECT_FALSE(imageView->keys().find("srcRect"));
    // Attached before the first setter so that every change below is counted.
    probe::KeyRecorder imageKeys(*imageView);
    image->setAlpha(128);
    image->setZIndex(4);
    image->setRotate(3);
    image->setIsInscribed(true);
    image->setDstRect(RectPresentationModel::create(1, 2, 30, 40));
    EXPECT_EQ(imageView->alpha(), 128);
    EXPECT_EQ(imageView->zIndex(), 4);
    EXPECT_EQ(imageView->rotate(), 3);
    EXPECT_TRUE(imageView->isInscribed());
    ASSERT_TRUE(imageView->dstRect());
    // The rectangle arrives as a view model of its own, which is why the fixture installs the
    // rectangle callbacks too.
    EXPECT_EQ(imageView->dstRect()->width(), 30);
    // No picture, or no conversion installed by the user interface: nil.
    EXPECT_FALSE(imageView->imageData());
    // Five setters were called and ten names were heard, two for each, which fits one notice
    // before and one after a change. An extra announcement, or one lost, breaks the count.
    EXPECT_EQ(imageKeys.names().size(), 10u);

    const auto progress = ProgressImageDrawPresentationModel::create();
    const auto progressView = viewOf<QMKProgressImageDrawViewModel>(progress);
    ASSERT_TRUE(progressView);
    // Nil before a key is set, which differs from an empty string.
    EXPECT_FALSE(progressView->resourceKey());
    progress->setResourceKey("busy");
    progress->setIsPlaying(true);
    progress->setDstCenterPoint(PointDoublePresentationModel::create(5.5, 6.5));
    EXPECT_EQ(progressView->resourceKey(), std::optional<std::string>("busy"));
    EXPECT_TRUE(progressView->isPlaying());
    ASSERT_TRUE(progressView->dstCenterPoint());
    EXPECT_EQ(progressView->dstCenterPoint()->x(), 5.5);
    // Clearing the point must reach the view as nil. Keeping the last point would leave the view
    // drawing at an old position.
    progress->setDstCenterPoint(nullptr);
    EXPECT_FALSE(progressView->dstCenterPoint());
}

} // namespace
} // namespace qmk::ui
