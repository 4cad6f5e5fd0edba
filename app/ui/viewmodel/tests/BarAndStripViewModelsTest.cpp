// The tool bar's, the thumbnail strip's and the printer entries' view models
// on their real presentation models.
#include "ProbeModels.h"

#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using BarText = std::optional<std::string>;

// The announcements of the keys it watches by name, with the page counter
// text as it stood when each was heard.
class BarKeyLog : public ViewModelObserver {
public:
    // The key list is moved into the member first, so the loop reads keys_ and not the emptied
    // parameter. Each key is registered separately, which is why a change of an unlisted key is
    // not heard.
    BarKeyLog(QMKToolBarAreaViewModel& bar, std::vector<std::string> keys)
        : bar_(bar)
        , keys_(std::move(keys)) {
        for (const auto& key : keys_) {
            bar_.addObserver(*this, key);
        }
    }
    // Takes back each registration made by the constructor. In the test the log is declared after
    // the view model, so it is destroyed first and the bar is still there to be unregistered from.
    ~BarKeyLog() override {
        for (const auto& key : keys_) {
            bar_.removeObserver(*this, key);
        }
    }
    BarKeyLog(const BarKeyLog&) = delete;
    BarKeyLog& operator=(const BarKeyLog&) = delete;

    // The key arrives as a view, so it is copied into a string before it is kept. No text is taken
    // here, which leaves names with two entries for a full change and texts with one.
    void valueWillChange(QMKObjectViewModel&, std::string_view key) override {
        names.push_back("will " + std::string(key));
    }
    // Reads the counter while the announcement is still running, so texts holds what a listener
    // would read at that moment and not what the bar settles on later.
    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        names.push_back("did " + std::string(key));
        texts.push_back(bar_.displayPageString());
    }

    std::vector<std::string> names;
    std::vector<BarText> texts;

private:
    // A plain reference that owns nothing: the bar has to outlive the log, whose destructor still
    // uses it.
    QMKToolBarAreaViewModel& bar_;
    std::vector<std::string> keys_;
};

class BarAndStripViewModels : public presentationtest::PresentationTest {
protected:
    // Runs before each test body, so the callbacks are in place before a test creates its first
    // presentation model.
    void SetUp() override {
        QMKToolBarAreaViewModel::installCallbacks();
        QMKImageIDViewModel::installCallbacks();
        QMKThumbnailItemViewModel::installCallbacks();
        QMKThumbnailAreaViewModel::installCallbacks();
        QMKPrinterInfoViewModel::installCallbacks();
        QMKTypeInfoViewModel::installCallbacks();
    }
    // The view model type is named by the caller and the presentation model type is deduced from
    // the argument, as in viewOf<QMKToolBarAreaViewModel>(bar). The tests assert the result before
    // they use it.
    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
};

TEST_F(BarAndStripViewModels, ThePageCounterIsBuiltBeforeThePageNumbersChangeEnds) {
    const auto bar = ToolBarAreaPresentationModel::create(nullptr);
    const auto view = viewOf<QMKToolBarAreaViewModel>(bar);
    ASSERT_TRUE(view);
    // Before the first page change the text is missing altogether, which differs from an empty
    // text or "0/0".
    EXPECT_FALSE(view->displayPageString());

    BarKeyLog log(*view, {"currentPageNum", "displayPageString"});
    // Sends the notification by hand while no page number has been set, so the text is built from
    // two zeros.
    bar->notifyForViewModelCurrentPageNumChanged(true);
    EXPECT_EQ(view->displayPageString(), BarText("0/0"));
    // The text's pair lies inside the page number's pair. Whoever waits for "did currentPageNum"
    // therefore finds the new text already built; building it after the outer pair would leave
    // such a listener with the old one.
    EXPECT_EQ(log.names, (std::vector<std::string>{"will currentPageNum", "will displayPageString",
                                                   "did displayPageString", "did currentPageNum"}));

    // A new total rebuilds the text as well; the current page is still 0, hence "0/5".
    bar->setTotalPageCount(5);
    EXPECT_EQ(view->displayPageString(), BarText("0/5"));
    // Emptied so that the last text read below belongs to the step to page 2 and not to the
    // earlier changes.
    log.names.clear();
    log.texts.clear();
    bar->setCurrentPageNum(2);
    EXPECT_EQ(view->displayPageString(), BarText("2/5"));
    ASSERT_FALSE(log.texts.empty());
    // The last announcement heard must already read the final text, so no listener is left with
    // "0/5".
    EXPECT_EQ(log.texts.back(), BarText("2/5"));

    // A text written by a binding lasts until the next page change.
    view->setDisplayPageString(std::string("x"));
    bar->setCurrentPageNum(3);
    EXPECT_EQ(view->displayPageString(), BarText("3/5"));
}

TEST_F(BarAndStripViewModels, TheHiddenKeysPushTheirNegationAndEqualWritesPushNothing) {
    const auto bar = ToolBarAreaPresentationModel::create(nullptr);
    const auto view = viewOf<QMKToolBarAreaViewModel>(bar);
    ASSERT_TRUE(view);
    // Visible on one side is hidden on the other: true here reads as false there, and the write of
    // true below comes back as false.
    bar->setIsPreviewTypeVisibility(true);
    EXPECT_FALSE(view->isPreviewTypeHidden());
    view->setIsPreviewTypeHidden(true);
    EXPECT_FALSE(bar->getIsPreviewTypeVisibility());
    // Writes the opposite of the present value, so this is a real change whatever the key starts
    // as.
    view->setIsNestingHidden(!view->isNestingHidden());
    EXPECT_EQ(bar->getNestingVisibility(), !view->isNestingHidden());

    // Attached only now, so that the changes above are not recorded and the equal write is the
    // only thing it could hear.
    probe::KeyRecorder recorder(*view);
    view->setCurrentZoomPresetID(view->currentZoomPresetID());
    EXPECT_TRUE(recorder.names().empty());
}

TEST_F(BarAndStripViewModels, CommandsOfAToolBarThatIsGoneDoNothing) {
    auto bar = ToolBarAreaPresentationModel::create(nullptr);
    const auto view = viewOf<QMKToolBarAreaViewModel>(bar);
    ASSERT_TRUE(view);
    // Drops the test's only reference. The empty presentationModel() that follows shows that the
    // view model does not keep its presentation model alive.
    bar.reset();
    ASSERT_FALSE(view->presentationModel());
    view->pageAdd();
    view->zoomIn();
    view->gotoNextPage();
    view->autoArrangeSlots();
    // The value is negated so that the setter cannot return early on an equal value and has to
    // cope with the missing presentation model.
    view->setIsZoomInEnable(!view->isZoomInEnable());
    SUCCEED();
}

TEST_F(BarAndStripViewModels, TheAddingModeReadsAsOneTwoOrZeroAndStaysOnThisSide) {
    const auto strip = ThumbnailAreaPresentationModel::create(nullptr);
    const auto view = viewOf<QMKThumbnailAreaViewModel>(strip);
    ASSERT_TRUE(view);
    // Only 1 and 2 keep their number; 5 lies above the range and -1 below it, and both read as 0.
    const std::vector<std::pair<int32_t, uint64_t>> cases = {
        {5, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}};
    for (const auto& [mode, number] : cases) {
        strip->setThumbnailAddingMode(mode);
        EXPECT_EQ(view->thumbnailAddingModeEnumValue(), number) << mode;
    }
    // The loop leaves the strip at 2. Writing 1 changes what the view model reads, while the strip
    // still answers 2.
    view->setThumbnailAddingMode(1);
    EXPECT_EQ(strip->getThumbnailAddingMode(), 2);
    EXPECT_EQ(view->thumbnailAddingModeEnumValue(), 1u);
    // The enum value only reads: writing 2 leaves the 1 of the mode set before.
    view->setThumbnailAddingModeEnumValue(2);
    EXPECT_EQ(view->thumbnailAddingModeEnumValue(), 1u);
}

TEST_F(BarAndStripViewModels, EveryThumbnailOfANewListCarriesTheCountLimit) {
    const auto strip = ThumbnailAreaPresentationModel::create(nullptr);
    const auto view = viewOf<QMKThumbnailAreaViewModel>(strip);
    ASSERT_TRUE(view);
    strip->setMaxCountPerImage(100);
    // This item is in both lists, so the second list mixes a thumbnail already shown with two new
    // ones, and the limit of 100 has to be found on all three.
    const auto kept = ThumbnailItemPresentationModel::create();
    strip->setArrangedThumbnailItems({kept});
    std::vector<std::shared_ptr<ThumbnailItemPresentationModel>> three = {
        kept, ThumbnailItemPresentationModel::create(), ThumbnailItemPresentationModel::create()};
    strip->setArrangedThumbnailItems(three);
    ASSERT_TRUE(view->arrangedThumbnailItems());
    ASSERT_EQ(view->arrangedThumbnailItems()->size(), 3u);
    for (const auto& item : *view->arrangedThumbnailItems()) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->maxCount(), 100u);
    }
    // An empty list is still a list: the optional holds a value with no elements.
    strip->setArrangedThumbnailItems({});
    ASSERT_TRUE(view->arrangedThumbnailItems());
    EXPECT_TRUE(view->arrangedThumbnailItems()->empty());
}

TEST_F(BarAndStripViewModels, AThumbnailsImageIdentifierCountsAsChangedByIdentity) {
    const auto item = ThumbnailItemPresentationModel::create();
    const auto view = viewOf<QMKThumbnailItemViewModel>(item);
    ASSERT_TRUE(view);
    // Two identifiers created in the same way with no arguments, so only their identity tells them
    // apart.
    const auto first = viewOf<QMKImageIDViewModel>(ImageIDPresentationModel::create());
    const auto equal = viewOf<QMKImageIDViewModel>(ImageIDPresentationModel::create());
    ASSERT_TRUE(first && equal);
    view->setImageID(first);
    EXPECT_EQ(item->getImageID(), first->presentationModel());
    probe::KeyRecorder recorder(*view);
    view->setImageID(first);
    EXPECT_TRUE(recorder.names().empty());
    // Another object is a change even though its content was made alike, so one full pair is
    // announced.
    view->setImageID(equal);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"will imageID", "did imageID"}));
    EXPECT_TRUE(view->isPrintHidden());
    item->setIsPrintVisibility(true);
    EXPECT_FALSE(view->isPrintHidden());
}

TEST_F(BarAndStripViewModels, ASeparatorPrinterEntryHasNoTexts) {
    const auto separator = PrinterInfoPresentationModel::create();
    separator->setIsSeparator(true);
    const auto view = viewOf<QMKPrinterInfoViewModel>(separator);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isSeparator());
    EXPECT_FALSE(view->name());
    EXPECT_FALSE(view->displayName());
    EXPECT_FALSE(view->portName());
    EXPECT_FALSE(view->serialNo());
    // Each text must be missing, not merely empty; a present but empty text would fail these
    // checks.
    EXPECT_FALSE(view->getDescription());

    probe::KeyRecorder recorder(*view);
    view->setPortType(view->portType());
    EXPECT_TRUE(recorder.names().empty());
    // The test never clears the separator flag, yet a written display name reaches the entry and
    // becomes its description.
    view->setDisplayName(std::string("Printer A"));
    EXPECT_EQ(separator->getDisplayName(), "Printer A");
    EXPECT_EQ(view->getDescription(), BarText("Printer A"));
}

TEST_F(BarAndStripViewModels, ALayoutCategorysNameIsItsDescriptionAndAnEditReachesIt) {
    const auto type = TypeInfoPresentationModel::create();
    const auto view = viewOf<QMKTypeInfoViewModel>(type);
    ASSERT_TRUE(view);
    // Without a name there is no description either.
    EXPECT_FALSE(view->getDescription());
    view->setName(std::string("Nesting"));
    EXPECT_EQ(type->getName(), "Nesting");
    EXPECT_EQ(view->getDescription(), BarText("Nesting"));
    // The other direction: a name set on the presentation model is read through the view model
    // without a further call.
    type->setName("Standard");
    EXPECT_EQ(view->name(), BarText("Standard"));
}

} // namespace
} // namespace qmk::ui
