// The index layout, the clipboard item and the registered layouts offered
// for the current category.
#include "TestFolder.h"
#include "qmk/layout/IndexLayout.h"
#include "qmk/layout/LayoutPasteboardItem.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/layout/RegisterLayoutItem.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"

#include "FakeImageRoot.h"
#include "LayoutTestUtil.h"
#include "PropertyRecorder.h"

#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qmk::model {
namespace {

// Writing the value that is already there must not reach observers. Rows starts at 7, so
// setRows(7) leaves the recorder empty, and setRows(8) adds exactly one id. Comparing the whole
// vector also catches a second or unrelated announcement.
TEST(IndexLayout, DefaultGridAnnouncesOnlyRealChanges) {
    auto layout = IndexLayout::create(7, 3, 10, 1);
    EXPECT_EQ(layout->getRows(), 7u);
    EXPECT_EQ(layout->getColumns(), 3u);
    EXPECT_EQ(layout->getUpperLimit(), 10u);
    EXPECT_EQ(layout->getLowerLimit(), 1u);
    PropertyRecorder recorder;
    layout->addObserver(&recorder);
    layout->setRows(7);
    EXPECT_TRUE(recorder.ids.empty());
    layout->setRows(8);
    EXPECT_EQ(recorder.ids, std::vector<PropertyId>{pid::IndexLayout_Rows});
    // The recorder is declared after the layout and is therefore destroyed first, so it has to be
    // taken off before the end of the scope.
    layout->removeObserver(&recorder);
}

TEST(LayoutPasteboardItem, KeepsPrivateCopiesOfTheSlotAndImage) {
    auto slot = ImageSlotInfo::create(Rect::create(1000, 1000, 5000, 4000), true, 0, true, nullptr,
                                      nullptr);
    auto id = std::make_shared<ImageID>(4, 0);
    LayoutPasteboardItem item(true, Rect(0, 0, 21000, 29700), slot, id, 2);
    // The source slot is moved only after the item has been built. An item that shared the slot
    // would now report the 300 by 300 rectangle.
    slot->placeRect_100mm(Rect::create(0, 0, 300, 300), true);
    EXPECT_EQ(*item.getImageSlot()->getRect_100mm(), Rect(1000, 1000, 5000, 4000));
    // Comparing shared pointers compares addresses, so this asks for a different object; the next
    // check shows that the copy still carries the same id, 4.
    EXPECT_NE(item.getImageID(), id);
    EXPECT_EQ(item.getImageID()->getId(), 4);
    EXPECT_TRUE(item.isRotate90Angle());
    EXPECT_EQ(item.getImageSlotIndex(), 2u);

    // Null for both slot and image is accepted and reads back as null. The single-slot constant
    // comes back as the largest size_t, so it must not be used as an index.
    LayoutPasteboardItem empty(false, Rect(), nullptr, nullptr, LayoutPasteboardItem::kSingleSlot);
    EXPECT_EQ(empty.getType(), 1);
    EXPECT_FALSE(empty.getImageSlot());
    EXPECT_FALSE(empty.getImageID());
    EXPECT_EQ(empty.getImageSlotIndex(), std::numeric_limits<size_t>::max());
}

TEST(TextSlotInfo, ACopyOwnsItsRectangle) {
    auto slot = TextSlotInfo::create(Rect(10, 20, 300, 40), 1, kTextSlotHeader);
    auto copy = TextSlotInfo::create(*slot);
    // The write goes through the pointer the copy hands out. With a shared rectangle the source
    // would read 500 here instead of 10.
    copy->getRect_100mm()->setLeft(500);
    EXPECT_EQ(slot->getRect_100mm()->getLeft(), 10);
    EXPECT_EQ(copy->getTextSlotType(), kTextSlotHeader);
}

// Builds a portrait A4 setting. The name is derived from the id, so "a" becomes "name a", and both
// are set after creation.
std::shared_ptr<RegisteredLayoutSetting> registered(const std::string& id, TypeID category,
                                                    bool borderless) {
    auto s = RegisteredLayoutSetting::create("A4", borderless, false, category,
                                             LayoutOrientationPortrait, {});
    s->setLayoutID(id);
    s->setName("name " + id);
    return s;
}

// Each of the three settings differs from the start-up state in at most one respect: "a" matches
// it, "b" fails on borderless and "c" on the category. Only "a" is offered, and the tests below
// count on that.
struct RegisteredFixture {
    // Its files in a folder of the test's own.
    std::shared_ptr<RegisteredLayoutSettingList> list =
        std::make_shared<RegisteredLayoutSettingList>(qmk::testing::makeTestFolder());
    std::shared_ptr<RegisterLayoutInfo> info = RegisterLayoutInfo::create();
    RegisteredFixture() {
        // The list is filled before start-up, so the first offer is already drawn from these three
        // entries.
        list->setSettings({registered("a", kCategoryStandard, false),
                           registered("b", kCategoryStandard, true),
                           registered("c", kCategoryArrange, false)});
        info->initializeAtStartup(list, kCategoryStandard, false);
    }
};

TEST(RegisterLayoutInfo, OffersTheLayoutsOfTheCategoryAndBorderlessState) {
    RegisteredFixture f;
    auto offered = f.info->getRegisteredCustomLayoutTypes();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->getLayoutID(), "a");
    EXPECT_TRUE(offered[0]->isUserSettingLayout());
    bool found = false;
    EXPECT_EQ(f.info->getLayoutTypeIndex(offered[0], &found), 0u);
    EXPECT_TRUE(found);
    // The lookup goes by object and not by content: an equal copy is not found. The index is 0 in
    // both cases, so 0 alone does not mean a hit and the flag has to be read.
    EXPECT_EQ(f.info->getLayoutTypeIndex(LayoutTypeInfo::create(*offered[0]), &found), 0u);
    EXPECT_FALSE(found);

    // None of the three settings belongs to this category, so the offer becomes empty.
    f.info->updpateRegisteredLayoutInfo(kCategoryNesting, false);
    EXPECT_TRUE(f.info->getRegisteredCustomLayoutTypes().empty());
}

TEST(RegisterLayoutInfo, ABorderlessLayoutOutsideTheOfferFillsOutputsButAnswersNone) {
    RegisteredFixture f;
    std::string paper;
    TypeID category = 9;
    // The setting "b" exists but is not offered, so the result is null while paper and category
    // are still filled from it. The null argument shows that a caller may leave out an output it
    // does not need.
    EXPECT_FALSE(f.info->getLayoutTypeInfo("b", &paper, nullptr, &category));
    EXPECT_EQ(paper, "A4");
    EXPECT_EQ(category, kCategoryStandard);
    std::string untouched = "x";
    // An id that is in no setting leaves the output alone, which is how it differs from the case
    // above.
    EXPECT_FALSE(f.info->getLayoutTypeInfo("zz", &untouched, nullptr, nullptr));
    EXPECT_EQ(untouched, "x");
}

TEST(RegisterLayoutInfo, KeepsOfferedObjectsAcrossAnEditorConfirmation) {
    RegisteredFixture f;
    auto before = f.info->getRegisteredCustomLayoutTypes()[0];
    auto page = LayoutInfo::create(4, nullptr, {}, nullptr, nullptr);
    RegisteredLayoutIDGenerator ids;
    FakeImageRoot images;
    Rotate90AngleCalculator rotation(nullptr, nullptr);

    // The item carries an existing id, so this confirmation only edits "a". Nothing is added, and
    // the result is therefore null.
    auto none = f.info->updateRegisteredLayouts(
        ids, {RegisterLayoutItem::create("a", "renamed", true)}, *page, kCategoryStandard, "A4",
        false, false, rotation, images);
    EXPECT_FALSE(none);
    bool found = false;
    // The returned index is ignored on purpose; the flag tells whether the very object taken
    // before the confirmation is still offered.
    f.info->getLayoutTypeIndex(before, &found);
    EXPECT_TRUE(found);

    // An item with an empty id stands for a new layout. The result is that new entry, and the
    // offer grows from one to two with the old object still first.
    auto added = f.info->updateRegisteredLayouts(ids,
                                                 {RegisterLayoutItem::create("a", "renamed", true),
                                                  RegisterLayoutItem::create("", "new one", false)},
                                                 *page, kCategoryStandard, "A4", false, false,
                                                 rotation, images);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->getName(), "new one");
    EXPECT_EQ(f.info->getRegisteredCustomLayoutTypes().size(), 2u);
    EXPECT_EQ(f.info->getRegisteredCustomLayoutTypes()[0], before);
}

TEST(LayoutTypeInfo, FavouriteRecordsCarryThePresetOrTheIdentifier) {
    favorite::LayoutTypeInfoData user;
    // A value is placed in the record beforehand to see whether it survives: a user layout writes
    // its type and identifier but leaves the preset field at 3.
    user.presetLayoutType = 3;
    LayoutTypeInfo::createUserSettingLayout("id-7", "Mine")->serializeFavorite(user);
    EXPECT_EQ(user.type, LayoutTypeUserSetting);
    EXPECT_EQ(user.layoutID, "id-7");
    EXPECT_EQ(user.presetLayoutType, 3u);

    favorite::LayoutTypeInfoData fixed;
    // The reverse case: a fixed layout writes preset and name and leaves the identifier field as
    // it was.
    fixed.layoutID = "kept";
    LayoutTypeInfo::createFixedLayout("Nesting", PresetLayoutNesting)->serializeFavorite(fixed);
    EXPECT_EQ(fixed.presetLayoutType, PresetLayoutNesting);
    EXPECT_EQ(fixed.layoutID, "kept");
    EXPECT_EQ(fixed.name, "Nesting");
}

} // namespace
} // namespace qmk::model
