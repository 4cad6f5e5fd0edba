// The layout in favourites, the print history and undo: what a record holds,
// which records are accepted, how records of each stored version rebuild the
// layout and what they answer, and undo snapshots.
#include "qmk/layout/Layout.h"
#include "qmk/layout/RegisterLayoutInfo.h"

#include "LayoutFixture.h"

#include "qmk/layout/Memento.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using favorite::FavoriteInfoData;

// A record as the given version would have stored a page of the given slots
// for the layout type (type, preset), with the settings the fixture's printer
// offers.
FavoriteInfoData record(const Fixture& f, const std::string& version, uint32_t type,
                        uint32_t preset, const std::vector<common::RectValue<int32_t>>& slots) {
    // Starts from the state of the fixture at the time of the call: category, borderless offer and
    // paper orientation are copied from it. The fixture must therefore still have layout pages,
    // and tests that want a mismatch change the record or the fixture afterwards.
    FavoriteInfoData data;
    data.version = version;
    data.fileName = "Favorite_1.xml";
    data.layoutCategoryType = {f.category->category, "category"};
    data.printSetting.currentPaperSize.id = "A4";
    data.layout.currentLayoutTypeInfo = {type, "type", "", preset};
    auto& s = data.layout.setting;
    s.currentMarginAlignment = {0, "m"};
    s.currentCenterAlignment = {0, "c"};
    s.currentImagePositionType = {0, "p"};
    // Mirrors what the printer offers, because a record that disagrees with it is answered with 11
    // instead of 0.
    s.canBorderlessLayout = f.printSetting->canBorderless;
    auto& info = data.layout.currentLayoutInfo;
    info.orientation = static_cast<uint32_t>(f.info()->getPaperOrient());
    info.pages.resize(1);
    for (const auto& rect : slots) {
        info.pages[0].imageSlots.push_back({true, rect, false, 0});
    }
    return data;
}

// Left, top, width and height. The first slot ends at 1000 + 4000 = 5000 and its right neighbour
// starts at 6000; the third starts at 5000, below the first one's lower edge at 1000 + 3000 =
// 4000, so the slots do not overlap.
const std::vector<common::RectValue<int32_t>> kThreeSlots = {
    {1000, 1000, 4000, 3000}, {6000, 1000, 4000, 3000}, {1000, 5000, 4000, 3000}};

// Runs the whole apply sequence and returns the result as a number: 0 for success, 10 when the
// record was not applied, 11 when it was applied although something in it did not fit. The post
// call also runs after a failure, so the layout does not stay in the apply phase.
int apply(Fixture& f, const FavoriteInfoData& data, const Memento* memento = nullptr) {
    f.layout->preDeserializeFavorite();
    const MQTResult result = f.layout->deserializeFavorite(data, memento);
    f.layout->postDeserializeFavorite();
    return codeOf(result);
}

std::vector<Rect> slotRects(const LayoutPageInfo& page) {
    std::vector<Rect> rects;
    for (const auto& slot : page.getImageSlots()) {
        // Copies the rectangle itself, not the pointer, so the list keeps its values when the slot
        // is edited later.
        rects.push_back(*slot->getRect_100mm());
    }
    return rects;
}

// The header/footer edge the paper and orientation do not suggest.
HeaderFooterPositionID otherEdge(const Fixture& f) {
    // There are two edges, so the one not suggested is simply the opposite. The suggestion depends
    // on paper and orientation at the time of the call; call this again after either may have
    // changed.
    return f.layout->headerFooterPositionBasedOnPaperSizeAndOrientation() ==
                   HeaderFooterPositionLongEdge
               ? HeaderFooterPositionShortEdge
               : HeaderFooterPositionLongEdge;
}

void registerLayout(Fixture& f, const std::string& id, const std::string& paper) {
    auto list = f.layout->getRegisterLayoutInfo()->getRegisteredLayoutSettingList();
    // The list is read, extended and set back, so a second call adds to the layouts registered
    // before. The update that follows makes the new layout known to the standard category.
    auto settings = list->getSettings();
    auto registered = RegisteredLayoutSetting::create(paper, false, false, kCategoryStandard,
                                                      LayoutOrientationPortrait, {});
    registered->setLayoutID(id);
    settings.push_back(registered);
    list->setSettings(settings);
    f.layout->getRegisterLayoutInfo()->updpateRegisteredLayoutInfo(kCategoryStandard, false);
}

// ---- writing ----------------------------------------------------------------------------------

TEST(LayoutFavorites, WritesTypeSettingsTextsPagesAndTheFirstImageName) {
    Fixture f;
    f.usePreset(PresetLayoutTwo);
    auto page = f.info()->getLayoutPages().front();
    // The image goes into the second slot and the first stays empty, which shows that the name
    // written is that of the first image found, not that of the first slot.
    page->getImageSlot(1)->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), 0));
    f.imageRoot.names[7] = "IMG_0007.JPG";
    f.text->headerText = "Head";
    auto setting = f.layout->getSetting();
    // Alignment 2 is chosen because it centres on one axis and so is affected by the swap on
    // writing: the record below holds 3.
    setting->setCurrentCenterAlignment(setting->getCenterAlignment(2));

    FavoriteInfoData data;
    EXPECT_EQ(f.layout->serializeFavorite(data, nullptr), MQTResult::Success);
    EXPECT_EQ(data.layout.currentLayoutTypeInfo.type, 1u);
    EXPECT_EQ(data.layout.currentLayoutTypeInfo.presetLayoutType, 1u);
    // Not switched: the one-axis centring is stored swapped.
    EXPECT_EQ(data.layout.setting.currentCenterAlignment.id, 3);
    EXPECT_EQ(data.layout.setting.text.HeaderText, "Head");
    ASSERT_EQ(data.layout.currentLayoutInfo.pages.size(), 1u);
    const auto& slots = data.layout.currentLayoutInfo.pages[0].imageSlots;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].rect, (common::RectValue<int32_t>{7000, 1000, 5000, 4000}));
    EXPECT_EQ(slots[1].relativeRotate, 0);
    EXPECT_EQ(data.printHistory.imageFileName, "IMG_0007.JPG");

    // Without images the print history part stays as it was.
    page->getImageSlot(1)->setImageIDSet(nullptr);
    // A new record is needed here, as the first one already carries an image name and could not
    // show that nothing was written.
    FavoriteInfoData empty;
    f.layout->serializeFavorite(empty, nullptr);
    EXPECT_EQ(empty.printHistory.imageFileName, "");
}

TEST(LayoutFavorites, NestingAndTheCustomFavouriteWriteOnlyTheCurrentPage) {
    // Either condition is enough to limit the pages: the nesting category under an ordinary file
    // name, or the custom favourite's file name in an ordinary category. The last case has neither
    // and writes all three pages.
    struct Case {
        TypeID category;
        const char* fileName;
        size_t pages;
    } cases[] = {{kCategoryNesting, "Favorite_1.xml", 1},
                 {kCategoryStandard, "Favorite_Custom.xml", 1},
                 {kCategoryStandard, "Favorite_1.xml", 3}};
    for (const auto& c : cases) {
        Fixture f;
        f.factory.pages = 3;
        f.layout->initializeLayoutInfo();
        // Pages are counted from 1 here but from 0 in the record, so page 3 is stored as index 2.
        f.info()->gotoPageAt(3);
        f.category->category = c.category;
        f.layout->getSetting()->setLayoutCategoryType(c.category);
        FavoriteInfoData data;
        data.fileName = c.fileName;
        f.layout->serializeFavorite(data, nullptr);
        EXPECT_EQ(data.layout.currentLayoutInfo.pages.size(), c.pages) << c.fileName;
        // The index keeps its place in the full layout even when one page is written. A record can
        // thus hold one page and index 2, so the index must not be used on the stored pages
        // without a range check.
        EXPECT_EQ(data.layout.currentLayoutInfo.currentLayoutPageIndex, 2u) << c.fileName;
    }
}

TEST(LayoutFavorites, ASnapshotKeepsItsOwnCopyOfTheCustomLayoutSetting) {
    Fixture f;
    f.layout->changeCurrentToCustom(nullptr);
    ASSERT_TRUE(f.layout->isCurrentLayoutCustomizing());
    const auto custom = f.layout->getCustomLayoutSetting();
    ASSERT_TRUE(custom);
    FavoriteInfoData data;
    // A new memento has no layout part; serializing with it as the second argument adds one.
    Memento memento(FavoriteInfo::create());
    f.layout->serializeFavorite(data, &memento);
    ASSERT_TRUE(memento.layoutMemento());
    const auto kept = memento.layoutMemento()->customLayoutSetting();
    ASSERT_TRUE(kept);
    // Different pointers show that the snapshot holds a separate object; the page count shows that
    // the content was copied along.
    EXPECT_NE(kept, custom);
    EXPECT_EQ(kept->getPages().size(), custom->getPages().size());
    EXPECT_EQ(memento.layoutMemento()->currentLayoutInfoMemento().numOfPages(), 1u);

    // A later change of the custom layout leaves the snapshot alone.
    custom->setDatas("Letter", false, false, kCategoryStandard, LayoutOrientationPortrait, {});
    EXPECT_EQ(kept->getPaperSizeID(), "A4");

    // A preset layout keeps no custom setting in its snapshot.
    f.layout->toDefaultPresetLayout();
    Memento preset(FavoriteInfo::create());
    f.layout->serializeFavorite(data, &preset);
    EXPECT_FALSE(preset.layoutMemento()->customLayoutSetting());
}

// ---- accepting --------------------------------------------------------------------------------

TEST(LayoutFavorites, AcceptsRecordsOnlyAfterStartUpWithAKnownLayoutAndAnOrientation) {
    // The fixture's layout has been through start-up, unlike the bare layout created at the end of
    // the test, which refuses even a default record.
    Fixture f;
    registerLayout(f, "kept", "A4");
    struct Case {
        uint32_t orientation;
        uint32_t type;
        const char* id;
        bool relation;
        int64_t category;
        bool accepted;
    } cases[] = {
        {0, 1, "", false, 0, true},           {1, 1, "", false, 0, true},
        {0xFFFFFFFF, 1, "", false, 0, false}, {2, 1, "", false, 0, false},
        {0xFFFFFFFF, 1, "", true, 0, true},   {0xFFFFFFFF, 2, "gone", false, 3, true},
        {0, 2, "gone", false, 0, false},      {0, 2, "kept", false, 0, true},
    };
    for (const auto& c : cases) {
        FavoriteInfoData data;
        data.layout.currentLayoutInfo.orientation = c.orientation;
        data.layout.currentLayoutTypeInfo.type = c.type;
        data.layout.currentLayoutTypeInfo.layoutID = c.id;
        data.kind = c.relation ? favorite::FavoriteInfoData::TypeCollabRelation
                               : favorite::FavoriteInfoData::TypeFavorite;
        data.layoutCategoryType.typeID = c.category;
        EXPECT_EQ(f.layout->canDeserializeFavorite(data), c.accepted)
            << c.orientation << " " << c.type << " " << c.id;
        EXPECT_FALSE(f.layout->isNecessaryToAcquireImages(&data));
    }
    // A slot outside any paper refuses even a record otherwise always taken.
    for (const common::RectValue<int32_t> rect :
         {common::RectValue<int32_t>{2147483000, 0, 1000, 1000},
          {0, -3600001, 1000, 1000},
          {0, 0, -1, 1000},
          {0, 0, 1000, 3600001}}) {
        FavoriteInfoData data;
        data.kind = favorite::FavoriteInfoData::TypeCollabRelation;
        data.layout.currentLayoutInfo.pages.resize(2);
        // The bad slot sits on the second page behind an empty first one, so a check that stopped
        // at the first page would miss it.
        data.layout.currentLayoutInfo.pages[1].imageSlots.push_back({true, rect, false, -1});
        EXPECT_FALSE(f.layout->canDeserializeFavorite(data)) << rect.left << " " << rect.top;
        // The limits themselves are accepted, and so is a width of 0. Top and height add up to
        // 7200000 here, which shows that the values are checked one by one and not as a sum.
        data.layout.currentLayoutInfo.pages[1].imageSlots[0].rect = {-3600000, 3600000, 0, 3600000};
        EXPECT_TRUE(f.layout->canDeserializeFavorite(data));
    }
    FavoriteInfoData fine;
    // No start-up has run on this layout, so it has nothing to apply a record to and refuses it.
    EXPECT_FALSE(Layout::create()->canDeserializeFavorite(fine));
    EXPECT_FALSE(f.layout->isNecessaryToAcquireImages(nullptr));
}

// ---- applying ---------------------------------------------------------------------------------

TEST(LayoutFavorites, PresetRecordsOlderThan110OrUnversionedAreRebuiltFromTheirOwnSlots) {
    // The boundary is 1.1.0: that version keeps the preset, 1.0.9 does not. A version text that
    // cannot be read as a version is treated like an old one, so such a record still applies with
    // answer 0.
    struct Case {
        const char* version;
        bool custom;
    } cases[] = {{"", true},       {"1.0.9", true},  {"not a version", true},
                 {"1.1.0", false}, {"1.2.0", false}, {"1.3.6", false}};
    for (const auto& c : cases) {
        Fixture f;
        f.category->category = kCategoryArrange;
        const auto data = record(f, c.version, LayoutTypeFixed, PresetLayoutFour, kThreeSlots);
        EXPECT_EQ(apply(f, data), 0) << c.version;
        const auto type = f.layout->getCurrentLayoutTypeInfo();
        ASSERT_TRUE(type);
        EXPECT_EQ(type->getPresetLayoutType(), PresetLayoutFour) << c.version;
        // The preset number survives the rebuild, so it does not tell a custom layout from a
        // preset one; isCustomizingLayout does.
        EXPECT_EQ(type->isCustomizingLayout(), c.custom) << c.version;
        if (c.custom) {
            // Built from the record's own slots.
            const auto custom = f.layout->getCustomLayoutSetting();
            ASSERT_TRUE(custom);
            ASSERT_EQ(custom->getPages().size(), 1u);
            ASSERT_EQ(custom->getPages()[0]->getImageSlots().size(), 3u);
            EXPECT_EQ(*custom->getPages()[0]->getImageSlots()[2]->getRect(),
                      Rect(1000, 5000, 4000, 3000));
            // The same object is expected, not an equal one: the current type and the layout's
            // custom type must not drift apart.
            EXPECT_EQ(f.layout->getCustomLayoutTypeInfo(), type);
        } else {
            EXPECT_EQ(type,
                      f.layout->getSetting()->getRegisteredPresetLayoutTypeInfo(PresetLayoutFour));
        }
        // The pages come from the record; the test's creator gives a custom
        // layout one slot only.
        ASSERT_EQ(f.info()->getLayoutPages().size(), 1u);
        if (c.custom) {
            continue;
        }
        EXPECT_EQ(slotRects(*f.info()->getLayoutPages()[0]),
                  (std::vector<Rect>{Rect(1000, 1000, 4000, 3000), Rect(6000, 1000, 4000, 3000),
                                     Rect(1000, 5000, 4000, 3000)}));
    }
}

TEST(LayoutFavorites, RecordsThatDoNotFitAnswerElevenAndStillApply) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; what they change
        // is passed in.
        void (*change)(Fixture&, FavoriteInfoData&);
        int result;
    } cases[] = {
        {"as written", [](Fixture&, FavoriteInfoData&) {}, 0},
        {"borderless offered elsewhere",
         [](Fixture&, FavoriteInfoData& d) { d.layout.setting.canBorderlessLayout = false; }, 11},
        {"texts for another situation",
         [](Fixture& f, FavoriteInfoData&) { f.text->deserializeResult = false; }, 11},
        {"unknown layout type",
         [](Fixture&, FavoriteInfoData& d) { d.layout.currentLayoutTypeInfo.type = 7; }, 11},
        {"preset the category lacks",
         [](Fixture&, FavoriteInfoData& d) {
             d.layout.currentLayoutTypeInfo.presetLayoutType = PresetLayoutSix;
         },
         11},
        {"no centre alignment in 1.2.0",
         [](Fixture&, FavoriteInfoData& d) { d.layout.setting.currentCenterAlignment = {}; }, 11},
        {"no centre alignment in 1.1.0",
         [](Fixture&, FavoriteInfoData& d) {
             d.version = "1.1.0";
             d.layout.setting.currentCenterAlignment = {};
         },
         0},
        {"no pages",
         [](Fixture&, FavoriteInfoData& d) { d.layout.currentLayoutInfo.pages.clear(); }, 11},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The record is made before the change, so a change to the fixture leaves the record as it
        // was and produces a real mismatch.
        auto data = record(f, "1.2.0", LayoutTypeFixed, PresetLayoutOne, {kThreeSlots[0]});
        c.change(f, data);
        EXPECT_EQ(apply(f, data), c.result) << c.what;
        // A substituted type is the category's default preset layout.
        EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(),
                  f.layout->getSetting()->getDefaultPresetLayoutTypeInfo())
            << c.what;
        EXPECT_TRUE(f.info()) << c.what;
    }
}

TEST(LayoutFavorites, ARegisteredLayoutIsAppliedOnlyWhileItAndItsPaperExist) {
    Fixture f;
    registerLayout(f, "a4", "A4");
    registerLayout(f, "letter", "Letter");
    auto data = record(f, "1.3.6", LayoutTypeUserSetting, PresetLayoutNone, {kThreeSlots[0]});
    const auto before = f.layout->getCurrentLayoutTypeInfo();
    // The first id is not registered; the second is, but for Letter while the record's paper is
    // A4. Both answer 10, and unlike the records answered with 11 they leave the current type
    // untouched.
    for (const char* id : {"gone", "letter"}) {
        data.layout.currentLayoutTypeInfo.layoutID = id;
        EXPECT_EQ(apply(f, data), 10) << id;
        EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), before) << id;
    }
    data.layout.currentLayoutTypeInfo.layoutID = "a4";
    EXPECT_EQ(apply(f, data), 0);
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo()->getLayoutID(), "a4");

    // A registered layout whose page count the record changes turns custom.
    data.layout.currentLayoutInfo.pages.push_back(data.layout.currentLayoutInfo.pages[0]);
    EXPECT_EQ(apply(f, data), 0);
    EXPECT_TRUE(f.layout->isCurrentLayoutCustomizing());
    EXPECT_EQ(f.info()->getLayoutPages().size(), 2u);
}

TEST(LayoutFavorites, TheHeaderFooterFlagIsClearedOnEveryWayOut) {
    // Each record is older than the header/footer edge, so applying it sets
    // the flag; afterwards a rebuild during the same apply phase must keep the
    // edge the user had.
    struct Case {
        const char* what;
        uint32_t type;
        const char* id;
        bool snapshotWithoutLayout;
        int result;
    } cases[] = {
        {"registered layout gone", LayoutTypeUserSetting, "gone", false, 10},
        {"registered layout off paper", LayoutTypeUserSetting, "letter", false, 10},
        {"snapshot without layout part", LayoutTypeFixed, "", true, 10},
        {"preset applied", LayoutTypeFixed, "", false, 0},
        {"custom applied", LayoutTypeCustomizing, "", false, 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        registerLayout(f, "letter", "Letter");
        // Version 1.3.0 lies below 1.3.6, the first one that stores the edge, so all these records
        // set the flag.
        auto data = record(f, "1.3.0", c.type, PresetLayoutOne, {kThreeSlots[0]});
        data.layout.currentLayoutTypeInfo.layoutID = c.id;
        Memento empty(FavoriteInfo::create());
        // The three steps are written out instead of calling apply, because the rebuild below has
        // to happen after the record was handled but before the phase is closed.
        f.layout->preDeserializeFavorite();
        EXPECT_EQ(
            codeOf(f.layout->deserializeFavorite(data, c.snapshotWithoutLayout ? &empty : nullptr)),
            c.result)
            << c.what;
        // Taken after the apply, since the record may have changed what paper and orientation
        // suggest. If the flag were still set, the rebuild would replace this edge with the
        // suggested one and the check would fail.
        const HeaderFooterPositionID kept = otherEdge(f);
        f.text->position = kept;
        f.layout->initializeLayoutInfo();
        EXPECT_EQ(f.text->position, kept) << c.what;
        f.layout->postDeserializeFavorite();
    }
}

TEST(LayoutFavorites, RecordsOlderThanTheHeaderFooterEdgeTakeItFromPaperAndOrientation) {
    struct Case {
        const char* version;
        uint32_t type;
        bool derived;
    } cases[] = {{"1.3.5", LayoutTypeFixed, true},
                 {"1.3.5", LayoutTypeCustomizing, true},
                 {"1.3.6", LayoutTypeFixed, false},
                 {"1.3.6", LayoutTypeCustomizing, false}};
    for (const auto& c : cases) {
        Fixture f;
        auto data = record(f, c.version, c.type, PresetLayoutOne, {kThreeSlots[0]});
        // The record stores the opposite of the suggested edge, so the two outcomes cannot be
        // confused: 1.3.5 must end with the suggestion, 1.3.6 with the stored edge. The
        // orientation in the record is the fixture's own, so the suggestion stays the same across
        // the apply.
        const HeaderFooterPositionID suggested =
            f.layout->headerFooterPositionBasedOnPaperSizeAndOrientation();
        data.layout.setting.text.CurrentHeaderFooterPositionIndex = otherEdge(f);
        EXPECT_EQ(apply(f, data), 0) << c.version << " " << c.type;
        EXPECT_EQ(f.text->position, c.derived ? suggested : otherEdge(f))
            << c.version << " " << c.type;
    }
}

TEST(LayoutFavorites, AnUndoSnapshotRestoresPagesAndSelection) {
    Fixture f;
    // Two pages of the arrangement's preset with two slots.
    f.factory.pages = 2;
    f.category->category = kCategoryArrange;
    f.layout->getSetting()->synchronizeAll();
    f.layout->toDefaultPresetLayout();
    ASSERT_TRUE(f.layout->getCurrentLayoutTypeInfo()->getIsEqualPreset(PresetLayoutTwo));
    // Holds the page objects themselves. Comparing with this list after the undo shows that the
    // same pages were given their old content back, not that equal ones were built.
    const auto pages = f.info()->getLayoutPages();
    ASSERT_EQ(pages.size(), 2u);
    f.info()->gotoPageAt(2);
    // Multiple selection is switched on and the old selection removed first, so that exactly the
    // two slots chosen next are selected. They are chosen in the order 1, 0 because the order must
    // be kept as well.
    f.layout->setIsMultiImageSlotSelectMode(true);
    f.layout->removeImageSlotInfoAll();
    f.layout->setCurrentImageSlotInfoAtIndexes({1, 0});

    FavoriteInfoData data;
    data.version = FavoriteInfoData::kCurrentVersion;
    Memento memento(FavoriteInfo::create());
    EXPECT_EQ(f.layout->serializeFavorite(data, &memento), MQTResult::Success);
    ASSERT_TRUE(memento.layoutMemento());
    EXPECT_TRUE(memento.layoutMemento()->currentLayoutInfoMemento().isMultiImageSlotSelectMode);
    EXPECT_EQ(memento.layoutMemento()->currentLayoutInfoMemento().currentSlotIndexes,
              (std::vector<size_t>{1, 0}));

    // Edits after the snapshot.
    pages[1]->getImageSlot(1)->placeRect_100mm(Rect::create(0, 0, 300, 300), true);
    pages[0]->getImageSlot(0)->placeRect_100mm(Rect::create(100, 100, 900, 900), true);
    f.info()->gotoPageAt(1);
    f.layout->setIsMultiImageSlotSelectMode(false);

    EXPECT_EQ(apply(f, data, &memento), 0);
    // The settings' preset types are made anew on restore; the type stays the
    // preset with two slots.
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->getIsEqualPreset(PresetLayoutTwo));
    EXPECT_EQ(f.info()->getLayoutPages(), pages);
    EXPECT_EQ(slotRects(*pages[0]),
              (std::vector<Rect>{Rect(1000, 1000, 5000, 4000), Rect(7000, 1000, 5000, 4000)}));
    EXPECT_EQ(slotRects(*pages[1]),
              (std::vector<Rect>{Rect(1000, 1000, 5000, 4000), Rect(7000, 1000, 5000, 4000)}));
    EXPECT_EQ(f.info()->getCurrentLayoutPageInfo(), pages[1]);
    EXPECT_TRUE(f.info()->getIsMultiImageSlotSelectMode());
    EXPECT_EQ(f.info()->getCurrentImageSlotInfos(),
              (LayoutPageInfo::ImageSlots{pages[1]->getImageSlot(1), pages[1]->getImageSlot(0)}));
}

// Undo of a quarter turn and of a trim through the whole layout: the kept
// ratio of the slot and the trim of its image come back with its rectangle,
// so that a resize after Undo or Redo keeps the proportions on screen.
TEST(LayoutFavorites, AnUndoSnapshotGivesBackTheKeptRatioAndTheImagesTrim) {
    Fixture f;
    // Both test doubles now work on one table of trims, so the trim that the snapshot reads and
    // the one that the undo sets are the entry checked at the end.
    f.imageRoot.trims = &f.modifier.trims;
    const auto slot = f.info()->getLayoutPages().at(0)->getImageSlot(0);
    // The trim is filed under the image number 7 and the 2 given here, hence the key {7, 2} below.
    slot->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), 2));
    f.modifier.trims[{7, 2}] = Rect(0, 0, 1500, 1000);
    const Rect rect = *slot->getRect_100mm();
    const double ratio = slot->getAspectRatio();
    // A square slot would look the same after width and height are exchanged, and the test would
    // prove nothing; the ratio must differ from 1.
    ASSERT_GT(ratio, 1.0);

    FavoriteInfoData data;
    data.version = FavoriteInfoData::kCurrentVersion;
    Memento memento(FavoriteInfo::create());
    ASSERT_EQ(f.layout->serializeFavorite(data, &memento), MQTResult::Success);
    // Exchanges width and height as a quarter turn does, with the upper left corner kept. This
    // also changes the slot's kept ratio, which the rectangle alone would not bring back.
    slot->placeRect_100mm(
        Rect::create(rect.getLeft(), rect.getTop(), rect.getHeight(), rect.getWidth()), true);
    f.modifier.trims[{7, 2}] = Rect(100, 100, 600, 900);

    EXPECT_EQ(apply(f, data, &memento), 0);
    EXPECT_EQ(*slot->getRect_100mm(), rect);
    EXPECT_DOUBLE_EQ(slot->getAspectRatio(), ratio);
    EXPECT_EQ(f.modifier.trims.at({7, 2}), Rect(0, 0, 1500, 1000));
}

TEST(LayoutFavorites, UndoOfACustomLayoutBringsItBackWithoutRebuildingThePages) {
    Fixture f;
    f.layout->changeCurrentToCustom(nullptr);
    FavoriteInfoData data;
    data.version = FavoriteInfoData::kCurrentVersion;
    Memento memento(FavoriteInfo::create());
    f.layout->serializeFavorite(data, &memento);
    const auto kept = memento.layoutMemento()->customLayoutSetting();

    f.layout->toDefaultPresetLayout();
    ASSERT_FALSE(f.layout->isCurrentLayoutCustomizing());
    // The pages and the number of factory calls are noted after the switch to the preset, so that
    // work done by the undo itself would show up.
    const auto pages = f.info()->getLayoutPages();
    const size_t builds = f.factory.calls.size();

    // This overload takes the layout part of the record together with the snapshot and is called
    // here without the pre and post calls.
    EXPECT_EQ(f.layout->deserializeFavorite(data.layout, memento), MQTResult::Success);
    const auto type = f.layout->getCurrentLayoutTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->isCustomizingLayout());
    EXPECT_EQ(f.layout->getCustomLayoutTypeInfo(), type);
    EXPECT_EQ(f.info()->getLayoutPages(), pages);
    EXPECT_EQ(f.factory.calls.size(), builds);
    // The layout works on its own copy; the snapshot stays reusable.
    ASSERT_TRUE(f.layout->getCustomLayoutSetting());
    // If the layout worked on the snapshot's own object, later edits would alter it and a second
    // undo to the same point would give a different layout.
    EXPECT_NE(f.layout->getCustomLayoutSetting(), kept);
    EXPECT_EQ(f.layout->getCustomLayoutSetting()->getPaperSizeID(), kept->getPaperSizeID());

    // Undo to a custom layout needs the snapshot's custom setting.
    f.layout->toDefaultPresetLayout();
    Memento preset(FavoriteInfo::create());
    FavoriteInfoData presetData;
    f.layout->serializeFavorite(presetData, &preset);
    // The snapshot was taken from a preset layout and so has no custom setting; a record that
    // claims to be custom cannot be restored from it.
    presetData.layout.currentLayoutTypeInfo.type = LayoutTypeCustomizing;
    EXPECT_EQ(f.layout->deserializeFavorite(presetData.layout, preset),
              MQTResult::FavoriteNotApplied);
    // With a snapshot an unknown type is refused. Without one, an unknown type is replaced by the
    // default preset and answered with 11.
    presetData.layout.currentLayoutTypeInfo.type = 9;
    EXPECT_EQ(f.layout->deserializeFavorite(presetData.layout, preset),
              MQTResult::FavoriteNotApplied);
    EXPECT_EQ(f.layout->deserializeFavorite(presetData.layout, Memento(FavoriteInfo::create())),
              MQTResult::FavoriteNotApplied);
}

TEST(LayoutFavorites, GalleryWrapRestoresOnlyTheCentreAlignmentAndEndsWithoutAType) {
    struct Case {
        const char* version;
        bool withCentre;
        int result;
    } cases[] = {{"1.3.6", true, 0}, {"1.2.0", false, 11}, {"1.1.0", false, 0}};
    for (const auto& c : cases) {
        Fixture f;
        // The record is made while the fixture still has pages, because its orientation is read
        // from them; the category is switched afterwards.
        auto data = record(f, c.version, LayoutTypeFixed, PresetLayoutOne, {kThreeSlots[0]});
        f.category->category = kCategoryGalleryWrap;
        data.layout.setting.currentCenterAlignment = {1, "c"};
        if (!c.withCentre) {
            data.layout.setting.currentCenterAlignment = {};
        }
        // Stored as false although the setting is expected to be true at the end, which shows that
        // this value is not taken from the record.
        data.layout.setting.isApplyingAllPages = false;
        EXPECT_EQ(apply(f, data), c.result) << c.version;
        EXPECT_FALSE(f.layout->getCurrentLayoutTypeInfo());
        EXPECT_FALSE(f.info());
        const auto setting = f.layout->getSetting();
        // Without a stored alignment the setting ends at 0, both where that is answered with 11
        // (1.2.0) and where it is not (1.1.0).
        EXPECT_EQ(setting->getCurrentCenterAlignment()->getId(), c.withCentre ? 1 : 0);
        EXPECT_TRUE(setting->getIsApplyingAllPages());
    }
}

TEST(LayoutFavorites, TheRelationFavouriteAndDefaultsGiveTheDefaultPresetLayout) {
    for (bool relation : {true, false}) {
        Fixture f;
        // Starts from two slots and a cleared setting, so that the return to one slot and to true
        // cannot come from the starting state.
        f.usePreset(PresetLayoutTwo);
        f.layout->getSetting()->setIsApplyingAllPages(false);
        f.layout->preDeserializeFavorite();
        if (relation) {
            FavoriteInfoData data;
            data.kind = favorite::FavoriteInfoData::TypeCollabRelation;
            // The record is otherwise empty: for this kind its layout values are not needed, and
            // the result is the same as from deserializeToDefault.
            EXPECT_EQ(f.layout->deserializeFavorite(data, nullptr), MQTResult::Success);
        } else {
            f.layout->deserializeToDefault();
        }
        f.layout->postDeserializeFavorite();
        EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(),
                  f.layout->getSetting()->getDefaultPresetLayoutTypeInfo());
        EXPECT_EQ(f.info()->getLayoutPages()[0]->numOfImageSlots(), 1u);
        EXPECT_TRUE(f.layout->getSetting()->getIsApplyingAllPages());
        EXPECT_EQ(f.text->defaultCalls, 1);
        EXPECT_EQ(f.info()->getPaperOrient(), LayoutOrientationLandscape);
    }
}

TEST(LayoutFavorites, PrintSettingRelayoutsWaitUntilTheApplyHasFinished) {
    Fixture f;
    f.layout->preDeserializeFavorite();
    // The false answer means that no relayout was done. Code that forgets the post call would
    // leave the layout ignoring changed print settings.
    EXPECT_FALSE(f.layout->updateLayoutByPrintSettingChanged());
    f.layout->postDeserializeFavorite();
    EXPECT_TRUE(f.layout->updateLayoutByPrintSettingChanged());
}

TEST(LayoutFavorites, NestingRecordsAskForRearrangementAfterApplying) {
    for (TypeID category : {kCategoryNesting, kCategoryStandard}) {
        Fixture f;
        f.category->category = category;
        // The preset has to belong to the category, or it would be replaced by the default and the
        // answer would be 11 instead of 0.
        const PresetLayoutType preset =
            category == kCategoryNesting ? PresetLayoutNesting : PresetLayoutOne;
        const auto data = record(f, "1.3.6", LayoutTypeFixed, preset, {kThreeSlots[0]});
        EXPECT_EQ(apply(f, data), 0);
        EXPECT_EQ(f.layout->needArrangeAfterApplyFavorite(), category == kCategoryNesting);
        EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo()->getPresetLayoutType(), preset);
    }

    // Coming from the nesting layout itself, the sheet is kept and only its
    // prototype applied.
    Fixture f;
    f.category->category = kCategoryNesting;
    const auto data = record(f, "1.3.6", LayoutTypeFixed, PresetLayoutNesting, {kThreeSlots[0]});
    ASSERT_EQ(apply(f, data), 0);
    // Keeps the page information built by the first apply. The second one starts from the nesting
    // layout, so the same object must still be there and no rearrangement is asked for.
    const auto sheet = f.info();
    EXPECT_EQ(apply(f, data), 0);
    EXPECT_FALSE(f.layout->needArrangeAfterApplyFavorite());
    EXPECT_EQ(f.info(), sheet);
}

TEST(LayoutFavorites, BuildsTheCustomLayoutSettingFromTheRecordsPages) {
    Fixture f;
    auto data = record(f, "1.3.6", LayoutTypeCustomizing, PresetLayoutTwo, kThreeSlots);
    // Category and orientation are set in the record alone, so the values found in the setting
    // must have come from there and not from the layout's state.
    data.layoutCategoryType.typeID = kCategoryArrange;
    data.layout.currentLayoutInfo.orientation = LayoutOrientationLandscape;
    // A page without slots is kept as an empty page; dropping it would change the page count.
    data.layout.currentLayoutInfo.pages.push_back({});
    auto& slot = data.layout.currentLayoutInfo.pages[0].imageSlots[1];
    slot.relativeRotate = 3;
    slot.isInscribed = true;
    slot.isAspectRatioFixed = false;
    data.layout.setting.canBorderlessLayout = true;
    data.layout.setting.isBorderlessLayout = true;

    // The second argument becomes the roll-fit value of the setting. The call also stores the
    // result as the layout's current custom setting, so it replaces the one held before.
    const auto setting = f.layout->createCustomRegisteredLayoutSetting(data, true);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting, f.layout->getCustomLayoutSetting());
    EXPECT_EQ(setting->getPaperSizeID(), "A4");
    EXPECT_TRUE(setting->getIsBorderless());
    EXPECT_TRUE(setting->getIsRollFit());
    EXPECT_EQ(setting->getLayoutCategory(), kCategoryArrange);
    EXPECT_EQ(setting->getOrientation(), LayoutOrientationLandscape);
    ASSERT_EQ(setting->getPages().size(), 2u);
    EXPECT_TRUE(setting->getPages()[1]->getImageSlots().empty());
    const auto& slots = setting->getPages()[0]->getImageSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1]->getRotate(), 3);
    EXPECT_TRUE(slots[1]->getIsInscribed());
    EXPECT_FALSE(slots[1]->getIsAspectRatioFixed());
    EXPECT_EQ(*slots[1]->getRect(), Rect(6000, 1000, 4000, 3000));

    // Borderless only when the record also offered it.
    data.layout.setting.canBorderlessLayout = false;
    // The record still says borderless, but it no longer offers it, so the setting comes out with
    // a border.
    EXPECT_FALSE(f.layout->createCustomRegisteredLayoutSetting(data, false)->getIsBorderless());
}

} // namespace
} // namespace qmk::model
