// The setting adapters between the printer library and the print settings
// model: tables of library settings as the model reads them, and the roll
// printer of the emulator, registered through the printer library, whose
// settings the adapters read and change.
#include "EmulatorAdaptersFixture.h"
#include "PrintSettingFixture.h"
#include "qmk/common/NestingDefines.h"
#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/PrinterAppFilter.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/CustomPaperUserData.h"
#include "qmk/printsettings/DpPrintSettingBitDepth.h"
#include "qmk/printsettings/DpPrintSettingBorderless.h"
#include "qmk/printsettings/DpPrintSettingClearCoat.h"
#include "qmk/printsettings/DpPrintSettingConverter.h"
#include "qmk/printsettings/DpPrintSettingCustomPaperSize.h"
#include "qmk/printsettings/DpPrintSettingCustomPaperSizeRange.h"
#include "qmk/printsettings/DpPrintSettingFitRoll.h"
#include "qmk/printsettings/DpPrintSettingGrayscaleThroughMode.h"
#include "qmk/printsettings/DpPrintSettingIccProfile.h"
#include "qmk/printsettings/DpPrintSettingInputBin.h"
#include "qmk/printsettings/DpPrintSettingManager.h"
#include "qmk/printsettings/DpPrintSettingMarginBorderlessLevel.h"
#include "qmk/printsettings/DpPrintSettingMediaType.h"
#include "qmk/printsettings/DpPrintSettingPaperSize.h"
#include "qmk/printsettings/DpPrintSettingPrintColorMode.h"
#include "qmk/printsettings/DpPrintSettingPrintColorModeIntent.h"
#include "qmk/printsettings/DpPrintSettingPrintHeadWay.h"
#include "qmk/printsettings/DpPrintSettingPrintPurpose.h"
#include "qmk/printsettings/DpPrintSettingPrintQuality.h"
#include "qmk/printsettings/DpPrintSettingRollPaperOption.h"
#include "qmk/printsettings/DpPrintSettingRotate90Angle.h"
#include "qmk/printsettings/MarginBorderlessInfo.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintPurposeSetting.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrinterInfoUtility.h"
#include "qmk/printsettings/RollPaperCuttingTypeInfo.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using dp::PrintSettingStatus;
using testing::EmulatorAdapters;
using testing::PrintSettingFixture;

// ---- the library's settings as the model reads them

TEST(MarginLevelAdapter, TranslatesEveryLevelBothWaysAndOutOfRangeValuesToTheirDefaults) {
    // Level0 to Level3 climb from None to Large, while Level4 stands apart as Standard. Since the
    // loop checks each row in both directions, the mapping has to stay one to one; a new level
    // needs a row here and a branch in both conversions.
    const std::vector<std::pair<MarginBorderlessLevel, dp::MarginBorderlessLevel>> table{
        {MarginBorderlessLevel::Level0, dp::MarginBorderlessLevel::None},
        {MarginBorderlessLevel::Level1, dp::MarginBorderlessLevel::Small},
        {MarginBorderlessLevel::Level2, dp::MarginBorderlessLevel::Medium},
        {MarginBorderlessLevel::Level3, dp::MarginBorderlessLevel::Large},
        {MarginBorderlessLevel::Level4, dp::MarginBorderlessLevel::Standard},
    };
    for (const auto& [level, library] : table) {
        EXPECT_EQ(DpPrintSettingMarginBorderlessLevel::toDpMarginBorderlessLevel(level), library);
        EXPECT_EQ(DpPrintSettingMarginBorderlessLevel::toMarginBorderlessLevel(library), level);
    }
    // The two conversions answer bad input differently. Towards the library, 5 and -1 both become
    // -1, which none of the five rows maps to; towards the model they become Level0, so a level
    // the model doesn't know reads as no enlargement.
    for (const int outside : {5, -1}) {
        EXPECT_EQ(static_cast<int>(DpPrintSettingMarginBorderlessLevel::toDpMarginBorderlessLevel(
                      static_cast<MarginBorderlessLevel>(outside))),
                  -1);
        EXPECT_EQ(DpPrintSettingMarginBorderlessLevel::toMarginBorderlessLevel(
                      static_cast<dp::MarginBorderlessLevel>(outside)),
                  MarginBorderlessLevel::Level0);
    }
}

TEST(MarginLevelAdapter, ReadsTheLibraryOrderAsTheListAndEmptiesItWhenTheSettingDoesNotApply) {
    PrintSettingFixture fixture;
    dp::print::MarginBorderlessLevelSettingData data;
    auto names = data.names();
    // Only the name is removed. The standard level stays in the values passed to updateValues, so
    // its absence from the list read below comes from the missing name and not from a shorter list
    // of allowed values.
    names.erase(dp::MarginBorderlessLevel::Standard);
    data.updateValues(PrintSettingStatus::Available, dp::MarginBorderlessLevel::Large,
                      data.values(), data.defaultValue(), names);
    DpPrintSettingMarginBorderlessLevel::fetch(data, *fixture.model);
    std::vector<MarginBorderlessLevel> read;
    for (const auto& info : fixture.model->getMarginBorderlessLevels()) {
        read.push_back(info->getId());
        EXPECT_FALSE(info->getName().empty());
    }
    // The library's order is 3, 2, 1, 0, 4; the nameless standard level is left out.
    EXPECT_EQ(read, (std::vector<MarginBorderlessLevel>{
                        MarginBorderlessLevel::Level0, MarginBorderlessLevel::Level1,
                        MarginBorderlessLevel::Level2, MarginBorderlessLevel::Level3}));
    EXPECT_EQ(fixture.model->getMarginBorderlessLevel(), MarginBorderlessLevel::Level3);

    // Only the status changes: the data still holds Large and its values. The empty list and the
    // fall back from Level3 to Level0 therefore show that the status is decisive and that the
    // previous reading is not left standing in the model.
    data.setStatus(PrintSettingStatus::Unsupported);
    DpPrintSettingMarginBorderlessLevel::fetch(data, *fixture.model);
    EXPECT_TRUE(fixture.model->getMarginBorderlessLevels().empty());
    EXPECT_EQ(fixture.model->getMarginBorderlessLevel(), MarginBorderlessLevel::Level0);
}

TEST(QualityAdapter, ListsAllFiveLevelsAndEnablesOnlyTheAllowedNamedOnes) {
    PrintSettingFixture fixture;
    dp::print::PrintQualitySettingData data(nullptr);
    // The three allowed levels differ in their names: Level2 has a real one, Level4 has an empty
    // one and Level5 has no entry at all. Level4 is also the current value, so an empty name is
    // tested on the selected level too.
    data.updateValues(
        PrintSettingStatus::Available, dp::PrintQuality::Level4,
        {dp::PrintQuality::Level2, dp::PrintQuality::Level4, dp::PrintQuality::Level5},
        dp::PrintQuality::Level2,
        {{dp::PrintQuality::Level2, "Fine"}, {dp::PrintQuality::Level4, ""}});
    fixture.model->setUseCustomPrintQuality(true);
    DpPrintSettingPrintQuality::fetch(data, *fixture.model, nullptr);

    const auto qualities = fixture.model->getPrintQualities();
    ASSERT_EQ(qualities.size(), 5u);
    // Each pair is enabled, then existing. Enabled takes an allowed level with an entry in the
    // name map, even an empty one; existing takes a name with text. So Level2 gives true and true,
    // Level4 true and false, and Level5, allowed but without an entry, false twice.
    const std::vector<std::pair<bool, bool>> enabledExisting{
        {false, false}, {true, true}, {false, false}, {true, false}, {false, false}};
    for (size_t i = 0; i < qualities.size(); ++i) {
        // The list is complete and ordered, so a level's index is its id less one: Level4 sits at
        // index 3, which is the current index expected below. Code that turns an index into a
        // level relies on no level being left out, even when it is disabled.
        EXPECT_EQ(static_cast<size_t>(qualities[i]->getId()), i + 1);
        EXPECT_EQ(qualities[i]->getIsEnabled(), enabledExisting[i].first) << i;
        EXPECT_EQ(qualities[i]->getIsExisting(), enabledExisting[i].second) << i;
    }
    EXPECT_EQ(fixture.model->getCurrentPrintQualityIndex(), 3);
    EXPECT_TRUE(fixture.model->getIsSupportPrintQuality());
    EXPECT_TRUE(fixture.model->getUseCustomPrintQuality()) << "no flag given leaves it";

    // The flag is passed by pointer to allow three cases: null keeps what the model has, and a
    // pointer writes true or false. The fetch above with null kept the true set beforehand; this
    // one overwrites it with false.
    const bool off = false;
    DpPrintSettingPrintQuality::fetch(data, *fixture.model, &off);
    EXPECT_FALSE(fixture.model->getUseCustomPrintQuality());

    // Unlike a disabled level, which keeps its place in the list, a setting that is unavailable
    // removes all five levels. The index must then become -1, because 3 would point into an empty
    // list.
    data.setStatus(PrintSettingStatus::Unavailable);
    DpPrintSettingPrintQuality::fetch(data, *fixture.model, nullptr);
    EXPECT_TRUE(fixture.model->getPrintQualities().empty());
    EXPECT_EQ(fixture.model->getCurrentPrintQualityIndex(), -1);
    EXPECT_FALSE(fixture.model->getIsSupportPrintQuality());
}

TEST(PurposeAdapter, ShowsThePurposeOnlyWithFluorescentInkAndBothPurposesAllowed) {
    using P = dp::PrintPurpose;
    struct Case {
        bool fluorescence;
        std::vector<P> allowed;
        StateID state;
    };
    // The ink is asked first: without it the purpose is hidden even when both purposes are
    // allowed. With it, the number of allowed purposes decides: two make a choice and enable it,
    // one is shown disabled, and none hides it again.
    const std::vector<Case> cases{
        {false, {P::Photo, P::Fluorescence}, StateID::Hidden},
        {true, {P::Photo, P::Fluorescence}, StateID::Enabled},
        {true, {P::Photo}, StateID::Disabled},
        {true, {P::Fluorescence}, StateID::Disabled},
        {true, {}, StateID::Hidden},
    };
    for (const auto& c : cases) {
        // A new model for each case keeps the state and the list of one row from passing for the
        // result of the next.
        PrintSettingFixture fixture;
        dp::print::PrintPurposeSettingData data(nullptr);
        // Cad is in none of the allowed lists, so the index falls back to 0. That holds for the
        // empty list as well, so an index of 0 doesn't prove that there is an entry to read; the
        // size of the list has to be checked too.
        data.updateValues(PrintSettingStatus::Available, P::Cad, c.allowed, P::Photo,
                          {{P::Photo, "Poster photo"}});
        DpPrintSettingPrintPurpose::fetch(data, c.fluorescence, *fixture.model);
        EXPECT_EQ(fixture.model->getPrintPurposeStatus(), c.state) << c.allowed.size();
        EXPECT_EQ(fixture.model->getPrintPurposes().size(), c.allowed.size());
        EXPECT_EQ(fixture.model->getCurrentPrintPurposeIndex(), 0) << "a current value not listed";
    }

    PrintSettingFixture fixture;
    dp::print::PrintPurposeSettingData data(nullptr);
    // Here the current value is in the list, at position 1, so the index follows it instead of
    // falling back to 0. Fluorescence has no name but is still listed with an empty one, whereas
    // the margin levels drop an entry without a name.
    data.updateValues(PrintSettingStatus::Available, P::Fluorescence, {P::Photo, P::Fluorescence},
                      P::Photo, {{P::Photo, "Poster photo"}});
    DpPrintSettingPrintPurpose::fetch(data, true, *fixture.model);
    ASSERT_EQ(fixture.model->getPrintPurposes().size(), 2u);
    EXPECT_EQ(fixture.model->getPrintPurposes()[0]->getName(), "Poster photo");
    EXPECT_TRUE(fixture.model->getPrintPurposes()[1]->getName().empty());
    EXPECT_EQ(fixture.model->getCurrentPrintPurposeIndex(), 1);

    // A setting that doesn't apply gives -1, not the 0 used for a current value that isn't listed.
    // The two results tell the cases apart: with -1 the setting was not read, with 0 it was read
    // but its value was not found.
    data.setStatus(PrintSettingStatus::Unsupported);
    DpPrintSettingPrintPurpose::fetch(data, true, *fixture.model);
    EXPECT_EQ(fixture.model->getPrintPurposeStatus(), StateID::Hidden);
    EXPECT_TRUE(fixture.model->getPrintPurposes().empty());
    EXPECT_EQ(fixture.model->getCurrentPrintPurposeIndex(), -1);
}

TEST(ClearCoatAdapter, EnablesTheListOnlyWhenCoatingEverythingIsOffered) {
    using C = dp::ClearCoat;
    PrintSettingFixture fixture;
    dp::print::ClearCoatSettingData data(nullptr);
    // Auto and Off are two real choices, yet without All among them the state is disabled. The
    // list and the current index are filled all the same, so the choice in force can be shown: Off
    // is the second value and gives index 1.
    data.updateValues(PrintSettingStatus::Available, C::Off, {C::Auto, C::Off}, C::Auto,
                      {{C::Auto, "Auto"}, {C::Off, "Off"}});
    DpPrintSettingClearCoat::fetch(data, *fixture.model);
    EXPECT_EQ(fixture.model->getClearCoatStatus(), StateID::Disabled);
    ASSERT_EQ(fixture.model->getClearCoats().size(), 2u);
    EXPECT_EQ(fixture.model->getClearCoats()[1]->getName(), "Off");
    EXPECT_EQ(fixture.model->getCurrentClearCoatIndex(), 1);

    // ExceptionWhite is current but not offered, and the index becomes -1. The print purposes
    // answer 0 in the same situation, so code that handles both lists must not expect one rule for
    // a value that is not listed.
    data.updateValues(PrintSettingStatus::Available, C::ExceptionWhite, {C::Auto, C::All}, C::Auto,
                      {});
    DpPrintSettingClearCoat::fetch(data, *fixture.model);
    EXPECT_EQ(fixture.model->getClearCoatStatus(), StateID::Enabled);
    EXPECT_EQ(fixture.model->getCurrentClearCoatIndex(), -1);

    // Both statuses empty the list and the index in the same way; they differ in the state alone,
    // disabled for a setting that is unavailable for now and hidden for one that is not supported.
    for (const auto& [status, state] : std::vector<std::pair<PrintSettingStatus, StateID>>{
             {PrintSettingStatus::Unavailable, StateID::Disabled},
             {PrintSettingStatus::Unsupported, StateID::Hidden}}) {
        data.setStatus(status);
        DpPrintSettingClearCoat::fetch(data, *fixture.model);
        EXPECT_EQ(fixture.model->getClearCoatStatus(), state);
        EXPECT_TRUE(fixture.model->getClearCoats().empty());
        EXPECT_EQ(fixture.model->getCurrentClearCoatIndex(), -1);
    }
}

TEST(SmallSettingAdapters, AFitToRollOrTurnWithOneAllowedValueIsShownButNotChangeable) {
    PrintSettingFixture fixture;
    dp::print::FitRollSettingData fit(nullptr);
    // With true as the one allowed value there is nothing to choose, so the state is disabled, but
    // the value itself is kept: the model still says that the page is fitted. Disabled therefore
    // doesn't mean off.
    fit.updateValues(PrintSettingStatus::Available, true, std::deque<bool>{true});
    DpPrintSettingFitRoll::fetch(fit, dp::FitRollMode::ByAspectRatio, *fixture.model);
    EXPECT_EQ(fixture.model->getFitRollStatus(), StateID::Disabled);
    EXPECT_TRUE(fixture.model->getIsFitRoll());
    EXPECT_TRUE(fixture.model->getIsAspectRatioFitRollMode());

    fit.updateValues(PrintSettingStatus::Available, false, std::deque<bool>{false, true});
    DpPrintSettingFitRoll::fetch(fit, dp::FitRollMode::ByPaper, *fixture.model);
    EXPECT_EQ(fixture.model->getFitRollStatus(), StateID::Enabled);
    EXPECT_FALSE(fixture.model->getIsFitRoll());
    EXPECT_FALSE(fixture.model->getIsAspectRatioFitRollMode());

    // The library data still says true and the mode is by aspect ratio, yet both flags in the
    // model end up false. An unsupported setting must not leave a fit in the model that the hidden
    // control could no longer switch off.
    fit.updateValues(PrintSettingStatus::Unsupported, true, std::deque<bool>{false, true});
    DpPrintSettingFitRoll::fetch(fit, dp::FitRollMode::ByAspectRatio, *fixture.model);
    EXPECT_EQ(fixture.model->getFitRollStatus(), StateID::Hidden);
    EXPECT_FALSE(fixture.model->getIsFitRoll());
    EXPECT_FALSE(fixture.model->getIsAspectRatioFitRollMode());

    // The turn is on in the library, but a turn that is shown disabled cannot be kept.
    dp::print::Rotate90AngleSettingData turn(nullptr);
    // The model reports the turn as on because the library holds it, but it cannot be changed. The
    // answer false is the only sign of that combination, so a caller that ignores it would go on
    // with a turn it cannot take back.
    turn.updateValues(PrintSettingStatus::Available, true, std::deque<bool>{true});
    EXPECT_FALSE(DpPrintSettingRotate90Angle::fetch(turn, *fixture.model));
    EXPECT_EQ(fixture.model->getRotate90AngleStatus(), StateID::Disabled);
    EXPECT_TRUE(fixture.model->getIsRotate90Angle());
    EXPECT_FALSE(fixture.model->getCanRotate90Angle());

    // The state is disabled as before, but now because of the status, and the turn is cleared in
    // the model although the data says true. Nothing is left in conflict, so the answer is true.
    turn.updateValues(PrintSettingStatus::Unavailable, true, std::deque<bool>{false, true});
    EXPECT_TRUE(DpPrintSettingRotate90Angle::fetch(turn, *fixture.model));
    EXPECT_EQ(fixture.model->getRotate90AngleStatus(), StateID::Disabled);
    EXPECT_FALSE(fixture.model->getIsRotate90Angle());
}

TEST(SmallSettingAdapters, OneWayBorderlessAndBitDepthFollowTheirSettingsStatus) {
    PrintSettingFixture fixture;
    dp::print::PrintHeadWaySettingData way(nullptr);
    way.updateValues(PrintSettingStatus::Available, dp::PrintHeadWay::OneWay,
                     {dp::PrintHeadWay::Auto, dp::PrintHeadWay::OneWay}, dp::PrintHeadWay::Auto,
                     {});
    DpPrintSettingPrintHeadWay::fetch(way, *fixture.model);
    EXPECT_TRUE(fixture.model->getCanPrintOneWay());
    EXPECT_TRUE(fixture.model->getIsPrintOneWay());
    // The data still holds one way printing with both values allowed. Both flags turn false, so
    // the model doesn't ask for one way printing while the library doesn't accept the setting.
    way.setStatus(PrintSettingStatus::Unavailable);
    DpPrintSettingPrintHeadWay::fetch(way, *fixture.model);
    EXPECT_FALSE(fixture.model->getCanPrintOneWay());
    EXPECT_FALSE(fixture.model->getIsPrintOneWay());

    dp::print::BorderlessPrintSettingData borderless(nullptr);
    borderless.updateValues(PrintSettingStatus::Available, dp::BorderlessPrint::Off,
                            {dp::BorderlessPrint::Off, dp::BorderlessPrint::On},
                            dp::BorderlessPrint::Off);
    DpPrintSettingBorderless::fetch(borderless, *fixture.model);
    EXPECT_TRUE(fixture.model->getCanBorderlessPrint());
    EXPECT_FALSE(fixture.model->getIsBorderlessPrint());
    // The value is On and On is even the one allowed value, which makes this the strict case: an
    // unsupported setting has to read as not borderless whatever value it still carries.
    borderless.updateValues(PrintSettingStatus::Unsupported, dp::BorderlessPrint::On,
                            {dp::BorderlessPrint::On}, dp::BorderlessPrint::Off);
    DpPrintSettingBorderless::fetch(borderless, *fixture.model);
    EXPECT_FALSE(fixture.model->getCanBorderlessPrint());
    EXPECT_FALSE(fixture.model->getIsBorderlessPrint());

    EXPECT_EQ(DpPrintSettingBitDepth::convertDPValueToSettingValue(dp::BitDepthPrinting::Bit16),
              BitDepth::Bits16);
    EXPECT_EQ(DpPrintSettingBitDepth::convertDPValueToSettingValue(dp::BitDepthPrinting::Bit8),
              BitDepth::Bits8);
    // A value that is neither of the two known depths converts to None instead of the nearest one.
    // None is also what an unavailable setting gives below, so None in the model covers both a
    // depth that is unknown and one that doesn't apply.
    EXPECT_EQ(
        DpPrintSettingBitDepth::convertDPValueToSettingValue(static_cast<dp::BitDepthPrinting>(2)),
        BitDepth::None);
    dp::print::PrintSettingBitDepthSettingData depth(nullptr);
    depth.updateValues(PrintSettingStatus::Available, dp::BitDepthPrinting::Bit8);
    DpPrintSettingBitDepth::fetch(depth, *fixture.model);
    EXPECT_EQ(fixture.model->getPrintSettingBitDepth(), BitDepth::Bits8);
    depth.setStatus(PrintSettingStatus::Unavailable);
    DpPrintSettingBitDepth::fetch(depth, *fixture.model);
    EXPECT_EQ(fixture.model->getPrintSettingBitDepth(), BitDepth::None);
}

TEST(SmallSettingAdapters, TheColourModeIntentFollowsTheColourModeAndTheMatchingMethod) {
    using I = dp::PrintColorModeIntent;
    struct Case {
        ColorModeID mode;
        RenderingIntent intent;
        bool commonProfile;
        int expected;
    };
    // The same intent can give different results by mode: Saturation without a common profile is
    // None under ICCProfile but Poster under DriverMatching. Grayscale gives Mono. Modes 4 and -1
    // have no mapping and give -1, which is kept apart from the valid answer None.
    const std::vector<Case> cases{
        {ColorModeID::ICCProfile, RenderingIntent::Perceptual, true, static_cast<int>(I::Pro)},
        {ColorModeID::ICCProfile, RenderingIntent::Saturation, false, static_cast<int>(I::None)},
        {ColorModeID::DriverMatching, RenderingIntent::Saturation, false,
         static_cast<int>(I::Poster)},
        {ColorModeID::DriverMatching, RenderingIntent::PerceptualPhotograph, true,
         static_cast<int>(I::Pro)},
        {ColorModeID::NoColorMode, RenderingIntent::Saturation, true, static_cast<int>(I::None)},
        {ColorModeID::Grayscale, RenderingIntent::Perceptual, false, static_cast<int>(I::Mono)},
        {static_cast<ColorModeID>(4), RenderingIntent::Perceptual, false, -1},
        {static_cast<ColorModeID>(-1), RenderingIntent::Perceptual, true, -1},
    };
    for (const auto& c : cases) {
        // The function takes the intent before the mode, the reverse of the field order in Case.
        // Both are enumerations of their own type, so a swap would not compile, but a row has to
        // be read with that in mind.
        EXPECT_EQ(static_cast<int>(DpPrintSettingPrintColorModeIntent::toDpPrintColorModeIntent(
                      c.intent, c.mode, c.commonProfile)),
                  c.expected)
            << static_cast<int>(c.mode) << " " << static_cast<int>(c.intent);
    }
}

// ---- the emulator's roll printer through the printer library

TEST_F(EmulatorAdapters, WithoutACurrentPrinterEveryChangeAnswersFalse) {
    // registerPrinter is left out on purpose in this test: the library has a manager but no
    // current printer. Each adapter has to notice that before it uses the printer's settings and
    // answer false without touching them.
    auto& model = *fixture_->model;
    // A known value is set first so that the check after the call means something. With a need for
    // 16 bits and a printer, the same call would write Bits16; here the model must still say None.
    model.setPrintSettingBitDepth(BitDepth::None);
    EXPECT_FALSE(DpPrintSettingBitDepth::updatePrintBitInfo(manager(), model, 8, true));
    EXPECT_EQ(model.getPrintSettingBitDepth(), BitDepth::None);
    EXPECT_FALSE(DpPrintSettingMediaType::changeCurrent(manager(), model, MediaTypeData::create()));
    EXPECT_FALSE(DpPrintSettingPrintPurpose::changeCurrentIndex(manager(), model, 0));
    EXPECT_FALSE(DpPrintSettingClearCoat::changeCurrentIndex(manager(), model, 0));
    EXPECT_FALSE(DpPrintSettingBorderless::changeCurrentBorderless(manager(), true));
    EXPECT_FALSE(DpPrintSettingPrintHeadWay::changeCurrentPrintHeadWay(manager(), true));
    EXPECT_FALSE(DpPrintSettingGrayscaleThroughMode::changeGrayscaleThroughMode(manager(), true));
    EXPECT_FALSE(DpPrintSettingPrintColorMode::changePrintColorMode(
        manager(), dp::PrintColorMode::Monochrome));
}

// Each part first reads a setting into the model and compares it with the library, then changes it
// through the adapter and reads the library again. The current printer is asked for anew after a
// change, so the comparison uses what the library holds by then.
TEST_F(EmulatorAdapters, TheModelReadsWhatTheLibraryHoldsAndChangesReachTheLibrary) {
    registerPrinter();
    auto& model = *fixture_->model;
    const auto settings = manager().currentPrinter();

    DpPrintSettingMediaType::fetch(*settings, model);
    ASSERT_FALSE(model.getMediaTypes().empty());
    ASSERT_NE(model.getCurrentMediaType(), nullptr);
    EXPECT_EQ(model.getCurrentMediaType()->getId(), settings->media().currentValue());
    EXPECT_EQ(model.getCrpStatus(), DpPrintSettingConverter::convertDPStatusToSettingStatus(
                                        settings->appFilterID().status()));

    // The null pointer leaves the custom quality flag as it was. That matters for the change
    // below, which is called with true and must be what sets the flag.
    DpPrintSettingPrintQuality::fetch(*settings, model, nullptr);
    ASSERT_EQ(model.getPrintQualities().size(), 5u);
    const int32_t current = model.getCurrentPrintQualityIndex();
    ASSERT_GE(current, 0);
    EXPECT_EQ(model.getPrintQualities()[current]->getId(), settings->printQuality().currentValue());
    // The search leaves the last enabled quality that is not the current one in other. Choosing
    // the current one again would prove nothing, since the library would hold the expected value
    // even if the change were never passed on.
    int32_t other = -1;
    for (int32_t i = 0; i < 5; ++i) {
        if (i != current && model.getPrintQualities()[i]->getIsEnabled()) {
            other = i;
        }
    }
    ASSERT_GE(other, 0) << "the roll printer offers more than one quality";
    EXPECT_TRUE(DpPrintSettingPrintQuality::changeCurrentIndex(manager(), model, other, true));
    EXPECT_EQ(model.getCurrentPrintQualityIndex(), other);
    EXPECT_TRUE(model.getUseCustomPrintQuality());
    EXPECT_EQ(manager().currentPrinter()->printQuality().currentValue(),
              model.getPrintQualities()[other]->getId());
    // Five qualities have the indexes 0 to 4, so 5 is the first one past the end and has to be
    // refused before it is used to look up a level.
    EXPECT_FALSE(DpPrintSettingPrintQuality::changeCurrentIndex(manager(), model, 5, false));

    // A refused media id still answers true: the next read restores the library's media.
    const auto before = manager().currentPrinter()->media().currentValue();
    auto unknown = MediaTypeData::create();
    unknown->setId("no-such-media");
    EXPECT_TRUE(DpPrintSettingMediaType::changeCurrent(manager(), model, unknown));
    // The model now holds the very object that was passed in, although the library has no such
    // media. Until the fetch below, model and library disagree, so a caller of changeCurrent must
    // read the media again afterwards and not take true as proof.
    EXPECT_EQ(model.getCurrentMediaType(), unknown);
    DpPrintSettingMediaType::fetch(*manager().currentPrinter(), model);
    ASSERT_NE(model.getCurrentMediaType(), nullptr);
    EXPECT_EQ(model.getCurrentMediaType()->getId(), before);

    // Grayscale printing: monochrome, intent 3 and grayscale through-mode 0, where offered.
    const bool monochrome = DpPrintSettingPrintColorMode::changePrintColorMode(
        manager(), dp::PrintColorMode::Monochrome);
    // The printer may or may not offer monochrome, so the test ties the answer to the outcome
    // instead of demanding one: true must go with a library in monochrome, and false with one in
    // another mode.
    EXPECT_EQ(monochrome, manager().currentPrinter()->colorMode().currentValue() ==
                              dp::PrintColorMode::Monochrome);
    // The library may refuse the intent for the current media or quality, which is a valid
    // outcome. The value is therefore compared only after an accepted change; the same holds for
    // the through mode that follows.
    if (DpPrintSettingPrintColorModeIntent::changePrintColorModeIntent(
            manager(), RenderingIntent::Perceptual, ColorModeID::Grayscale, false)) {
        EXPECT_EQ(manager().currentPrinter()->printColorModeIntent().currentValue(),
                  dp::PrintColorModeIntent::Mono);
    }
    if (DpPrintSettingGrayscaleThroughMode::changeGrayscaleThroughMode(manager(), true)) {
        EXPECT_EQ(manager().currentPrinter()->grayscaleThroughMode().currentValue(),
                  dp::GrayscaleThroughMode::On);
    }

    // The string starts with other text to show that it is really overwritten. If the fetch
    // returned true without writing, an empty profile in the library would go unnoticed with a
    // string that was empty from the start.
    std::string profile = "before";
    EXPECT_TRUE(
        DpPrintSettingIccProfile::fetchCurrentIccProfile(*manager().currentPrinter(), profile));
    EXPECT_EQ(profile, manager().currentPrinter()->iccProfile().currentValue());
}

TEST_F(EmulatorAdapters, AnEightBitQualityPrintsWithSixteenBitsWhenTheImagesNeedThem) {
    registerPrinter();
    auto& model = *fixture_->model;
    // The quality asks for 8 bits, but the last argument says that the images need 16, and the
    // need wins in the model. The answer is used apart from that: the library's own value is
    // compared only when the call says true.
    const bool needed = DpPrintSettingBitDepth::updatePrintBitInfo(manager(), model, 8, true);
    EXPECT_EQ(model.getPrintSettingBitDepth(), BitDepth::Bits16);
    if (needed) {
        EXPECT_EQ(manager().currentPrinter()->printSettingBitDepth().currentValue(),
                  dp::BitDepthPrinting::Bit16);
    }
    // Together the calls show the rule: 8 with the need gives 16, 8 without it gives 8, and 16
    // stays 16 without it. The need can raise the depth but its absence never lowers it, and a
    // raised depth is not carried into the next call.
    DpPrintSettingBitDepth::updatePrintBitInfo(manager(), model, 8, false);
    EXPECT_EQ(model.getPrintSettingBitDepth(), BitDepth::Bits8);
    DpPrintSettingBitDepth::updatePrintBitInfo(manager(), model, 16, false);
    EXPECT_EQ(model.getPrintSettingBitDepth(), BitDepth::Bits16);
}

TEST_F(EmulatorAdapters, TheMarginLevelGoesToThePrinterManagerOnlyWhenItChanges) {
    registerPrinter();
    auto& model = *fixture_->model;
    // This overload reads from the printer manager itself, not from the current printer's
    // settings, because the margin level is stored there. The value held at the start is kept so
    // that it can be put back at the end.
    DpPrintSettingMarginBorderlessLevel::fetch(manager(), model);
    const auto held = model.getMarginBorderlessLevel();
    EXPECT_EQ(held, DpPrintSettingMarginBorderlessLevel::toMarginBorderlessLevel(
                        manager().getMarginBorderlessLevel().currentValue()));
    EXPECT_FALSE(model.getMarginBorderlessLevels().empty());

    // The model is moved away from the manager without telling it. Asking for the level the
    // manager already holds then answers false and leaves Level2 alone, so the answer means that
    // nothing was sent to the manager, not that the model already agrees.
    model.setMarginBorderlessLevel(MarginBorderlessLevel::Level2);
    EXPECT_FALSE(DpPrintSettingMarginBorderlessLevel::changeCurrentMarginBorderlessLevel(
        manager(), model, held));
    EXPECT_EQ(model.getMarginBorderlessLevel(), MarginBorderlessLevel::Level2)
        << "a refused level leaves the model";

    // The next level must differ from the held one or the call would be refused as no change.
    // Level0 leads to Level3 and any other level to Level0, which works whatever level the manager
    // starts with.
    const auto next = held == MarginBorderlessLevel::Level0 ? MarginBorderlessLevel::Level3
                                                            : MarginBorderlessLevel::Level0;
    EXPECT_TRUE(DpPrintSettingMarginBorderlessLevel::changeCurrentMarginBorderlessLevel(
        manager(), model, next));
    EXPECT_EQ(model.getMarginBorderlessLevel(), next);
    EXPECT_EQ(manager().getMarginBorderlessLevel().currentValue(),
              DpPrintSettingMarginBorderlessLevel::toDpMarginBorderlessLevel(next));
    // The printer manager keeps the level for every later printer: put it back.
    DpPrintSettingMarginBorderlessLevel::changeCurrentMarginBorderlessLevel(manager(), model, held);
}

TEST_F(EmulatorAdapters, MediaAreReadInTheLibraryOrderAndCrpFromTheApplicationFilter) {
    registerPrinter();
    // The printer's own description, with media lists of the test's making.
    const auto spec = manager().currentPrinter()->printerSpec();
    dp::print::MediaSettingData media(spec);
    // The id b occurs twice and a has no name. Both copies are kept, giving three entries, and a
    // is listed with an empty name. The current media is found by id from the front, so the entry
    // at index 1 is taken and not the one at index 2.
    media.updateValues(PrintSettingStatus::Available, "b", {"a", "b", "b"}, "a", {{"b", "Matte"}});
    dp::print::AppFilterIDSettingData filter(spec);
    filter.updateValues(PrintSettingStatus::Unsupported, "");
    DpPrintSettingMediaType::fetch(media, filter, *fixture_->model);
    const auto types = fixture_->model->getMediaTypes();
    ASSERT_EQ(types.size(), 3u);
    EXPECT_TRUE(types[0]->getName().empty());
    EXPECT_EQ(types[1]->getName(), "Matte");
    EXPECT_EQ(fixture_->model->getCurrentMediaType(), types[1]) << "the first of equal ids";
    EXPECT_EQ(fixture_->model->getCrpStatus(), StateID::Hidden);

    // Now the current id c is not among a and b: the list is filled but the current media is null.
    // A caller has to test the pointer even when the list has entries. The CRP status turns
    // enabled from the filter's status alone.
    filter.updateValues(PrintSettingStatus::Available, "filter");
    media.updateValues(PrintSettingStatus::Available, "c", {"a", "b"}, "a", {});
    DpPrintSettingMediaType::fetch(media, filter, *fixture_->model);
    EXPECT_EQ(fixture_->model->getCurrentMediaType(), nullptr);
    EXPECT_EQ(fixture_->model->getCrpStatus(), StateID::Enabled);

    // The filter is still available, yet the CRP status becomes hidden. The media setting is
    // therefore asked first, and the filter counts only when the media could be read.
    media.setStatus(PrintSettingStatus::Unavailable);
    DpPrintSettingMediaType::fetch(media, filter, *fixture_->model);
    EXPECT_TRUE(fixture_->model->getMediaTypes().empty());
    EXPECT_EQ(fixture_->model->getCurrentMediaType(), nullptr);
    EXPECT_EQ(fixture_->model->getCrpStatus(), StateID::Hidden);
}

TEST_F(EmulatorAdapters, BinsAreReadInTheLibraryOrderAndABinSettingThatDoesNotApplyEmptiesThem) {
    registerPrinter();
    auto& model = *fixture_->model;
    dp::print::InputBinSettingData bins(manager().currentPrinter()->printerSpec());
    // The default bin is not among the three values and two bins have no name; neither stops the
    // reading. The type of a bin comes from its id, so ROLL_01 counts as roll paper even with an
    // empty name.
    bins.updateValues(PrintSettingStatus::Available, "ROLL_01", {"CUT_SHEET", "ROLL_01", "MANUAL"},
                      "NO_SUCH_BIN", {{"CUT_SHEET", "Sheet"}});
    DpPrintSettingInputBin::fetch(bins, model);
    const auto all = model.getInputBins();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->getName(), "Sheet");
    EXPECT_TRUE(all[1]->getName().empty());
    EXPECT_EQ(all[0]->getInputBinType(), dp::InputBinType::CutSheet);
    EXPECT_TRUE(all[1]->getIsRollPaper());
    EXPECT_EQ(model.getCurrentInputBinIndex(), 1);
    const auto fixed = model.getFixedCurrentInputBin();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->getId(), "ROLL_01");

    // The current index is cleared but the fixed bin remains the same object as before. It
    // therefore outlives the list it came from, and code that uses it must not assume that it can
    // still be found in getInputBins.
    bins.setStatus(PrintSettingStatus::Unavailable);
    DpPrintSettingInputBin::fetch(bins, model);
    EXPECT_TRUE(model.getInputBins().empty());
    EXPECT_EQ(model.getCurrentInputBinIndex(), -1);
    EXPECT_EQ(model.getFixedCurrentInputBin(), fixed) << "the fixed bin keeps its value";
}

TEST_F(EmulatorAdapters, AnotherBinChosenInTheModelBecomesTheLibrarysBin) {
    // This call must come before registerPrinter: with no current printer even index 0 is refused.
    // After the registration the same function is expected to succeed.
    EXPECT_FALSE(DpPrintSettingInputBin::changeCurrentIndex(manager(), *fixture_->model, 0));
    registerPrinter();
    auto& model = *fixture_->model;
    DpPrintSettingInputBin::fetch(*manager().currentPrinter(), model);
    const auto all = model.getInputBins();
    ASSERT_GE(all.size(), 2u) << "the roll printer has a sheet and a roll source";
    const int32_t current = model.getCurrentInputBinIndex();
    ASSERT_GE(current, 0);
    EXPECT_EQ(all[current]->getId(), manager().currentPrinter()->inputBin().currentValue());
    // With at least two bins, taking 1 when the current index is 0 and 0 otherwise always names a
    // different, valid bin, so the library's value has to change for the check below to pass.
    const int32_t other = current == 0 ? 1 : 0;
    EXPECT_TRUE(DpPrintSettingInputBin::changeCurrentIndex(manager(), model, other));
    EXPECT_EQ(model.getCurrentInputBinIndex(), other);
    EXPECT_EQ(manager().currentPrinter()->inputBin().currentValue(), all[other]->getId());
    // An index equal to the size is the first invalid one. It must be refused and not passed to
    // the library.
    EXPECT_FALSE(DpPrintSettingInputBin::changeCurrentIndex(manager(), model,
                                                            static_cast<int32_t>(all.size())));
}

TEST(RollPaperAdapter, ARollWidthWithoutASizeIsLeftOutAndAWidthThatDoesNotApplyKeepsTheOption) {
    using W = dp::RollMediaWidth;
    PrintSettingFixture fixture;
    auto& model = *fixture.model;
    dp::print::RollMediaWidthSettingData width(nullptr);
    dp::print::RollMediaWidthSizeSettingData size(nullptr);
    dp::print::CuttingTypeSettingData cutting(nullptr);
    dp::print::PaperSaveSettingData paperSave(nullptr);
    const auto allowed = std::vector<W>{static_cast<W>(0), static_cast<W>(1), static_cast<W>(2)};
    // Widths 0, 1 and 2 are allowed but only 0 and 2 get a size below, so the list holds two
    // rolls. The default width 2 moves from position 2 to index 1, and the current width 1 is
    // missing and gives -1. Indexes count the rolls kept, not the allowed widths.
    width.updateValues(PrintSettingStatus::Available, static_cast<W>(1), allowed, static_cast<W>(2),
                       {{static_cast<W>(0), "24 in"}});
    size.updateValues(PrintSettingStatus::Available, 0u,
                      {{static_cast<W>(0), 61000u}, {static_cast<W>(2), 43180u}});
    cutting.updateValues(PrintSettingStatus::Available, static_cast<dp::CuttingType>(1),
                         {static_cast<dp::CuttingType>(0), static_cast<dp::CuttingType>(1)},
                         static_cast<dp::CuttingType>(0), {});
    paperSave.updateValues(PrintSettingStatus::Available, dp::PaperSave::Off,
                           {dp::PaperSave::On, dp::PaperSave::Off}, dp::PaperSave::On, {});

    // The pointer is kept to show that the fetch fills the existing option. Anything else holding
    // this option sees the new rolls without asking the model again.
    const auto held = model.getRollPaperOption();
    ASSERT_NE(held, nullptr);
    DpPrintSettingRollPaperOption::fetchRollPaperOption(width, size, cutting, paperSave, model);
    EXPECT_EQ(model.getRollPaperOption(), held) << "the option is changed in place";
    const auto rolls = held->getRollPaperOptions();
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_EQ(rolls[0]->getName(), "24 in");
    EXPECT_EQ(rolls[1]->getWidth_100mm(), 43180u);
    EXPECT_EQ(held->getCurrentRollPaperIndex(), -1) << "the current width has no size";
    EXPECT_EQ(held->getDefaultRollPaperIndex(), 1);
    EXPECT_EQ(held->getAutoCuttings().size(), 2u);
    EXPECT_EQ(held->getCurrentAutoCuttingIndex(), 1);
    EXPECT_EQ(held->getDefaultAutoCuttingIndex(), 0);
    EXPECT_EQ(held->getCurrentPaperSave(), dp::PaperSave::Off);
    EXPECT_EQ(held->getDefaultPaperSave(), dp::PaperSave::On);

    // The cutting setting is made unavailable too, which on its own would empty the cuttings. They
    // stay at two because the fetch stops at the roll width, so an option can carry older values
    // while no roll is in use.
    width.setStatus(PrintSettingStatus::Unavailable);
    cutting.setStatus(PrintSettingStatus::Unavailable);
    DpPrintSettingRollPaperOption::fetchRollPaperOption(width, size, cutting, paperSave, model);
    EXPECT_EQ(held->getRollPaperOptions().size(), 2u);
    EXPECT_EQ(held->getAutoCuttings().size(), 2u) << "nothing is read without a roll width";

    // The width applies again, so this time the other settings are read: cutting is still
    // unavailable and paper saving is unsupported. The new option gets no cuttings, index -1, and
    // a paper save of -1, which is neither On nor Off and marks that there is no value.
    width.setStatus(PrintSettingStatus::Available);
    paperSave.setStatus(PrintSettingStatus::Unsupported);
    model.setRollPaperOption(nullptr);
    DpPrintSettingRollPaperOption::fetchRollPaperOption(width, size, cutting, paperSave, model);
    const auto made = model.getRollPaperOption();
    ASSERT_NE(made, nullptr) << "a model without an option gets a new one";
    EXPECT_TRUE(made->getAutoCuttings().empty());
    EXPECT_EQ(made->getCurrentAutoCuttingIndex(), -1);
    EXPECT_EQ(static_cast<int>(made->getCurrentPaperSave()), -1);
}

TEST_F(EmulatorAdapters, RollOptionsReachTheLibraryAndOnlyThePaperSaveIsEnoughForTrue) {
    registerPrinter();
    auto& model = *fixture_->model;
    DpPrintSettingInputBin::fetch(*manager().currentPrinter(), model);
    int32_t roll = -1;
    const auto all = model.getInputBins();
    // The test on roll keeps the first roll bin found. The cast is needed because the adapters
    // take a signed index, with -1 kept for no bin.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->getIsRollPaper() && roll < 0) {
            roll = static_cast<int32_t>(i);
        }
    }
    ASSERT_GE(roll, 0);
    // The roll bin is made current before the roll options are read. On the sheet source the
    // checks on the rolls and on paper saving below would depend on settings that belong to a
    // roll.
    ASSERT_TRUE(DpPrintSettingInputBin::changeCurrentIndex(manager(), model, roll));
    DpPrintSettingRollPaperOption::fetch(*manager().currentPrinter(), model);
    const auto option = model.getRollPaperOption();
    ASSERT_NE(option, nullptr);
    ASSERT_FALSE(option->getRollPaperOptions().empty());
    EXPECT_EQ(option->getRollPaperInfo(option->getCurrentRollPaperIndex())->getId(),
              manager().currentPrinter()->rollMediaWidth().currentValue());

    const auto paperSave = manager().currentPrinter()->paperSave();
    ASSERT_EQ(paperSave.status(), PrintSettingStatus::Available);
    const auto other =
        paperSave.currentValue() == dp::PaperSave::On ? dp::PaperSave::Off : dp::PaperSave::On;
    // This option has no rolls and both indexes are -1, so roll and cutting have nothing to pass
    // on and paper saving is the one part the library can take. One accepted part is enough for
    // true.
    auto onlySave = RollPaperOption::create();
    onlySave->setCurrentRollPaperIndex(-1);
    onlySave->setCurrentAutoCuttingIndex(-1);
    onlySave->setCurrentPaperSave(other);
    EXPECT_TRUE(DpPrintSettingRollPaperOption::changeRollPaperOption(manager(), model, onlySave));
    EXPECT_EQ(model.getRollPaperOption(), onlySave);
    EXPECT_EQ(manager().currentPrinter()->paperSave().currentValue(), other);

    // Now the paper save is invalid as well and the answer is false. The option still remains the
    // model's current one, so false doesn't mean that the model went back to an earlier option.
    onlySave->setCurrentPaperSave(static_cast<dp::PaperSave>(-1));
    EXPECT_FALSE(DpPrintSettingRollPaperOption::changeRollPaperOption(manager(), model, onlySave))
        << "none of the three was taken";
    EXPECT_EQ(model.getRollPaperOption(), onlySave);
    EXPECT_FALSE(DpPrintSettingRollPaperOption::changeCurrentRollPaperIndex(manager(), model, 0))
        << "the stored option has no rolls";
}

// The union runs from 8900 to 61000 wide, the smaller minimum and the larger maximum, and from
// 8000 to 1800000 high. A size of 9000 by 100000 lies inside it but fits neither bin: too long for
// the sheet and too narrow for the roll. That is why the limits are also kept per bin.
TEST(PaperSizeAdapter, TwoBinsCustomRangesGiveTheirUnionAndOneLimitsEntryEach) {
    DpPrintSettingCustomPaperSizeRange::RangeTable table;
    table["CUT_SHEET"] = dp::geometry::SizeRange{{8900, 32900}, {12700, 48300}};
    table["ROLL_01"] = dp::geometry::SizeRange{{10000, 61000}, {8000, 1800000}};
    // The four results start at zero, and a smallest value worked out against that start would
    // stay zero. The expected minima 8900 and 8000 show that the values passed in are not part of
    // the union.
    uint32_t minWidth = 0;
    uint32_t maxWidth = 0;
    uint32_t minHeight = 0;
    uint32_t maxHeight = 0;
    // The stale entry proves that the map is rebuilt. If the new bins were merely added, a bin of
    // a previous printer would keep its limits and the size would be three.
    CustomPaperSizeLimits limits{{"STALE", {Range(1, 2), Range(3, 4)}}};
    DpPrintSettingCustomPaperSizeRange::fetchRanges(table, minWidth, maxWidth, minHeight, maxHeight,
                                                    &limits);
    EXPECT_EQ(minWidth, 8900u);
    EXPECT_EQ(maxWidth, 61000u);
    EXPECT_EQ(minHeight, 8000u);
    EXPECT_EQ(maxHeight, 1800000u);
    ASSERT_EQ(limits.size(), 2u) << "the map is cleared first";
    EXPECT_EQ(limits.at("CUT_SHEET").first.getMax(), 32900);
    EXPECT_EQ(limits.at("ROLL_01").second.getMin(), 8000);
}

// Prepares the model for the paper tests by reading the library's settings in the order the paper
// needs. The tests can then use the custom size ranges and the current paper at once, and compare
// them with the library through settings.
class EmulatorPaperSizes : public EmulatorAdapters {
protected:
    void SetUp() override {
        EmulatorAdapters::SetUp();
        registerPrinter();
        auto& model = *fixture_->model;
        // As the refresh reads them: the media and the bins before the paper.
        DpPrintSettingMediaType::fetch(settings(), model);
        DpPrintSettingInputBin::fetch(settings(), model);
        // The ranges must be in the model before the paper is read and before customPaper is
        // called, which uses both range pointers without a check. A fatal failure here stops the
        // set up, and the test body is then not run.
        ASSERT_TRUE(DpPrintSettingCustomPaperSizeRange::fetch(settings(), model));
        int32_t index = -1;
        // The empty string means that no custom paper is preferred. The extra output on failure
        // gives the index, the library's paper id, the number of sizes and the model's paper, the
        // values needed to see which side is at fault.
        ASSERT_TRUE(DpPrintSettingPaperSize::fetch(settings(), model, "", index))
            << index << " " << settings().papersize().currentValue() << " "
            << model.numOfAllPaperSizes() << " "
            << (model.getCurrentPaperSize() ? model.getCurrentPaperSize()->getId() : "-");
    }
    // There must be a current printer, since the pointer is used without a check. The reference
    // stays good only while the library keeps that printer, so the tests call this again for each
    // reading instead of storing it.
    static const dp::print::PrintSettingManager& settings() {
        return *dp::print::PrinterManager::instance().currentPrinter();
    }
    // A custom size in the middle of the printer's custom range.
    std::shared_ptr<PaperSizeData> customPaper(const std::string& id, int32_t extra) const {
        // The width is the middle of the range and the height lies 10000 above the minimum, with
        // extra added to both. With widths 10000 to 61000, a least height of 8000 and extra 100,
        // the size is 35600 by 18100. Different values of extra give papers that differ in size as
        // well as in id.
        const auto width = fixture_->model->getCustomPaperSizeWidthRange_100mm();
        const auto height = fixture_->model->getCustomPaperSizeHeightRange_100mm();
        return PaperSizeData::createCustom(
            id, "Custom " + id,
            Size100mm((width->getMin() + width->getMax()) / 2 + extra,
                      height->getMin() + 10000 + extra));
    }
};

TEST_F(EmulatorPaperSizes, ThePrintersSizesAreSortedByNameAndTheLibrarysPaperIsCurrent) {
    auto& model = *fixture_->model;
    const auto printerSizes = model.getAllPrinterPaperSizes();
    ASSERT_GE(printerSizes.size(), 2u);
    // Each name is compared with the one before it, and equal names are allowed.
    // UserDefinitionSize is the id the library holds while a custom size is in use; it is no paper
    // a user could pick from the printer's own sizes.
    for (size_t i = 1; i < printerSizes.size(); ++i) {
        EXPECT_LE(printerSizes[i - 1]->getName(), printerSizes[i]->getName()) << i;
        EXPECT_NE(printerSizes[i]->getId(), "UserDefinitionSize");
    }
    ASSERT_NE(model.getCurrentPaperSize(), nullptr);
    EXPECT_EQ(model.getCurrentPaperSize()->getId(), settings().papersize().currentValue());
    EXPECT_NE(model.getPaperRectSize_100mm(), nullptr);
    EXPECT_NE(model.getPrintableRect_100mm(), nullptr);
}

TEST_F(EmulatorPaperSizes, TheGivenCustomIdBecomesCurrentWhenTheLibraryHoldsACustomSize) {
    auto& model = *fixture_->model;
    const auto first = customPaper("MQT_first", 0);
    const auto second = customPaper("MQT_second", 100);
    // The list has to be given to the model first: only then do the custom papers have an index,
    // and changeCurrentIndex works by index.
    ASSERT_TRUE(DpPrintSettingPaperSize::updateCustomPaperSizes(manager(), model, {first, second}));
    const int32_t firstIndex = model.getPaperSizeIndexByID("MQT_first");
    ASSERT_GE(firstIndex, 0);
    ASSERT_TRUE(DpPrintSettingPaperSize::changeCurrentIndex(manager(), model, firstIndex));
    EXPECT_EQ(model.getCurrentPaperSize()->getId(), "MQT_first");
    // The library knows one id for any custom size, so it cannot say which of the two papers is
    // meant. The model keeps the real id, MQT_first, and the two ids differ from here on.
    EXPECT_EQ(settings().papersize().currentValue(), "UserDefinitionSize");

    int32_t index = -1;
    // The library still reports its single custom id, so the id passed in decides and the second
    // paper becomes current. With an empty id there is no such hint, and the paper the model
    // already had is kept instead of the first custom one.
    EXPECT_TRUE(DpPrintSettingPaperSize::fetch(settings(), model, "MQT_second", index));
    EXPECT_EQ(model.getCurrentPaperSize()->getId(), "MQT_second");
    EXPECT_TRUE(DpPrintSettingPaperSize::fetch(settings(), model, "", index));
    EXPECT_EQ(model.getCurrentPaperSize()->getId(), "MQT_second") << "the previous paper stays";
}

TEST_F(EmulatorPaperSizes, ARejectedCustomSizeKeepsTheLibrarysPreviousPaper) {
    auto& model = *fixture_->model;
    const std::string before = settings().papersize().currentValue();
    const auto tooSmall = PaperSizeData::createCustom("MQT_tiny", "Tiny", Size100mm(10, 10));
    // The model is not passed to this call; it acts on the library alone. After the refusal the
    // library must be back on its earlier paper, because a half made change would leave it on a
    // custom id while the model still shows the old paper.
    EXPECT_FALSE(
        DpPrintSettingCustomPaperSize::setDpCurrentPaperSizeToCustom(manager(), *tooSmall));
    EXPECT_EQ(settings().papersize().currentValue(), before);
    EXPECT_EQ(model.getCurrentPaperSize()->getId(), before);
}

TEST_F(EmulatorPaperSizes, ACustomListThatCannotBeStoredAnswersFalseButStaysInUse) {
    auto& model = *fixture_->model;
    // A folder where the custom paper file belongs: the file cannot be written.
    const std::filesystem::path file = CustomPaperUserData::getCustomPaperFilePath();
    // Whatever is at the path is removed first so that a folder can take its place. The inner
    // folder keeps it from being empty, so it can't simply be replaced by a file either.
    std::filesystem::remove_all(file);
    std::filesystem::create_directories(file / "blocked");
    const auto paper = customPaper("MQT_unsaved", 0);
    // The answer is about the storing alone. The model takes the new list anyway, and the paper
    // has an index and can be chosen; it would just not be there after a restart. Callers must not
    // treat false as a list that was rejected.
    EXPECT_FALSE(DpPrintSettingPaperSize::updateCustomPaperSizes(manager(), model, {paper}));
    ASSERT_EQ(model.getAllCustomPaperSizes().size(), 1u);
    EXPECT_EQ(model.getAllCustomPaperSizes()[0], paper);
    EXPECT_GE(model.getPaperSizeIndexByID("MQT_unsaved"), 0);
    std::filesystem::remove_all(file);
    EXPECT_TRUE(DpPrintSettingPaperSize::updateCustomPaperSizes(manager(), model, {paper}));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(EmulatorPaperSizes, TheNestingPaperIsNamedByItsSizeAndSurvivesANewCustomList) {
    auto& model = *fixture_->model;
    const auto width = model.getCustomPaperSizeWidthRange_100mm();
    ASSERT_NE(width, nullptr);
    // The size takes the widest custom width, like a roll, and a length of 100000 in hundredths of
    // a millimetre, which is one metre.
    const Size100mm roll(width->getMax(), 100000);
    if (!DpPrintSettingPaperSize::applyNestingRollPaperSize(manager(), model, roll)) {
        GTEST_SKIP() << "the roll printer takes no custom size of that length here";
    }
    const auto nesting = model.getCurrentPaperSize();
    ASSERT_NE(nesting, nullptr);
    EXPECT_EQ(nesting->getId(), common::NESTING_PAPERID);
    EXPECT_TRUE(nesting->getIsCustom());
    EXPECT_EQ(nesting->getName(), common::PrinterInfoUtility::makePaperRectText(
                                      Rect(0, 0, roll.width(), roll.height())));
    // A size of zero has no useful text, so the paper gets the fixed name instead of one made from
    // its measurements. This call only builds the paper; the current one is not changed.
    EXPECT_EQ(DpPrintSettingPaperSize::makeNestingPaper(Size100mm(0, 0))->getName(),
              common::NESTING_PAPERNAME);

    // The new list doesn't contain the nesting paper, and still the current paper is the same
    // object as before. Replacing the custom list must not take away a paper that was applied
    // outside it.
    EXPECT_TRUE(DpPrintSettingPaperSize::updateCustomPaperSizes(manager(), model,
                                                                {customPaper("MQT_other", 0)}));
    EXPECT_EQ(model.getCurrentPaperSize(), nesting);
}

TEST(SettingManager, OnlyTheTenLanguagesReachTheLibrary) {
    const DpPrintSettingManager manager;
    // The tag has to match in full: pt is refused although pt-BR is accepted, and zh although
    // zh-Hans is. Nothing is shortened or completed to find a near match.
    for (const char* refused : {"pt", "", "en-US", "zh"}) {
        EXPECT_FALSE(manager.initializeLanguage(refused)) << refused;
    }
    // For an accepted tag the answer is the library's own, so it is compared with a direct call
    // and not with true. Whether the library can start its language here is not what this test is
    // about.
    for (const char* spoken : {"pt-BR", "ja", "zh-Hans", "ko"}) {
        EXPECT_EQ(manager.initializeLanguage(spoken), dp::LanguageSetting::initialize()) << spoken;
    }
}

// The model on the library's manager, started on the registered roll printer.
class EmulatorSettingManager : public EmulatorAdapters {
protected:
    // The printer is registered before the model starts, so that the model finds a current
    // printer. The setting manager is handed over and belongs to the model from then on; resetting
    // the model also ends the manager.
    void SetUp() override {
        EmulatorAdapters::SetUp();
        registerPrinter();
        model_->initializeAtStartup(std::make_unique<DpPrintSettingManager>(), true, false,
                                    MarginBorderlessLevel::Level1, "en", nullptr, nullptr,
                                    &category_);
    }
    // The library is asked again on each call, so the result follows a change of the current
    // printer. It can be null when there is none.
    static std::shared_ptr<dp::print::PrintSettingManager> settings() {
        return dp::print::PrinterManager::instance().currentPrinter();
    }

    // The category is declared before the model because the model is given a pointer to it.
    // Members are destroyed in reverse order, so the category is still there while the model is
    // being taken down; swapping the two lines would break that.
    fakes::FakeCategory category_;
    std::shared_ptr<PrintSetting> model_ = PrintSetting::create();
};

// Compares ids on both sides after one fetchAll, after checking that each object is there. The
// quality is looked up through its index, so the test also covers that the index fits the list.
TEST_F(EmulatorSettingManager, TheModelReadsEverySettingTheLibraryHolds) {
    ASSERT_TRUE(model_->fetchAll());
    ASSERT_NE(model_->getCurrentMediaType(), nullptr);
    EXPECT_EQ(model_->getCurrentMediaType()->getId(), settings()->media().currentValue());
    ASSERT_NE(model_->getCurrentPaperSize(), nullptr);
    EXPECT_EQ(model_->getCurrentPaperSize()->getId(), settings()->papersize().currentValue());
    ASSERT_NE(model_->getCurrentInputBin(), nullptr);
    EXPECT_EQ(model_->getCurrentInputBin()->getId(), settings()->inputBin().currentValue());
    EXPECT_TRUE(model_->getHasRollPaper());
    const int32_t quality = model_->getCurrentPrintQualityIndex();
    ASSERT_GE(quality, 0);
    EXPECT_EQ(model_->getPrintQualities()[quality]->getId(),
              settings()->printQuality().currentValue());
    EXPECT_NE(model_->getCustomPaperSizeWidthRange_100mm(), nullptr);
}

TEST_F(EmulatorSettingManager, GrayscaleSelectsTheLibrarysMonochromeModeAndEveryOtherModeColour) {
    ASSERT_TRUE(model_->fetchAll());
    if (model_->changeCurrentColorMode(ColorModeID::Grayscale)) {
        EXPECT_EQ(settings()->colorMode().currentValue(), dp::PrintColorMode::Monochrome);
    }
    // Grayscale was tried first, so if the library took it, the first mode in this list has to
    // switch it back to colour. The answers of the calls are not used; what counts is the
    // library's mode after each of them.
    for (const auto mode :
         {ColorModeID::ICCProfile, ColorModeID::DriverMatching, ColorModeID::NoColorMode}) {
        model_->changeCurrentColorMode(mode);
        EXPECT_EQ(settings()->colorMode().currentValue(), dp::PrintColorMode::Color);
    }
}

TEST_F(EmulatorSettingManager, AChosenQualityAndBinAreWhatTheLibraryHolds) {
    ASSERT_TRUE(model_->fetchAll());
    const auto qualities = model_->getPrintQualities();
    int32_t chosen = -1;
    // Ends with the last enabled quality that is not current, so the change below is a real one. A
    // printer with a single enabled quality would stop at the check after the loop.
    for (int32_t i = 0; i < static_cast<int32_t>(qualities.size()); ++i) {
        if (qualities[i]->getIsEnabled() && i != model_->getCurrentPrintQualityIndex()) {
            chosen = i;
        }
    }
    ASSERT_GE(chosen, 0);
    EXPECT_TRUE(model_->changeCurrentPrintQualityIndex(chosen, true));
    EXPECT_EQ(settings()->printQuality().currentValue(), qualities[chosen]->getId());
    EXPECT_EQ(model_->getCurrentPrintQualityIndex(), chosen);
    EXPECT_TRUE(model_->getUseCustomPrintQuality());
    // A change of quality can make the library adjust other settings. The paper is compared once
    // more to show that the model was read again after the change and doesn't show an older paper.
    EXPECT_EQ(model_->getCurrentPaperSize()->getId(), settings()->papersize().currentValue());

    const auto bins = model_->getInputBins();
    ASSERT_GE(bins.size(), 2u);
    const int32_t other = model_->getCurrentInputBinIndex() == 0 ? 1 : 0;
    // The id is copied before the change, so the check uses the bin that was asked for and doesn't
    // depend on a list that is read again during the change.
    const std::string otherId = bins[other]->getId();
    model_->changeCurrentInputBinIndex(other);
    EXPECT_EQ(settings()->inputBin().currentValue(), otherId);
}

TEST_F(EmulatorSettingManager, TheRecipesAndTheCrpStatusAskTheSameApplicationFilterSetting) {
    ASSERT_TRUE(model_->fetchAll());
    const auto types = model_->getMediaTypes();
    ASSERT_FALSE(types.empty());
    for (const auto& type : types) {
        model_->changeCurrentMediaType(type);
        // The status is taken from the library after each media change, since it may differ by
        // media. Both the recipes' question and the model's CRP status must agree with it at each
        // step; one that kept an earlier answer would fail as soon as the status changes.
        const bool applies = settings()->appFilterID().status() == PrintSettingStatus::Available;
        EXPECT_EQ(PrinterAppFilter::isApplied(), applies) << type->getId();
        EXPECT_EQ(model_->getCrpStatus() == StateID::Enabled, applies) << type->getId();
    }
    // The question goes with the manager that installed it.
    model_.reset();
    EXPECT_FALSE(PrinterAppFilter::isApplied());
}

TEST_F(EmulatorSettingManager, AFavouriteWhoseRollPaperSupportDiffersIsNotApplied) {
    ASSERT_TRUE(model_->fetchAll());
    favorite::PrintSettingData data;
    ASSERT_EQ(model_->serializeFavorite(data), MQTResult::Success);
    ASSERT_TRUE(data.isSupportedRollPaper);
    // The favourite just made by the same printer must not be turned away. The test excludes only
    // FavoriteNotApplied, so other results, such as one for adjusted values, are left open.
    EXPECT_NE(model_->deserializeFavorite(false, favorite::ColorModeData{}, data),
              MQTResult::FavoriteNotApplied);
    // Only this flag changes, everything else in the data still fits the printer. The refusal can
    // therefore come from nothing but the difference in roll support.
    data.isSupportedRollPaper = false;
    EXPECT_EQ(model_->deserializeFavorite(false, favorite::ColorModeData{}, data),
              MQTResult::FavoriteNotApplied);
}

TEST_F(EmulatorSettingManager, AFavouriteTheLibraryHasToAdjustCanStillBeApplied) {
    ASSERT_TRUE(model_->fetchAll());
    favorite::PrintSettingData data;
    ASSERT_EQ(model_->serializeFavorite(data), MQTResult::Success);
    // An unknown paper id is something the library can replace by itself, so the favourite is
    // imperfect but usable. The direct call to validatePrintSettings below confirms this premise
    // before the model is asked, and shows the code that the model has to accept.
    data.currentPaperSize.id = "no-such-paper";
    dp::print::AllPrintSetting all;
    createDpAllPrintSettings(all, false, true, favorite::ColorModeData{}, data);
    ASSERT_EQ(manager().validatePrintSettings(0, all, true), dp::ResultSomeValuesRefused);
    EXPECT_TRUE(model_->canDeserializeFavorite(false, 0, favorite::ColorModeData{}, data));
    // One printer is registered, at index 0, so 5 names none. The data is the same as in the
    // accepted call, which leaves the index as the reason for false.
    EXPECT_FALSE(model_->canDeserializeFavorite(false, 5, favorite::ColorModeData{}, data))
        << "no printer at that index";
}

TEST_F(EmulatorSettingManager,
       ARollPrinterFavouriteOnTheSheetPrinterIsNotAppliedAndKeepsASheetPaper) {
    ASSERT_TRUE(model_->fetchAll());
    favorite::PrintSettingData data;
    ASSERT_EQ(model_->serializeFavorite(data), MQTResult::Success);
    ASSERT_TRUE(data.isSupportedRollPaper);

    // The roll printer goes; the sheet printer becomes current.
    manager().removePrinter(0);
    // The emulator is ended after the library has let go of its printer, and the new one is made
    // afterwards. The data taken from the roll printer above stays in memory and is used on the
    // sheet printer later.
    printer_.reset();
    std::string error;
    auto profile = printeremu::Profile::load("lx-k1", &error);
    ASSERT_TRUE(profile) << error;
    printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
    ASSERT_TRUE(printer_->start(&error)) << error;
    // The port is read after the emulator has started and set before the library is asked for the
    // new printer. The last argument 1 overwrites a value that is already there; without it the
    // variable could still lead to the earlier emulator.
    ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);
    const auto info = manager().createAdditionalPrinterInfo(
        dp::discovery::PrinterInfo("LX-K1 series", "LX-K1 series", "TZK1000001", "127.0.0.1", "", 0,
                                   0, 1, dp::discovery::PrinterPortType::IPv4, 0, 0, {}),
        emulatortest::quickOption(),
        dp::discovery::PrinterAddProgress([](unsigned char, unsigned char) {}));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(manager().addPrinter(info), 0u);
    ASSERT_EQ(manager().setCurrentPrinterIndex(0), 0u);
    ASSERT_NE(settings(), nullptr);
    // The model must be read again here: it still holds the roll printer's papers and bins. The
    // check on the roll paper confirms that it now describes the sheet printer before the
    // favourite is tried.
    ASSERT_TRUE(model_->fetchAll());
    ASSERT_FALSE(model_->getHasRollPaper());

    EXPECT_EQ(model_->deserializeFavorite(false, favorite::ColorModeData{}, data),
              MQTResult::FavoriteNotApplied);
    // The values are read after the refused favourite. The favourite came from a roll printer, so
    // both the library's paper and the model's are checked against the sheet printer's own list,
    // to show that the refusal left no roll paper behind on either side.
    const auto papers = settings()->papersize();
    const auto allowed = papers.values();
    const auto sheetHas = [&](const std::string& id) {
        return std::find(allowed.begin(), allowed.end(), id) != allowed.end();
    };
    EXPECT_TRUE(sheetHas(papers.currentValue())) << papers.currentValue();
    ASSERT_NE(model_->getCurrentPaperSize(), nullptr);
    EXPECT_TRUE(sheetHas(model_->getCurrentPaperSize()->getId()))
        << model_->getCurrentPaperSize()->getId();
}

// The roll printer with its custom size ranges taken out of its capability.
class EmulatorWithoutCustomRange : public EmulatorAdapters {
protected:
    void SetUp() override {
        EmulatorAdapters::SetUp();
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        std::string capability;
        std::istringstream lines(profile->documents.at("capability"));
        // Copies the capability line by line and drops each line that mentions a custom paper size
        // entry. The line break is added again because getline removes it.
        for (std::string line; std::getline(lines, line);) {
            if (line.find("papersize_custom_") == std::string::npos) {
                capability += line + "\n";
            }
        }
        // The shortened text is given to the emulator before registerPrinter, so that the library
        // never meets the full capability of this printer. Registered the other way round, it
        // might already have the custom ranges.
        printer_->setDocument("capability", capability);
        registerPrinter();
        model_->initializeAtStartup(std::make_unique<DpPrintSettingManager>(), true, false,
                                    MarginBorderlessLevel::Level1, "en", nullptr, nullptr,
                                    &category_);
    }

    fakes::FakeCategory category_;
    std::shared_ptr<PrintSetting> model_ = PrintSetting::create();
};

TEST_F(EmulatorWithoutCustomRange, AMediaChangeIsReadBackAlthoughTheCustomRangeCannotBeRead) {
    auto& library = dp::print::PrinterManager::instance();
    // Checks the premise of the test: the library really has no custom range for this printer. The
    // answer of fetchAll below is then not checked, because the range can't be read; what matters
    // is that the media is there.
    ASSERT_TRUE(library.currentPrinter()->paperSizeCustomSize().capabilities().empty());
    model_->fetchAll();
    ASSERT_NE(model_->getCurrentMediaType(), nullptr);
    const std::string held = library.currentPrinter()->media().currentValue();

    // A media the library refuses: the model shows the library's media, not the request.
    auto refused = MediaTypeData::create();
    refused->setId("no-such-media");
    // The adapter alone would answer true and leave the refused media in the model. Here the model
    // reads the library again, so the held media is back although the reading of the custom range,
    // which is null below, can't succeed.
    EXPECT_FALSE(model_->changeCurrentMediaType(refused));
    ASSERT_NE(model_->getCurrentMediaType(), nullptr);
    EXPECT_EQ(model_->getCurrentMediaType()->getId(), held);
    EXPECT_EQ(model_->getCustomPaperSizeWidthRange_100mm(), nullptr);

    // Another media the library takes, with a roll choice through the paper settings.
    const auto types = model_->getMediaTypes();
    std::shared_ptr<MediaTypeData> other;
    // Takes the first media that differs from the held one; the test on other keeps later ones
    // from replacing it.
    for (const auto& type : types) {
        if (type->getId() != held && !other) {
            other = type;
        }
    }
    ASSERT_NE(other, nullptr);
    // The answer is false even for a media the library can take, so it doesn't tell whether the
    // media changed. That is why the model is compared with the library's present media and not
    // with the one asked for.
    EXPECT_FALSE(model_->changeCurrentPaperSettings(
        other, library.currentPrinter()->inputBin().currentValue(), nullptr));
    EXPECT_EQ(model_->getCurrentMediaType()->getId(),
              library.currentPrinter()->media().currentValue());

    bool changed = false;
    bool allDefault = false;
    refused->setId("no-such-media-either");
    // This puts the wrong media into the model alone, without the library. After the reset the
    // model must show the library's media again, which proves that the media is read back even
    // though the reset as a whole answers false.
    model_->setCurrentMediaType(refused);
    EXPECT_FALSE(model_->resetCurrentPrinterInfo(&changed, &allDefault));
    EXPECT_EQ(model_->getCurrentMediaType()->getId(),
              library.currentPrinter()->media().currentValue());
}

TEST(SettingManager, WithoutACurrentPrinterNothingChangesAndAFavouriteIsNotApplied) {
    fakes::FakeCategory category;
    auto model = PrintSetting::create();
    // The manager is used directly here, with no model that owns it and no printer registered.
    // Each call is given the model as an argument and must answer false, or FavoriteNotApplied,
    // and not reach for a printer that isn't there.
    DpPrintSettingManager manager;
    EXPECT_FALSE(PrinterAppFilter::isApplied()) << "no current printer";
    EXPECT_FALSE(manager.fetchAll(*model));
    EXPECT_FALSE(manager.initializeToDefault(*model));
    EXPECT_FALSE(manager.changeCurrentInputBinIndex(*model, 0));
    EXPECT_FALSE(manager.changeCurrentMediaType(*model, MediaTypeData::create()));
    std::string profile;
    EXPECT_FALSE(manager.fetchCurrentIccProfile(*model, profile));
    EXPECT_EQ(manager.deserializeFavorite(false, true, favorite::ColorModeData{}, *model,
                                          favorite::PrintSettingData{}),
              MQTResult::FavoriteNotApplied);
}
} // namespace
} // namespace qmk::model
