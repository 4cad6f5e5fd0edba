// The print settings model under the real layout document: the document
// reads its paper through the model, and a stand-in for the main mediator
// re-lays the document whenever the model announces a change.
#include "PrintSettingFixture.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutInfoCreatorFactory.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/PrinterMarks.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/modeltest/FakeTextSetting.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// One page with one slot of 5000 x 4000.
struct OneSlotCreator : LayoutInfoCreator {
    // The current page is taken from the info's own list, so the pages must be set first. front()
    // needs a non-empty list, which getPages provides with its single page.
    std::shared_ptr<LayoutInfo> layoutInfo() override {
        auto info = LayoutInfo::create(1, nullptr, {}, nullptr, nullptr);
        info->setLayoutPages(getPages());
        info->setCurrentLayoutPageInfo(info->getLayoutPages().front());
        return info;
    }
    LayoutInfo::Pages getPages() const override {
        LayoutPageInfo::ImageSlots slots{ImageSlotInfo::create(Rect::create(1000, 1000, 5000, 4000),
                                                               true, 0, true, nullptr, nullptr)};
        // No texts or other items go on the page, so the slot rectangle is all a test has to
        // compare.
        return {LayoutPageInfo::create(1, slots, {})};
    }
    std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const override { return nullptr; }
};

// Counts the page lists it is asked to build.
struct CountingFactory : LayoutInfoCreatorFactory {
    // createLayoutInfo is const in the interface, so the counter has to be mutable to be raised
    // there.
    mutable int built = 0;
    std::shared_ptr<LayoutInfoCreator>
    createLayoutInfo(RegisteredLayoutSettingList*, LayoutType, PresetLayoutType, unsigned long,
                     const std::shared_ptr<RegisteredLayoutSetting>&, const ImageSizes&,
                     const ImageIDSets&, const PaperSizeInfo&, bool, bool, TypeID,
                     const ILayoutAccessor*, const IPrintSettingAccessor*,
                     const ISlotSizeSettingsAccessor*, const IImageRootAccessor*,
                     const IRotate90AngleCalculator&, const ITextSettingAccessor&,
                     const ILastSlotSizeSettingAccessor*) const override {
        // All arguments are ignored and the same kind of page comes back for every paper. What a
        // change causes is thus seen in this count and in the paper rectangle, not in the slots.
        ++built;
        return std::make_shared<OneSlotCreator>();
    }
    std::shared_ptr<LayoutInfoCreator>
    createIndexLayoutInfo(const ImageSizes&, const ImageIDSets&, const PaperSizeInfo&,
                          const IRotate90AngleCalculator&, const IPrintSettingAccessor&, unsigned,
                          unsigned, bool, LayoutOrientation,
                          const ITextSettingAccessor&) const override {
        return nullptr;
    }
};

// Re-lays the document after every announcement of the print settings.
struct RelayoutMediator : Observer {
    // Must be set before the mediator is registered, because an announcement uses it without a
    // null check.
    Layout* layout = nullptr;
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override {
        // The property id is ignored, so every announcement asks for a re-lay. One command can
        // announce several properties, and the document itself has to avoid building the pages for
        // each.
        layout->updateLayoutByPrintSettingChanged();
    }
};

// Inheriting from the fixture means the model is started and read before the members below are
// built from it. The declaration order matters too: rotate90 takes layoutCategory and must stay
// after it.
struct LayoutOnPrintSetting : PrintSettingFixture {
    // This category is separate from the fixture's, which the model was started with. Switching
    // the model to nesting does not change the category the document reads.
    std::shared_ptr<fakes::FakeCategory> layoutCategory = std::make_shared<fakes::FakeCategory>();
    CountingFactory factory;
    std::shared_ptr<fakes::FakeTextSetting> text = std::make_shared<fakes::FakeTextSetting>();
    SlotSizeSettings slotSizes{*model};
    SlotSizeSetting lastSlot{true, Size100mm(5000, 4000)};
    Rotate90AngleCalculator rotate90{layoutCategory, model};
    std::shared_ptr<Layout> layout = Layout::create();
    RelayoutMediator mediator;

    LayoutOnPrintSetting() {
        // The factory and the text setting are handed over before start-up, so they are in place
        // when the preset layout is initialised.
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        LayoutContext c;
        c.printSetting = model.get();
        c.category = layoutCategory.get();
        c.printerMarks = PrinterMarks::create();
        c.slotSizeSettings = &slotSizes;
        c.lastSlotAccessor = &lastSlot;
        c.lastSlotModifier = &lastSlot;
        c.rotate90 = &rotate90;
        layout->initializeAtStartup(c);
        layout->initializePresetLayout();
        mediator.layout = layout.get();
        // Registered only after the document is complete. The counter is then reset, so that
        // builds during set-up do not count in the tests.
        model->addObserver(&mediator);
        factory.built = 0;
    }
    // The mediator is a member and dies before the model, which the base class holds, so it must
    // be unregistered here.
    ~LayoutOnPrintSetting() { model->removeObserver(&mediator); }
};

TEST(PrintSettingUnderTheLayout, TheRollBinAndNestingReLayThePagesOnce) {
    LayoutOnPrintSetting f;
    // Starting on A4, 210 x 297 mm, makes the later roll rectangle a real change. If this fails,
    // the rest would say nothing.
    ASSERT_EQ(f.layout->paperRect_100mm(), Rect(0, 0, 21000, 29700));

    // Index 1 is the roll bin; index 0 is the sheet bin.
    f.model->changeCurrentInputBinIndex(1);
    f.model->setIsNesting(true);

    // Two commands with several announcements between them end in one build, not one for each.
    EXPECT_EQ(f.factory.built, 1);
    // The paper is now the roll: 32900 is 329 mm of width and 100000 is 1 m of length.
    EXPECT_EQ(f.layout->paperRect_100mm(), Rect(0, 0, 32900, 100000));
    // While nesting, the list of bins on offer shrinks to a single one.
    EXPECT_EQ(f.model->getInputBins().size(), 1u);
}

TEST(PrintSettingUnderTheLayout, APaperOutsideTheCustomRangeLeavesPaperAndPages) {
    LayoutOnPrintSetting f;
    // Taken before the request, so that the slots can be compared with themselves afterwards.
    const auto slots = f.layout->currentLayoutPageImageSlotRects_100mm();
    auto huge = RecordingPrintSettingManager::paper("MQT_Huge", 40000, 29700);
    huge->setIsCustom(true);

    // Starts as true so that false afterwards proves the call wrote it. A refused size still
    // returns Success, and only this flag tells the caller that nothing was taken over.
    bool changed = true;
    EXPECT_EQ(f.model->updateCustomPaperSizes({huge}, &changed), MQTResult::Success);
    EXPECT_FALSE(changed);
    EXPECT_EQ(f.model->getPaperSizeIndex("MQT_Huge"), -1);
    // The refused size is in no list, so choosing it by id fails as well and the current paper
    // stays A4. With nothing changed, the document must not build its pages again.
    EXPECT_FALSE(f.model->trySetCurrentPaperSizeByID("MQT_Huge"));

    EXPECT_EQ(f.model->currentPaperSizeId(), "A4");
    EXPECT_EQ(f.layout->paperRect_100mm(), Rect(0, 0, 21000, 29700));
    EXPECT_EQ(f.layout->currentLayoutPageImageSlotRects_100mm(), slots);
    EXPECT_EQ(f.factory.built, 0);
}

} // namespace
} // namespace qmk::model::testing
