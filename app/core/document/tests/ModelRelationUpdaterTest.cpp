// Model operations: what a change selects, the order the follow-ups run in,
// the merge of follow-ups that change models themselves, the limit of one
// update and nesting.
#include "RecordingRelationUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

using modeltest::RecordingRelationUpdater;
using modeltest::TrackedModels;
using Type = ModelTypeId;

class ModelOperations : public ::testing::Test {
protected:
    // Runs one operation that changes the given properties of one model type.
    void change(Type type, std::vector<int32_t> properties) {
        updater.operateModel([&, properties] {
            for (const int32_t property : properties) {
                tracked.of(type).change(property);
            }
            return MQTResult::Success;
        });
    }

    TrackedModels tracked;
    RecordingRelationUpdater updater{tracked.context};
};

const std::vector<int> kPrintSettingFollowUps = {6, 7, 9, 10, 16, 17, 18};

TEST_F(ModelOperations, AnEmptyOperationGivesFiveAndTracksNothing) {
    EXPECT_EQ(updater.operateModel(nullptr), MQTResult::InvalidParameter);
    EXPECT_FALSE(tracked.context.statusManager->isObserving());
    EXPECT_TRUE(updater.ran.empty());
    EXPECT_EQ(updater.operateModel([] { return MQTResult::FavoriteSubstituted; }),
              MQTResult::FavoriteSubstituted);
    EXPECT_TRUE(updater.ran.empty());
}

TEST_F(ModelOperations, EachChangedModelSelectsItsFollowUpsInAscendingOrder) {
    struct Case {
        const char* name;
        Type type;
        std::vector<int32_t> properties;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"favourite", Type::Favorite, {1}, {}},
        {"printer", Type::Printer, {1}, {}},
        {"thumbnail", Type::Thumbnail, {1}, {}},
        {"no property", Type::Layout, {}, {}},
        {"type 1", Type::Unused1, {1}, {16}},
        {"print setting", Type::PrintSetting, {1, 2}, kPrintSettingFollowUps},
        {"colour management", Type::ColorManagement, {1}, {11, 13, 15, 16}},
        {"corrections", Type::CorrectionSetting, {1}, {15, 16}},
        {"image list", Type::ImageRoot, {1}, {0, 13, 14}},
        {"one image", Type::MasterImage, {1}, {15, 18}},
        {"layout", Type::Layout, {1}, {8, 12, 15, 16, 18}},
        {"gallery wrap", Type::GalleryWrap, {1}, {15, 16, 18}},
        {"layout category", Type::LayoutCategory, {1}, {1, 2, 4, 5, 18}},
        {"other settings", Type::OtherSetting, {1}, {15}},
        {"pattern 556", Type::PatternPrint, {556}, {15, 16}},
        {"pattern 553", Type::PatternPrint, {553}, {6, 7, 9, 10, 15, 16, 17, 18}},
        {"pattern 555", Type::PatternPrint, {555}, {6, 7, 9, 10, 15, 16, 17, 18}},
        {"pattern 558", Type::PatternPrint, {558}, kPrintSettingFollowUps},
        {"pattern 554, 557, 559", Type::PatternPrint, {554, 557, 559}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updater.ran.clear();
        change(c.type, c.properties);
        EXPECT_EQ(updater.ran, c.expected);
    }
}

TEST_F(ModelOperations, FollowUpsThatChangeModelsAreMergedInAscendingOrder) {
    // The colour management update changes the colour management.
    updater.effects[MediatorFunction::UpdateColorManagement] = [this] {
        updater.operateModel([this] {
            tracked.of(Type::ColorManagement).change(1);
            return MQTResult::Success;
        });
    };
    change(Type::PrintSetting, {1});
    EXPECT_EQ(updater.ran, (std::vector<int>{6, 7, 9, 10, 11, 13, 15, 16, 17, 18}));
}

TEST_F(ModelOperations, AChainThatKeepsFeedingItselfStopsAfterThirtyEightFollowUps) {
    // Every printability update changes the layout, which selects it again.
    updater.effects[MediatorFunction::UpdateCanPrint] = [this] {
        updater.operateModel([this] {
            tracked.of(Type::Layout).change(1);
            return MQTResult::Success;
        });
    };
    change(Type::Layout, {1});
    EXPECT_EQ(updater.ran.size(), 38u);
    EXPECT_FALSE(tracked.context.updatingRelation);

    // The next operation starts from its own selection only.
    updater.ran.clear();
    change(Type::OtherSetting, {1});
    EXPECT_EQ(updater.ran, std::vector<int>{15});
}

TEST_F(ModelOperations, NestedOperationsUpdateOnceAtTheOuterEnd) {
    std::vector<int> ranInside;
    updater.operateModel([&] {
        updater.operateModel([&] {
            tracked.of(Type::PrintSetting).change(1);
            return MQTResult::Success;
        });
        ranInside = updater.ran;
        tracked.of(Type::CorrectionSetting).change(1);
        return MQTResult::Success;
    });
    EXPECT_TRUE(ranInside.empty());
    EXPECT_EQ(updater.ran, (std::vector<int>{6, 7, 9, 10, 15, 16, 17, 18}));

    // The bracketing halves do the same.
    updater.ran.clear();
    updater.startObserving();
    updater.startObserving();
    tracked.of(Type::OtherSetting).change(1);
    EXPECT_FALSE(updater.stopObserving());
    EXPECT_TRUE(updater.ran.empty());
    EXPECT_TRUE(updater.stopObserving());
    EXPECT_EQ(updater.ran, std::vector<int>{15});
}

} // namespace
} // namespace qmk::model
