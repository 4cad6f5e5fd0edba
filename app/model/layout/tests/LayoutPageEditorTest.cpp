// The page editor on a context of its own: one page of one slot on an A4
// paper, and a host whose creator makes pages of two slots.
#include "qmk/layout/LayoutPageEditor.h"

#include "AnnouncementTap.h"
#include "LayoutAccessorStub.h"
#include "LayoutFixture.h"
#include "OwnPageFixture.h"

#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/LayoutSlotEditor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>

namespace qmk::model {
namespace {

// One object plays host to both editors, because the page editor works together with a slot editor
// on the same context. It answers from plain fields that a test can set and records what it is
// told.
struct RecordingPageHost : ILayoutPageEditorHost, ILayoutSlotEditorHost {
    // Set by a test to make the editor believe that the current layout is a fixed one.
    bool fixed = false;
    std::shared_ptr<LayoutTypeInfo> type = LayoutTypeInfo::createFixedLayout("p", PresetLayoutOne);
    // Handed out for the current type and for any other, so a test decides through this one object
    // how many pages and slots are made.
    std::shared_ptr<FakeCreator> creator = std::make_shared<FakeCreator>();
    // The preset each change kept (-1 for none given).
    std::vector<int> changes;
    // Counted apart from the changes, since pages added to an already custom layout are announced
    // by another call.
    int customChanges = 0;
    LayoutAccessorStub reader;

    bool pageEditorIsCurrentLayoutFixed() const override { return fixed; }
    std::shared_ptr<LayoutTypeInfo> pageEditorCurrentLayoutType() const override { return type; }
    std::shared_ptr<LayoutInfoCreator> pageEditorCurrentCreator() const override { return creator; }
    std::shared_ptr<LayoutInfoCreator> pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>&,
                                                            unsigned, unsigned,
                                                            bool) const override {
        return creator;
    }
    bool pageEditorSwitchAlignment() const override { return false; }
    // The preset is optional and comes as a pointer; null is stored as -1, so that each change
    // leaves one entry.
    void pageEditorPagesChanged(const PresetLayoutType* preset) override {
        changes.push_back(preset ? static_cast<int>(*preset) : -1);
    }
    void pageEditorCustomPagesChanged() override { ++customChanges; }
    const ILayoutAccessor& pageEditorLayout() const override { return reader; }
    bool pageEditorAppliesToAllSelected() const override { return false; }
    void pageEditorSortAddedSlots(const ILayoutSlotSorter&) override {}
    void pageEditorSelectSlots(const std::vector<size_t>&) override {}
    bool slotEditorSwitchAlignment() const override { return false; }
    void slotEditorSlotChanged() override {}
};

// The members are built in the order they are declared, which matters here: the slot editor needs
// the context and the host, and the page editor needs all three.
struct PageEditorFixture {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info;
    RecordingPageHost host;
    LayoutContext context;
    LayoutSlotEditor slots{context, host};
    LayoutPageEditor editor{context, host, slots};

    PageEditorFixture() {
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 21000, 29700));
        paper->setPrintableRect(Rect::create(300, 300, 20400, 29100));
        setting->setPaperSizeInfo(paper);
        // The first page list is made while the creator still has its own number of slots. Raising
        // it to 2 comes after, so pages added later can be told from the first page by their two
        // slots.
        info = host.creator->layoutInfo();
        host.creator->slots = 2;
        // The editors exist already when these functions are set, so they have to ask the context
        // at each command. Both capture the fixture's address, so a copied fixture would still
        // read from the one it was copied from.
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }
    size_t pageCount() const { return info->getLayoutPages().size(); }
    size_t currentIndex() const { return info->getCurrentPageIndex(); }
};

TEST(LayoutPageEditor, AddingAndDeletingPagesOfAFreeLayoutTurnsItCustom) {
    PageEditorFixture f;
    int completions = 0;
    f.editor.addPageAtNext([&] { ++completions; });
    EXPECT_EQ(f.pageCount(), 2u);
    // The new page follows the current one and becomes current itself.
    EXPECT_EQ(f.currentIndex(), 1u);
    f.editor.deletePage();
    EXPECT_EQ(f.pageCount(), 1u);
    // One entry for each of the two commands, both without a preset to keep.
    EXPECT_EQ(f.host.changes, (std::vector<int>{-1, -1}));
    // Slots follow their images only with roll fit: no print-setting hook.
    EXPECT_EQ(completions, 0);
}

TEST(LayoutPageEditor, AFixedLayoutStaysFixedAndAddsNoPageWithoutAPrototype) {
    PageEditorFixture f;
    f.host.fixed = true;
    // Put straight into the page list, past the editor, so there is a second page to delete and
    // the host has heard nothing yet.
    ASSERT_TRUE(f.info->addLastPage(Rect(1000, 1000, 5000, 4000)));
    f.editor.deletePage();
    EXPECT_EQ(f.pageCount(), 1u);
    // The page is gone, but a fixed layout does not turn custom by losing one, so the host is not
    // told.
    EXPECT_TRUE(f.host.changes.empty());
    f.editor.addPageAtNext({});
    EXPECT_EQ(f.pageCount(), 1u);
    // Reports true even when it is given neither a prototype nor a hook.
    EXPECT_TRUE(f.editor.addLastPageWithPrototypeLayout({}, {}));
}

TEST(LayoutPageEditor, ThePagesOfAnotherTypeFollowTheCurrentPage) {
    PageEditorFixture f;
    // The creator now makes two pages at a time, so one command takes the list from one page to
    // three.
    f.host.creator->pages = 2;
    EXPECT_EQ(f.editor.addPageLayout({}, f.host.type, 0, 0, false), MQTResult::Success);
    EXPECT_EQ(f.pageCount(), 3u);
    // The first of the added pages becomes current, not the last; its two slots tell it from the
    // original page.
    EXPECT_EQ(f.currentIndex(), 1u);
    EXPECT_EQ(f.info->getCurrentLayoutPageInfo()->numOfImageSlots(), 2u);
    EXPECT_EQ(f.host.changes, std::vector<int>{PresetLayoutNone});

    // Already custom: the custom layout's pages are announced again.
    f.host.type = LayoutTypeInfo::createCustomizingLayout("c", "Custom", PresetLayoutNone);
    EXPECT_EQ(f.editor.addPageLayout({}, f.host.type, 0, 0, false), MQTResult::Success);
    EXPECT_EQ(f.host.customChanges, 1);
    // The second command went to the other counter only, so this list has not grown.
    EXPECT_EQ(f.host.changes.size(), 1u);
}

TEST(LayoutPageEditor, AnEmptyContextChangesNothing) {
    // No page list or settings function is set, so each command has to check before it asks for
    // one.
    LayoutContext empty;
    RecordingPageHost host;
    LayoutSlotEditor slots(empty, host);
    LayoutPageEditor editor(empty, host, slots);
    editor.changePage(true, {});
    editor.addPageAtNext({});
    editor.deletePage();
    EXPECT_EQ(editor.addPageLayout({}, host.type, 0, 0, false), MQTResult::Nothing);
    EXPECT_FALSE(editor.needToCreateNewPageAndSlotToAssignImage());
    EXPECT_TRUE(editor.addLastPageWithPrototypeLayout({}, {}));
    EXPECT_TRUE(host.changes.empty());
}

// The current slot's limit properties, published once after a command.
std::vector<Announcement> limitAnnouncements() {
    std::vector<Announcement> result;
    // Keeps the order of slotLimitIds, so comparing with this list checks order as well as
    // presence. The 0 is the depth: the limits are announced on their own and not from within
    // another announcement.
    for (PropertyId id : slotLimitIds()) {
        result.emplace_back(id, 0);
    }
    return result;
}

TEST(LayoutPageEdits, PagesAddedToTheCustomLayoutAnnounceItsTypeOnceAfterThePages) {
    Fixture f;
    // Done before the recording starts, so the announcements of this switch are not among those
    // examined.
    f.layout->changeCurrentToCustom(nullptr);
    const auto custom = f.layout->getCurrentLayoutTypeInfo();
    ASSERT_TRUE(custom && custom->isCustomizingLayout());
    const auto announced = announcementsDuring([&] {
        EXPECT_EQ(f.layout->addSelectedLayoutType(
                      LayoutTypeInfo::createFixedLayout("two", PresetLayoutTwo), nullptr),
                  MQTResult::Success);
    });
    // The custom type is announced once, by the command itself, after the
    // page list took the new pages; only the limits follow it.
    std::vector<size_t> typeAt;
    // Overwritten at each page-list announcement, so it ends as the index of the last one.
    size_t lastPages = 0;
    for (size_t i = 0; i < announced.size(); ++i) {
        if (announced[i].first == pid::Layout_CurrentLayoutTypeInfo) {
            typeAt.push_back(i);
            // Depth 0 means that the type is not announced from inside the page list's own
            // announcement.
            EXPECT_EQ(announced[i].second, 0);
        }
        if (announced[i].first == pid::LayoutInfo_LayoutPages) {
            lastPages = i;
        }
        // The custom type object stays the same, as the pointer check at the end confirms, so a
        // new one must not be announced.
        EXPECT_NE(announced[i].first, pid::Layout_CustomLayoutTypeInfo);
    }
    // Exactly one is required, and the lines below read it by index.
    ASSERT_EQ(typeAt.size(), 1u);
    EXPECT_GT(typeAt[0], lastPages);
    // Takes what follows the type's announcement: with the type at index 5 of 9 entries, these are
    // entries 6 to 8. The cast gives the signed offset that iterator arithmetic expects.
    const std::vector<Announcement> after(
        announced.begin() + static_cast<std::ptrdiff_t>(typeAt[0]) + 1, announced.end());
    const std::vector<Announcement> limits = limitAnnouncements();
    EXPECT_EQ(after, limits);
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), custom);
    EXPECT_EQ(f.info()->getLayoutPages().size(), 2u);
}

TEST(LayoutPageEdits, SlotAddingCommandsPublishTheLimitsOnceWhenDone) {
    struct Case {
        const char* name;
        std::function<void(Fixture&, const ILayoutSlotSorter&)> command;
    };
    const Case cases[] = {
        {"paste",
         [](Fixture& f, const ILayoutSlotSorter& sorter) {
             // The copy supplies what the paste puts in, so the two calls belong together and in
             // this order.
             f.layout->copyCurrentImageSlot();
             f.layout->pasteImageSlot({}, Point(9000, 9000), sorter);
         }},
        {"count-up into a new slot",
         [](Fixture& f, const ILayoutSlotSorter& sorter) {
             f.layout->assignThumbnailCountupImage(std::make_shared<ImageIDSet>(ImageID(5, 0), -1),
                                                   nullptr, {}, Size(4000, 3000), false, sorter);
         }},
        {"empty slot",
         [](Fixture& f, const ILayoutSlotSorter&) {
             f.layout->addEmptyImageSlot(Point(9000, 9000), Size(4000, 3000), false);
         }},
    };
    const std::vector<Announcement> limits = limitAnnouncements();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each command, so each starts with one slot and leaves no announcements to
        // the next.
        Fixture f;
        // A free layout whose one slot holds an image: a counted-up image
        // gets a new slot.
        installPage(f, 4, {slotAt(Rect(1000, 1000, 5000, 4000), 3)});
        f.layout->changeCurrentToCustom(nullptr);
        NoSorter sorter;
        const auto announced = announcementsDuring([&] { c.command(f, sorter); });
        // Going from one slot to two proves that the command did its work; a refused command would
        // make the checks below meaningless.
        ASSERT_EQ(f.info()->getCurrentLayoutPageInfo()->numOfImageSlots(), 2u);
        // The new slot became current inside the page list's announcements;
        // the limits follow once, after everything else.
        ASSERT_GE(announced.size(), limits.size());
        // Only the end of the recording is compared, as the commands differ in what they announce
        // before it. The size check above keeps the start of this range inside the recording.
        const std::vector<Announcement> tail(
            announced.end() - static_cast<std::ptrdiff_t>(limits.size()), announced.end());
        EXPECT_EQ(tail, limits);
        size_t heard = 0;
        for (const auto& [id, depth] : announced) {
            // Adds 1 for each match. A correct tail alone would not reveal limits that had also
            // been published earlier, but those would raise this count to 2.
            heard += id == pid::Layout_MinImageRect_100mm;
        }
        EXPECT_EQ(heard, 1u);
        // The published limit must belong to the slot that is current now, not to the one selected
        // before the command.
        EXPECT_EQ(*f.layout->getMinImageRect_100mm(),
                  LayoutCalc::getMinImageSlotRect(f.layout->currentImageSlotRect_100mm()));
    }
}

} // namespace
} // namespace qmk::model
