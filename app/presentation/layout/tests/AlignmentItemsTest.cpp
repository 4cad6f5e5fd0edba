// The margin alignment, centring and position-type items: one per live model
// item, user changes written back without echo, and model changes mirrored.
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

class AlignmentItems : public presentationtest::PresentationTest {};

TEST_F(AlignmentItems, ConvertKeepsOneItemPerLiveModelItemInListOrder) {
    auto first = model::CenterAlignment::create();
    const auto second = model::CenterAlignment::create();
    // A distinct id lets the check on items[0] show that the list order was kept.
    second->setId(3);
    const auto one = CenterAlignmentPresentationModel::convert(first);
    // The null entry must keep its place as a null item, and first, converted before, must give
    // the same item again.
    const auto items = CenterAlignmentPresentationModel::convert(
        std::vector<std::shared_ptr<model::CenterAlignment>>{second, nullptr, first});
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0]->getId(), 3U);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[2], one);
    const std::weak_ptr<CenterAlignmentPresentationModel> gone = one;
    // Drops the test's only reference to the model item while one is still held. The lookup back
    // must then give null, so an item does not keep its model item alive.
    first.reset();
    EXPECT_EQ(CenterAlignmentPresentationModel::convert(one), nullptr);
    // A new model item must not be given the old item, even if it happens to reuse the freed
    // address. The old item is still held by one, so gone.lock() is not null and the comparison
    // means something.
    EXPECT_NE(CenterAlignmentPresentationModel::convert(model::CenterAlignment::create()),
              gone.lock());
}

TEST_F(AlignmentItems, UserChangesReachTheModelItemAndModelChangesComeBack) {
    const auto margin = model::MarginAlignment::create();
    const auto item = MarginAlignmentPresentationModel::convert(margin);
    // Forgets the callbacks of the conversion, so the empty list below speaks only of the user's
    // change.
    harness.clearCalls();
    item->setFromViewModelIsEnableChangeImageRectLeft(true);
    EXPECT_TRUE(margin->getIsEnableChangeImageRectLeft());
    EXPECT_TRUE(harness.callsOf(*item).empty());
    margin->setName("Centred");
    EXPECT_EQ(item->getName(), "Centred");
    // Comparing the whole list checks that there is exactly one callback and no other.
    EXPECT_EQ(harness.callsOf(*item), (std::vector<std::string>{"NameChanged"}));

    const auto position = model::PositionType::create();
    const auto positionItem = PositionTypePresentationModel::convert(position);
    position->setId(1);
    EXPECT_EQ(positionItem->getId(), 1U);
}

TEST_F(AlignmentItems, BindingAModelItemTellsEveryProperty) {
    const auto item = MarginAlignmentPresentationModel::create();
    harness.clearCalls();
    // The expected list fixes the order as well as the set of callbacks: id, name, left, top, each
    // told once.
    item->setModel(model::MarginAlignment::create());
    EXPECT_EQ(
        harness.callsOf(*item),
        (std::vector<std::string>{"IdChanged", "NameChanged", "IsEnableChangeImageRectLeftChanged",
                                  "IsEnableChangeImageRectTopChanged"}));
}

} // namespace
} // namespace qmk::view_model
