// Pages and layout types of the layout document: the page limit when the
// pages of another layout type are added, changing the current layout type,
// registered layouts set up on the printer and the paper orientation check.
#include "LayoutFixture.h"

#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// A printer that keeps the paper it is given and can be told to refuse the
// roll-fit state.
struct RecordingPrinter : IRegisteredLayoutPrinterAccessor {
    std::string paperSizeID = "A4";
    std::vector<std::string> papersSet;
    bool rollFitSupported = false;
    bool inputBinRoll = false;
    bool acceptsRollFit = true;
    std::vector<bool> rollFitsSet;

    std::string getCurrentPaperSizeID() const override { return paperSizeID; }
    MQTResult setRegisteredPaperSize(const std::string& id) override {
        paperSizeID = id;
        papersSet.push_back(id);
        return MQTResult::Success;
    }
    bool isAvailablePaperSize(const std::string& id) const override {
        return id == "A4" || id == "A3";
    }
    bool isRollFitSupported() const override { return rollFitSupported; }
    bool isRollFit() const override { return false; }
    bool setIsRollFit(bool rollFit) override {
        rollFitsSet.push_back(rollFit);
        return acceptsRollFit;
    }
    bool isCurrentInputBinRollPaper() const override { return inputBinRoll; }
};

// Counts the announcements of the current layout type.
struct TypeWatcher : Observer {
    int announced = 0;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        announced += id == pid::Layout_CurrentLayoutTypeInfo;
    }
};

// The layout restarted on a printer double of the test's own, with one
// registered layout "id-1" on the given paper and orientation.
struct PagesRegisteredFixture : Fixture {
    RecordingPrinter recording;
    std::shared_ptr<RegisteredLayoutSetting> registered;

    explicit PagesRegisteredFixture(const char* paper = "A3", bool rollFit = false,
                                    LayoutOrientation orientation = LayoutOrientationPortrait) {
        startUp(*layout, imageRoot, modifier, recording);
        registered = RegisteredLayoutSetting::create(paper, false, rollFit, kCategoryStandard,
                                                     orientation, {});
        registered->setLayoutID("id-1");
        layout->getRegisterLayoutInfo()->getRegisteredLayoutSettingList()->setSettings(
            {registered});
    }
    std::shared_ptr<LayoutTypeInfo> registeredType() const {
        return LayoutTypeInfo::createUserSettingLayout("id-1", "mine");
    }
};

void fillPages(Fixture& f, size_t count) {
    while (f.info()->getLayoutPages().size() < count) {
        ASSERT_TRUE(f.info()->addLastPage(Rect(1000, 1000, 5000, 4000)));
    }
}

TEST(LayoutPages, AddingALayoutTypeInsertsAfterTheCurrentPageUpToThePageLimit) {
    struct Case {
        size_t pagesBefore;
        MQTResult result;
        size_t pagesAfter;
    };
    for (const Case c : {Case{1, MQTResult::Success, 4}, Case{97, MQTResult::Success, 100},
                         Case{99, MQTResult::PagesPartlyAdded, 100},
                         Case{100, MQTResult::PagesPartlyAdded, 100}}) {
        SCOPED_TRACE(c.pagesBefore);
        Fixture f;
        fillPages(f, c.pagesBefore);
        // The current page is the one before the last, so the new pages go
        // between it and the last page.
        if (c.pagesBefore > 1) {
            ASSERT_TRUE(f.info()->gotoPreviousPage());
        }
        const size_t current = f.info()->getCurrentPageIndex();
        const auto last = f.info()->getLayoutPages().back();
        f.factory.pages = 3;
        const MQTResult result = f.layout->addSelectedLayoutType(
            LayoutTypeInfo::createFixedLayout("two", PresetLayoutTwo), nullptr);
        EXPECT_EQ(result, c.result);
        const auto pages = f.info()->getLayoutPages();
        ASSERT_EQ(pages.size(), c.pagesAfter);
        const bool added = c.pagesAfter > c.pagesBefore;
        EXPECT_EQ(f.info()->getCurrentPageIndex(), added ? current + 1 : current);
        if (added) {
            EXPECT_EQ(f.info()->getCurrentLayoutPageInfo()->numOfImageSlots(), 2u);
        }
        if (c.pagesBefore > 1) {
            EXPECT_EQ(pages.back(), last);
        }
        // Adding pages of another type turns the preset layout custom.
        EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());
    }
}

TEST(LayoutPages, AFullLayoutOffersNoFurtherPage) {
    Fixture f;
    fillPages(f, 100);
    EXPECT_FALSE(f.info()->getIsPageAddEnable());
    EXPECT_FALSE(f.layout->canAddPageLayout(nullptr));
    EXPECT_FALSE(f.layout->needToCreateNewPageAndSlotToAssignImage());
    f.info()->deletePage();
    EXPECT_TRUE(f.info()->getIsPageAddEnable());
    EXPECT_TRUE(f.layout->canAddPageLayout(nullptr));
}

TEST(LayoutPages, CanAddPageLayoutRefusesBorderlessLayoutsAndOtherOrientations) {
    Fixture f;
    f.info()->setPaperOrient(LayoutOrientationPortrait);
    EXPECT_TRUE(
        f.layout->canAddPageLayout(LayoutTypeInfo::createFixedLayout("two", PresetLayoutTwo)));
    EXPECT_FALSE(
        f.layout->canAddPageLayout(LayoutTypeInfo::createFixedLayout("one", PresetLayoutOne)));
    f.layout->getSetting()->setIsBorderlessLayout(true);
    EXPECT_FALSE(f.layout->canAddPageLayout(nullptr));
}

TEST(LayoutPages, ComparesThePaperOrientationWithTheLayoutTypes) {
    struct Case {
        const char* name;
        std::shared_ptr<LayoutTypeInfo> type;
        LayoutOrientation paper;
        bool same;
    };
    const std::vector<Case> cases = {
        {"no type", nullptr, LayoutOrientationLandscape, true},
        {"one a page is landscape", LayoutTypeInfo::createFixedLayout("1", PresetLayoutOne),
         LayoutOrientationLandscape, true},
        {"two a page is portrait", LayoutTypeInfo::createFixedLayout("2", PresetLayoutTwo),
         LayoutOrientationLandscape, false},
        {"four a page is landscape", LayoutTypeInfo::createFixedLayout("4", PresetLayoutFour),
         LayoutOrientationLandscape, true},
        {"six a page is portrait", LayoutTypeInfo::createFixedLayout("6", PresetLayoutSix),
         LayoutOrientationPortrait, true},
        {"the index preset has none", LayoutTypeInfo::createFixedLayout("i", PresetLayoutIndex),
         LayoutOrientationPortrait, false},
        {"a custom layout has none",
         LayoutTypeInfo::createCustomizingLayout("c", "c", PresetLayoutNone),
         LayoutOrientationPortrait, false},
        {"registered portrait", LayoutTypeInfo::createUserSettingLayout("id-1", "r"),
         LayoutOrientationPortrait, true},
        {"registered on landscape paper", LayoutTypeInfo::createUserSettingLayout("id-1", "r"),
         LayoutOrientationLandscape, false},
        {"registered but gone", LayoutTypeInfo::createUserSettingLayout("id-2", "r"),
         LayoutOrientationPortrait, false},
    };
    PagesRegisteredFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.info()->setPaperOrient(c.paper);
        EXPECT_EQ(f.layout->isSamePaperOrient(c.type), c.same);
        if (c.type) {
            EXPECT_EQ(f.layout->canAddPageLayout(c.type), c.same);
        }
    }
    EXPECT_FALSE(Layout::create()->isSamePaperOrient(f.registeredType()));
}

TEST(LayoutPages, ChangingToTheCurrentTypeObjectAnnouncesNothing) {
    Fixture f;
    TypeWatcher watcher;
    f.layout->addObserver(&watcher);
    const auto calls = f.factory.calls.size();
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(f.layout->getCurrentLayoutTypeInfo(), true));
    EXPECT_EQ(watcher.announced, 0);
    EXPECT_EQ(f.factory.calls.size(), calls);
    f.layout->removeObserver(&watcher);
}

TEST(LayoutPages, ChangingTheTypeWithoutApplyingKeepsThePagesAndClearsTheCustomType) {
    Fixture f;
    f.layout->changeCurrentToCustom(nullptr);
    ASSERT_TRUE(f.layout->getCustomLayoutTypeInfo());
    const auto info = f.info();
    const auto calls = f.factory.calls.size();
    TypeWatcher watcher;
    f.layout->addObserver(&watcher);
    auto preset = LayoutTypeInfo::createFixedLayout("four", PresetLayoutFour);
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(preset, false));
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), preset);
    EXPECT_EQ(f.info(), info);
    EXPECT_EQ(f.factory.calls.size(), calls);
    EXPECT_FALSE(f.layout->getCustomLayoutTypeInfo());
    EXPECT_EQ(watcher.announced, 1);
    f.layout->removeObserver(&watcher);
}

TEST(LayoutPages, ChangingTheTypeAndApplyingItRebuildsThePages) {
    Fixture f;
    const auto info = f.info();
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(
        LayoutTypeInfo::createFixedLayout("four", PresetLayoutFour), true));
    EXPECT_NE(f.info(), info);
    EXPECT_EQ(f.factory.calls.back().preset, PresetLayoutFour);
    EXPECT_EQ(f.info()->getCurrentLayoutPageInfo()->numOfImageSlots(), 3u);
}

TEST(LayoutPages, WhileTheCustomLayoutIsAppliedTypeChangesDoNothing) {
    Fixture f;
    const auto type = f.layout->getCurrentLayoutTypeInfo();
    f.layout->setCustomLayoutApplying(true);
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(
        LayoutTypeInfo::createFixedLayout("four", PresetLayoutFour), true));
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), type);
}

// Hearing the custom layout type, asks for another layout type.
struct TypeChangerOnCustom : Observer {
    Layout* layout = nullptr;
    std::vector<bool> answers;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        if (id == pid::Layout_CustomLayoutTypeInfo && layout->getCustomLayoutTypeInfo()) {
            answers.push_back(layout->changeCurrentLayoutType(
                LayoutTypeInfo::createFixedLayout("four", PresetLayoutFour), true));
        }
    }
};

TEST(LayoutPages, TypeChangesHeardWhileTheCustomLayoutIsMadeDoNothingAndOnlyThen) {
    Fixture f;
    TypeChangerOnCustom changer;
    changer.layout = f.layout.get();
    f.layout->addObserver(&changer);
    f.layout->changeCurrentToCustom(nullptr);
    f.layout->removeObserver(&changer);
    EXPECT_EQ(changer.answers, std::vector<bool>{true});
    EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());
    // Afterwards a type change applies again.
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(
        LayoutTypeInfo::createFixedLayout("four", PresetLayoutFour), true));
    EXPECT_FALSE(f.layout->isCurrentLayoutCustomizing());
    // A caller's own hold outlasts a command that holds type changes too.
    f.layout->setCustomLayoutApplying(true);
    f.layout->moveCurrentImageSlot(Point(3000, 3000));
    const auto type = f.layout->getCurrentLayoutTypeInfo();
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(
        LayoutTypeInfo::createFixedLayout("two", PresetLayoutTwo), true));
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), type);
}

TEST(LayoutPages, ARegisteredLayoutSetsItsPaperOnThePrinter) {
    PagesRegisteredFixture f("A3");
    EXPECT_TRUE(f.layout->changeCurrentLayoutType(f.registeredType(), true));
    EXPECT_EQ(f.recording.paperSizeID, "A3");
    EXPECT_TRUE(f.layout->isCurrentLayoutUserSetting());
    // The flag that keeps the print-setting re-layout quiet is cleared again.
    EXPECT_TRUE(f.layout->updateLayoutByPrintSettingChanged());
}

TEST(LayoutPages, ARegisteredLayoutThatCannotBeSetUpIsNotAppliedAndThePaperIsRestored) {
    struct Case {
        const char* name;
        const char* paper;
        bool rollFit;
        bool rollFitSupported;
        bool acceptsRollFit;
        std::vector<std::string> papersSet;
    };
    const std::vector<Case> cases = {
        {"paper not available", "Letter", false, true, true, {}},
        {"roll fit without roll paper", "A3", true, false, true, {"A3", "A4"}},
        {"roll fit refused", "A3", true, true, false, {"A3", "A4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PagesRegisteredFixture f(c.paper, c.rollFit);
        f.recording.rollFitSupported = c.rollFitSupported;
        f.recording.inputBinRoll = c.rollFitSupported;
        f.recording.acceptsRollFit = c.acceptsRollFit;
        const auto type = f.layout->getCurrentLayoutTypeInfo();
        EXPECT_FALSE(f.layout->changeCurrentLayoutType(f.registeredType(), true));
        EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), type);
        EXPECT_EQ(f.recording.paperSizeID, "A4");
        EXPECT_EQ(f.recording.papersSet, c.papersSet);
    }
}

TEST(LayoutPages, ARegisteredRollFitLayoutSetsRollFitOnRollPaper) {
    PagesRegisteredFixture f("A3", true);
    f.recording.rollFitSupported = true;
    f.recording.inputBinRoll = true;
    EXPECT_TRUE(f.layout->setupRegisteredLayout("id-1"));
    EXPECT_EQ(f.recording.rollFitsSet, std::vector<bool>{true});
    EXPECT_EQ(f.recording.paperSizeID, "A3");
}

TEST(LayoutPages, DeletingAPageOfARegisteredLayoutTurnsItCustom) {
    PagesRegisteredFixture f("A4");
    f.layout->setCurrentLayoutTypeInfo(f.registeredType());
    ASSERT_TRUE(f.layout->isCurrentLayoutUserSetting());
    fillPages(f, 2);
    f.layout->deletePage();
    EXPECT_EQ(f.info()->getLayoutPages().size(), 1u);
    EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());
}

// A factory whose creators also give the prototype of their page.
struct PagesPrototypeFactory : FakeFactory {
    struct Creator : FakeCreator {
        std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const override {
            return std::make_shared<LayoutPrototypeInfo>(
                std::vector<std::shared_ptr<Rect>>{Rect::create(2000, 2000, 6000, 5000)}, false,
                false);
        }
    };
    std::shared_ptr<LayoutInfoCreator>
    createLayoutInfo(RegisteredLayoutSettingList*, LayoutType, PresetLayoutType, unsigned long,
                     const std::shared_ptr<RegisteredLayoutSetting>&, const ImageSizes&,
                     const ImageIDSets&, const PaperSizeInfo&, bool, bool, TypeID,
                     const ILayoutAccessor*, const IPrintSettingAccessor*,
                     const ISlotSizeSettingsAccessor*, const IImageRootAccessor*,
                     const IRotate90AngleCalculator&, const ITextSettingAccessor&,
                     const ILastSlotSizeSettingAccessor*) const override {
        return std::make_shared<Creator>();
    }
};

TEST(LayoutPages, AddsALastPageFromThePrototypeWithTheImages) {
    Fixture f;
    // The fixture's creators have no prototype: nothing is added.
    EXPECT_TRUE(f.layout->addLastPageWithPrototypeLayout({}, nullptr));
    EXPECT_EQ(f.info()->getLayoutPages().size(), 1u);

    PagesPrototypeFactory prototypes;
    f.layout->setLayoutInfoCreatorFactory(&prototypes);
    const auto image = std::make_shared<ImageIDSet>(ImageID(7, 0), -1);
    EXPECT_FALSE(f.layout->addLastPageWithPrototypeLayout({image}, nullptr));
    const auto pages = f.info()->getLayoutPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(f.info()->getCurrentLayoutPageInfo(), pages.back());
    const auto slot = pages.back()->getImageSlot(0);
    EXPECT_EQ(*slot->getRect_100mm(), Rect(2000, 2000, 6000, 5000));
    ASSERT_TRUE(slot->getImageIDSet());
    EXPECT_EQ(slot->getImageIDSet()->getImageID(), ImageID(7, 0));
    EXPECT_TRUE(Layout::create()->addLastPageWithPrototypeLayout({image}, nullptr));
}

TEST(LayoutPages, TheCurrentPageUnionCoversThePaperAndTheSlots) {
    Fixture f;
    EXPECT_EQ(f.layout->getCurrentPageUnionRect_100mm(), Rect(0, 0, 21000, 29700));
    f.info()->getCurrentImageSlotInfo()->setRect_100mm(Rect::create(-500, 1000, 5000, 4000));
    EXPECT_EQ(f.layout->getCurrentPageUnionRect_100mm(), Rect(-500, 0, 21500, 29700));
    EXPECT_EQ(Layout::create()->getCurrentPageUnionRect_100mm(), Rect());
}

} // namespace
} // namespace qmk::model
