// The information strip under the preview and its items on the preview's real
// presentation models: the copies at creation, the hidden flag as the negated
// visibility, the empty text as nullopt, and a side that follows both a new
// item and a change inside its item.
#include "ProbeModels.h"

#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using StripKeyNames = std::vector<std::string>;

class PreviewInformationViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKPreviewInformationItemViewModel::installCallbacks();
        QMKPreviewInformationAreaViewModel::installCallbacks();
    }

    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
};

struct ItemCase {
    const char* content;
    bool isVisibility;
    std::optional<std::string> shown;
    bool isHidden;
};

TEST_F(PreviewInformationViewModels, AnItemIsCopiedWithItsTextAndTheNegatedVisibility) {
    const std::vector<ItemCase> cases = {
        {"A4", true, "A4", false},
        {"A4", false, "A4", true},
        {"", true, std::nullopt, false},
        {"", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.content) + (c.isVisibility ? " shown" : " hidden"));
        const auto item =
            PreviewInformationItemPresentationModel::create(c.content, c.isVisibility);
        const auto vm = viewOf<QMKPreviewInformationItemViewModel>(item);
        ASSERT_TRUE(vm);
        EXPECT_EQ(vm->content(), c.shown);
        EXPECT_EQ(vm->isHidden(), c.isHidden);
        EXPECT_EQ(std::any_cast<bool>(vm->valueForKey("isHidden")), c.isHidden);
    }
}

TEST_F(PreviewInformationViewModels, AnItemAnnouncesEachChangeOfTextAndVisibility) {
    const auto item = PreviewInformationItemPresentationModel::create("Roll 1", true);
    const auto vm = viewOf<QMKPreviewInformationItemViewModel>(item);
    ASSERT_TRUE(vm);
    probe::KeyRecorder recorder(*vm);

    item->setIsVisibility(false);
    EXPECT_TRUE(vm->isHidden());
    EXPECT_EQ(recorder.names(), (StripKeyNames{"will isHidden", "did isHidden"}));
    // The observer reads the old value before and the new one after.
    ASSERT_EQ(recorder.heard().size(), 2u);
    EXPECT_FALSE(std::any_cast<bool>(recorder.heard()[0].value));
    EXPECT_TRUE(std::any_cast<bool>(recorder.heard()[1].value));

    recorder.clear();
    item->setContent("");
    EXPECT_EQ(vm->content(), std::nullopt);
    EXPECT_EQ(recorder.names(), (StripKeyNames{"will content", "did content"}));

    recorder.clear();
    item->setContent("Roll 2");
    item->setIsVisibility(true);
    EXPECT_EQ(vm->content(), "Roll 2");
    EXPECT_FALSE(vm->isHidden());
    EXPECT_EQ(recorder.names(),
              (StripKeyNames{"will content", "did content", "will isHidden", "did isHidden"}));
}

TEST_F(PreviewInformationViewModels, TheStripFollowsNewItemsAndChangesInsideThem) {
    const auto strip = PreviewInformationAreaPresentationModel::create(nullptr);
    const auto vm = viewOf<QMKPreviewInformationAreaViewModel>(strip);
    ASSERT_TRUE(vm);
    EXPECT_FALSE(vm->leftContentItem());
    EXPECT_FALSE(vm->rightContentItem());
    probe::KeyRecorder recorder(*vm);

    const auto right = PreviewInformationItemPresentationModel::create("A4", true);
    strip->setRightContentItem(right);
    EXPECT_EQ(vm->rightContentItem(), viewOf<QMKPreviewInformationItemViewModel>(right));
    ASSERT_TRUE(vm->rightContentItem());
    EXPECT_EQ(vm->rightContentItem()->content(), "A4");
    EXPECT_FALSE(vm->leftContentItem()) << "the other side stays empty";
    EXPECT_EQ(recorder.names(), (StripKeyNames{"will rightContentItem", "did rightContentItem"}));

    // A text set through the strip changes the item in place: the item's key
    // announces, the strip's does not.
    recorder.clear();
    probe::KeyRecorder itemRecorder(*vm->rightContentItem());
    strip->setRightContent("Letter");
    strip->setRightContentVisibility(false);
    EXPECT_EQ(vm->rightContentItem()->content(), "Letter");
    EXPECT_TRUE(vm->rightContentItem()->isHidden());
    EXPECT_EQ(itemRecorder.names(),
              (StripKeyNames{"will content", "did content", "will isHidden", "did isHidden"}));
    EXPECT_TRUE(recorder.names().empty());

    // A new item with the same text is another item; taking it away reads null.
    const auto replaced = PreviewInformationItemPresentationModel::create("Letter", false);
    strip->setRightContentItem(replaced);
    EXPECT_EQ(vm->rightContentItem(), viewOf<QMKPreviewInformationItemViewModel>(replaced));
    strip->setRightContentItem(nullptr);
    EXPECT_FALSE(vm->rightContentItem());
    EXPECT_EQ(recorder.names(), (StripKeyNames{"will rightContentItem", "did rightContentItem",
                                               "will rightContentItem", "did rightContentItem"}));
}

TEST_F(PreviewInformationViewModels, AStripMadeWithItemsCopiesBothSidesAndOutlivesThem) {
    const auto strip = PreviewInformationAreaPresentationModel::create(nullptr);
    strip->setLeftContentItem(PreviewInformationItemPresentationModel::create("Roll", true));
    strip->setRightContentItem(PreviewInformationItemPresentationModel::create("", false));
    // A second strip view model, initialised from a strip that has items.
    const auto copy = std::make_shared<QMKPreviewInformationAreaViewModel>();
    copy->initWithPresentationModel(strip);
    ASSERT_TRUE(copy->leftContentItem());
    ASSERT_TRUE(copy->rightContentItem());
    EXPECT_EQ(copy->leftContentItem()->content(), "Roll");
    EXPECT_EQ(copy->rightContentItem()->content(), std::nullopt);
    EXPECT_TRUE(copy->rightContentItem()->isHidden());

    // The user interface may hold an item's view model after the item is gone:
    // it keeps its values.
    const auto left = copy->leftContentItem();
    const std::weak_ptr<PreviewInformationItemPresentationModel> leftModel =
        strip->getLeftContentItem();
    strip->setLeftContentItem(nullptr);
    EXPECT_TRUE(leftModel.expired());
    EXPECT_FALSE(left->presentationModel());
    EXPECT_EQ(left->content(), "Roll");
    EXPECT_FALSE(left->isHidden());
}

} // namespace
} // namespace qmk::ui
