// The entries of the layout list: rows made by type, and the one item per
// model layout type with its write-back.
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qmk::view_model {
namespace {

using TypeItem = LayoutTypeInfoPresentationModel;

class LayoutTypeInfoItem : public presentationtest::PresentationTest {};

TEST_F(LayoutTypeInfoItem, TypeTellsOperationAndSeparatorRows) {
    struct Case {
        uint32_t type;
        bool operation;
        bool separator;
    };
    for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, false},
                         Case{3, true, false}, Case{4, true, false}, Case{5, false, true}}) {
        SCOPED_TRACE(c.type);
        const auto item = TypeItem::create(static_cast<model::LayoutType>(c.type));
        EXPECT_EQ(item->getIsOperation(), c.operation);
        EXPECT_EQ(item->getIsSeparator(), c.separator);
    }
    EXPECT_EQ(static_cast<int32_t>(TypeItem::create()->getType()), -1);
}

TEST_F(LayoutTypeInfoItem, OneItemPerLiveModelObject) {
    auto layout = model::LayoutTypeInfo::createUserSettingLayout("RegisteredLayout_1", "Mine");
    const auto item = TypeItem::convert(layout);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TypeItem::convert(layout), item);
    EXPECT_EQ(TypeItem::convert(item), layout);
    EXPECT_EQ(item->getType(), model::LayoutTypeUserSetting);
    EXPECT_EQ(item->getName(), "Mine");
    EXPECT_EQ(TypeItem::convert(std::shared_ptr<model::LayoutTypeInfo>()), nullptr);
    const std::weak_ptr<TypeItem> first = item;
    layout.reset();
    EXPECT_EQ(TypeItem::convert(item), nullptr);
    const auto later = model::LayoutTypeInfo::createUserSettingLayout("RegisteredLayout_2", "New");
    EXPECT_NE(TypeItem::convert(later), first.lock());
    EXPECT_EQ(TypeItem::convert(later)->getName(), "New");
}

TEST_F(LayoutTypeInfoItem, TypedNameReachesTheModelWithoutEchoAndModelChangesArrive) {
    const auto layout = model::LayoutTypeInfo::createUserSettingLayout("RegisteredLayout_1", "Old");
    const auto item = TypeItem::convert(layout);
    harness.clearCalls();
    item->setFromViewModelName("Typed");
    EXPECT_EQ(layout->getName(), "Typed");
    EXPECT_TRUE(harness.callsOf(*item).empty());
    // A type change in the model reaches the item once and recomputes the flags.
    layout->setType(static_cast<model::LayoutType>(4));
    const auto calls = harness.callsOf(*item);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TypeChanged"), 1);
    EXPECT_TRUE(item->getIsOperation());
}

} // namespace
} // namespace qmk::view_model
