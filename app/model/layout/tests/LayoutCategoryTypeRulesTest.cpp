// Category rules, layout type items, the category model's properties and the
// registered-layout editing list.
#include "qmk/common/NestingDefines.h"
#include "qmk/layout/LayoutCategoryTypeBase.h"
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisterLayoutManager.h"

#include <gtest/gtest.h>

using namespace qmk::model;

namespace {
// Counts each notification whatever property or sender it carries, so a test using it must trigger
// only the changes it means to count.
struct RulesCountingObserver : Observer {
    int count = 0;
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override { ++count; }
};
} // namespace

// The table fixes the presets in their order as well as their content, since entries are compared
// by index. The gallery wrap category still has a rules object, but with an empty preset list and
// a slot maximum of 0; its default preset is PresetLayoutOne even though the list does not offer
// it.
TEST(LayoutCategoryTypeRules, EveryCategoryHasItsPresetsAndLimits) {
    const struct {
        TypeID category;
        std::vector<std::pair<std::string, PresetLayoutType>> presets;
        PresetLayoutType defaultPreset;
        bool allPages;
        bool allImages;
        bool emptyPage;
        unsigned maxSlots;
    } cases[] = {
        {kCategoryStandard,
         {{"IDS_MAIN_REGISTERLAYOUT_ONE", PresetLayoutOne}},
         PresetLayoutOne,
         true,
         false,
         true,
         1},
        {kCategoryArrange,
         {{"IDS_MAIN_REGISTERLAYOUT_TWO", PresetLayoutTwo},
          {"IDS_MAIN_REGISTERLAYOUT_FOUR", PresetLayoutFour},
          {"IDS_MAIN_REGISTERLAYOUT_SIX", PresetLayoutSix}},
         PresetLayoutTwo,
         false,
         true,
         false,
         100},
        {kCategoryNesting,
         {{qmk::common::NESTING_LAYOUTNAME, PresetLayoutNesting}},
         PresetLayoutNesting,
         false,
         true,
         false,
         100},
        {kCategoryGalleryWrap, {}, PresetLayoutOne, false, false, false, 0},
    };
    for (const auto& c : cases) {
        auto spec = LayoutCategoryTypeRulesFactory::factory(c.category);
        // The fatal form stops the test here, because the pointer is dereferenced by the checks
        // that follow.
        ASSERT_NE(spec, nullptr) << c.category;
        const auto presets = spec->getPresetLayoutTypeInfos();
        // Sizes must match before the loop, which indexes the expected list with positions taken
        // from the actual one.
        ASSERT_EQ(presets.size(), c.presets.size()) << c.category;
        for (size_t i = 0; i < presets.size(); ++i) {
            EXPECT_TRUE(presets[i]->isFixedLayout());
            EXPECT_EQ(presets[i]->getName(), c.presets[i].first);
            EXPECT_EQ(presets[i]->getPresetLayoutType(), c.presets[i].second);
            // A preset is identified by its preset type, so its layout ID stays empty.
            EXPECT_TRUE(presets[i]->getLayoutID().empty());
        }
        EXPECT_EQ(spec->getDefaultPresetLayoutType(), c.defaultPreset);
        EXPECT_EQ(spec->getIsEnableApplyingAllPages(), c.allPages);
        EXPECT_EQ(spec->getIsEnableApplyingAllImages(), c.allImages);
        EXPECT_EQ(spec->isAddEmptyPageByAddSlotWithImage(), c.emptyPage);
        EXPECT_EQ(spec->getMaxImageSlot(), c.maxSlots);
    }
    // An ID without rules yields a null pointer and no default rules, so callers have to check the
    // result.
    EXPECT_EQ(LayoutCategoryTypeRulesFactory::factory(4), nullptr);
    EXPECT_EQ(LayoutCategoryTypeRulesFactory::factory(1000), nullptr);
}

// The pointers are compared, not the contents. Separate objects mean that changing an item from
// one call cannot alter the list obtained from another.
TEST(LayoutCategoryTypeRules, PresetListsAreNewObjectsOnEveryCall) {
    auto spec = LayoutCategoryTypeRulesFactory::factory(kCategoryArrange);
    const auto first = spec->getPresetLayoutTypeInfos();
    const auto second = spec->getPresetLayoutTypeInfos();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i], second[i]);
    }
}

TEST(LayoutTypeInfo, KindsAndPresetComparison) {
    auto nesting = LayoutTypeInfo::createFixedLayout("Nesting", PresetLayoutNesting);
    EXPECT_EQ(nesting->getType(), LayoutTypeFixed);
    EXPECT_TRUE(nesting->getIsEqualPreset(PresetLayoutNesting));
    EXPECT_FALSE(nesting->getIsEqualPreset(PresetLayoutOne));
    auto user = LayoutTypeInfo::createUserSettingLayout("id-1", "Mine");
    EXPECT_TRUE(user->isUserSettingLayout());
    EXPECT_EQ(user->getPresetLayoutType(), PresetLayoutNone);
    EXPECT_EQ(user->getLayoutID(), "id-1");
    auto custom = LayoutTypeInfo::createCustomizingLayout("file", "Custom", PresetLayoutFour);
    EXPECT_TRUE(custom->isCustomizingLayout());
    // Carrying the same preset type is not enough for a match: a customizing layout based on
    // PresetLayoutFour is still not equal to that preset, while the fixed layout above does match
    // its own.
    EXPECT_FALSE(custom->getIsEqualPreset(PresetLayoutFour));
    // Copying makes a separate object that keeps the name and the preset type of the source.
    auto copy = LayoutTypeInfo::create(*custom);
    EXPECT_NE(copy, custom);
    EXPECT_EQ(copy->getName(), "Custom");
    EXPECT_EQ(copy->getPresetLayoutType(), PresetLayoutFour);
    EXPECT_EQ(LayoutTypeInfo::create()->getPresetLayoutType(), PresetLayoutNone);
}

// Setting the same object twice notifies once. A new item with the same ID and name is a different
// object, so it replaces the current one and raises the count to 2.
TEST(LayoutCategoryTypeBase, CurrentCategoryIsComparedByIdentity) {
    auto model = qmk::createInstance<LayoutCategoryTypeBase>();
    RulesCountingObserver observer;
    model->addObserver(&observer);
    auto standard = TypeInfo::create(kCategoryStandard, "standard");
    model->setCurrentLayoutCategoryType(standard);
    model->setCurrentLayoutCategoryType(standard);
    EXPECT_EQ(observer.count, 1);
    model->setCurrentLayoutCategoryType(TypeInfo::create(kCategoryStandard, "standard"));
    EXPECT_EQ(observer.count, 2);
    // The model watches its current category item.
    EXPECT_FALSE(standard->hasObserver(model.get()));
    EXPECT_TRUE(model->getCurrentLayoutCategoryType()->hasObserver(model.get()));
    // The first call changes the list and brings the count to 3; the repeated call with the same
    // item adds nothing.
    model->setLayoutCategoryTypes({standard});
    model->setLayoutCategoryTypes({standard});
    EXPECT_EQ(observer.count, 3);
    // The observer is declared after the model and so is destroyed before it. Removing it here
    // keeps the model from holding a pointer to a dead object.
    model->removeObserver(&observer);
}

TEST(RegisterLayoutManager, EditsTheListWithinItsLimits) {
    auto manager = RegisterLayoutManager::create();
    RulesCountingObserver observer;
    manager->addObserver(&observer);
    // Starting from an empty list changes nothing, so no notification is sent.
    manager->createEditingRegisterLayoutTypes({});
    EXPECT_EQ(observer.count, 0);
    manager->createEditingRegisterLayoutTypes({LayoutTypeInfo::createUserSettingLayout("a", "A"),
                                               LayoutTypeInfo::createUserSettingLayout("b", "B")});
    // New entries go to the end of the list. They have no layout ID and are not marked as
    // existing, which tells them apart from the entries the editing list was started with.
    manager->registerLayout("C");
    manager->registerLayout("D");
    auto items = manager->getEditingRegisterLayoutTypes();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0]->getIsExistingRegisterLayout());
    EXPECT_EQ(items[0]->getLayoutID(), "a");
    EXPECT_FALSE(items[2]->getIsExistingRegisterLayout());
    EXPECT_TRUE(items[3]->getLayoutID().empty());
    EXPECT_EQ(items[3]->getName(), "D");
    manager->deleteLayout(0);
    // Index 9 is past the end and -1 is negative; both are ignored, so only the deletion of index
    // 0 takes effect and three of the four entries remain.
    manager->deleteLayout(9);
    manager->deleteLayout(-1);
    // The earlier items variable is a copy of the list, so it has to be fetched again to see the
    // deletion.
    items = manager->getEditingRegisterLayoutTypes();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->getName(), "B");
    EXPECT_EQ(items[1]->getName(), "C");
    EXPECT_EQ(manager->getMaxNumberOfLayout(), 100);
    EXPECT_EQ(manager->getMaxLenghtOfName(), 50);
    manager->removeObserver(&observer);
}

// Blanks are removed from both ends only, so the space inside "Two words" survives. The bytes
// \xE3\x80\x80 are treated as a blank just like spaces, tabs and line breaks, and a name with
// nothing left after trimming is invalid.
TEST(RegisterLayoutManager, NamesMustHoldMoreThanSpaces) {
    auto manager = RegisterLayoutManager::create();
    const struct {
        std::string name;
        bool valid;
        std::string trimmed;
    } cases[] = {
        {" \t\xE3\x80\x80 \r\n", false, ""},
        {" Word ", true, "Word"},
        {"\xE3\x80\x80Two words\t", true, "Two words"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // The starting text shows that the output is written for invalid names too: it must become
        // empty and not keep its former value.
        std::string trimmed = "unchanged";
        EXPECT_EQ(manager->checkIsValidName(c.name, trimmed), c.valid) << c.name;
        EXPECT_EQ(trimmed, c.trimmed);
    }
}
