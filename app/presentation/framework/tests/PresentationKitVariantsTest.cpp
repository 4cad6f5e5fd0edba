// The generated forms that the value presentation models do not use: a
// child presentation model the parent observes, a list of presentation
// models, and stored properties without a model.
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/frameworktest/KitAreaBase.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using KitNames = std::vector<std::string>;

// Stands in as the observing parent: a change in a stored child arrives here through
// recievePropertyChanged.
class KitArea : public KitAreaBase {
public:
    static std::shared_ptr<KitArea> create() { return qmk::createInstance<KitArea, KitAreaBase>(); }
    // Only the property identifiers are kept, as plain integers in order of arrival.
    std::vector<int32_t> heard;

    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        heard.push_back(static_cast<int32_t>(id));
    }
};

using PresentationKitVariants = PresentationTest;

TEST_F(PresentationKitVariants, AChildIsObservedWhileItIsStored) {
    const auto area = KitArea::create();
    const auto first = RectDoublePresentationModel::create();
    area->setClipRect(first);
    // The parent hears 747 for a changed width. Further down, a changed height arrives as 743.
    first->setWidth(4);
    EXPECT_EQ(area->heard, (std::vector<int32_t>{747}));

    const auto second = RectDoublePresentationModel::create();
    area->setClipRect(second);
    // The first child was replaced, so its change adds nothing to the log. Only the second child's
    // height does.
    first->setWidth(5);
    second->setHeight(6);
    EXPECT_EQ(area->heard, (std::vector<int32_t>{747, 743}));
    // The same child again: compared by identity, nothing happens.
    harness.clearCalls();
    area->setClipRect(second);
    EXPECT_TRUE(harness.calls().empty());
    area->setClipRect(nullptr);
    // Storing null must also end the observation, or the child would go on announcing to a parent
    // that no longer holds it.
    EXPECT_FALSE(second->hasObserver(area.get()));
    EXPECT_EQ(harness.callsOf(*area), (KitNames{"ClipRectChanged"}));
}

TEST_F(PresentationKitVariants, AListChangesOnlyWhenItsElementsDo) {
    const auto area = KitArea::create();
    const auto a = RectDoublePresentationModel::create();
    const auto b = RectDoublePresentationModel::create();
    harness.clearCalls();
    area->setExcludedRects({a, b});
    // The list is compared element by element and in order: the same pair again is silent, while
    // the swapped pair counts as a change. Three calls thus give two callbacks.
    area->setExcludedRects({a, b});
    area->setExcludedRects({b, a});
    EXPECT_EQ(harness.callsOf(*area), (KitNames{"ExcludedRectsChanged", "ExcludedRectsChanged"}));
    // The elements are not observed.
    EXPECT_FALSE(a->hasObserver(area.get()));
}

TEST_F(PresentationKitVariants, StoredPropertiesWithoutAModelStoreCallBackAndDefault) {
    const auto area = KitArea::create();
    // The count starts at 3 without having been set.
    EXPECT_EQ(area->getCount(), 3);
    harness.clearCalls();
    area->setLabel("Margins");
    area->setCount(4);
    EXPECT_EQ(area->getCount(), 4);
    // The count changed from 3 to 4 as well, but it has no callback, so only the label is
    // reported.
    EXPECT_EQ(harness.callsOf(*area), (KitNames{"LabelChanged"}));
    const auto* table = CallbackTable::findClass("KitAreaPresentationModel");
    // The lookup gives null for a class it does not know, so the test has to stop here before the
    // table is used.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->find("CountChanged"), nullptr);
    EXPECT_NE(table->find("LabelChanged"), nullptr);
}

} // namespace
} // namespace qmk::view_model
