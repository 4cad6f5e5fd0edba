// The text editor on a context of its own: a page list with header and
// footer bands, the settings' paper and a text settings double.
#include "qmk/layout/LayoutTextEditor.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include "BandCalc.h"

#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/modeltest/FakeTextSetting.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

struct TextEditorFixture {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info = LayoutInfo::create();
    std::shared_ptr<fakes::FakeTextSetting> text = std::make_shared<fakes::FakeTextSetting>();
    // Declared before the editor because members are built in this order. The editor keeps
    // following this object: what the constructor body and the tests change here later still takes
    // effect.
    LayoutContext context;
    LayoutTextEditor editor{context};

    TextEditorFixture() {
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 21000, 29700));
        setting->setPaperSizeInfo(paper);
        auto page = LayoutPageInfo::create(1, {}, {});
        info->setLayoutPages({page});
        info->setCurrentLayoutPageInfo(page);
        // Without these two calculators there would be no band to give a header or footer slot its
        // place.
        info->setTextInputCalcs({std::make_shared<BandCalc>(kLayoutPositionHeader),
                                 std::make_shared<BandCalc>(kLayoutPositionFooter)});
        // Both text slots are detached at the start, so a slot seen in a test was put there by the
        // editor.
        info->detachTextInputSlot(kTextSlotHeader);
        info->detachTextInputSlot(kTextSlotFooter);
        info->setPaperOrient(LayoutOrientationPortrait);
        context.textSetting = text;
        // Both functions capture this fixture's address and read the member when called, so the
        // fixture must not be copied or moved.
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }
    // Keeps the order of the slots, so the tests also check that the header comes before the
    // footer.
    std::vector<TextSlotTypeID> kinds() const {
        std::vector<TextSlotTypeID> out;
        for (const auto& slot : editor.getTextSlots()) {
            out.push_back(slot->getTextSlotType());
        }
        return out;
    }
};

TEST(LayoutTextEditor, TheSwitchesGoToTheTextSettingsAndTheSlotsFollow) {
    TextEditorFixture f;
    f.editor.setIsPrintHeaderSettings(true);
    f.editor.setIsPrintFooterSettings(true);
    EXPECT_TRUE(f.text->printHeader);
    EXPECT_EQ(f.kinds(), (std::vector<TextSlotTypeID>{kTextSlotHeader, kTextSlotFooter}));
    // Switching one band off takes away its slot alone; the footer must survive the update.
    f.editor.setIsPrintHeaderSettings(false);
    EXPECT_EQ(f.kinds(), std::vector<TextSlotTypeID>{kTextSlotFooter});

    f.editor.setHeaderText("Spring");
    EXPECT_EQ(f.text->headerText, "Spring");
    f.editor.setIsPrintPhotoInfo(true);
    EXPECT_TRUE(f.text->canAlignPhotoInfo);
}

TEST(LayoutTextEditor, TheEdgeAndPageDirectionComeFromThePaperOfTheContext) {
    TextEditorFixture f;
    // A tall paper upright: the short edge, the page not turned.
    f.editor.setDefaultHeaderFooterPositionBasedOnLayout();
    EXPECT_EQ(f.text->position, HeaderFooterPositionShortEdge);
    EXPECT_EQ(f.info->getCurrentPageDirection(), 0);
    // Lying on its side: the long edge.
    f.info->setPaperOrient(LayoutOrientationLandscape);
    // Only the orientation has changed: 21000 by 29700 upright gave the short edge, and the same
    // paper lying down gives the long one.
    EXPECT_EQ(f.editor.headerFooterPositionBasedOnPaperSizeAndOrientation(),
              HeaderFooterPositionLongEdge);
    // The short edge is now forced against what the orientation suggests, and this mismatch is
    // what turns the page, so the direction becomes 1.
    f.editor.setHeaderFooterPosition(HeaderFooterPositionShortEdge);
    EXPECT_EQ(f.editor.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition(), 1);
}

TEST(LayoutTextEditor, WithoutTextSettingsOrPagesNothingHappens) {
    TextEditorFixture f;
    // Taken away after the editor was built, so the editor has to cope with settings that vanish
    // and not only with ones missing from the start.
    f.context.textSetting = nullptr;
    f.editor.setIsPrintHeaderSettings(true);
    f.editor.setHeaderText("x");
    EXPECT_TRUE(f.kinds().empty());
    EXPECT_EQ(f.editor.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition(), 0);

    LayoutContext empty;
    // Nothing at all is filled in here, neither pages nor settings. The update has to return
    // quietly, the edge falls back to the long one, and asking for page 3 gives an empty list.
    LayoutTextEditor editor(empty);
    editor.updateLayoutInfoOnTextSettingChanged();
    EXPECT_EQ(editor.headerFooterPositionBasedOnPaperSizeAndOrientation(),
              HeaderFooterPositionLongEdge);
    EXPECT_TRUE(editor.getTextSlots(3).empty());
}

} // namespace
} // namespace qmk::model
