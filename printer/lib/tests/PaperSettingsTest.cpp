// The paper settings of a registered printer: media, paper size, input bin,
// borderless and margins, roll width, fit-to-roll, rotation and the paper
// dimensions, computed from the printer's stored files.
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/ResourceManager.h"
#include "dp/setting/BorderlessPrintSettingData.h"
#include "dp/setting/FitRollSettingData.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/MarginBorderlessLevelSettingData.h"
#include "dp/setting/MarginSettingData.h"
#include "dp/setting/MediaSettingData.h"
#include "dp/setting/PaperDimensionSettingData.h"
#include "dp/setting/PaperSizeSettingData.h"
#include "dp/setting/RollMediaWidthSettingData.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/setting/Rotate90AngleSettingData.h"

#include <gtest/gtest.h>

namespace {

using namespace dp;
using namespace dp::print;
using settingtest::mediaTable;
using Size = geometry::Size<unsigned int>;
using Strings = std::vector<std::string>;

// Paper ids carry their size in millimetres, while most lengths in these tests are hundredths of a
// millimetre: A4 is 21000 x 29700 and a 24 in roll is 60960.
constexpr const char* A4 = "iso_a4_210x297mm";
constexpr const char* A2 = "iso_a2_420x594mm";
// This id has no size of its own; the width and height come from the custom size setting.
constexpr const char* CUSTOM = "UserDefinitionSize";

// The paper settings of one printer, initialised in setting id order.
struct PaperSettings {
    // The settings share one spec but hold no usable value yet; initialize() must run before they
    // are read.
    explicit PaperSettings(const std::shared_ptr<PrinterSpec>& spec)
        : media(spec)
        , paperSize(spec)
        , inputBin(spec)
        , borderless(spec)
        , fitRoll(spec)
        , rollWidth(spec)
        , rollWidthSize(spec)
        , customSize(spec)
        , rotate(spec)
        , paperSizeSize(spec)
        , printArea(spec) {}

    // Runs the settings in dependency order: each later one is given the current values, or the
    // objects, of those before it. The null arguments mean that no earlier setting hands on a
    // choice, so the values start afresh from the printer's files.
    void initialize(MarginBorderlessLevel marginLevel = MarginBorderlessLevel::Medium) {
        // Stored before anything else because dimensions(), at the end of this method, reads it.
        level = marginLevel;
        media.initialize(nullptr);
        paperSize.initialize(media.currentValue(), nullptr);
        inputBin.initialize(media.currentValue(), paperSize.currentValue(), nullptr);
        borderless.initialize(media.currentValue(), PrintColorMode::Color, inputBin.currentValue(),
                              paperSize.currentValue(), nullptr, nullptr);
        fitRoll.initialize(paperSize, inputBin, borderless, nullptr);
        rollWidth.initialize(inputBin, nullptr, nullptr);
        // The size is looked up from the width chosen just before, so these two cannot change
        // places.
        rollWidthSize.initialize(rollWidth);
        customSize.initialize(paperSize.currentValue(), inputBin.currentValue(), nullptr);
        rotate.initialize(inputBin, nullptr);
        dimensions();
    }
    // After a change of the input bin or the paper size.
    void reevaluate() {
        // Media and paper size are left as the test set them; the settings that depend on them are
        // updated in the same order as in initialize(). updateByPriority starts from the present
        // choice, so a value that is still allowed can survive where initialize() would start
        // over.
        inputBin.updateByPriority(media.currentValue(), paperSize.currentValue());
        borderless.updateByPriority(media.currentValue(), PrintColorMode::Color,
                                    inputBin.currentValue(), paperSize.currentValue());
        fitRoll.updateByPriority(paperSize, inputBin, borderless);
        // rollWidthSize still holds the size that belongs to the earlier choice here. It is
        // brought up to date from the new width in the next step, so swapping the two would hand
        // the width update a different size.
        rollWidth.updateByPriority(inputBin, rollWidthSize);
        rollWidthSize.updateByPriority(rollWidth);
        customSize.updateByPriority(paperSize.currentValue(), inputBin.currentValue());
        rotate.updateByPriority(inputBin);
        dimensions();
    }
    // Computes the paper dimensions first, because the print area is worked out from them. Tests
    // call this alone after changing the fit mode or the aspect ratio, which leaves the other
    // settings untouched.
    void dimensions() {
        paperSizeSize.initialize(paperSize, inputBin, borderless, fitRoll, rollWidthSize,
                                 customSize, rotate, level);
        printArea.initialize(paperSize.currentValue(), inputBin.currentValue(),
                             borderless.isApplyBorderlessPrint(), level, paperSizeSize);
    }

    MediaSettingData media;
    PaperSizeSettingData paperSize;
    InputBinSettingData inputBin;
    BorderlessPrintSettingData borderless;
    FitRollSettingData fitRoll;
    RollMediaWidthSettingData rollWidth;
    RollMediaWidthSizeSettingData rollWidthSize;
    PaperSizeCustomSizeSettingData customSize;
    Rotate90AngleSettingData rotate;
    PaperSizeSizeSettingData paperSizeSize;
    PrintAreaSettingData printArea;
    // Read at each dimensions() call, so a new level takes effect with the next one.
    MarginBorderlessLevel level = MarginBorderlessLevel::Medium;
};

// Wraps a list in its capability element, so that the same form serves as the text to find and as
// its replacement.
std::string sizeList(const std::string& sizes) {
    return "<ravo:papersize>" + sizes + "</ravo:papersize>";
}

// The paper size list as it stands in the roll printer's capability. useCapability looks for this
// text to replace it, so it has to match that file to the letter.
const std::string ROLL_PAPER_SIZES =
    sizeList("iso_a4_210x297mm,iso_a3_297x420mm,iso_a2_420x594mm,na_letter_8.5x11in,na_c_17x22in,"
             "custom_tenzo_17x25in,"
             "UserDefinitionSize");

class PaperSettingsTest : public settingtest::PrinterFolderTest {};

// Five media cover the cases: A has a roll bin, B is hidden, C lists no bin at all, Tray has
// nothing but multi tray bins, and TrayAndSheet has a sheet bin as well. B and Tray drop out. C
// stays: an empty bin list does not count as a list of multi trays.
TEST_F(PaperSettingsTest, MediaAreTheVisibleOnesWithFilesAndABinBesideTheMultiTray) {
    addMedia("A", mediaTable({"ROLL_01"}));
    addMedia("B", mediaTable({"ROLL_01"}), false);
    addMedia("C", mediaTable({}));
    addMedia("Tray", mediaTable({"MULTITRAY", "MULTITRAYFORDISC"}));
    addMedia("TrayAndSheet", mediaTable({"MULTITRAY", "CUT_SHEET"}));
    reader->hasCategories = true;
    // Tray has a category although it is not offered, and C is offered without one. The result
    // must therefore show A alone under 03 and leave C out of the categories.
    reader->categories = {{"A", "03"}, {"Tray", "03"}, {"TrayAndSheet", "01"}};
    const auto spec = makeSpec();

    MediaSettingData media(spec);
    media.initialize(nullptr);
    EXPECT_EQ(media.status(), PrintSettingStatus::Available);
    EXPECT_EQ(media.values(), (Strings{"A", "C", "TrayAndSheet"}));
    EXPECT_EQ(media.defaultValue(), "A");
    EXPECT_EQ(media.currentValue(), "A");
    EXPECT_EQ(media.names().at("C"), "Name of C (EN)");
    EXPECT_EQ(media.mediaCategories(),
              (PrinterSpec::MediaCategories{{"01", {"TrayAndSheet"}}, {"03", {"A"}}}));
    EXPECT_FALSE(media.isCurrentMediaPlain());

    // A later manager keeps the chosen media while it is allowed.
    ASSERT_TRUE(media.setCurrentValue("C"));
    MediaSettingData next(spec);
    next.initialize(&media);
    EXPECT_EQ(next.currentValue(), "C");
    // A cleared setting has no choice to hand on, so the next one falls back to the default A
    // instead of keeping C. The categories are emptied along with the values.
    media.clear(PrintSettingStatus::Unavailable);
    next.initialize(&media);
    EXPECT_EQ(next.currentValue(), "A");
    EXPECT_TRUE(media.mediaCategories().empty());
}

TEST_F(PaperSettingsTest, WorkingOutTheMediaReadsEachMediasTableOnce) {
    addMedia("A", mediaTable({"ROLL_01"}));
    addMedia("Tray", mediaTable({"MULTITRAY"}));
    addMedia("TrayAndSheet", mediaTable({"MULTITRAY", "CUT_SHEET"}));
    reader->hasCategories = true;
    reader->categories = {{"A", "03"}, {"Tray", "03"}, {"TrayAndSheet", "01"}};
    const auto spec = makeSpec();
    // Forgets the reads made while the spec was built, so the counts below belong to the media
    // setting alone.
    reader->hmiReads.clear();

    MediaSettingData media(spec);
    media.initialize(nullptr);
    EXPECT_EQ(media.values(), (Strings{"A", "TrayAndSheet"}));
    EXPECT_EQ(media.mediaCategories(),
              (PrinterSpec::MediaCategories{{"01", {"TrayAndSheet"}}, {"03", {"A"}}}));
    // Tray counts too: its table has to be read once to learn that it offers no usable bin. The
    // bins and the categories must come out of that single read.
    for (const char* id : {"A", "Tray", "TrayAndSheet"}) {
        EXPECT_EQ(reader->hmiReads[spec->getHmiFilePath(id)], 1) << id;
    }
}

// The settings that follow the media start from the current media's table,
// which working out the media has just read: a printer's settings are set
// up reading each table once, and a later media still reads its own.
TEST_F(PaperSettingsTest, SettingUpThePaperSettingsReadsEachMediasTableOnce) {
    addMedia("A", mediaTable({"ROLL_01"}));
    addMedia("B", mediaTable({"CUT_SHEET"}));
    const auto spec = makeSpec();
    reader->hmiReads.clear();

    PaperSettings settings(spec);
    // Working out the media reads both tables. The bin, borderless and other settings then ask for
    // A's table again, and this must not raise its count.
    settings.initialize();
    EXPECT_EQ(settings.media.currentValue(), "A");
    for (const char* id : {"A", "B"}) {
        EXPECT_EQ(reader->hmiReads[spec->getHmiFilePath(id)], 1) << id;
    }
    EXPECT_EQ(spec->hmiInfo("A")->inputBinSet.inputBinIds, Strings{"ROLL_01"});

    // The spec still holds one media's table at a time.
    EXPECT_EQ(spec->hmiInfo("B")->inputBinSet.inputBinIds, Strings{"CUT_SHEET"});
    // Asking for B pushes A's table out, and B's own from the set-up is no longer held either,
    // hence its second read.
    EXPECT_EQ(reader->hmiReads[spec->getHmiFilePath("B")], 2);
    EXPECT_EQ(spec->hmiInfo("A")->inputBinSet.inputBinIds, Strings{"ROLL_01"});
    // Two in all: one during the set-up and one now, after B took A's place. The query for A
    // before B was therefore answered without reading.
    EXPECT_EQ(reader->hmiReads[spec->getHmiFilePath("A")], 2);
}

// The one media has just a multi tray bin, so nothing is offered and the current media id is
// empty. The settings after it are still initialised with that empty id and must end without
// values rather than fail.
TEST_F(PaperSettingsTest, APrinterWithoutUsableMediaLeavesTheMediaUnavailable) {
    addMedia("Tray", mediaTable({"MULTITRAY"}));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    EXPECT_EQ(settings.media.status(), PrintSettingStatus::Unavailable);
    EXPECT_TRUE(settings.media.values().empty());
    EXPECT_EQ(settings.paperSize.status(), PrintSettingStatus::Unavailable);
    // The first media table asked for is the empty id's: the bin starts
    // unavailable with empty lists.
    EXPECT_EQ(settings.inputBin.status(), PrintSettingStatus::Unavailable);
    EXPECT_TRUE(settings.inputBin.values().empty());
    // initialize() with no media leaves NoStatus, which differs from the Unavailable of a setting
    // that was never initialised, checked below.
    EXPECT_EQ(settings.borderless.status(), PrintSettingStatus::NoStatus);
    EXPECT_FALSE(settings.borderless.isApplyBorderlessPrint());
    // Before any initialisation a setting is unavailable and holds no value.
    const BorderlessPrintSettingData borderless(spec);
    EXPECT_EQ(borderless.status(), PrintSettingStatus::Unavailable);
    // -1 cast to the enum is how these settings report that they hold no value; compare with the
    // cast, not with an enumerator.
    EXPECT_EQ(borderless.currentValue(), static_cast<BorderlessPrint>(-1));
    const RollMediaWidthSettingData rollWidth(spec);
    EXPECT_EQ(rollWidth.currentValue(), static_cast<RollMediaWidth>(-1));
}

// A turned size is offered when its long side fits across the roll. A4 turned is 29700 wide and
// fits into 43180, so it is added right after the upright A4. A2 is 42000 wide upright and fits,
// but 59400 turned does not. The 11 x 14 in size of the list does not appear among the values.
TEST_F(PaperSettingsTest, PaperSizesOnARollPrinterAddTheTurnedSizesThatFit) {
    // Rolls of at most 17 in: A2 turned, 594 mm across, does not fit.
    useCapability(ROLL_PRINTER,
                  {{ROLL_PAPER_SIZES, sizeList("iso_a4_210x297mm,na_edp_11x14in,iso_a2_420x594mm")},
                   {"<ravo:papersize_custom_width inputbin=\"inputbin_p2\">20300:60960",
                    "<ravo:papersize_custom_width inputbin=\"inputbin_p2\">20300:43180"},
                   {"<ravo:papersize_custom_width inputbin=\"inputbin_p3\">20300:60960",
                    "<ravo:papersize_custom_width inputbin=\"inputbin_p3\">20300:43180"}});
    addMedia("A", mediaTable({"CUT_SHEET", "ROLL_01"}));
    const auto spec = makeSpec();
    PaperSizeSettingData paperSize(spec);
    paperSize.initialize("A", nullptr);
    // The suffix _R marks the turned form of a size; its shown name is the upright name, a space
    // and the word for landscape.
    const std::string a4Landscape = std::string(A4) + "_R";
    EXPECT_EQ(paperSize.values(), (Strings{A4, a4Landscape, A2}));
    EXPECT_EQ(paperSize.defaultValue(), A4);
    EXPECT_EQ(paperSize.names().at(a4Landscape),
              ResourceManager::getString("IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A4") + " " +
                  ResourceManager::getString("IDS_VURIRAZOVOVLIBRARY_PAPERORIENTATION_LANDSCAPE"));
    // The replaced list no longer holds UserDefinitionSize, so there is no custom size to choose.
    EXPECT_FALSE(paperSize.hasCustom());
}

// The media rules out A4, which shows that the printer's list is narrowed by the media's
// unsupported sizes before the default is picked.
TEST_F(PaperSettingsTest, PaperSizesWithoutARollBinHaveNoTurnedSizes) {
    useCapability(SHEET_PRINTER);
    discovery::HMIInfo hmi = mediaTable({"CUT_SHEET"});
    hmi.unsupportedPaperSizes = {A4};
    addMedia("A", hmi);
    const auto spec = makeSpec();
    PaperSizeSettingData paperSize(spec);
    paperSize.initialize("A", nullptr);
    // Stops the test when no sizes are offered: the loop would pass on an empty list, and front()
    // needs an element.
    ASSERT_EQ(paperSize.status(), PrintSettingStatus::Available);
    for (const std::string& id : paperSize.values()) {
        EXPECT_EQ(id.find("_R"), std::string::npos) << id;
        EXPECT_NE(id, A4);
    }
    // A4 is not available to be the default here, so the first size left takes its place.
    EXPECT_EQ(paperSize.defaultValue(), paperSize.values().front());
}

// The names' keys are chosen by the printer's bins each time, not by the
// printer asked first: letter is "Letter" with a roll bin, "US Letter"
// without, and 17 x 25 in has a name only without.
TEST_F(PaperSettingsTest, PaperNamesFollowTheBinsOfEachPrinterInTurn) {
    addMedia("A", mediaTable({"CUT_SHEET"}));
    const std::string letter = "na_letter_8.5x11in";
    // Both kinds come round twice in turn, so names kept from the printer before would be noticed
    // in either direction.
    for (const bool roll : {true, false, true, false}) {
        SCOPED_TRACE(roll ? "roll" : "sheet");
        useCapability(roll ? ROLL_PRINTER : SHEET_PRINTER);
        PaperSizeSettingData paperSize(makeSpec());
        paperSize.initialize("A", nullptr);
        ASSERT_EQ(paperSize.status(), PrintSettingStatus::Available);
        EXPECT_EQ(paperSize.names().at(letter),
                  ResourceManager::getString(roll ? "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LETTER"
                                                  : "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_PRO_LETTER"));
        // The roll printer's capability lists the 17 x 25 in size, yet its name map has no entry
        // for it.
        EXPECT_EQ(paperSize.getLocalizePaperSizeMap().count("custom_tenzo_17x25in"),
                  roll ? 0u : 1u);
    }
}

// The values are the media's own bins, in the media's order, cut down to those the capability
// offers for the paper size. In the first case ROLL_01 and CUT_SHEET match, and MULTITRAY is left
// out although the tray is offered. In the second the printer offers just roll_auto, which the
// media does not list; nothing would remain, so the media's whole list is used, MULTITRAY
// included.
TEST_F(PaperSettingsTest, InputBinsAreTheOfferedOnesOrElseAllTheMediaLists) {
    const std::string trayId =
        "<ravo:inputbinid inputbin=\"roll_auto\">ROLL_AUTO</ravo:inputbinid>";
    const std::string a4Bins = "<ravo:availableinputbin "
                               "papersize=\"iso_a4_210x297mm\">inputbin_p1,inputbin_p2,inputbin_p3";
    addMedia("A", mediaTable({"ROLL_01", "CUT_SHEET", "MULTITRAY"}, "MULTITRAY"));
    struct Case {
        std::string offered;
        Strings values;
    };
    for (const Case& c :
         {Case{"inputbin_p1,inputbin_p2,inputbin_p3,tray", {"ROLL_01", "CUT_SHEET"}},
          Case{"roll_auto", {"ROLL_01", "CUT_SHEET", "MULTITRAY"}}}) {
        // Two replacements are made: one gives MULTITRAY the capability name "tray", so that the
        // offered name can be matched to a bin, and the other sets the bins offered for A4.
        useCapability(
            ROLL_PRINTER,
            {{trayId, trayId + "<ravo:inputbinid inputbin=\"tray\">MULTITRAY</ravo:inputbinid>"},
             {a4Bins, "<ravo:availableinputbin papersize=\"iso_a4_210x297mm\">" + c.offered}});
        const auto spec = makeSpec();
        InputBinSettingData inputBin(spec);
        inputBin.initialize("A", A4, nullptr);
        EXPECT_EQ(inputBin.values(), c.values) << c.offered;
        // The media's default bin stays the default even where it was left out.
        EXPECT_EQ(inputBin.currentValue(), "MULTITRAY");
        EXPECT_EQ(inputBin.currentType(), InputBinType::Other);
        // MULTITRAY has no shown name in either case, not even in the second, where it is among
        // the values. A lookup with at() on the current bin would throw here.
        EXPECT_FALSE(inputBin.names().contains("MULTITRAY"));
        EXPECT_EQ(inputBin.names().at("CUT_SHEET"),
                  InputBinSettingData::convertIdToName("CUT_SHEET"));
    }
}

TEST_F(PaperSettingsTest, InputBinsForAFixedSizeNeedARangeThatHoldsIt) {
    // Ends the range of ROLL_02 at 20999, one below A4's width of 21000. ROLL_01 keeps 20300 to
    // 60960, which holds it.
    useCapability(ROLL_PRINTER,
                  {{"<ravo:papersize_custom_width inputbin=\"inputbin_p3\">20300:60960",
                    "<ravo:papersize_custom_width inputbin=\"inputbin_p3\">20300:20999"}});
    addMedia("A", mediaTable({"CUT_SHEET", "ROLL_01", "ROLL_02"}, "ROLL_01"));
    const auto spec = makeSpec();
    InputBinSettingData inputBin(spec);
    inputBin.initialize("A", A4, nullptr);
    // The sheet bin has no range and stays; ROLL_02 ends below A4's width.
    EXPECT_EQ(inputBin.values(), (Strings{"CUT_SHEET", "ROLL_01"}));
    EXPECT_EQ(inputBin.currentValueStr(), "inputbin_p2");
    EXPECT_TRUE(PrintSettingUtility::IsRollPaperBin(inputBin));
    // The custom size has no fixed width to test against the ranges, so ROLL_02 comes back.
    inputBin.initialize("A", CUSTOM, nullptr);
    EXPECT_EQ(inputBin.values(), (Strings{"CUT_SHEET", "ROLL_01", "ROLL_02"}));

    // ROLL_02 is valid for the custom size but not for A4. The update must drop it and take the
    // media's default bin, ROLL_01, rather than the first value, CUT_SHEET.
    ASSERT_TRUE(inputBin.setCurrentValue("ROLL_02"));
    inputBin.updateByPriority("A", A4);
    EXPECT_EQ(inputBin.currentValue(), "ROLL_01");
    inputBin.clear(PrintSettingStatus::Unavailable);
    // Once cleared, the bin has no type either, and it must not pass for a roll.
    EXPECT_EQ(inputBin.currentType(), static_cast<InputBinType>(-1));
    EXPECT_FALSE(inputBin.currentIsRollType());
}

// The margins of a bin are scaled by one factor for all four sides and rounded to whole units.
// Negative margins reach beyond the paper's edge, so a smaller level means less overhang.
TEST_F(PaperSettingsTest, BorderlessMarginsScaleByTheOverhangLevel) {
    const std::string firstRoll = "<ravo:margin_borderless inputbin=\"inputbin_p2\">0,0,0,0";
    struct Case {
        std::string text; // top, left, bottom, right
        MarginBorderlessLevel level;
        geometry::Margin<int> expected; // left, top, right, bottom
    };
    // At Small, -300 becomes -150 and -400 becomes -200. The third case has a factor of its own,
    // about 0.357: -400 becomes -143 and -200 becomes -71, so Small is not simply a half. Medium
    // gives two thirds, with -100 rounded to -67; Large keeps the numbers; None and Standard give
    // zero. The text puts top before left, the expected margin left before top, which the second
    // case would catch.
    const std::vector<Case> cases{
        {"-300,-300,-300,-300", MarginBorderlessLevel::Small, {-150, -150, -150, -150}},
        {"-300,-400,-300,-300", MarginBorderlessLevel::Small, {-200, -150, -150, -150}},
        {"-400,-200,-400,-400", MarginBorderlessLevel::Small, {-71, -143, -143, -143}},
        {"-300,-300,-100,-300", MarginBorderlessLevel::Medium, {-200, -200, -200, -67}},
        {"-300,-300,-300,-300", MarginBorderlessLevel::Large, {-300, -300, -300, -300}},
        {"-300,-300,-300,-300", MarginBorderlessLevel::None, {0, 0, 0, 0}},
        {"-300,-300,-300,-300", MarginBorderlessLevel::Standard, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        useCapability(ROLL_PRINTER,
                      {{firstRoll, "<ravo:margin_borderless inputbin=\"inputbin_p2\">" + c.text}});
        const auto spec = makeSpec();
        const geometry::Margin<int> m =
            MarginSettingData::marginBorderless(A4, "ROLL_01", c.level, *spec);
        // Compared as lists so that a failure prints the four sides together.
        EXPECT_EQ(std::vector<int>({m.left, m.top, m.right, m.bottom}),
                  std::vector<int>(
                      {c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.text << " at level " << static_cast<int>(c.level);
        // The plain border takes no level and must stay as the capability has it, whatever was put
        // in for the borderless margins.
        const geometry::Margin<int> border = MarginSettingData::marginBorder(A4, "ROLL_01", *spec);
        EXPECT_EQ(border.left, 300);
        // A bin the capability does not name has no margins.
        EXPECT_EQ(
            MarginSettingData::marginBorderless(A4, "MANUAL03", MarginBorderlessLevel::Large, *spec)
                .left,
            0);
    }
}

// Without roll bins the current value goes to On wherever On is among the values, both at the
// start and at each update. The media's default of Off is still reported as the default but does
// not decide the current value.
TEST_F(PaperSettingsTest, BorderlessOnAPrinterWithoutRollBinsStaysOnWheneverAllowed) {
    useCapability(SHEET_PRINTER);
    addMedia("A", mediaTable({"CUT_SHEET"}, "CUT_SHEET",
                             {BorderlessPrint::Off, BorderlessPrint::On}, BorderlessPrint::Off));
    const auto spec = makeSpec();
    BorderlessPrintSettingData borderless(spec);
    borderless.initialize("A", PrintColorMode::Color, "CUT_SHEET", A4, nullptr, nullptr);
    EXPECT_EQ(borderless.values(),
              (std::vector<BorderlessPrint>{BorderlessPrint::Off, BorderlessPrint::On}));
    EXPECT_EQ(borderless.defaultValue(), BorderlessPrint::Off);
    EXPECT_EQ(borderless.currentValue(), BorderlessPrint::On);
    // Choosing Off works, but lasts just until the next update turns it back to On.
    ASSERT_TRUE(borderless.setCurrentValue(BorderlessPrint::Off));
    borderless.updateByPriority("A", PrintColorMode::Color, "CUT_SHEET", A4);
    EXPECT_EQ(borderless.currentValue(), BorderlessPrint::On);
    // The manual feed bin has no borderless margins: On is taken away.
    borderless.updateByPriority("A", PrintColorMode::Color, "MANUAL03", A4);
    EXPECT_EQ(borderless.values(), (std::vector<BorderlessPrint>{BorderlessPrint::Off}));
    EXPECT_EQ(borderless.currentValue(), BorderlessPrint::Off);
}

// On a printer with roll bins, unlike the sheet printer above, the default Off is the starting
// value and an update keeps a choice that is still allowed.
TEST_F(PaperSettingsTest, BorderlessOnARollPrinterKeepsTheChoiceUnlessForcedOn) {
    useCapability(ROLL_PRINTER);
    addMedia("A", mediaTable({"ROLL_01"}, "ROLL_01"));
    const auto spec = makeSpec();
    BorderlessPrintSettingData borderless(spec);
    borderless.initialize("A", PrintColorMode::Color, "ROLL_01", A4, nullptr, nullptr);
    EXPECT_EQ(borderless.currentValue(), BorderlessPrint::Off);
    ASSERT_TRUE(borderless.setCurrentValue(BorderlessPrint::On));
    borderless.updateByPriority("A", PrintColorMode::Color, "ROLL_01", A4);
    EXPECT_EQ(borderless.currentValue(), BorderlessPrint::On);

    // A later manager on another roll printer keeps it; after a printer
    // without roll bins it starts at the default.
    BorderlessPrintSettingData next(spec);
    // The last argument is the spec of the printer that the earlier setting belonged to; it
    // decides whether that setting's choice may be taken over.
    next.initialize("A", PrintColorMode::Color, "ROLL_01", A4, &borderless, spec);
    EXPECT_EQ(next.currentValue(), BorderlessPrint::On);
    // The earlier setting still holds On, but without a spec for its printer the choice is not
    // carried over.
    next.initialize("A", PrintColorMode::Color, "ROLL_01", A4, &borderless, nullptr);
    EXPECT_EQ(next.currentValue(), BorderlessPrint::Off);

    // The force flag does not stop Off from being set; it takes effect at the next update, which
    // turns the value to On.
    next.setIsForceON(true);
    ASSERT_TRUE(next.setCurrentValue(BorderlessPrint::Off));
    next.updateByPriority("A", PrintColorMode::Color, "ROLL_01", A4);
    EXPECT_EQ(next.currentValue(), BorderlessPrint::On);
    // The sheet bin has no borderless margins here.
    next.updateByPriority("A", PrintColorMode::Color, "CUT_SHEET", A4);
    // The force gives way when On is not among the values, so a bin without borderless margins
    // still ends at Off.
    EXPECT_EQ(next.currentValue(), BorderlessPrint::Off);
}

// This setting needs neither a spec nor initialize(): it is available with its five levels as soon
// as it is constructed.
TEST_F(PaperSettingsTest, MarginLevelOffersAllLevelsAndHandsStandardOnAsMedium) {
    MarginBorderlessLevelSettingData level;
    EXPECT_EQ(level.status(), PrintSettingStatus::Available);
    EXPECT_EQ(level.values(), (std::vector<MarginBorderlessLevel>{
                                  MarginBorderlessLevel::None, MarginBorderlessLevel::Small,
                                  MarginBorderlessLevel::Medium, MarginBorderlessLevel::Large,
                                  MarginBorderlessLevel::Standard}));
    // The starting value is handed on as Medium. Code that computes margins should use this
    // converted value, since marginBorderless gives zero margins for a plain Standard.
    EXPECT_EQ(level.getStandardConvertedCurrentValue(), MarginBorderlessLevel::Medium);
    ASSERT_TRUE(level.setCurrentValue(MarginBorderlessLevel::Small));
    EXPECT_EQ(level.getStandardConvertedCurrentValue(), MarginBorderlessLevel::Small);
    EXPECT_EQ(level.names().size(), 5u);
}

// The custom width 62345 lies above 60960 and below 111760. The first replacement leaves rolls of
// 24 and 44 in, the second widens the range of ROLL_01 to 111760, and ROLL_02 keeps its limit of
// 60960. The custom width is therefore offered on ROLL_01 and missing on ROLL_02.
TEST_F(PaperSettingsTest, RollWidthsAddTheCustomWidthOfTheBin) {
    useCapability(ROLL_PRINTER,
                  {{"custom_tenzo_10in,custom_tenzo_17in,custom_tenzo_24in,custom_tenzo_iso_a2_a3",
                    "custom_tenzo_24in,custom_tenzo_44in"},
                   {"<ravo:papersize_custom_width inputbin=\"inputbin_p2\">20300:60960",
                    "<ravo:papersize_custom_width inputbin=\"inputbin_p2\">20300:111760"}});
    writeCustomRollWidths({62345});
    addMedia("A", mediaTable({"ROLL_01", "ROLL_02", "CUT_SHEET"}, "ROLL_01"));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    const RollMediaWidthSettingData& width = settings.rollWidth;
    EXPECT_EQ(width.values(),
              (std::vector<RollMediaWidth>{RollMediaWidth::Roll24in, RollMediaWidth::Roll44in,
                                           RollMediaWidth::Custom}));
    EXPECT_EQ(width.defaultValue(), RollMediaWidth::Roll24in);
    // 62345 is 623.45 mm, so the name must at least show the whole millimetres.
    EXPECT_NE(width.names().at(RollMediaWidth::Custom).find("623"), std::string::npos);
    EXPECT_EQ(width.names().at(RollMediaWidth::Custom),
              RollMediaWidthSettingData::getCustomRollPaperWidthString(62345));
    EXPECT_EQ(settings.rollWidthSize.currentValue(), 60960u);
    // One size for each width offered: 24 in, 44 in and the custom one.
    EXPECT_EQ(settings.rollWidthSize.capabilities().size(), 3u);

    // The custom choice survives while the bin keeps that custom width.
    ASSERT_TRUE(settings.rollWidth.setCurrentValue(RollMediaWidth::Custom));
    // Choosing a width does not move the size by itself. This call turns Custom into 62345, the
    // size that reevaluate() then passes to the width's update.
    settings.rollWidthSize.updateByPriority(settings.rollWidth);
    EXPECT_EQ(settings.rollWidthSize.currentValue(), 62345u);
    settings.reevaluate();
    EXPECT_EQ(settings.rollWidth.currentValue(), RollMediaWidth::Custom);
    // On ROLL_02 the printer allows no such width: the first width is taken.
    ASSERT_TRUE(settings.inputBin.setCurrentValue("ROLL_02"));
    settings.reevaluate();
    EXPECT_EQ(settings.rollWidth.currentValue(), RollMediaWidth::Roll24in);
    EXPECT_FALSE(settings.rollWidth.hasCustomRollPaper());
    ASSERT_TRUE(settings.inputBin.setCurrentValue("CUT_SHEET"));
    settings.reevaluate();
    EXPECT_EQ(settings.rollWidth.status(), PrintSettingStatus::Unavailable);
    // A sheet bin has no roll, so both settings lose their value: the width reads -1 and the size
    // 0. Code that divides by the roll size has to expect that zero.
    EXPECT_EQ(settings.rollWidth.currentValue(), static_cast<RollMediaWidth>(-1));
    EXPECT_EQ(settings.rollWidthSize.status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings.rollWidthSize.currentValue(), 0u);
}

// Follows one choice through the forced state. Fit-to-roll is free on a roll bin, fixed to true
// while borderless is On, and unavailable on the sheet bin.
TEST_F(PaperSettingsTest, FitToRollIsForcedOnlyForBorderlessOnARollBin) {
    useCapability(ROLL_PRINTER);
    addMedia("A", mediaTable({"ROLL_01", "CUT_SHEET"}, "ROLL_01"));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    ASSERT_TRUE(settings.paperSize.hasCustom());
    EXPECT_EQ(settings.fitRoll.values(), (std::deque<bool>{false, true}));
    ASSERT_TRUE(settings.fitRoll.setCurrentValue(true));
    settings.reevaluate();
    EXPECT_TRUE(settings.fitRoll.currentIsApplyFitRoll());

    ASSERT_TRUE(settings.borderless.setCurrentValue(BorderlessPrint::On));
    settings.reevaluate();
    EXPECT_TRUE(settings.fitRoll.isForceON());
    EXPECT_EQ(settings.fitRoll.values(), (std::deque<bool>{true}));
    // While forced, true is the one value left, so setting false is refused and reported by the
    // return value.
    EXPECT_FALSE(settings.fitRoll.setCurrentValue(false));
    ASSERT_TRUE(settings.borderless.setCurrentValue(BorderlessPrint::Off));
    settings.reevaluate();
    EXPECT_FALSE(settings.fitRoll.isForceON());
    // Leaving the forced state puts the value back to false, although true had been chosen before
    // borderless was switched on.
    EXPECT_FALSE(settings.fitRoll.currentValue());

    ASSERT_TRUE(settings.inputBin.setCurrentValue("CUT_SHEET"));
    settings.reevaluate();
    EXPECT_EQ(settings.fitRoll.status(), PrintSettingStatus::Unavailable);
}

// The rotation set on ROLL_01 must survive the move to ROLL_02, and the dimensions must follow it.
// On the sheet bin the setting becomes unavailable and A4 is upright again at 21000 x 29700.
TEST_F(PaperSettingsTest, RotationKeepsItsChoiceBetweenRollBins) {
    useCapability(ROLL_PRINTER);
    addMedia("A", mediaTable({"ROLL_01", "ROLL_02", "CUT_SHEET"}, "ROLL_01"));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    ASSERT_TRUE(settings.rotate.setCurrentValue(true));
    ASSERT_TRUE(settings.inputBin.setCurrentValue("ROLL_02"));
    settings.reevaluate();
    EXPECT_TRUE(settings.rotate.currentIsApplyRotate90Angle());
    // A portrait A4 is turned, in the printed and the layout size alike.
    EXPECT_EQ(settings.paperSizeSize.currentValue(), Size(29700, 21000));
    EXPECT_EQ(settings.paperSizeSize.layoutValue(), Size(29700, 21000));
    ASSERT_TRUE(settings.inputBin.setCurrentValue("CUT_SHEET"));
    settings.reevaluate();
    EXPECT_EQ(settings.rotate.status(), PrintSettingStatus::Unavailable);
    EXPECT_EQ(settings.paperSizeSize.currentValue(), Size(21000, 29700));

    useCapability(SHEET_PRINTER);
    Rotate90AngleSettingData sheet(makeSpec());
    sheet.initialize(settings.inputBin, nullptr);
    // The status tells two cases apart: Unsupported on a printer without roll bins, Unavailable on
    // a roll printer whose current bin is not a roll.
    EXPECT_EQ(sheet.status(), PrintSettingStatus::Unsupported);
}

// The replaced ranges are small and differ between the two rolls: widths start at 100 on ROLL_01
// and at 250 on ROLL_02, and recommended heights start at 200 on both. A size that fits one roll
// can so be too narrow for the other.
TEST_F(PaperSettingsTest, CustomSizeStartsAtTheRangeMinimumAndKeepsWhatStillFits) {
    useCapability(
        ROLL_PRINTER,
        {{"<ravo:papersize_custom_width inputbin=\"inputbin_p2\">20300:60960",
          "<ravo:papersize_custom_width inputbin=\"inputbin_p2\">100:900"},
         {"<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p2\">8900:1100000",
          "<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p2\">200:900"},
         {"<ravo:papersize_custom_width inputbin=\"inputbin_p3\">20300:60960",
          "<ravo:papersize_custom_width inputbin=\"inputbin_p3\">250:900"},
         {"<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p3\">8900:1100000",
          "<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p3\">200:900"},
         // The recommended list names only the rolls: the sheet has no range.
         {"<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p1\">25400:160000"
          "</ravo:papersize_custom_height_recommended>",
          ""}});
    const auto spec = makeSpec();
    PaperSizeCustomSizeSettingData custom(spec);
    custom.initialize(CUSTOM, "ROLL_01", nullptr);
    EXPECT_EQ(custom.currentValue(), Size(100, 200));
    ASSERT_TRUE(custom.setCurrentValue(Size(300, 400)));
    PaperSizeCustomSizeSettingData next(spec);
    // 300 x 400 lies inside both ranges of ROLL_01, so it is taken over from the earlier setting
    // instead of the minimum 100 x 200.
    next.initialize(CUSTOM, "ROLL_01", &custom);
    EXPECT_EQ(next.currentValue(), Size(300, 400));

    ASSERT_TRUE(next.setCurrentValue(Size(200, 400)));
    next.updateByPriority(CUSTOM, "ROLL_02");
    // Width and height are fitted one by one: 200 is below the minimum of 250 and is raised to it,
    // while 400 is allowed and stays.
    EXPECT_EQ(next.currentValue(), Size(250, 400));
    next.updateByPriority(A4, "ROLL_02");
    // A4 has a fixed size, so there is no custom size to set while it is chosen.
    EXPECT_EQ(next.status(), PrintSettingStatus::Unavailable);
    // A bin without a recommended range reports 0 to 0, not an error.
    EXPECT_EQ(next.valuesCapability("CUT_SHEET").width, geometry::Range<unsigned int>(0, 0));
}

// Fits a custom paper onto a custom roll with small numbers that can be checked by hand. Margins
// are 5 on each side, the paper is 210 x 297 and the roll 610 wide; the ranges are lowered so that
// these sizes are allowed.
TEST_F(PaperSettingsTest, FitToRollByPaperComputesTheLengthFromTheRollWidth) {
    useCapability(
        ROLL_PRINTER,
        {{"<ravo:margin_border inputbin=\"inputbin_p2\">300,300,300,300",
          "<ravo:margin_border inputbin=\"inputbin_p2\">5,5,5,5"},
         {"<ravo:papersize_custom_width inputbin=\"inputbin_p2\">20300:60960",
          "<ravo:papersize_custom_width inputbin=\"inputbin_p2\">100:43180"},
         {"<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p2\">8900:1100000",
          "<ravo:papersize_custom_height_recommended inputbin=\"inputbin_p2\">200:1100000"}});
    writeCustomRollWidths({610});
    addMedia("A", mediaTable({"ROLL_01"}, "ROLL_01"));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    ASSERT_TRUE(settings.paperSize.setCurrentValue(CUSTOM));
    settings.reevaluate();
    ASSERT_TRUE(settings.customSize.setCurrentValue(Size(210, 297)));
    ASSERT_TRUE(settings.rollWidth.setCurrentValue(RollMediaWidth::Custom));
    // The dimensions are computed from this size and not from the chosen width, so it has to be
    // updated before them.
    settings.rollWidthSize.updateByPriority(settings.rollWidth);
    ASSERT_EQ(settings.rollWidthSize.currentValue(), 610u);
    ASSERT_TRUE(settings.fitRoll.setCurrentValue(true));
    settings.fitRoll.setMode(FitRollMode::ByPaper);
    settings.dimensions();
    // 600 / (200 / 287) comes out just below 861 and truncates to 860.
    EXPECT_EQ(settings.paperSizeSize.layoutValue(), Size(610, 870));
    EXPECT_EQ(settings.paperSizeSize.currentValue(), Size(610, 870));
    // x and y are the left and top margins, followed by width and height: 610 - 10 = 600 and 870 -
    // 10 = 860.
    EXPECT_EQ(settings.printArea.currentValue(), (geometry::Rect<int>{5, 5, 600, 860}));

    // Nothing to fit gives the length 1: no division by zero, no wrap.
    Size size;
    Size layout;
    // The margins take 10 from each direction, more than the 8 or 9 these papers have. Subtracting
    // them as unsigned numbers would wrap round to a huge length.
    for (const Size& paper : {Size(0, 0), Size(8, 400), Size(400, 9)}) {
        settings.paperSizeSize.fitRollSizeByPaper(paper, settings.paperSize, settings.inputBin,
                                                  settings.borderless, settings.rollWidthSize,
                                                  settings.customSize, settings.rotate,
                                                  settings.level, &size, &layout);
        EXPECT_EQ(layout, Size(610, 1)) << paper.width() << " x " << paper.height();
        // The printed size does not follow the layout down to 1: it stops at 200, the smallest
        // recommended height of the bin.
        EXPECT_EQ(size, Size(610, 200));
    }

    settings.fitRoll.setMode(FitRollMode::ByAspectRatio);
    // A ratio of zero cannot be divided by; the result is the same as for a ratio of 1: 600 + 10 =
    // 610.
    settings.fitRoll.setAspectRatio(0.0);
    settings.dimensions();
    EXPECT_EQ(settings.paperSizeSize.layoutValue(), Size(610, 610));
    settings.fitRoll.setAspectRatio(2.0);
    settings.dimensions();
    // The ratio is width over height and applies between the margins: 600 / 2 = 300, plus 10 gives
    // 310.
    EXPECT_EQ(settings.paperSizeSize.layoutValue(), Size(610, 310));
}

// Covers the borderless way through the same calculation. Borderless is set without reevaluate(),
// because fitRollSizeByPaper is handed the settings directly.
TEST_F(PaperSettingsTest, AZeroPaperUnderBorderlessFitGivesTheLengthOne) {
    useCapability(ROLL_PRINTER);
    addMedia("A", mediaTable({"ROLL_01"}, "ROLL_01"));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    ASSERT_TRUE(settings.borderless.setCurrentValue(BorderlessPrint::On));
    Size size;
    Size layout;
    settings.paperSizeSize.fitRollSizeByPaper(Size(0, 0), settings.paperSize, settings.inputBin,
                                              settings.borderless, settings.rollWidthSize,
                                              settings.customSize, settings.rotate, settings.level,
                                              &size, &layout);
    EXPECT_EQ(layout.height(), 1u);
    settings.paperSizeSize.fitRollSizeByPaper(Size(21000, 29700), settings.paperSize,
                                              settings.inputBin, settings.borderless,
                                              settings.rollWidthSize, settings.customSize,
                                              settings.rotate, settings.level, &size, &layout);
    // round(25400 / (21000 / 29700)) with the zero borderless margins.
    EXPECT_EQ(layout, Size(25400, 35923));
}

TEST_F(PaperSettingsTest, PaperSizeDetectionFollowsTheCapability) {
    const std::string detection = "<ravo:paper_size_detection>auto,OFF</ravo:paper_size_detection>";
    struct Case {
        std::string replacement;
        PrintSettingStatus status;
        PaperSizeDetection value;
    };
    // The first case puts OFF before auto, so Auto must be picked for being offered and not for
    // standing first. With OFF alone the value is Off. With the element removed the setting is
    // unsupported and holds no value.
    for (const Case& c :
         {Case{"<ravo:paper_size_detection>OFF,auto</ravo:paper_size_detection>",
               PrintSettingStatus::Available, PaperSizeDetection::Auto},
          Case{"<ravo:paper_size_detection>OFF</ravo:paper_size_detection>",
               PrintSettingStatus::Available, PaperSizeDetection::Off},
          Case{"", PrintSettingStatus::Unsupported, static_cast<PaperSizeDetection>(-1)}}) {
        useCapability(ROLL_PRINTER, {{detection, c.replacement}});
        PaperSizeDetectionSettingData setting(makeSpec());
        setting.initialize();
        EXPECT_EQ(setting.status(), c.status) << c.replacement;
        EXPECT_EQ(setting.currentValue(), c.value) << c.replacement;
    }
}

// Checks the area on a sheet with unequal margins: 21000 - 300 - 300 = 20400 wide and 29700 - 300
// - 1400 = 28000 high, starting at 300, 300.
TEST_F(PaperSettingsTest, PrintAreaLeavesTheMarginsOfTheSheet) {
    useCapability(ROLL_PRINTER);
    addMedia("A", mediaTable({"CUT_SHEET"}, "CUT_SHEET"));
    const auto spec = makeSpec();
    PaperSettings settings(spec);
    settings.initialize();
    ASSERT_EQ(settings.inputBin.currentValue(), "CUT_SHEET");
    // "300,300,1400,300" is top, left, bottom, right.
    EXPECT_EQ(settings.printArea.currentValue(),
              (geometry::Rect<int>{300, 300, 21000 - 600, 29700 - 1700}));
    // The height comes from the second size, 950, not from the 1000 of the first. With false the
    // bottom margin of 30 is ignored; with true, in the next check, it is taken off: 950 - 30 =
    // 920.
    EXPECT_EQ(settings.printArea
                  .layoutPrintArea(Size(1000, 1000), Size(1000, 950),
                                   geometry::Margin<int>(0, 0, 0, 30), false)
                  .height,
              950);
    EXPECT_EQ(settings.printArea
                  .layoutPrintArea(Size(1000, 1000), Size(1000, 950),
                                   geometry::Margin<int>(0, 0, 0, 30), true)
                  .height,
              920);
}

} // namespace
