// Purpose and quality, colour and output, clear coat, roll handling and job
// option settings, and the print setting manager over them, on the emulator
// roll printer's stored files.
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/ResourceManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace dp;
using namespace dp::print;
using settingtest::mediaTable;
using ID = PrintSettingID;

// The paper size the tests put back after a change. With "_R" appended it names the variant for
// which paperSizeIDForPrint reports "UserDefinitionSize".
constexpr const char* kManagerA4 = "iso_a4_210x297mm";

// One quality row for fullTable. It is filled by aggregate initialisation, so the order of the
// fields is part of its use: {Level2, Fine, "LXQ4_Fine.icc", 12} sets the first four and leaves
// both coatings in place. A new field belongs at the end, or the rows that give values by position
// shift.
struct Quality {
    // The one field without a default, so each row has to name its level.
    PrintQuality type;
    PrintQualityThree three = PrintQualityThree::Normal;
    std::string icc = "LXQ4_Photo.icc";
    std::uint16_t bit = 16;
    std::vector<ClearCoat> coats = {ClearCoat::Auto, ClearCoat::Off};
};

// A media table whose every colour and borderless mode offers the purposes,
// each with the qualities.
discovery::HMIInfo fullTable(const std::vector<std::string>& bins,
                             const std::vector<PrintPurpose>& purposes,
                             const std::vector<Quality>& qualities,
                             std::vector<PrintColorMode> colorModes = {
                                 PrintColorMode::Color, PrintColorMode::Monochrome}) {
    // The first bin is handed over as the second argument. Tables that list CUT_SHEET first
    // therefore give a manager that starts on CUT_SHEET, which several tests assert before they
    // switch to ROLL_01. An empty list is caught here because front() on it would be undefined.
    discovery::HMIInfo hmi = mediaTable(bins, bins.empty() ? "" : bins.front());
    hmi.printColorModeSet.types = colorModes;
    // The colour mode list must not be empty, as front() is called on it without a check.
    hmi.printColorModeSet.defaultType = colorModes.front();
    discovery::PrintQualitySet qualitySet;
    for (const Quality& q : qualities) {
        qualitySet.types.push_back(q.type);
        discovery::PrintQualityInfo info;
        info.type = q.type;
        info.threeType = q.three;
        info.iccProfileName = q.icc;
        info.bit = q.bit;
        info.appFilterId = "F001";
        info.clearCoatSet.types = q.coats;
        info.resolutionSet.defaultResolution = 1200;
        qualitySet.infos.push_back(info);
    }
    // The first quality becomes the default, whatever its level. With no qualities, the value -1
    // stands for "no quality", the same value a cleared quality setting reports.
    qualitySet.defaultType =
        qualities.empty() ? static_cast<PrintQuality>(-1) : qualities.front().type;
    // Only the first colour mode entry is filled, so mediaTable has to supply at least one. The
    // reference stays valid because nothing else is added to this borderless list afterwards.
    discovery::BorderlessPrintInfo& borderless =
        hmi.printColorModeSet.infos.front().borderlessPrintSet.infos.emplace_back();
    borderless.isAllType = true;
    borderless.printPurposeSet.types = purposes;
    // Each purpose gets its own copy of the same quality set. A change of purpose in a test
    // therefore leaves the offered qualities, profiles and coatings as they were.
    for (const PrintPurpose purpose : purposes) {
        discovery::PrintPurposeInfo info;
        info.type = purpose;
        info.printQualitySet = qualitySet;
        borderless.printPurposeSet.infos.push_back(info);
    }
    return hmi;
}

// The order is deliberately unsorted in effect: the default is the first row, Level3, while the
// finest is the smallest level, Level2, in the second row. A test can thus tell "default" from
// "finest". Tests also index these rows, so reordering them changes what the clear coat test
// edits.
const std::vector<Quality> QUALITIES{
    {PrintQuality::Level3, PrintQualityThree::Draft},
    {PrintQuality::Level2, PrintQualityThree::Fine, "LXQ4_Fine.icc", 12},
    {PrintQuality::Level5, PrintQualityThree::Normal}};

// What the manager's setting table holds for an id: the ids re-evaluated when
// it changes and, where getStatus reports it, the setting's status. A switch
// without a default, so that a new id does not compile here until it has its
// expected row.
struct ExpectedTableRow {
    // Direct dependants only, as plain numbers and in table order. They are compared as a
    // sequence, so the order counts as well as the content.
    std::vector<int> dependants;
    // Left empty where getStatus has to answer NoStatus, even if the setting itself has a status
    // of its own.
    std::optional<PrintSettingStatus> status;
};

// The expected status is read from the manager's own getter instead of being a constant. A row
// thus checks that getStatus asks the right setting, and stays valid whichever bin or media the
// manager is on.
ExpectedTableRow expectedTableRow(const PrintSettingManager& m, ID id) {
    switch (id) {
    case ID::JobExecutionMode:
    case ID::JobExecutionTiming:
    case ID::JobBoxNumber:
    case ID::JobName:
    case ID::JobCopies:
    case ID::PaperSizeDetection:
    case ID::GrayscaleThroughMode:
    case ID::DryingtimeBetweenPages:
    case ID::DryingtimeBetweenScans:
    case ID::Calibration:
    case ID::JobCreatePerPage:
    case ID::Reserved:
    case ID::PrintArea:
    case ID::PrintColorModeIntent:
    case ID::RollPaperTopMargin:
    case ID::CutSpeed:
    case ID::MediaCenter:
    case ID::AppFilterID:
    case ID::IccProfile:
    case ID::JobCollatePrint:
    case ID::PrintSettingBitDepth:
        // An empty row: no dependants, and NoStatus expected from getStatus.
        return {};
    case ID::PrintHeadWay:
        // Has a status but no dependants, which is why it is kept apart from the group above.
        return {{}, m.printHeadWay().status()};
    case ID::Media:
        // Only the direct links. The remaining ids that a media change reaches come through these
        // four, as AMediaChangeReevaluatesItsDependantsInAscendingOrder checks.
        return {{14, 15, 16, 38}, m.media().status()};
    case ID::PaperSize:
        return {{16, 17, 23, 26, 27}, m.papersize().status()};
    case ID::ColorMode:
        // An id can have dependants and still report no status; the two parts of a row are
        // independent.
        return {{17, 28}, std::nullopt};
    case ID::InputBin:
        // Not ascending: 23, 25, 26 and 27 follow 32. Sorting this list would make the comparison
        // fail, since it is made element by element.
        return {{17, 18, 19, 29, 30, 31, 32, 23, 25, 26, 27}, m.inputBin().status()};
    case ID::BorderlessPrint:
        return {{18, 21, 24, 29, 30, 33, 25, 26, 27}, m.borderlessPrint().status()};
    case ID::FitRoll:
        return {{24, 25, 26, 27}, m.fitRoll().status()};
    case ID::RollMediaWidth:
        return {{20}, m.rollMediaWidth().status()};
    case ID::RollMediaWidthSize:
        return {{26}, std::nullopt};
    case ID::PrintPurpose:
        return {{22}, std::nullopt};
    case ID::PrintQuality:
        return {{34, 35, 36, 38}, m.printQuality().status()};
    case ID::PaperSizeCustomSize:
        return {{26, 27}, m.paperSizeCustomSize().status()};
    case ID::MarginBorderlessLevel:
        return {{26, 27}, std::nullopt};
    case ID::Rotate90Angle:
        return {{26, 27}, m.rotate90Angle().status()};
    case ID::PaperSizeSize:
        return {{27}, std::nullopt};
    case ID::CuttingType:
        return {{}, m.cuttingType().status()};
    case ID::PaperSave:
        return {{}, m.paperSave().status()};
    case ID::ClearCoat:
        return {{}, m.clearCoat().status()};
    }
    // Reached for a value that matches no case. ADD_FAILURE does not stop the test, so the empty
    // row returned next lets the loop go on and report the other ids too.
    ADD_FAILURE() << "no expected row for id " << static_cast<int>(id);
    return {};
}

// Adds two shortcuts to the folder fixture: one builds a spec for the roll printer, the other a
// manager over a spec with fixed values for the arguments the tests don't vary.
class PrintSettingManagerTest : public settingtest::PrinterFolderTest {
protected:
    // The roll printer with one media on all bins.
    std::shared_ptr<PrinterSpec>
    rollPrinter(const discovery::HMIInfo& hmi,
                const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        // The edits are pairs of text and replacement and touch the capability only, not the
        // status. The spec is made last, after capability, status and media are in place, so that
        // it is built from all three.
        useCapability(ROLL_PRINTER, edits);
        useStatus(ROLL_PRINTER);
        addMedia("A", hmi);
        return makeSpec();
    }
    std::unique_ptr<PrintSettingManager>
    manager(const std::shared_ptr<PrinterSpec>& spec,
            const std::shared_ptr<PrintSettingManager>& previous = nullptr, bool finest = false) {
        // Only the previous manager and the finest-quality flag vary. The borderless margin level
        // starts at Medium, so a test that sets Large or Small can tell its own value from the
        // starting one.
        return std::make_unique<PrintSettingManager>(spec, previous, false, FitRollMode::None, 0.0,
                                                     finest, MarginBorderlessLevel::Medium);
    }
};

// Checks the filter on a medium's purposes, then the takeover from a previous setting.
TEST_F(PrintSettingManagerTest, PurposesAreReducedToPhotoAndFluorescence) {
    struct Case {
        std::vector<PrintPurpose> listed;
        PrintSettingStatus status;
        std::vector<PrintPurpose> values;
        PrintPurpose defaultValue;
    };
    // Stands for "no purpose". It is expected as both default and current value when the filter
    // leaves nothing.
    const auto none = static_cast<PrintPurpose>(-1);
    // In the first case Proof is listed first but dropped, so Fluorescence becomes the default. In
    // the second, Photo and Fluorescence remain and Photo is the default. In the third nothing
    // remains, which makes the setting Unavailable.
    for (const Case& c :
         {Case{{PrintPurpose::Proof, PrintPurpose::Fluorescence},
               PrintSettingStatus::Available,
               {PrintPurpose::Fluorescence},
               PrintPurpose::Fluorescence},
          Case{{PrintPurpose::Photo, PrintPurpose::Proof, PrintPurpose::Fluorescence},
               PrintSettingStatus::Available,
               {PrintPurpose::Photo, PrintPurpose::Fluorescence},
               PrintPurpose::Photo},
          Case{{PrintPurpose::Proof, PrintPurpose::Cad},
               PrintSettingStatus::Unavailable,
               {},
               none}}) {
        // Each pass adds medium "A" again through rollPrinter. Emptying the list first leaves just
        // the medium of the current case.
        reader->popHeader.paperInfos.clear();
        const auto spec = rollPrinter(fullTable({"ROLL_01"}, c.listed, QUALITIES));
        PrintPurposeSettingData purpose(spec);
        // Without a previous setting the current value has to equal the default, which the last
        // check of the loop relies on.
        purpose.initialize("A", PrintColorMode::Color, BorderlessPrint::Off, nullptr);
        EXPECT_EQ(purpose.status(), c.status);
        EXPECT_EQ(purpose.values(), c.values);
        EXPECT_EQ(purpose.defaultValue(), c.defaultValue);
        EXPECT_EQ(purpose.currentValue(), c.defaultValue);
    }
    // A previous fluorescence is taken over whatever the previous status.
    reader->hmis[entry.hmiFilePath("A")] = fullTable(
        {"ROLL_01"}, {PrintPurpose::Proof, PrintPurpose::Photo, PrintPurpose::Fluorescence},
        QUALITIES);
    // Medium "A" is still registered from the last pass and only its table was replaced, so a new
    // spec is enough.
    const auto spec = makeSpec();
    PrintPurposeSettingData previous(spec);
    // Puts the previous setting directly into a state with a current value but no offered values
    // and the status Unavailable.
    previous.updateValues(PrintSettingStatus::Unavailable, PrintPurpose::Fluorescence, {}, none,
                          {});
    PrintPurposeSettingData purpose(spec);
    purpose.initialize("A", PrintColorMode::Color, BorderlessPrint::Off, &previous);
    // The same purposes gave Photo as the default in the second case above, so Fluorescence can
    // only have come from the previous setting.
    EXPECT_EQ(purpose.currentValue(), PrintPurpose::Fluorescence);
}

// The same three quality grades carry different labels depending on how many ink entries the
// printer status lists.
TEST_F(PrintSettingManagerTest, QualityNamesFollowTheNumberOfInkTanks) {
    // One further ink entry, inserted as often as a case needs. The repeats are identical, as only
    // their number matters here.
    const std::string ink =
        "<ravo:ink><ravo:color>cyan</ravo:color><ravo:order>9</ravo:order></ravo:ink>";
    struct Case {
        int tanks;
        std::vector<std::string> keys; // Fine, Normal, Draft
    };
    const std::string prefix = "IDS_VURIRAZOVOVLIBRARY_PRINTQUALITYTHREE_";
    // Seven and eight tanks share one set of labels, nine shifts each label one step finer, and
    // ten takes the finest label from the nine-tank set but the other two from the seven-tank set.
    // The rule is thus no simple "more than eight".
    for (const Case& c :
         {Case{9, {"HIGHEST", "BEAUTIFUL", "NORMAL"}}, Case{7, {"BEAUTIFUL", "NORMAL", "FAST"}},
          Case{8, {"BEAUTIFUL", "NORMAL", "FAST"}}, Case{10, {"HIGHEST", "NORMAL", "FAST"}}}) {
        std::string extra;
        // The status file already lists four inks, so counting starts at 4: nine tanks need five
        // extra entries, ten need six.
        for (int i = 4; i < c.tanks; ++i) {
            extra += ink;
        }
        useStatus(ROLL_PRINTER, {{"<ravo:marker_info>", "<ravo:marker_info>" + extra}});
        const auto spec = makeSpec();
        // Guards the replacement. If the marker tag were not found in the status file, the count
        // would stay at four and the label checks below would be made for the wrong printer.
        ASSERT_EQ(spec->printStatusInfo().markerInfos.size(), static_cast<std::size_t>(c.tanks));
        PrintQualitySettingData quality(spec);
        // Compared through the resource key rather than literal text, so a reworded label does not
        // break the test.
        EXPECT_EQ(quality.localizeThreeType(PrintQualityThree::Fine),
                  ResourceManager::getString(prefix + c.keys[0]));
        EXPECT_EQ(quality.localizeThreeType(PrintQualityThree::Normal),
                  ResourceManager::getString(prefix + c.keys[1]));
        EXPECT_EQ(quality.localizeThreeType(PrintQualityThree::Draft),
                  ResourceManager::getString(prefix + c.keys[2]));
        EXPECT_EQ(quality.localizeThreeType(PrintQualityThree::None),
                  ResourceManager::getString(""));
    }
}

// The flag overlays the selected quality without replacing it, and it is handed on to the next
// setting.
TEST_F(PrintSettingManagerTest, TheFinestQualityFlagReportsTheSmallestAllowedLevel) {
    const auto spec = rollPrinter(fullTable({"ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    PrintQualitySettingData quality(spec);
    quality.initialize("A", PrintColorMode::Color, BorderlessPrint::Off, PrintPurpose::Photo,
                       nullptr);
    // The values keep the order of the media table; they are not sorted by level.
    EXPECT_EQ(quality.values(),
              (std::vector<PrintQuality>{PrintQuality::Level3, PrintQuality::Level2,
                                         PrintQuality::Level5}));
    // Level5 is neither the default, Level3, nor the finest, Level2. Each of the three possible
    // sources of the current value can therefore be told apart.
    ASSERT_TRUE(quality.setCurrentValue(PrintQuality::Level5));
    quality.setUseFinestQuality(true);
    EXPECT_EQ(quality.currentValue(), PrintQuality::Level2);
    quality.setUseFinestQuality(false);
    // Level5 returns because switching the flag on did not overwrite the selection.
    EXPECT_EQ(quality.currentValue(), PrintQuality::Level5);

    // A later manager's quality takes the previous flag over.
    quality.setUseFinestQuality(true);
    PrintQualitySettingData next(spec);
    next.initialize("A", PrintColorMode::Color, BorderlessPrint::Off, PrintPurpose::Photo,
                    &quality);
    EXPECT_TRUE(next.getUseFinestQuality());
    // The qualified call goes past the override to the stored selection. Both the flag and the
    // selection beneath it are taken over, so code that needs the user's real choice has to read
    // it this way while the flag is on.
    EXPECT_EQ(next.PrintSettingData<PrintQuality>::currentValue(), PrintQuality::Level5);
    quality.clear(PrintSettingStatus::Unavailable);
    // With no level left there is nothing for the flag to pick, so the result is -1 although the
    // flag was switched on earlier.
    EXPECT_EQ(quality.currentValue(), static_cast<PrintQuality>(-1));
}

TEST_F(PrintSettingManagerTest, ColourModeAndIntentComeFromTheMediaAndTheCapability) {
    // The medium offers Monochrome only, and the edit removes the capability's intents for colour.
    // Colour mode is thus limited by the media table, intent by the capability.
    const auto spec = rollPrinter(
        fullTable({"ROLL_01"}, {PrintPurpose::Photo}, QUALITIES, {PrintColorMode::Monochrome}),
        {{"<ravo:printcolormode_intent "
          "printcolormode=\"color\">pro,poster</ravo:printcolormode_intent>",
          ""}});
    ColorModeSettingData colorMode(spec);
    colorMode.initialize("A", nullptr);
    EXPECT_EQ(colorMode.values(), (std::vector<PrintColorMode>{PrintColorMode::Monochrome}));
    EXPECT_EQ(colorMode.names().at(PrintColorMode::Monochrome), "モノクロ、または、グレースケール");
    EXPECT_FALSE(colorMode.isCurrentColorModeColor());

    PrintColorModeIntentSettingData intent(spec);
    intent.initialize(PrintSettingStatus::Available, PrintColorMode::Color, nullptr);
    // The status passed in was Available, but colour has no intents left, so the setting lowers it
    // to Unavailable.
    EXPECT_EQ(intent.status(), PrintSettingStatus::Unavailable);
    intent.initialize(PrintSettingStatus::Available, PrintColorMode::Monochrome, nullptr);
    EXPECT_EQ(intent.values(), (std::vector<PrintColorModeIntent>{PrintColorModeIntent::Mono}));
    EXPECT_EQ(intent.names().at(PrintColorModeIntent::Mono), "標準モノクロ");
    intent.initialize(PrintSettingStatus::Unsupported, PrintColorMode::Monochrome, nullptr);
    // An incoming Unsupported is kept, even though the call just before showed that Monochrome has
    // an intent to offer.
    EXPECT_EQ(intent.status(), PrintSettingStatus::Unsupported);

    GrayscaleThroughModeSettingData grayscale(spec);
    // Takes no media or colour mode, so its two values do not depend on the monochrome-only table.
    grayscale.initialize(nullptr);
    EXPECT_EQ(grayscale.values(), (std::vector<GrayscaleThroughMode>{GrayscaleThroughMode::Off,
                                                                     GrayscaleThroughMode::On}));
    EXPECT_EQ(grayscale.defaultValue(), GrayscaleThroughMode::Off);
}

TEST_F(PrintSettingManagerTest, TheProfileNameMustBeAPlainFileName) {
    struct Case {
        std::string icc;
        PrintSettingStatus status;
    };
    // "NONE" is accepted as it stands, while "none" is refused, so the comparison is
    // case-sensitive. The other refusals cover a parent folder, a subfolder, a leading dot, a
    // leading dash and an empty name.
    for (const Case& c : {Case{"LXQ4_Photo.icc", PrintSettingStatus::Available},
                          Case{"NONE", PrintSettingStatus::Available},
                          Case{"none", PrintSettingStatus::Unavailable},
                          Case{"../x.icc", PrintSettingStatus::Unavailable},
                          Case{"sub/x.icc", PrintSettingStatus::Unavailable},
                          Case{".hidden.icc", PrintSettingStatus::Unavailable},
                          Case{"-x.icc", PrintSettingStatus::Unavailable},
                          Case{"", PrintSettingStatus::Unavailable}}) {
        reader->popHeader.paperInfos.clear();
        // A single quality, so the manager starts on it and the profile name under test is the one
        // in effect.
        Quality quality{PrintQuality::Level2};
        quality.icc = c.icc;
        const auto spec = rollPrinter(fullTable({"ROLL_01"}, {PrintPurpose::Photo}, {quality}));
        const auto settings = manager(spec);
        const IccProfileSettingData profile = settings->iccProfile();
        EXPECT_EQ(profile.status(), c.status) << c.icc;
        const std::string userFolder = path("data") + "/icc";
        if (c.status == PrintSettingStatus::Available) {
            // currentValue gives the full path, the folder followed by the name: "LXQ4_Photo.icc"
            // becomes the data folder's "icc/LXQ4_Photo.icc".
            EXPECT_EQ(profile.currentValue(), userFolder + "/" + c.icc);
        } else {
            // A refused name is not stored. The base class value is then empty, but the override
            // still returns the bare folder, without a trailing slash. A caller has to look at the
            // status, because a non-empty path does not mean that there is a profile.
            EXPECT_EQ(profile.PrintSettingData<std::string>::currentValue(), "") << c.icc;
            EXPECT_EQ(profile.currentValue(), userFolder);
        }
    }
}

// Walks one manager through three states: cut sheet, roll, and roll with borderless printing.
TEST_F(PrintSettingManagerTest, RollHandlingNeedsARollBinAndBorderlessDropsTheCutLine) {
    const auto spec =
        rollPrinter(fullTable({"CUT_SHEET", "ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    const auto settings = manager(spec);
    // The sheet checks below mean something only on a sheet bin, so the test stops here if the
    // manager starts elsewhere.
    ASSERT_EQ(settings->inputBin().currentValue(), "CUT_SHEET");
    EXPECT_EQ(settings->rollPaperTopMargin().status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings->cuttingType().status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings->cutSpeed().status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings->paperSave().status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings->mediaCenter().status(), PrintSettingStatus::Available);

    ASSERT_TRUE(settings->setInputBin("ROLL_01"));
    EXPECT_EQ(
        settings->cuttingType().values(),
        (std::vector<CuttingType>{CuttingType::None, CuttingType::Cut, CuttingType::CutLine}));
    // The default is Cut although None comes first in the list, so it is not simply the first
    // value.
    EXPECT_EQ(settings->cuttingType().defaultValue(), CuttingType::Cut);
    EXPECT_EQ(settings->paperSave().defaultValue(), PaperSave::Off);
    // Set before borderless is switched on; the last check of the test shows that the margin
    // survives that change.
    ASSERT_TRUE(settings->setRollPaperTopMargin(RollPaperTopMargin::Mm5));
    ASSERT_TRUE(settings->setBorderlessPrint(BorderlessPrint::On));
    // Borderless printing takes CutLine away, while the default Cut remains possible.
    EXPECT_EQ(settings->cuttingType().values(),
              (std::vector<CuttingType>{CuttingType::None, CuttingType::Cut}));
    EXPECT_EQ(settings->cuttingType().defaultValue(), CuttingType::Cut);
    // Was Available on the cut sheet bin at the start of the test.
    EXPECT_EQ(settings->mediaCenter().status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings->rollPaperTopMargin().currentValue(), RollPaperTopMargin::Mm5);
}

// First the range itself, then what becomes of a previous number of copies when the range changes.
TEST_F(PrintSettingManagerTest, JobCopiesFollowThePrintersRange) {
    const std::string copies = "<ravo:jobcopies>1:999</ravo:jobcopies>";
    struct Case {
        std::string replacement;
        geometry::Range<unsigned short> range;
        bool atPrinter;
    };
    // Without the element the range is still 1 to 999, but copies are not made at the printer. The
    // limit 70000 does not fit into an unsigned short, so the expected upper end is 70000 - 65536
    // = 4464.
    for (const Case& c : {Case{copies, {1, 999}, true}, Case{"", {1, 999}, false},
                          Case{"<ravo:jobcopies>1:70000</ravo:jobcopies>", {1, 4464}, true}}) {
        useCapability(ROLL_PRINTER, {{copies, c.replacement}});
        JobCopiesSettingData setting(makeSpec());
        setting.initialize(nullptr);
        EXPECT_EQ(setting.values(), c.range) << c.replacement;
        EXPECT_EQ(setting.isSupportJobCopyAtPrinter(), c.atPrinter) << c.replacement;
        EXPECT_EQ(setting.currentValue(), 1);
    }
    // A previous 50 lies within 1:99 and is kept. It lies outside 1:10, and then the setting
    // starts again from 1 instead of being cut down to 10.
    for (const auto& [range, expected] :
         {std::pair{std::string("1:99"), 50}, std::pair{std::string("1:10"), 1}}) {
        // The unedited capability allows up to 999, so the previous setting can accept 50 before
        // the range is narrowed.
        useCapability(ROLL_PRINTER);
        JobCopiesSettingData previous(makeSpec());
        previous.initialize(nullptr);
        ASSERT_TRUE(previous.setCurrentValue(50));
        useCapability(ROLL_PRINTER, {{copies, "<ravo:jobcopies>" + range + "</ravo:jobcopies>"}});
        JobCopiesSettingData setting(makeSpec());
        setting.initialize(&previous);
        EXPECT_EQ(setting.currentValue(), expected) << range;
    }
}

TEST_F(PrintSettingManagerTest, AMediaChangeReevaluatesItsDependantsInAscendingOrder) {
    const auto spec = rollPrinter(fullTable({"ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    const auto settings = manager(spec);
    // Collects everything a change of the id reaches, directly or through other ids. The result is
    // sorted and freed of duplicates here, so the comparisons below are about which ids are
    // reached, not about the order or how often they are returned.
    const auto reevaluated = [&](ID id) {
        std::vector<ID> ids;
        settings->indirectlyRelatedIDs(id, ids);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        std::vector<int> numbers;
        for (const ID related : ids) {
            numbers.push_back(static_cast<int>(related));
        }
        return numbers;
    };
    std::vector<int> fromMedia;
    // The expected set is 14 to 36 and then 38; 37 is the one id in that span that a media change
    // does not reach.
    for (int id = 14; id <= 36; ++id) {
        fromMedia.push_back(id);
    }
    fromMedia.push_back(38);
    EXPECT_EQ(reevaluated(ID::Media), fromMedia);
    // The table lists only 17 and 28 for ColorMode. As 28 leads nowhere, the rest of this set is
    // reached through 17.
    EXPECT_EQ(reevaluated(ID::ColorMode),
              (std::vector<int>{17, 18, 21, 22, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 38}));
    // Only 20 is a direct dependant; 26 and 27 are reached through it.
    EXPECT_EQ(reevaluated(ID::RollMediaWidth), (std::vector<int>{20, 26, 27}));
    for (int id = 0; id <= 12; ++id) {
        EXPECT_TRUE(reevaluated(static_cast<ID>(id)).empty()) << id;
    }
    // No id from 27 upwards has dependants, so a chain that gets there ends. Giving one of them a
    // dependant could lead back into the chain.
    for (int id = 27; id <= 38; ++id) {
        EXPECT_TRUE(reevaluated(static_cast<ID>(id)).empty()) << id;
    }
    // NoStatus is the answer for ids whose row reports none; it says nothing about whether the
    // setting is usable.
    EXPECT_EQ(settings->getStatus(ID::JobExecutionMode), PrintSettingStatus::NoStatus);
    EXPECT_EQ(settings->getStatus(ID::Reserved), PrintSettingStatus::NoStatus);
    EXPECT_EQ(settings->getStatus(ID::MarginBorderlessLevel), PrintSettingStatus::NoStatus);
    EXPECT_EQ(settings->getStatus(ID::Media), PrintSettingStatus::Available);
}

// Compares the whole table with expectedTableRow, then checks that ids beyond the table are
// harmless to pass in.
TEST_F(PrintSettingManagerTest, TheSettingTableHasARowForEveryId) {
    const auto spec =
        rollPrinter(fullTable({"CUT_SHEET", "ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    const auto settings = manager(spec);
    // ROLL_01 differs from the starting bin and from the bin the other manager is given below, so
    // an unwanted takeover would show.
    ASSERT_TRUE(settings->setInputBin("ROLL_01"));
    for (std::size_t value = 0; value < PrintSettingIDCount; ++value) {
        const auto id = static_cast<ID>(value);
        const ExpectedTableRow expected = expectedTableRow(*settings, id);
        std::vector<int> dependants;
        // relatedIDs gives the direct dependants only, unlike indirectlyRelatedIDs, which follows
        // the chain.
        for (const ID dependant : settings->relatedIDs(id)) {
            dependants.push_back(static_cast<int>(dependant));
        }
        EXPECT_EQ(dependants, expected.dependants) << value;
        // A missing expected status is turned into NoStatus, so ids without one are checked as
        // well and not skipped.
        EXPECT_EQ(settings->getStatus(id), expected.status.value_or(PrintSettingStatus::NoStatus))
            << value;
    }
    // An id without a row has no dependants and no status, and its steps
    // change nothing, whatever the previous manager holds.
    const auto other = manager(spec);
    ASSERT_TRUE(other->setInputBin("CUT_SHEET"));
    ASSERT_TRUE(other->setJobName("Poster"));
    // One past the last id, and -1: the values just outside the table at either end.
    for (const auto id : {static_cast<ID>(PrintSettingIDCount), static_cast<ID>(-1)}) {
        EXPECT_TRUE(settings->relatedIDs(id).empty());
        EXPECT_EQ(settings->getStatus(id), PrintSettingStatus::NoStatus);
        settings->initializeSetting(id, other.get());
        settings->updateSetting(id);
        settings->updateByPriority(id);
        EXPECT_EQ(settings->inputBin().currentValue(), "ROLL_01");
        EXPECT_EQ(settings->jobName().currentValue(), "");
    }
    // The same previous manager hands its values over through the rows.
    settings->initializeAllSettings(other.get());
    // Confirms that the other manager really had different values to hand over, so the unchanged
    // values in the loop above were due to the ids.
    EXPECT_EQ(settings->inputBin().currentValue(), "CUT_SHEET");
    EXPECT_EQ(settings->jobName().currentValue(), "Poster");
}

TEST_F(PrintSettingManagerTest, AManagerStartsFromThePreviousOneAndCopiesAreIndependent) {
    const auto spec =
        rollPrinter(fullTable({"CUT_SHEET", "ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    // The helper returns a unique_ptr, but a previous manager is passed as a shared_ptr, hence the
    // conversion.
    auto first = std::shared_ptr<PrintSettingManager>(manager(spec, nullptr, true));
    EXPECT_TRUE(first->isJobCollatePrint());
    EXPECT_FALSE(first->isJobCreatePerPage());
    EXPECT_EQ(first->jobName().currentValue(), "");
    ASSERT_TRUE(first->setInputBin("ROLL_01"));
    ASSERT_TRUE(first->setJobCollatePrintMode(false));
    ASSERT_TRUE(first->setJobName("Poster"));
    // Taken while the bin is ROLL_01. The original is moved to CUT_SHEET further down, and the
    // copy must not follow.
    const PrintSettingManager copy = *first;
    PrintSettingManager& self = *first;
    // Assigning a manager to itself has to keep its values; an assignment that cleared the target
    // before copying would lose the job name.
    self = *first;
    EXPECT_EQ(first->jobName().currentValue(), "Poster");

    // The flag is passed as false, yet the new manager reports true: with a previous manager, that
    // one's flag wins over the argument.
    const auto second = manager(spec, first, false);
    EXPECT_EQ(second->inputBin().currentValue(), "ROLL_01");
    EXPECT_FALSE(second->isJobCollatePrint());
    EXPECT_EQ(second->jobName().currentValue(), "Poster");
    EXPECT_TRUE(second->printQuality().getUseFinestQuality());

    ASSERT_TRUE(first->setInputBin("CUT_SHEET"));
    // The copy holds settings of its own; shared ones would show CUT_SHEET here.
    EXPECT_EQ(copy.inputBin().currentValue(), "ROLL_01");
    second->setMarginBorderlessLevel(MarginBorderlessLevel::Large);
    // Without a previous manager the settings return to their defaults: collating is on again and
    // the bin is CUT_SHEET. The borderless margin level is not part of this reset and stays Large,
    // not the Medium given at construction.
    second->initializeAllSettings(nullptr);
    EXPECT_EQ(second->marginBorderlessLevel(), MarginBorderlessLevel::Large);
    EXPECT_TRUE(second->isJobCollatePrint());
    EXPECT_EQ(second->inputBin().currentValue(), "CUT_SHEET");
}

// The second argument of setSettings decides what a refused value does: with true the remaining
// values are still applied, with false the call fails.
TEST_F(PrintSettingManagerTest, SavedSetsApplyInOrderAndReportRefusals) {
    const auto spec =
        rollPrinter(fullTable({"CUT_SHEET", "ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    const auto settings = manager(spec, nullptr, true);
    // An empty set holds nothing to apply. It counts as success and leaves the finest-quality flag
    // on.
    EXPECT_EQ(settings->setSettings(AllPrintSetting(), false), ResultSuccess);
    EXPECT_TRUE(settings->printQuality().getUseFinestQuality());

    AllPrintSetting refused;
    // No such medium is registered, so this value is refused, while the paper size set next is a
    // valid one.
    refused.setMediaID("Unknown");
    refused.setPaperSizeID("iso_a3_297x420mm");
    EXPECT_EQ(settings->setSettings(refused, true), ResultSomeValuesRefused);
    EXPECT_EQ(settings->papersize().currentValue(), "iso_a3_297x420mm");
    // Back to A4, so that the failing call below can be seen to leave the paper size alone.
    ASSERT_TRUE(settings->setPaperSize(kManagerA4));
    EXPECT_EQ(settings->setSettings(refused, false), ResultOperationFailed);
    EXPECT_EQ(settings->papersize().currentValue(), kManagerA4);
    EXPECT_TRUE(settings->printQuality().getUseFinestQuality());

    // The cutting type applies only on a roll bin.
    AllPrintSetting sheet;
    sheet.setInputBinID("CUT_SHEET");
    // A value that is not among the offered cutting types. On the sheet bin it is passed over and
    // the call succeeds; on the roll bin below the same value is refused.
    sheet.setCuttingTypeID(static_cast<CuttingType>(7));
    EXPECT_EQ(settings->setSettings(sheet, false), ResultSuccess);
    AllPrintSetting roll;
    roll.setInputBinID("ROLL_01");
    roll.setCuttingTypeID(static_cast<CuttingType>(7));
    EXPECT_EQ(settings->setSettings(roll, true), ResultSomeValuesRefused);
    // The bin was applied although the cutting type in the same set was refused.
    EXPECT_EQ(settings->inputBin().currentValue(), "ROLL_01");

    AllPrintSetting fit;
    // The mode reads as ByPaper, yet the set does not count as holding a FitRoll value, so a
    // caller has to ask hasValue and not judge by the mode.
    fit.setFitRollMode(false);
    EXPECT_EQ(fit.fitRollMode(), FitRollMode::ByPaper);
    EXPECT_FALSE(fit.hasValue(ID::FitRoll));
    // Giving a size alone does not give the set a roll width.
    fit.setRollMediaWidthSize(100);
    EXPECT_FALSE(fit.hasValue(ID::RollMediaWidth));
}

// Shows which settings the two comparisons leave out and that clear coat is one they count.
TEST_F(PrintSettingManagerTest, ComparisonLooksAtThePaperQualityAndCoatingValues) {
    const auto spec = rollPrinter(
        fullTable({"ROLL_01"}, {PrintPurpose::Photo, PrintPurpose::Fluorescence}, QUALITIES));
    const auto a = manager(spec);
    const auto b = manager(spec);
    EXPECT_TRUE(a->compareAllPrintSettingCurrentValues(*b));
    EXPECT_TRUE(a->areAllPrintSettingCurrentValuesDefualt());
    // Purpose, cut speed and borderless margin level all differ from here on, and the managers
    // still compare as equal. The qualities do not move with the purpose, since fullTable gives
    // both purposes the same ones.
    ASSERT_TRUE(b->setPrintPurpose(PrintPurpose::Fluorescence));
    ASSERT_TRUE(b->setCutSpeed(CutSpeed::Slow));
    b->setMarginBorderlessLevel(MarginBorderlessLevel::Small);
    EXPECT_TRUE(a->compareAllPrintSettingCurrentValues(*b));
    // Rotation does not count in the check against the defaults either.
    ASSERT_TRUE(b->setRotate90Angle(true));
    EXPECT_TRUE(b->areAllPrintSettingCurrentValuesDefualt());
    ASSERT_EQ(b->clearCoat().status(), PrintSettingStatus::Available);
    // The default is Auto, so Off makes the manager differ both from the other one and from its
    // own defaults.
    ASSERT_TRUE(b->setClearCoat(ClearCoat::Off));
    EXPECT_FALSE(a->compareAllPrintSettingCurrentValues(*b));
    EXPECT_FALSE(b->areAllPrintSettingCurrentValuesDefualt());
}

// Bit depth, resolution, colour format, profile and filter id are looked up from the media table's
// entry for the current quality.
TEST_F(PrintSettingManagerTest, DerivedParametersFollowTheQualityEntry) {
    const auto spec =
        rollPrinter(fullTable({"CUT_SHEET", "ROLL_01"}, {PrintPurpose::Photo}, QUALITIES));
    const auto settings = manager(spec);
    // The values below are those of the Level3 row: 16 bits, and the 1200 that fullTable gives
    // each quality.
    ASSERT_EQ(settings->printQuality().currentValue(), PrintQuality::Level3);
    EXPECT_EQ(settings->bitByPrintQuality(), 16);
    EXPECT_EQ(settings->resolutionByPrintQuality(), 1200u);
    ASSERT_TRUE(settings->setQuality(PrintQuality::Level2));
    // The Level2 row has 12 bits and a profile of its own, so both must change with the quality.
    EXPECT_EQ(settings->renderColorFormat(), ColorFormat::Bits12);
    EXPECT_EQ(settings->iccProfile().PrintSettingData<std::string>::currentValue(),
              "LXQ4_Fine.icc");
    EXPECT_EQ(settings->appFilterID().currentValue(), "F001");

    EXPECT_EQ(settings->paperSizeIDForPrint(), kManagerA4);
    ASSERT_TRUE(settings->setInputBin("ROLL_01"));
    ASSERT_TRUE(settings->setPaperSize(std::string(kManagerA4) + "_R"));
    // A4 keeps its own id for printing, but its "_R" form is sent as a user-defined size.
    EXPECT_EQ(settings->paperSizeIDForPrint(), "UserDefinitionSize");
    EXPECT_FALSE(settings->isPrintPreparationEnabled("CUT_SHEET"));
    EXPECT_TRUE(settings->forcePaperOutSetting());
    // Both flags start as the opposite of what is expected, so the test passes only if
    // fitRollCommand writes each of them.
    bool rollFit = false;
    bool borderless = true;
    settings->fitRollCommand(&rollFit, &borderless);
    EXPECT_TRUE(rollFit);
    EXPECT_FALSE(borderless);

    // Without an available quality nothing is read from the media table.
    reader->popHeader.paperInfos.clear();
    // The spec has no media at all here. The fallbacks do not match one another: the resolution is
    // 0 and the bit depth 16, but the colour format is Bits8, so one cannot be derived from the
    // other.
    const auto empty = manager(makeSpec());
    EXPECT_NE(empty->printQuality().status(), PrintSettingStatus::Available);
    EXPECT_EQ(empty->resolutionByPrintQuality(), 0u);
    EXPECT_EQ(empty->bitByPrintQuality(), 16);
    EXPECT_EQ(empty->renderColorFormat(), ColorFormat::Bits8);
}

// Covers widths read from the status, widths the chosen bin does not offer, and custom widths from
// the stored list.
TEST_F(PrintSettingManagerTest, PaperSettingsTakeTheRollWidthsTheStatusReports) {
    // The text to be replaced, number included, so that the edit puts "wide" in place of the
    // width.
    const std::string width =
        "<ravo:current_papersize_width physicalinputbin=\"inputbin_p2\">60960";
    useCapability(ROLL_PRINTER);
    useStatus(ROLL_PRINTER,
              {{width, "<ravo:current_papersize_width physicalinputbin=\"inputbin_p2\">wide"}});
    // "A" can be used on both roll bins, "SheetOnly" on neither; the failing call below depends on
    // that.
    addMedia("A", fullTable({"CUT_SHEET", "ROLL_01", "ROLL_02"}, {PrintPurpose::Photo}, QUALITIES));
    addMedia("SheetOnly", fullTable({"CUT_SHEET"}, {PrintPurpose::Photo}, QUALITIES));
    // Written before the spec is made, so that 41000 is a known custom width for this manager.
    writeCustomRollWidths({41000});
    const auto settings = manager(makeSpec());
    // A width text that is no number is no custom width; nothing throws.
    EXPECT_EQ(settings->setPaperSettings("A", "ROLL_01", RollMediaWidth::Roll10in), ResultSuccess);
    EXPECT_EQ(settings->inputBin().currentValue(), "ROLL_01");
    EXPECT_EQ(settings->rollMediaWidth().currentValue(), RollMediaWidth::Roll10in);
    EXPECT_EQ(settings->getRollPaperSizeWidth(),
              (std::vector<std::pair<RollMediaWidth, std::string>>{
                  {RollMediaWidth::Roll17in, "ROLL_02"}}));
    // A width the bin does not offer leaves the re-evaluated one.
    EXPECT_EQ(settings->setPaperSettings("A", "ROLL_02", RollMediaWidth::Roll44in), ResultSuccess);
    // The call reported success although the width was not taken. A caller who needs the exact
    // width has to read it back.
    EXPECT_EQ(settings->rollMediaWidth().currentValue(), RollMediaWidth::Roll10in);
    EXPECT_EQ(settings->setPaperSettings("SheetOnly", "ROLL_01", RollMediaWidth::Roll10in),
              ResultOperationFailed);
    // The failed call is not undone: the medium had already been changed when the bin was refused.
    EXPECT_EQ(settings->media().currentValue(), "SheetOnly");
    // A custom width that does not come out as asked goes back to the default.
    ASSERT_TRUE(settings->setMedia("A"));
    ASSERT_TRUE(settings->setInputBin("ROLL_01"));
    // 40000 is not in the stored list, which holds only 41000. The setter returns false and also
    // moves the width to the default, so a refusal can still change the state.
    EXPECT_FALSE(settings->setRollMediaWidth(RollMediaWidth::Custom, 40000));
    EXPECT_EQ(settings->rollMediaWidth().currentValue(), RollMediaWidth::Roll10in);
    EXPECT_TRUE(settings->setRollMediaWidth(RollMediaWidth::Custom, 41000));
    EXPECT_EQ(settings->rollMediaWidthSize().currentValue(), 41000u);
}

TEST_F(PrintSettingManagerTest, ClearCoatFollowsTheQualityEntryOnAPrinterThatCoats) {
    std::vector<Quality> qualities = QUALITIES;
    // Index 1 is Level2 and index 2 is Level5. Level3, the default, keeps both coatings.
    qualities[1].coats = {ClearCoat::Auto};
    qualities[2].coats = {};
    const auto spec = rollPrinter(fullTable({"ROLL_01"}, {PrintPurpose::Photo}, qualities));
    const auto settings = manager(spec);
    EXPECT_EQ(settings->clearCoat().values(),
              (std::vector<ClearCoat>{ClearCoat::Auto, ClearCoat::Off}));
    EXPECT_EQ(settings->clearCoat().names().at(ClearCoat::Off),
              ResourceManager::getString("IDS_VURIRA_ZOVOV_LIBRARY__CLEARCOATING_NOT"));
    ASSERT_TRUE(settings->setClearCoat(ClearCoat::Off));
    // Level2 offers Auto only, so the chosen Off cannot stay.
    ASSERT_TRUE(settings->setQuality(PrintQuality::Level2));
    EXPECT_EQ(settings->clearCoat().currentValue(), ClearCoat::Auto);
    ASSERT_TRUE(settings->setQuality(PrintQuality::Level3));
    // Level3 offers Off again, but the earlier choice is not remembered; the setting keeps Auto.
    EXPECT_EQ(settings->clearCoat().currentValue(), ClearCoat::Auto);
    ASSERT_TRUE(settings->setQuality(PrintQuality::Level5));
    // Level5 has an empty coating list: the printer can coat, but not at this quality.
    EXPECT_EQ(settings->clearCoat().status(), PrintSettingStatus::Unavailable);
    // The finest-quality flag makes the coatings those of level 2.
    settings->setFinestQuality(true);
    // Level5 is still the selected quality and has no coatings, so the Auto seen here comes from
    // the level that the flag puts in effect.
    EXPECT_EQ(settings->clearCoat().values(), (std::vector<ClearCoat>{ClearCoat::Auto}));

    // Without the capability element the status is Unsupported, as opposed to the Unavailable of a
    // quality that has no coatings.
    useCapability(ROLL_PRINTER, {{"<ravo:clearcoat/>", ""}});
    const auto uncoated = manager(makeSpec());
    EXPECT_EQ(uncoated->clearCoat().status(), PrintSettingStatus::Unsupported);
}

// The roll-only settings report Unsupported here, which no choice of bin or media changes, while
// the roll printer on a sheet bin reports Unavailable.
TEST_F(PrintSettingManagerTest, TheSheetPrinterOffersNoRollSettings) {
    useCapability(SHEET_PRINTER);
    useStatus(SHEET_PRINTER);
    addMedia("A", fullTable({"CUT_SHEET", "MANUAL03"}, {PrintPurpose::Photo}, QUALITIES));
    const auto settings = manager(makeSpec());
    EXPECT_EQ(settings->fitRoll().status(), PrintSettingStatus::Unsupported);
    EXPECT_EQ(settings->rotate90Angle().status(), PrintSettingStatus::Unsupported);
    EXPECT_EQ(settings->rollMediaWidth().status(), PrintSettingStatus::Unsupported);
    EXPECT_EQ(settings->rollMediaWidthSize().status(), PrintSettingStatus::Unsupported);
    EXPECT_EQ(settings->jobBoxNumber().status(), PrintSettingStatus::Unsupported);
    EXPECT_FALSE(settings->isUnitHDDEnabled());
    EXPECT_EQ(settings->colorAdjustmentStatus(), PrintSettingStatus::Available);
    EXPECT_EQ(settings->printHeadWay().values(),
              (std::vector<PrintHeadWay>{PrintHeadWay::Auto, PrintHeadWay::OneWay}));
    EXPECT_EQ(settings->jobExecutionMode().names().at(JobExecutionMode::NotStore),
              "ジョブを保存せずに印刷");
    // Print preparation is offered for the manual bin and not for the cut sheet bin of the same
    // printer.
    EXPECT_TRUE(settings->isPrintPreparationEnabled("MANUAL03"));
    EXPECT_FALSE(settings->isPrintPreparationEnabled("CUT_SHEET"));
    EXPECT_FALSE(settings->forcePaperOutSetting());
    // Borderless is on wherever the printer allows it.
    EXPECT_EQ(settings->borderlessPrint().currentValue(), BorderlessPrint::On);
    ASSERT_TRUE(settings->setInputBin("MANUAL03"));
    // Borderless was on for the starting bin; changing the bin re-evaluates it, and it is switched
    // off for MANUAL03 without a call to setBorderlessPrint.
    EXPECT_EQ(settings->borderlessPrint().currentValue(), BorderlessPrint::Off);
}

} // namespace
