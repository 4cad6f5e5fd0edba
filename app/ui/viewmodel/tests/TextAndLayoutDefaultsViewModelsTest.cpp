// The text settings area's and the layout-defaults page's view models on
// their real presentation models: the inverted visibility keys, texts and the
// position list, the stepper increment read locale-free, the view-only key
// and the radio pairs the presentation model keeps.
#include "LayoutDialogStandIns.h"
#include "ScopedLocale.h"

#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using layouttest::HeardKeys;
using Text = std::optional<std::string>;

// Drives the view models of two settings pages against real presentation models, from both sides:
// a write to the view model must reach the presentation model, and a change there must come back
// through the installed callbacks. Each fixture installs the callbacks, creates the presentation
// model and then looks up its view model, in that order. HeardKeys notes which of the chosen keys
// were announced, so the tests also pin down which writes stay silent.
class TextSettingsAreaViewModelTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKTextSettingsAreaViewModel::installCallbacks();
        area = TextSettingsAreaPresentationModel::create(nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKTextSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
    }
    // Keeps the presentation model alive for the test; the view model alone would not.
    std::shared_ptr<TextSettingsAreaPresentationModel> area;
    std::shared_ptr<QMKTextSettingsAreaViewModel> vm;
};

TEST_F(TextSettingsAreaViewModelTest, HiddenFootersShowTheHeaderOnlyControlThroughItsCallback) {
    area->setFooterSettingsVisibility(true);
    ASSERT_FALSE(vm->isFooterSettingsHidden());
    ASSERT_TRUE(vm->isHeaderPrintSettingsHidden());
    // Subscribed after the starting state is set, so that change is not in the list.
    HeardKeys heard(*vm, {"isFooterSettingsHidden", "isHeaderPrintSettingsHidden"});

    // One write causes two announcements: the visibility goes false in the presentation model,
    // which then shows the header-only control and reports that back to the view model.
    vm->setIsFooterSettingsHidden(true);
    EXPECT_FALSE(area->getFooterSettingsVisibility());
    EXPECT_TRUE(area->getHeaderPrintSettingsVisibility());
    EXPECT_FALSE(vm->isHeaderPrintSettingsHidden());
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"isFooterSettingsHidden", "isHeaderPrintSettingsHidden"}));

    heard.heard.clear();
    vm->setIsFooterSettingsHidden(false);
    EXPECT_TRUE(vm->isHeaderPrintSettingsHidden());
    // Repeats the value already held, so it adds nothing: the list below still holds the one pair
    // from the first write.
    vm->setIsFooterSettingsHidden(false);
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"isFooterSettingsHidden", "isHeaderPrintSettingsHidden"}));
}

TEST_F(TextSettingsAreaViewModelTest, EveryHiddenKeyIsPushedAsItsVisibilityNegated) {
    // Each row ties a key name to the presentation model's setter and getter for the opposite
    // value, so the loop can work from either side.
    const struct {
        const char* key;
        std::function<void(bool)> show;
        std::function<bool()> visible;
    } cases[] = {
        {"isTextSettingsAreaHidden", [this](bool v) { area->setTextSettingsAreaVisibility(v); },
         [this] { return area->getTextSettingsAreaVisibility(); }},
        {"isHeaderFooterPositionSettingsHidden",
         [this](bool v) { area->setHeaderFooterPositionSettingsVisibility(v); },
         [this] { return area->getHeaderFooterPositionSettingsVisibility(); }},
        {"isAlignPhotoInfoWithHFPositionSettingsHidden",
         [this](bool v) { area->setAlignPhotoInfoWithHFPositionSettingsVisibility(v); },
         [this] { return area->getAlignPhotoInfoWithHFPositionSettingsVisibility(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The cast throws if the key holds anything other than a bool.
        const auto hidden = [&] { return std::any_cast<bool>(vm->valueForKey(c.key)); };
        // Not shown at first.
        EXPECT_TRUE(hidden());
        c.show(true);
        EXPECT_FALSE(hidden());
        EXPECT_TRUE(vm->setValueForKey(c.key, std::any(true)));
        EXPECT_TRUE(hidden());
        // Read from the presentation model, to show that the write by key got there and did not
        // stop in the view model.
        EXPECT_FALSE(c.visible());
        c.show(true);
        EXPECT_FALSE(hidden());
    }
}

TEST_F(TextSettingsAreaViewModelTest, TextsAndThePositionListReadEmptyAsNil) {
    EXPECT_EQ(vm->headerText(), std::nullopt);
    area->setHeaderFooterPositionItems({});
    EXPECT_EQ(vm->headerFooterPositionItems(), std::nullopt);
    // An empty list reads as nil, but an empty item inside a list keeps its place and becomes a
    // nil entry.
    area->setHeaderFooterPositionItems({"Long edge", ""});
    ASSERT_TRUE(vm->headerFooterPositionItems());
    EXPECT_EQ(*vm->headerFooterPositionItems(),
              (std::vector<Text>{Text("Long edge"), std::nullopt}));

    // A held nil never equals: even nil is announced and pushed as "".
    HeardKeys heard(*vm, {"headerText"});
    vm->setHeaderText(std::nullopt);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"headerText"});
    vm->setHeaderText(std::string("Holiday"));
    EXPECT_EQ(area->getHeaderText(), "Holiday");
    // Equal to the text already held, so it is silent. The two entries below come from the nil and
    // from the first "Holiday".
    vm->setHeaderText(std::string("Holiday"));
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"headerText", "headerText"}));

    // The position is passed on unchecked; the align flag by its own setter.
    vm->setCurrentHeaderFooterPositionIndex(7);
    // The item list set above has two entries, yet 7 arrives as it is.
    EXPECT_EQ(static_cast<int32_t>(area->getCurrentHeaderFooterPositionIndex()), 7);
    // Starting from the current value makes the write a change whatever the default is.
    const bool align = vm->isAlignPhotoInfoWithHFPosition();
    vm->setIsAlignPhotoInfoWithHFPosition(!align);
    EXPECT_EQ(area->getIsAlignPhotoInfoWithHFPosition(), !align);
}

class LayoutDefaultsViewModelTest : public presentationtest::PresentationTest {
protected:
    // All callbacks go in before the page is created. The paper size ones are also needed by the
    // test that looks up view models for sizes it creates itself.
    void SetUp() override {
        QMKLayoutSettingsInfoViewModel::installCallbacks();
        QMKPaperSizeDataViewModel::installCallbacks();
        QMKSize100mmViewModel::installCallbacks();
        QMKLength100mmViewModel::installCallbacks();
        page = LayoutSettingsInfoPresentationModel::create(nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsInfoViewModel>(page);
        ASSERT_TRUE(vm);
    }
    std::shared_ptr<LayoutSettingsInfoPresentationModel> page;
    std::shared_ptr<QMKLayoutSettingsInfoViewModel> vm;
};

TEST_F(LayoutDefaultsViewModelTest, TheIncrementIsTheConstantsLeadingNumberInAnyLocale) {
    // Leading spaces are skipped and reading stops at the first character that does not fit, so "
    // 0.5 mm" gives 0.5 and "0,01" gives 0. A text without a leading number gives 0, and so does
    // "inf".
    const struct {
        const char* constant;
        double increment;
    } cases[] = {{"0.01", 0.01}, {"0.001", 0.001}, {"", 0.0},     {"  0.5 mm", 0.5},
                 {"mm", 0.0},    {"-0.1", -0.1},   {"0,01", 0.0}, {"inf", 0.0}};
    // Must come before the loop, because it points the C library at the folder in which setlocale
    // then looks.
    const bool german = viewmodeltest::ScopedLocale::makeGermanIn(harness.folder());
    // Under the German locale strtod would stop "0.01" at the point and read "0,01" as 0.01. The
    // same table must hold under both locales.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        const viewmodeltest::ScopedLocale scoped(locale);
        // A system without the German locale skips that round. It counts as a failure only if the
        // locale was compiled just before.
        if (!scoped.set()) {
            EXPECT_FALSE(german) << "the German locale was made but is not found";
            continue;
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.constant) + " " + locale);
            page->setIncrementConstant(c.constant);
            EXPECT_DOUBLE_EQ(vm->increment(), c.increment);
        }
    }
    // The search path is an environment variable of the whole process, so it is removed once the
    // last scope has restored the locale.
    viewmodeltest::ScopedLocale::forgetMadeLocales();
    // The constant is announced under its own key only.
    HeardKeys heard(*vm, {"incrementConstant", "increment"});
    page->setIncrementConstant("0.001");
    // The increment goes from 0 (after "inf") to 0.001 without an announcement of its own. Whoever
    // shows it has to watch incrementConstant.
    EXPECT_EQ(heard.heard, std::vector<std::string>{"incrementConstant"});
}

TEST_F(LayoutDefaultsViewModelTest, TheSlotSizePairKeepsTheViewOnlyFlagInStep) {
    HeardKeys heard(*vm, {"canSetSlotSizeSetting"});
    // This key is not pushed: the view model now says true while the presentation model still says
    // false.
    vm->setCanSetSlotSizeSetting(true);
    EXPECT_TRUE(vm->canSetSlotSizeSetting());
    EXPECT_FALSE(page->getCanSetSlotSizeSetting());
    EXPECT_EQ(heard.heard, std::vector<std::string>{"canSetSlotSizeSetting"});
    // The presentation model's next value overwrites it.
    vm->setUseSettingSlotSize(true);
    EXPECT_TRUE(page->getCanSetSlotSizeSetting());
    EXPECT_TRUE(vm->canSetSlotSizeSetting());
    EXPECT_FALSE(vm->useLastSlotSize());

    // Choosing one half of the pair clears the other in the presentation model, which also
    // withdraws the permission. The view model's flag falls from true to false here, which shows
    // that the presentation model's value wins.
    vm->setUseLastSlotSize(true);
    EXPECT_FALSE(vm->useSettingSlotSize());
    EXPECT_FALSE(vm->canSetSlotSizeSetting());
    EXPECT_FALSE(page->getUseSettingSlotSize());
}

TEST_F(LayoutDefaultsViewModelTest, EachRadioPairMovesItsOtherHalfThroughItsCallback) {
    const struct {
        const char* written;
        const char* other;
    } cases[] = {{"isInscribe", "isCircumscribe"},
                 {"isCircumscribe", "isInscribe"},
                 {"isRegisteredLayoutApplyAllPages", "isRegisteredLayoutAddNewPages"},
                 {"isRegisteredLayoutAddNewPages", "isRegisteredLayoutApplyAllPages"}};
    // Each key is flipped twice, so both a true and a false are written whatever the default is.
    // After each write exactly one half of the pair may be on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const auto flag = [&](const char* key) {
            return std::any_cast<bool>(vm->valueForKey(key));
        };
        EXPECT_TRUE(vm->setValueForKey(c.written, std::any(!flag(c.written))));
        EXPECT_NE(flag(c.written), flag(c.other));
        // The flag is read again here, so this writes the opposite of the first write.
        EXPECT_TRUE(vm->setValueForKey(c.written, std::any(!flag(c.written))));
        EXPECT_NE(flag(c.written), flag(c.other));
    }
}

TEST_F(LayoutDefaultsViewModelTest, TheSelectedSizeIsPushedByIdentityAndNilAsNone) {
    // Both sizes are created alike, so only their identity tells them apart.
    const auto first = PaperSizeDataPresentationModel::create();
    const auto second = PaperSizeDataPresentationModel::create();
    const auto firstVm = QMKViewModelUtils::viewModelFrom<QMKPaperSizeDataViewModel>(first);
    const auto secondVm = QMKViewModelUtils::viewModelFrom<QMKPaperSizeDataViewModel>(second);
    ASSERT_TRUE(firstVm && secondVm);
    HeardKeys heard(*vm, {"selectedPaperSize"});
    vm->setSelectedPaperSize(firstVm);
    // The same view model again is no change. Four writes therefore give three announcements:
    // first, second and nil.
    vm->setSelectedPaperSize(firstVm);
    EXPECT_EQ(page->getSelectedPaperSize(), first);
    vm->setSelectedPaperSize(secondVm);
    EXPECT_EQ(page->getSelectedPaperSize(), second);
    vm->setSelectedPaperSize(nullptr);
    EXPECT_EQ(page->getSelectedPaperSize(), nullptr);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"selectedPaperSize", "selectedPaperSize",
                                                     "selectedPaperSize"}));

    // Gone: the command does nothing and raises nothing.
    const auto kept = vm;
    // Only the fixture's pointers are dropped. kept still holds the view model, which is now
    // without a presentation model.
    vm.reset();
    page.reset();
    EXPECT_NO_THROW(kept->setDefaultLayoutSettings());
    // A setter must also cope with having nothing to push to; the negation makes it a real change.
    kept->setUseLastSlotSize(!kept->useLastSlotSize());
}

} // namespace
} // namespace qmk::ui
