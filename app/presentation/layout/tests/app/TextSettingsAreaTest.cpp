// The text settings area on the started application: its mirrors of the
// layout's text settings, the user's changes through the text operation
// service, the cascade of the header and footer position, and the rows the
// panel shows per category.
#include "LayoutAreaAppTest.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::TextSettingsAreaPresentationModel;

// The area over the started application's own text settings.
class TextSettingsArea : public LayoutAreaAppTest {
protected:
    // The base set-up must run first, since layout() and the panel's area come from the
    // application it starts. A fatal ASSERT here makes GoogleTest skip the test body, so the tests
    // use texts without checking it for null.
    void SetUp() override {
        LayoutAreaAppTest::SetUp();
        texts = layout().getTextSetting();
        ASSERT_NE(texts, nullptr);
        // Compares pointers, not contents: the area and the layout share one settings object. That
        // is what lets a test write on one side and read the result on the other.
        ASSERT_EQ(text->getTextSetting(), texts);
    }
    std::shared_ptr<model::ITextSettingModel> texts;
};

TEST_F(TextSettingsArea, MirrorsTheStartedApplicationsTextSettings) {
    EXPECT_EQ(text->getFooterTextMaxLength(), texts->getFooterTextMaxLength());
    EXPECT_EQ(text->getIsEnabledPrintFooterSettings(), texts->getCanPrintFooterSettings());
    // The FromViewModel setters stand for the user's side of the area. The value is then read from
    // the model, which shows that it did not stop at the mirror.
    text->setFromViewModelFooterText("Summer 2026");
    EXPECT_EQ(texts->getFooterText(), "Summer 2026");
}

// The order counts, because the tests compare whole vectors: a missing, repeated or moved callback
// fails them. The same list serves for gaining text settings and for losing them.
const std::vector<std::string> kMirrorCallbacks = {"IsPrintPrintSettingsChanged",
                                                   "IsEnabledPrintPrintSettingsChanged",
                                                   "IsPrintPhotoInfoChanged",
                                                   "IsEnabledPrintPhotoInfoChanged",
                                                   "IsPrintHeaderSettingsChanged",
                                                   "IsPrintFooterSettingsChanged",
                                                   "IsEnabledPrintHeaderSettingsChanged",
                                                   "IsEnabledPrintFooterSettingsChanged",
                                                   "HeaderTextChanged",
                                                   "FooterTextChanged",
                                                   "HeaderTextMaxLengthChanged",
                                                   "FooterTextMaxLengthChanged",
                                                   "CurrentHeaderFooterPositionIndexChanged",
                                                   "IsEnabledHeaderFooterPositionSettingsChanged",
                                                   "IsAlignPhotoInfoWithHFPositionChanged",
                                                   "IsEnabledAlignPhotoInfoWithHFPositionChanged"};

// Works on a second area, so that it can be seen before it has an owner, after it gets one, and
// after its layout is replaced by one without text settings.
TEST_F(TextSettingsArea, ALayoutWithoutTextSettingsResetsTheSixteenMirrorsWithSixteenCallbacks) {
    const auto fresh = TextSettingsAreaPresentationModel::create(panel.get());
    // The alignment mirror is true while nothing is bound, unlike the header flag and the position
    // index, which fall back to false and 0 further down.
    EXPECT_TRUE(fresh->getIsAlignPhotoInfoWithHFPosition());
    EXPECT_EQ(fresh->getHeaderFooterPositionItems(),
              (std::vector<std::string>{"IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_LONGEDGE",
                                        "IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_SHORTEDGE"}));
    harness.clearCalls();
    // Passing the panel to create did not bind the area; setting it as owner does, and the text
    // settings are there from then on.
    fresh->setOwner(panel);
    EXPECT_EQ(harness.callsOf(*fresh), kMirrorCallbacks);
    ASSERT_NE(fresh->getTextSetting(), nullptr);
    EXPECT_EQ(fresh->getHeaderTextMaxLength(), texts->getHeaderTextMaxLength());
    EXPECT_EQ(fresh->getIsAlignPhotoInfoWithHFPosition(),
              texts->getIsAlignPhotoInfoWithHFPosition());

    // Without this the header flag could already be false, and the check after the reset would
    // prove nothing.
    fresh->setIsPrintHeaderSettings(true); // a value of the area's own, replaced below
    harness.clearCalls();
    // A layout created on its own has no text settings, so the area drops its model and goes back
    // to its defaults.
    fresh->setLayout(model::Layout::create());
    EXPECT_EQ(fresh->getTextSetting(), nullptr);
    EXPECT_EQ(harness.callsOf(*fresh), kMirrorCallbacks);
    EXPECT_FALSE(fresh->getIsPrintHeaderSettings());
    EXPECT_EQ(fresh->getHeaderText(), "");
    EXPECT_EQ(fresh->getCurrentHeaderFooterPositionIndex(), 0);
    // Back to true, the same default as before the owner was set, whatever the model's value was
    // in between.
    EXPECT_TRUE(fresh->getIsAlignPhotoInfoWithHFPosition());

    // The panel already bound: nothing.
    harness.clearCalls();
    text->setOwner(panel);
    EXPECT_TRUE(harness.callsOf(*text).empty());
}

TEST_F(TextSettingsArea, AUserTextGoesThroughTheServiceAndComesBackFromTheModel) {
    text->setFromViewModelHeaderText("Summer 2026");
    EXPECT_EQ(texts->getHeaderText(), "Summer 2026");
    EXPECT_EQ(text->getHeaderText(), "Summer 2026");
    // Index 1 is the second of the two position items, the short edge; index 0 is the long edge.
    text->setFromViewModelCurrentHeaderFooterPositionIndex(1);
    EXPECT_EQ(texts->getCurrentHeaderFooterPositionIndex(), 1);
}

TEST_F(TextSettingsArea, AModelPositionChangeRefreshesThePositionAndAlignmentStates) {
    harness.clearCalls();
    // Written straight to the model, so the callbacks come from the area following it. One changed
    // index refreshes four values, because the position's enabled state and both alignment values
    // are announced along with it.
    texts->setCurrentHeaderFooterPositionIndex(1);
    EXPECT_EQ(harness.callsOf(*text),
              (std::vector<std::string>{"CurrentHeaderFooterPositionIndexChanged",
                                        "IsEnabledHeaderFooterPositionSettingsChanged",
                                        "IsAlignPhotoInfoWithHFPositionChanged",
                                        "IsEnabledAlignPhotoInfoWithHFPositionChanged"}));
    EXPECT_EQ(text->getCurrentHeaderFooterPositionIndex(), 1);
}

// Arrange comes first as the baseline: footer rows shown, header print row hidden. Nesting turns
// both round, so each check there sees a real change.
TEST_F(TextSettingsArea, NestingHidesTheFooterRowsAndGalleryWrapTheWholeArea) {
    chooseCategory(model::kCategoryArrange);
    EXPECT_TRUE(text->getTextSettingsAreaVisibility());
    EXPECT_TRUE(text->getFooterSettingsVisibility());
    EXPECT_FALSE(text->getHeaderPrintSettingsVisibility());
    const auto categories = mainModel()->getLayoutCategoryType()->getLayoutCategoryTypes();
    // The category list of the started application need not contain nesting. Without it the
    // nesting checks are skipped and the test goes on to gallery wrap.
    const bool nesting = std::any_of(categories.begin(), categories.end(), [](const auto& type) {
        return type->getTypeID() == model::kCategoryNesting;
    });
    if (nesting) {
        chooseCategory(model::kCategoryNesting);
        EXPECT_TRUE(text->getTextSettingsAreaVisibility());
        EXPECT_FALSE(text->getFooterSettingsVisibility());
        EXPECT_FALSE(text->getHeaderFooterPositionSettingsVisibility());
        EXPECT_FALSE(text->getAlignPhotoInfoWithHFPositionSettingsVisibility());
        EXPECT_TRUE(text->getHeaderPrintSettingsVisibility());
    }
    // The area was visible in whichever category came before, arrange or nesting, so the false
    // below is the work of this choice.
    chooseCategory(model::kCategoryGalleryWrap);
    EXPECT_FALSE(text->getTextSettingsAreaVisibility());
}

} // namespace
} // namespace qmk::presentationtest
