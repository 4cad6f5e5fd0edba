// The value conversions between presentation models and view models.
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using UtilsText = std::optional<std::string>;

// Checks the conversions that view models use to pass values to and from presentation models: cell
// states, texts, formats, lists and enums, and the lists of the models themselves. The plain value
// tests call the static helpers directly. The list tests at the end use a fixture, because looking
// up a view model for a presentation model needs the callbacks installed first. Empty and missing
// values get the closest attention, since the two directions treat them differently.
TEST(QMKViewModelUtils, CellStatesFollowTheSignOfTheNumber) {
    using model::ThreeState;
    // The size of the number is lost: 5 becomes On, and On goes back as 1.
    EXPECT_EQ(QMKViewModelUtils::threeStateWithNSCellStateValue(5), ThreeState::On);
    EXPECT_EQ(QMKViewModelUtils::threeStateWithNSCellStateValue(-3), ThreeState::Mixed);
    EXPECT_EQ(QMKViewModelUtils::threeStateWithNSCellStateValue(0), ThreeState::Off);
    EXPECT_EQ(QMKViewModelUtils::nsCellStateValueWithThreeState(ThreeState::Mixed), -1);
    EXPECT_EQ(QMKViewModelUtils::nsCellStateValueWithThreeState(ThreeState::Off), 0);
    EXPECT_EQ(QMKViewModelUtils::nsCellStateValueWithThreeState(ThreeState::On), 1);
}

TEST(QMKViewModelUtils, AnEmptyOrMalformedTextIsNilAndNilIsEmpty) {
    struct TextCase {
        const char* name;
        std::string core;
        UtilsText shown;
    };
    // The broken texts are invalid UTF-8: 0x28 is no continuation byte after 0xC3, C0 AF spells
    // "/" in two bytes instead of one, ED A0 80 encodes the surrogate U+D800, and E2 82 lacks its
    // third byte. In the last case the valid "ab" in front is not kept either; the whole text
    // becomes nil.
    const std::vector<TextCase> cases = {
        {"empty", "", std::nullopt},
        {"plain", "Glossy", UtilsText("Glossy")},
        {"two-byte letter", "caf\xC3\xA9", UtilsText("caf\xC3\xA9")},
        {"four-byte character", "\xF0\x9F\x93\xB7", UtilsText("\xF0\x9F\x93\xB7")},
        {"broken sequence", "\xC3\x28", std::nullopt},
        {"overlong slash", "\xC0\xAF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"cut short", "ab\xE2\x82", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QMKViewModelUtils::stringWithTstring(c.core), c.shown);
    }
    EXPECT_EQ(QMKViewModelUtils::tstringWithString(std::nullopt), "");
    // The length of 5 is needed to get the NUL into the string. The conversion stops there and
    // drops "cd".
    EXPECT_EQ(QMKViewModelUtils::tstringWithString(std::string("ab\0cd", 5)), "ab");
}

TEST(QMKViewModelUtils, FormatsReplaceEveryNumberedMarkerInTurn) {
    struct FormatCase {
        const char* name;
        UtilsText format;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Arguments are put in one after the other over the whole text so far. In the last case the
    // first argument turns "%1$@" into "%2$@", which the second then turns into "B". Without
    // arguments the result is empty, not the bare format.
    const std::vector<FormatCase> cases = {
        {"both markers", "%1$@ of %2$@, %1$@", {"3", "9"}, "3 of 9, 3"},
        {"no arguments", "%1$@ of %2$@", {}, ""},
        {"empty format", "", {"3"}, ""},
        {"nil format", std::nullopt, {"3"}, ""},
        {"a marker without an argument stays", "%1$@ of %3$@", {"3"}, "3 of %3$@"},
        {"an argument holding a later marker is replaced too", "%1$@", {"%2$@", "B"}, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QMKViewModelUtils::tstringWithFormat(c.format, c.arguments), c.expected);
    }
}

TEST(QMKViewModelUtils, ValueListsKeepTheirLengthWithMissingTextsAsNil) {
    const auto array = QMKViewModelUtils::arrayWithValues(std::vector<std::string>{"a", "", "c"});
    ASSERT_TRUE(array);
    EXPECT_EQ(*array, (std::vector<UtilsText>{"a", std::nullopt, "c"}));
    // The way back turns nil into "", so a list with empty texts survives the round trip.
    EXPECT_EQ(QMKViewModelUtils::valuesWithArray<std::string>(array),
              (std::vector<std::string>{"a", "", "c"}));

    // An empty list becomes nil rather than an empty array, and a nil array reads back as an empty
    // list.
    EXPECT_EQ(QMKViewModelUtils::arrayWithValues(std::vector<std::string>{}), std::nullopt);
    EXPECT_TRUE(
        QMKViewModelUtils::valuesWithArray<std::string>(std::optional<std::vector<UtilsText>>{})
            .empty());
    EXPECT_EQ(QMKViewModelUtils::arrayWithValues(std::vector<int>{4, 2}), (std::vector<int>{4, 2}));

    enum class Corner { None = 0, Inner = 2 };
    EXPECT_EQ(QMKViewModelUtils::objectWithEnum(Corner::Inner), 2);
    EXPECT_EQ(QMKViewModelUtils::enumWithObject<Corner>(0), Corner::None);
}

class QMKViewModelUtilsLists : public presentationtest::PresentationTest {
protected:
    // Runs before each test body, so the callbacks are in place when the presentation models are
    // created.
    void SetUp() override {
        QMKRectViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
    }
};

TEST_F(QMKViewModelUtilsLists, ViewModelListsLeaveOutPresentationModelsWithoutAViewModel) {
    using view_model::RectDoublePresentationModel;
    // Unlike arrayWithValues, an empty input gives a present but empty list here.
    const auto empty = QMKViewModelUtils::viewModelsFrom<QMKRectDoubleViewModel>(
        std::vector<std::shared_ptr<RectDoublePresentationModel>>{});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    const auto first = RectDoublePresentationModel::create();
    // Made without create(), so it has no view model and is skipped. Positions in the result can
    // therefore differ from those in the input: last moves from index 2 to 1.
    const auto bare = std::make_shared<RectDoublePresentationModel>();
    const auto last = RectDoublePresentationModel::create();
    const auto shown =
        QMKViewModelUtils::viewModelsFrom<QMKRectDoubleViewModel>(std::vector{first, bare, last});
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), 2u);
    EXPECT_EQ((*shown)[0], QMKViewModelUtils::viewModelFrom<QMKRectDoubleViewModel>(first));
    EXPECT_EQ((*shown)[1], QMKViewModelUtils::viewModelFrom<QMKRectDoubleViewModel>(last));
}

TEST_F(QMKViewModelUtilsLists, PresentationModelListsKeepTheArraysLength) {
    using view_model::RectPresentationModel;
    EXPECT_TRUE(QMKViewModelUtils::presentationModelsFrom<RectPresentationModel>(
                    std::optional<std::vector<std::shared_ptr<QMKRectViewModel>>>{})
                    .empty());

    const auto kept = RectPresentationModel::create(1, 2, 3, 4);
    auto dropped = RectPresentationModel::create();
    const auto keptViewModel = QMKViewModelUtils::viewModelFrom<QMKRectViewModel>(kept);
    const auto orphan = QMKViewModelUtils::viewModelFrom<QMKRectViewModel>(dropped);
    // Releases the presentation model while orphan keeps its view model alive. A view model does
    // not hold its presentation model.
    dropped.reset();
    const auto list =
        QMKViewModelUtils::presentationModelsFrom<RectPresentationModel>(std::optional(
            std::vector<std::shared_ptr<QMKRectViewModel>>{keptViewModel, orphan, nullptr}));
    // Here the length is kept: the orphan and the null pointer each leave a null entry, so callers
    // must expect nulls in the list.
    EXPECT_EQ(list, (std::vector<std::shared_ptr<RectPresentationModel>>{kept, nullptr, nullptr}));
}

} // namespace
} // namespace qmk::ui
