// The start-up slot sizes on a context of their own: one A4 page with a slot
// holding an image and an empty slot, the slot editor they work through, a
// host that counts the edits it hears of, and a document whose paper the slot
// size settings fall back to.
#include "qmk/layout/LayoutSlotSizeEditor.h"

#include "FakeImageRoot.h"
#include "LayoutAccessorStub.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

constexpr int32_t kSizedImage = 7;

// Counts the change calls and never asks for switched alignment, so the centring axes stay as they
// are.
struct CountingSizeHost : ILayoutSlotEditorHost {
    int changes = 0;
    bool slotEditorSwitchAlignment() const override { return false; }
    void slotEditorSlotChanged() override { ++changes; }
};

// Overrides just the paper rect on top of the stub. The rect is null until a test assigns one, so
// a test that needs the fallback has to set it.
struct PaperOnlyDocument : LayoutAccessorStub {
    std::shared_ptr<Rect> paper;
    std::shared_ptr<Rect> getPaperRect() const override { return paper; }
};

// Both editors share one context and one host, so host.changes adds up what either of them
// reports. The members are declared in the order they depend on one another: print setting, then
// the objects built from it, then context and host, then the editors.
struct SlotSizeEditorFixture {
    std::shared_ptr<fakes::FakePrintSetting> printSetting =
        std::make_shared<fakes::FakePrintSetting>();
    std::shared_ptr<fakes::FakeCategory> category = std::make_shared<fakes::FakeCategory>();
    Rotate90AngleCalculator rotate90{category, printSetting};
    FakeImageRoot imageRoot;
    SlotSizeSettings slotSizes{*printSetting};
    // Not inscribed, unlike the settings chosen through use(), so the flag on a sized slot shows
    // which source was taken.
    SlotSizeSetting lastSlot{false, Size100mm(12000, 8000)};
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info = LayoutInfo::create();
    CountingSizeHost host;
    PaperOnlyDocument document;
    LayoutContext context;
    LayoutSlotEditor slots{context, host};
    LayoutSlotSizeEditor editor{context, slots, host, document};

    SlotSizeEditorFixture() {
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 21000, 29700));
        paper->setPrintableRect(Rect::create(300, 300, 20400, 29100));
        setting->setPaperSizeInfo(paper);
        setting->setInnerCustomPaperSizeMax_100mm(Size::create(32900, 48300));
        // Starts switched on, so a test can see the start-up sizing switch it off.
        setting->setIsApplyingAllPages(true);
        // The image is 6000 x 4000 and the named paper 10200 x 15200. Neither matches a starting
        // slot size, so a result shows where its size came from.
        imageRoot.sizes[kSizedImage] = Size(6000, 4000);
        slotSizes.setDefaultPaperSizeData("L", "L", false, Size100mm(10200, 15200));
        // One slot with an image and one without, as the start-up sizing must treat them
        // differently.
        LayoutPageInfo::ImageSlots list{
            ImageSlotInfo::create(Rect::create(1000, 1000, 5000, 4000), true, 0, false,
                                  std::make_shared<ImageIDSet>(ImageID(kSizedImage, 0), -1),
                                  nullptr),
            ImageSlotInfo::create(Rect::create(8000, 3000, 2000, 2000), true, 0, false, nullptr,
                                  nullptr)};
        auto page = LayoutPageInfo::create(2, list, {});
        info->setLayoutPages({page});
        info->setCurrentLayoutPageInfo(page);
        info->setCurrentImageSlotInfo(list[0]);
        // These are raw pointers into the fixture itself, and the lambdas below capture this, so
        // the fixture must stay where it was built for as long as the editors are used.
        context.imageRoot = &imageRoot;
        context.printSetting = printSetting.get();
        context.slotSizeSettings = &slotSizes;
        // The last slot size is reached through the accessor here; the modifier that a resize
        // would write through is left unset.
        context.lastSlotAccessor = &lastSlot;
        context.rotate90 = &rotate90;
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }
    std::shared_ptr<LayoutPageInfo> page() const { return info->getCurrentLayoutPageInfo(); }
    Rect rect(size_t i) const { return Rect(*page()->getImageSlot(i)->getRect_100mm()); }
    // The type chooses between the last slot size and the settings; the item chooses within the
    // settings, 0 for the named paper size and 1 for the image size. The size is asked for as
    // inscribed.
    void use(DefaultSlotSizeType type, SlotSizeItemType item) {
        slotSizes.setDefaultSlotSizeType(type);
        slotSizes.setDefaultSlotSizeSetting(item, true);
    }
};

TEST(LayoutSlotSizeEditor, SizesTheSlotsWithImagesAndTellsTheHostOnceWhenDone) {
    struct Case {
        const char* name;
        SlotSizeItemType item;
        bool turned;
        Rect rect;
    };
    // Expected corners are half of what the size leaves free on the 21000 x 29700 paper. For 10200
    // x 15200 that is 10800 / 2 = 5400 and 14500 / 2 = 7250. On a turned page the sides trade
    // places, giving 2900 and 9750.
    const Case cases[] = {
        {"named paper size", 0, false, Rect(5400, 7250, 10200, 15200)},
        {"named paper size, turned page", 0, true, Rect(2900, 9750, 15200, 10200)},
        {"image size", 1, false, Rect(7500, 12850, 6000, 4000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotSizeEditorFixture f;
        f.use(DefaultSlotSizeFromSetting, c.item);
        // The angle calculator was built on this same print setting, so setting the flag here is
        // enough to turn the page for the editor.
        f.printSetting->rotate90 = c.turned;

        f.editor.updateAllImageSlotWithSlotSizeSettingsAtStartup();
        EXPECT_EQ(f.rect(0), c.rect);
        // The inscribed flag comes from the chosen setting along with the size.
        EXPECT_TRUE(f.page()->getImageSlot(0)->getIsInscribed());
        // The slot without an image keeps its rect and its flag, even though it is on the same
        // page.
        EXPECT_EQ(f.rect(1), Rect(8000, 3000, 2000, 2000));
        EXPECT_FALSE(f.page()->getImageSlot(1)->getIsInscribed());
        EXPECT_FALSE(f.setting->getIsApplyingAllPages());
        EXPECT_EQ(f.host.changes, 1);
    }
}

TEST(LayoutSlotSizeEditor, AnEmptyLastSlotSizeFallsBackToTheDocumentsPaper) {
    SlotSizeEditorFixture f;
    f.use(DefaultSlotSizeLast, 0);
    // A zero size counts as no last size and sends the editor on to the document's paper.
    f.lastSlot.setSlotSizeSetting(true, Size100mm(0, 0));
    // Unlike the 21000 x 29700 sheet in the settings, so the two roles can be told apart: the size
    // comes from the document, while the slot is centred on the settings' sheet, at (21000 - 9000)
    // / 2 = 6000 and (29700 - 11000) / 2 = 9350.
    f.document.paper = Rect::create(0, 0, 9000, 11000);

    f.editor.updateAllImageSlotWithSlotSizeSettingsAtStartup();
    EXPECT_EQ(f.rect(0), Rect(6000, 9350, 9000, 11000));
    EXPECT_TRUE(f.page()->getImageSlot(0)->getIsInscribed());
}

TEST(LayoutSlotSizeEditor, TurnsAndResizesOnlyGivenSlotsAndPages) {
    SlotSizeEditorFixture f;
    auto slot = f.page()->getImageSlot(0);
    // Without a page the turn is dropped silently. The resizes below return false instead, for a
    // null slot and for a width of 0, and the rect check after them covers all three.
    f.editor.rotateImageSlot(kRotateClockwise, nullptr, slot);
    EXPECT_FALSE(f.editor.resizeImageSlotWithSlotSizeSettings(Size100mm(3000, 3000), true, f.page(),
                                                              nullptr));
    EXPECT_FALSE(
        f.editor.resizeImageSlotWithSlotSizeSettings(0, RectSizeWidth, false, f.page(), slot));
    EXPECT_EQ(f.rect(0), Rect(1000, 1000, 5000, 4000));

    // A quarter turn about the slot's centre, the image turned with it.
    f.editor.rotateImageSlot(kRotateClockwise, f.page(), slot);
    EXPECT_EQ(f.rect(0), Rect(1500, 500, 4000, 5000));
    EXPECT_EQ(slot->getRotate(), 1);
    // The ratio is that of the slot after its turn, 4:5, so a width of 8000 gives a height of
    // 10000.
    EXPECT_TRUE(
        f.editor.resizeImageSlotWithSlotSizeSettings(8000, RectSizeWidth, false, f.page(), slot));
    // The fixed ratio holds; the slot is centred on the paper.
    EXPECT_EQ(f.rect(0), Rect(6500, 9850, 8000, 10000));
    // Turning or resizing a single slot does not tell the host. The walk over all slots does so
    // once at its end, so a caller using these methods directly gets no notification from them.
    EXPECT_EQ(f.host.changes, 0);
}

} // namespace
} // namespace qmk::model
