// The pattern print's fixed rules: which paper is its default, how a frame's
// alignment bits map to a text alignment, and which print setting values a
// printer library sync sends.
#include "qmk/core/print/PatternPrintMode.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/VuriraZovovLibService.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

// Papers that carry nothing but an id, in the order given, which lets a case below vary the order
// of the offer.
std::vector<std::shared_ptr<PaperSizeData>> papersOf(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<PaperSizeData>> papers;
    for (const auto& id : ids) {
        auto paper = PaperSizeData::create();
        paper->setForSelfId(id);
        papers.push_back(paper);
    }
    return papers;
}

TEST(PatternPrintPapers, TheDefaultIsTheOfferedPaperOfHighestPriority) {
    struct Case {
        std::vector<std::string> offered;
        std::string expected;
    };
    // The order of the offer does not decide: A4 wins although letter stands before it, and A3
    // wins from the last place. A2 is no pattern paper, so the custom paper behind it is taken. An
    // offer without a pattern paper, or an empty one, gives no paper, written here as an empty id.
    const std::vector<Case> cases = {
        {{"na_letter_8.5x11in", "iso_a4_210x297mm"}, "iso_a4_210x297mm"},
        {{"custom_tenzo_329x483mm_blank25mm", "na_letter_8.5x11in", "iso_a3_297x420mm"},
         "iso_a3_297x420mm"},
        {{"iso_a2_420x594mm", "custom_tenzo_8.5x11in_blank25mm"},
         "custom_tenzo_8.5x11in_blank25mm"},
        {{"iso_a2_420x594mm", "na_legal_8.5x14in"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const auto paper =
            PatternPrintMode::determineDefaultPaperSizeForPatternPrint(papersOf(c.offered));
        EXPECT_EQ(paper ? paper->getId() : "", c.expected) << ::testing::PrintToString(c.offered);
    }
    EXPECT_EQ(PatternPrintMode::paperSizeIdsForPatternPrint().size(), 8u);
    EXPECT_TRUE(PatternPrintMode::isPaperSizeIdForPatternPrint("custom_tenzo_329x483mm"));
    EXPECT_FALSE(PatternPrintMode::isPaperSizeIdForPatternPrint("iso_a2_420x594mm"));
    EXPECT_FALSE(PatternPrintMode::isPaperSizeIdForPatternPrint(""));
}

TEST(PatternPrintTexts, AlignmentBitsMapToLeftRightCentreOrNone) {
    // The low three bits decide, and exactly one of them must be set. 9 is 8 + 1 and maps like 1,
    // 10 is 8 + 2 and maps like 2, 20 is 16 + 4 and maps like 4. None of the three (0) or several
    // (3, 7) gives 3.
    const std::vector<std::pair<TextSlotAlignments, int>> cases = {
        {1, 0}, {2, 2}, {4, 1}, {0, 3}, {3, 3}, {7, 3}, {9, 0}, {10, 2}, {20, 1},
    };
    for (const auto& [bits, expected] : cases) {
        EXPECT_EQ(static_cast<int>(PatternPrintMode::textAlignmentFor(bits)), expected) << bits;
    }
}

// A print setting without a printer library manager: no current paper, no
// clear coat until a test gives them.
class LibrarySyncSet : public ::testing::Test {
protected:
    using ID = dp::print::PrintSettingID;
    // Takes the list by value so that the end mark, 39, can be appended to a private copy; the
    // data stays valid for the whole call.
    dp::print::AllPrintSetting make(std::vector<ID> ids) {
        ids.push_back(static_cast<ID>(39));
        return service::VuriraZovovLibService(*setting, *other).makePrintSettings(ids.data());
    }
    // Probes the identifiers 0 to 38 in turn, so the result is in ascending order whatever order
    // the list had.
    std::vector<int> sent(const dp::print::AllPrintSetting& set) {
        std::vector<int> values;
        for (int id = 0; id <= 38; ++id) {
            if (set.hasValue(static_cast<ID>(id))) {
                values.push_back(id);
            }
        }
        return values;
    }
    std::shared_ptr<PrintSetting> setting = PrintSetting::create();
    std::shared_ptr<OtherSettingData> other = OtherSettingData::create();
};

TEST_F(LibrarySyncSet, ThePatternPrintsListSendsItsSixSettingsWhereTheModelHasThem) {
    auto paper = PaperSizeData::create();
    paper->setForSelfId("iso_a4_210x297mm");
    setting->setForSelfCurrentPaperSize(paper);
    setting->setForSelfIsBorderlessPrint(true);
    setting->setForSelfIsRotate90Angle(true);
    auto clearCoat = std::make_shared<ClearCoatInfo>();
    clearCoat->setForSelfId(static_cast<dp::ClearCoat>(2));
    setting->setForSelfClearCoats({clearCoat});
    // Set after the coats, so that index 0 names the one just given.
    setting->setForSelfCurrentClearCoatIndex(0);

    const auto set = service::VuriraZovovLibService(*setting, *other)
                         .makePrintSettings(service::PatternPrintService::printSettingIDs());
    // The whole list is compared, so a value sent in excess fails as well as one that is missing.
    EXPECT_EQ(sent(set), (std::vector<int>{14, 17, 18, 24, 25, 34}));
    EXPECT_EQ(set.paperSizeID(), "iso_a4_210x297mm");
    EXPECT_EQ(set.borderlessPrint(), dp::BorderlessPrint::On);
    EXPECT_TRUE(set.isRotate90Angle());
    EXPECT_EQ(static_cast<int>(set.clearCoatID()), 2);
}

TEST_F(LibrarySyncSet, LeavesOutWhatTheModelLacksAndStopsAtTheEndOfTheList) {
    // No current paper and no clear coat: both left out, the others sent.
    EXPECT_EQ(sent(make({ID::PaperSize, ID::BorderlessPrint, ID::ClearCoat, ID::Rotate90Angle})),
              (std::vector<int>{17, 25}));
    // A list that begins with its end sends nothing.
    EXPECT_TRUE(sent(make({})).empty());
    // An identifier without a value of its own here sends nothing either.
    EXPECT_TRUE(sent(make({ID::ColorMode})).empty());
}

TEST_F(LibrarySyncSet, ACustomPaperSendsTheCustomIdAndItsSizeOnlyWhenItHasOne) {
    auto paper = PaperSizeData::create();
    paper->setForSelfId("my-paper");
    paper->setForSelfIsCustom(true);
    setting->setForSelfCurrentPaperSize(paper);
    auto set = make({ID::PaperSize});
    // Without a size just the paper id is sent; 23, the custom size, is missing.
    EXPECT_EQ(sent(set), std::vector<int>{14});
    EXPECT_EQ(set.paperSizeID(), PrintSettingUtility::getCustomPaperID());

    // The paper that is already current gets its size, so the next set picks it up without
    // choosing the paper again. Width and height arrive unscaled as 12700 and 17800.
    paper->setForSelfFixedFormPaperSize_100mm(Size100mm::create(12700, 17800));
    set = make({ID::PaperSize});
    EXPECT_EQ(sent(set), (std::vector<int>{14, 23}));
    EXPECT_EQ(set.customPaperSize(), (dp::geometry::Size<unsigned int>(12700, 17800)));
}

} // namespace
} // namespace qmk::model
