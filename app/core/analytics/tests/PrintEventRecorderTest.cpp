// One print's usage report: which "PrintSetting" parameters a layout print and
// a gallery-wrap print send, how the texts are made, and the order of the
// reports at the job's creation and the print's end.
#include "PrintEventFakes.h"

#include "qmk/common/Preferences.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/modeltest/FakeTextSettings.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/serviceanalytics/GAPrintEventRecorderService.h"
#include "qmk/serviceanalytics/GWGAPrintEventRecorderService.h"

#include <gtest/gtest.h>

namespace qmk::service {
namespace {

using namespace testing;
using Params = std::map<std::string, std::string>;

// The fixture owns the fakes a recorder reads from and the ga fake it reports into. A test changes
// the fakes, sends a report and compares the parameters ga has collected. ga.params lives as long
// as the fixture, so a test that sends a second report and expects a key to be gone clears it
// first.
class PrintEventRecorderTest : public ::testing::Test {
protected:
    // The values set here are the baseline the tests change from: quality 3 leads to PrintGrade_3,
    // and the device name becomes the first half of Printer_Mode.
    void SetUp() override {
        common::GAManager::setInstance(&ga);
        gw.frame = &frame;
        GAPrinterSettings s;
        s.deviceName = "SC-P900";
        s.mediaType = "PhotoGlossy";
        s.paperSize = "A4";
        s.inputBin = "Auto";
        s.printQuality = 3;
        printer.settings = s;
    }
    // The manager holds a plain pointer to this fixture's ga, which is destroyed after the test,
    // so the pointer is taken back before the next fixture is built.
    void TearDown() override { common::GAManager::setInstance(nullptr); }

    // Valid only while printer.settings holds a value; the test that resets it doesn't call this
    // afterwards.
    GAPrinterSettings& settings() { return *printer.settings; }
    void setPreference(const std::string& key, const std::string& value) {
        preferences.setValue(key, value);
    }

    // Builds a new recorder over the current state of the fakes, so changes to them must come
    // before the call. The result is a copy, which a later ga.params.clear() leaves intact. When
    // nothing was recorded the lookup yields an empty map, which the test without a printer relies
    // on.
    template <typename Recorder> Params report(int32_t copies = 1) {
        Recorder recorder(printSetting, category, layout, gw, printable, delegate, nullptr, printer,
                          &preferences);
        // The copies must be known before the send, because PrintCount is made from them.
        recorder.setJobCopiesCount(copies);
        recorder.sendInfoEventPrint();
        return ga.params[common::PARAMETER_EVENT_NAME_PRINTSETTING];
    }
    Params layoutReport(int32_t copies = 1) { return report<GAPrintEventRecorderService>(copies); }
    // The category stays gallery wrap for the rest of the test. A test that needs the gallery-wrap
    // recorder in another category calls report directly.
    Params wrapReport() {
        category.category = model::kCategoryGalleryWrap;
        return report<GWGAPrintEventRecorderService>();
    }

    ReportRecorder ga;
    model::fakes::FakePrintSetting printSetting;
    model::fakes::FakeCategory category;
    StubLayout layout;
    StubFrameSetting frame;
    StubGalleryWrap gw;
    StubPrintable printable;
    StubPrinter printer;
    // Null stands for an ordinary print. The pattern print test points it at a stub, and the same
    // settings then send fewer parameters.
    StubPrintDelegate* delegate = nullptr;
    // With these defaults the grade goes out under its number instead of PrintGrade_Top, and
    // LastPreviewMode ends in Print; PreviewType 1 makes it end in RollPaper.
    common::Preferences preferences{"Standard",
                                    {{"PrintTopQuality", "false"}, {"PreviewType", "0"}}};
};

TEST_F(PrintEventRecorderTest, ALayoutPrintSendsThePrinterMediaCountAndLayoutTexts) {
    printable.pages = {1, 2, 3, 4};
    // Four pages in three copies give 4 x 3 = 12, sent as "#12".
    const auto p = layoutReport(3);
    EXPECT_EQ(p.at("PrintCount"), "#12");
    EXPECT_EQ(p.at("Printer"), "SC-P900");
    EXPECT_EQ(p.at("Media"), "PhotoGlossy");
    EXPECT_EQ(p.at("MediaSize"), "A4");
    EXPECT_EQ(p.at("PaperSourse"), "Auto");
    EXPECT_EQ(p.at("ColorMode"), "color");
    EXPECT_EQ(p.at("LayoutType"), "SingleImage");
    EXPECT_EQ(p.at("LastPreviewMode"), "SingleImage_Print");
    // The device name and the layout type joined by an underscore.
    EXPECT_EQ(p.at("Printer_Mode"), "SC-P900_SingleImage");
    EXPECT_EQ(p.at("PrintGrade_3"), "3");
    EXPECT_EQ(p.at("PrintPriority"), "photo");
    // None of these settings applies in the fixture's baseline, and a setting that doesn't apply
    // leaves its key out instead of sending an empty or "OFF" text.
    for (const char* key : {"RollWidth", "RollFit", "EtoE", "Rotate90", "CustomMediaSize",
                            "One_way", "TextPosition", "RegisteredLayouts", "PrintGrade_Top"}) {
        EXPECT_EQ(p.count(key), 0u) << key;
    }
}

TEST_F(PrintEventRecorderTest, WithoutACurrentPrinterNothingIsRecorded) {
    // Both recorders must cope with a missing printer: neither may send even the parameters that
    // don't depend on it, such as the layout type.
    printer.settings.reset();
    EXPECT_TRUE(layoutReport().empty());
    EXPECT_TRUE(wrapReport().empty());
}

TEST_F(PrintEventRecorderTest, TopQualitySendsOnlyTheTopGradeOtherwiseTheGradeOfTheQualityKind) {
    setPreference("PrintTopQuality", "true");
    auto p = layoutReport();
    EXPECT_EQ(p.at("PrintGrade_Top"), "ON");
    // The counts are unsigned, so a sum of zero proves that each key is absent.
    EXPECT_EQ(p.count("PrintGrade_3") + p.count("PrintGrade_5"), 0u);

    // Without this, PrintGrade_Top from the first report would still be in the map and the last
    // check would fail.
    ga.params.clear();
    setPreference("PrintTopQuality", "false");
    printSetting.customQuality = true;
    settings().printQuality = 5;
    p = layoutReport();
    EXPECT_EQ(p.at("PrintGrade_5"), "5");
    EXPECT_EQ(p.count("PrintGrade_3") + p.count("PrintGrade_Top"), 0u);
}

TEST_F(PrintEventRecorderTest, ACustomMediaSizeIsSentForNestingOrAUserDefinedPaperOnly) {
    auto paper = model::PaperSizeData::create();
    // The size is given as 21000 and then 29700 hundredths of a millimetre, while the text puts
    // the second first and has two decimals: "297.00x210.00".
    paper->setFixedFormPaperSize_100mm(
        model::Size100mm::create(model::Length100mm(21000, model::UnitType::Metric),
                                 model::Length100mm(29700, model::UnitType::Metric)));
    printSetting.currentPaper = paper;
    const std::string expected = "297.00x210.00";

    // A current paper with a size isn't enough: with the A4 id and the default category the size
    // stays out.
    EXPECT_EQ(layoutReport().count("CustomMediaSize"), 0u);
    settings().paperSize = "UserDefinitionSize";
    EXPECT_EQ(layoutReport().at("CustomMediaSize"), expected);
    // The paper id goes back to A4 and the map is emptied, so the size found next can only come
    // from the nesting category.
    ga.params.clear();
    settings().paperSize = "A4";
    category.category = model::kCategoryNesting;
    EXPECT_EQ(layoutReport().at("CustomMediaSize"), expected);
}

TEST_F(PrintEventRecorderTest, APatternPrintLeavesOutTheLayoutsParametersAndTellsTheDelegate) {
    StubPrintDelegate patternPrint;
    // A delegate that isn't null is what makes this a pattern print. The settings below would send
    // One_way, Rotate90 and TextPosition in an ordinary print, so their absence is due to the
    // delegate.
    delegate = &patternPrint;
    printable.pages = {1, 2};
    printSetting.oneWay = true;
    printSetting.currentMedia = model::MediaTypeData::create();
    printSetting.quality = model::PrintQualityInfo::create();
    settings().rotate90Applies = true;
    settings().rotate90 = true;
    model::fakes::FakeTextSettings text;
    text.header = true;
    printable.text = &text;

    // Built by hand because report sends only the info event, and this test needs the end event
    // from the same recorder.
    GAPrintEventRecorderService recorder(printSetting, category, layout, gw, printable, delegate,
                                         nullptr, printer, &preferences);
    recorder.setJobCopiesCount(2);
    recorder.sendInfoEventPrint();
    recorder.sendEndPrintEvent(3, 4);
    const auto& p = ga.params["PrintSetting"];
    for (const char* key : {"LayoutType", "LastPreviewMode", "One_way", "Printer_Mode", "Rotate90",
                            "TextPosition", "Fit_InscribedCount", "Fit_CircumscribedCount"}) {
        EXPECT_EQ(p.count(key), 0u) << key;
    }
    // Two pages in two copies: the count is still sent for a pattern print.
    EXPECT_EQ(p.at("PrintCount"), "#4");
    EXPECT_EQ(patternPrint.printModeEvents, std::vector<int64_t>{4});
}

TEST_F(PrintEventRecorderTest, SettingsThatApplySendTheirTexts) {
    settings().rollMediaWidthApplies = true;
    // Width 23 has the text "custom". Width 36, used further down, has none, yet its key is still
    // sent with an empty value.
    settings().rollMediaWidth = dp::RollMediaWidth(23);
    settings().fitRollApplies = true;
    printSetting.fitRoll = true;
    settings().borderlessApplies = true;
    settings().borderless = true;
    settings().rotate90Applies = true;
    settings().rotate90 = true;
    settings().colorMode = dp::PrintColorMode::Monochrome;
    printSetting.oneWay = true;
    auto media = model::MediaTypeData::create();
    media->setId("Matte");
    printSetting.currentMedia = media;
    auto quality = model::PrintQualityInfo::create();
    // One_way joins the media id and this quality id, hence "Matte_4".
    quality->setId(dp::PrintQuality(4));
    printSetting.quality = quality;
    model::fakes::FakeTextSettings text;
    text.footer = true;
    text.photoInfo = true;
    text.printSettings = true;
    text.position = model::HeaderFooterPositionShortEdge;
    printable.text = &text;
    // Preset type 2 is reported as "4slots"; the next test shows type 0 as "1slots", so the number
    // isn't the slot count.
    layout.typeInfo = model::LayoutTypeInfo::createFixedLayout("Four", model::PresetLayoutType(2));
    setPreference("PreviewType", "1");

    const auto p = layoutReport();
    EXPECT_EQ(p.at("RollWidth"), "custom");
    EXPECT_EQ(p.at("RollFit"), "ON");
    EXPECT_EQ(p.at("EtoE"), "ON");
    EXPECT_EQ(p.at("Rotate90"), "ON");
    EXPECT_EQ(p.at("ColorMode"), "mono");
    EXPECT_EQ(p.at("One_way"), "Matte_4");
    EXPECT_EQ(p.at("TextPosition"), "short");
    EXPECT_EQ(p.at("TextPrint_PhotoInfo"), "PhotoInfo");
    EXPECT_EQ(p.at("TextPrint_PrintSettingsInfo"), "PrintSettingsInfo");
    EXPECT_EQ(p.at("RegisteredLayouts"), "4slots");
    EXPECT_EQ(p.at("LastPreviewMode"), "SingleImage_RollPaper");

    // A square image-size print and a roll width without a text.
    ga.params.clear();
    // rotate90 is still on and still applies; the square image size alone suppresses Rotate90.
    printSetting.basedOnSquareImage = true;
    settings().rollMediaWidth = dp::RollMediaWidth(36);
    const auto q = layoutReport();
    EXPECT_EQ(q.count("Rotate90"), 0u);
    EXPECT_EQ(q.at("RollWidth"), "");
}

TEST_F(PrintEventRecorderTest, RegisteredLayoutsNameTheLayoutKind) {
    struct Case {
        std::shared_ptr<model::LayoutTypeInfo> type;
        model::TypeID category;
        // Null means that the key must be absent, not that its text is empty.
        const char* want;
    };
    // Customized and user-added layouts have fixed names, while fixed layouts are named by their
    // slots. The last two rows send nothing: preset type 4 in the standard category and type 1 in
    // nesting.
    const Case cases[] = {
        {model::LayoutTypeInfo::createCustomizingLayout("id", "n", model::PresetLayoutType(0)),
         model::kCategoryStandard, "Custom"},
        {model::LayoutTypeInfo::createUserSettingLayout("id", "n"), model::kCategoryArrange,
         "UserAdded"},
        {model::LayoutTypeInfo::createFixedLayout("n", model::PresetLayoutType(0)),
         model::kCategoryArrange, "1slots"},
        {model::LayoutTypeInfo::createFixedLayout("n", model::PresetLayoutType(4)),
         model::kCategoryStandard, nullptr},
        {model::LayoutTypeInfo::createFixedLayout("n", model::PresetLayoutType(1)),
         model::kCategoryNesting, nullptr},
    };
    for (const auto& c : cases) {
        // Without clearing, the text of an earlier row would survive into the rows that expect no
        // key.
        ga.params.clear();
        layout.typeInfo = c.type;
        category.category = c.category;
        const auto p = layoutReport();
        if (c.want) {
            EXPECT_EQ(p.at("RegisteredLayouts"), c.want);
        } else {
            EXPECT_EQ(p.count("RegisteredLayouts"), 0u);
        }
    }
}

TEST_F(PrintEventRecorderTest, ThePrintPurposeTextFollowsItsStatus) {
    struct Case {
        model::StateID status;
        dp::PrintPurpose purpose;
        const char* want;
    };
    // The status counts as much as the purpose: purpose 1 sends "Generic_photo" while hidden but
    // nothing while enabled.
    const Case cases[] = {
        {model::StateID::Hidden, dp::PrintPurpose(1), "Generic_photo"},
        {model::StateID::Disabled, dp::PrintPurpose(3), "GP_Generic_fluorescence"},
        {model::StateID::Enabled, dp::PrintPurpose(0), "photo"},
        {model::StateID::Enabled, dp::PrintPurpose(1), nullptr},
    };
    for (const auto& c : cases) {
        ga.params.clear();
        printSetting.purposeState = c.status;
        settings().printPurpose = c.purpose;
        const auto p = layoutReport();
        if (c.want) {
            EXPECT_EQ(p.at("PrintPriority"), c.want);
        } else {
            EXPECT_EQ(p.count("PrintPriority"), 0u);
        }
    }
}

TEST_F(PrintEventRecorderTest, CropMarksNameTheirStylesAndTheOffset) {
    auto marks = model::RegistrationMarks::create();
    marks->setIsUsingCornerMarks(true);
    marks->setIsUsingInnerCornerMarks(true);
    marks->setIsUsingCenterMarks(true);
    marks->setCurrentCornerMarksTypeIndex(1);
    marks->setOffsetPosition_100mm(250);
    // The printable shares this object, so the later changes through marks reach the next report
    // without being assigned again.
    printable.marks = marks;
    auto p = layoutReport();
    EXPECT_EQ(p.at("CropMark_CenterCrop"), "Center Crop");
    EXPECT_EQ(p.at("CropMark_CornerCrop"), "Single Crop Mark2(No Bleed)");
    // The inside corner text is the corner mark's own text with a suffix, so both follow the same
    // type index.
    EXPECT_EQ(p.at("CropMark_InsideCornerCrop"),
              "Single Crop Mark2(No Bleed) - Inside Corner Crop");
    // The offset goes out as the stored whole number, 250, not converted to 2.50.
    EXPECT_EQ(p.at("CropMark_OffSet"), "#250");

    // Double marks have no inside corner; without any mark nothing is sent.
    ga.params.clear();
    marks->setIsUsingCenterMarks(false);
    // The inner corner flag is still on here; type 2 alone keeps the inside corner text out.
    marks->setCurrentCornerMarksTypeIndex(2);
    p = layoutReport();
    EXPECT_EQ(p.at("CropMark_CornerCrop"), "Double Crop Mark(Japan)");
    EXPECT_EQ(p.count("CropMark_InsideCornerCrop") + p.count("CropMark_CenterCrop"), 0u);
    ga.params.clear();
    // The centre marks were switched off above, so with these two no mark is left, and the offset
    // of 250 is no longer sent although it is still set.
    marks->setIsUsingCornerMarks(false);
    marks->setIsUsingInnerCornerMarks(false);
    p = layoutReport();
    EXPECT_EQ(p.count("CropMark_OffSet"), 0u);
}

TEST_F(PrintEventRecorderTest, TheJobAndThePrintsEndReportInTheirOrder) {
    settings().clearCoat = dp::ClearCoat(2);
    GAPrintEventRecorderService recorder(printSetting, category, layout, gw, printable, nullptr,
                                         nullptr, printer, &preferences);
    recorder.sendCreateJobEvent(1234);
    recorder.sendEndPrintEvent(2, 0);
    // The job's creation sends only the timing; the print's end sends the screen first and then
    // one set of parameters. The info event isn't sent here, so ClearCoat comes with the print's
    // end.
    EXPECT_EQ(ga.reports,
              (std::vector<std::string>{"timing:PrintingTime/CreateJob=1234",
                                        "screen:Main_afterPrint", "param:PrintSetting"}));
    const auto& p = ga.params["PrintSetting"];
    EXPECT_EQ(p.at("ClearCoat"), "off");
    EXPECT_EQ(p.at("Fit_InscribedCount"), "#2");
    EXPECT_EQ(p.count("Fit_CircumscribedCount"), 0u);

    ga.params.clear();
    // A count of zero is left out, not sent as "#0". The same recorder can report a second end.
    recorder.sendEndPrintEvent(0, 0);
    EXPECT_EQ(ga.params["PrintSetting"].count("Fit_InscribedCount"), 0u);
    EXPECT_EQ(ga.params["PrintSetting"].count("Fit_CircumscribedCount"), 0u);
}

TEST_F(PrintEventRecorderTest, AGalleryWrapPrintSendsItsFrameInsteadOfTheLayout) {
    frame.frameSizeType = model::GWFrameSizeTypeBasedOnImageSize;
    frame.thicknessCustomizing = true;
    frame.foldingAmount = true;
    frame.foldLine = true;
    frame.rotate90 = true;
    printSetting.paper = model::Rect{0, 0, 33000, 48300};
    auto alignment = model::CenterAlignment::create();
    alignment->setId(1);
    layout.centerAlignment = alignment;
    gw.previewType = 0;

    const auto p = wrapReport();
    EXPECT_EQ(p.at("LayoutType"), "GalleryWrap");
    EXPECT_EQ(p.at("LastPreviewMode"), "GalleryWrap_GWFinish");
    EXPECT_EQ(p.at("GW_GalleryWrapBlockNum"), "2x2");
    // The suffix tells where the size comes from: "_i" for one based on the image size, "_c" for a
    // customized one. The thickness has "_c" when customized and "_p" otherwise.
    EXPECT_EQ(p.at("GW_FrameSize"), "254.00x203.20_i");
    EXPECT_EQ(p.at("GW_FrameThickness"), "38.00_c");
    EXPECT_EQ(p.at("GW_AmountOfFolding"), "5.00");
    EXPECT_EQ(p.at("GW_SideEffect"), "Mirror");
    EXPECT_EQ(p.at("GW_AddLine"), "ON");
    // The paper comes first with its longer side in front, so the 33000 x 48300 rectangle becomes
    // "483.00x330.00". The frame size, thickness and folding amount follow later, without the
    // suffixes their own parameters carry.
    EXPECT_EQ(p.at("GW_combination"), "483.00x330.00_330.80x280.00_254.00x203.20_38.00_5.00_1");
    EXPECT_EQ(p.at("GW_Alignment"), "Center");
    EXPECT_EQ(p.at("GW_RotateImage90"), "ON");
    for (const char* key :
         {"RollFit", "TextPrint_PhotoInfo", "RegisteredLayouts", "TextPosition"}) {
        EXPECT_EQ(p.count(key), 0u) << key;
    }
}

TEST_F(PrintEventRecorderTest, AGalleryWrapsMarksAndOptionalPartsFollowTheFrameSetting) {
    frame.frameSizeCustomizing = true;
    // Without a split, GW_GalleryWrapBlockNum is left out.
    frame.hasSplit = false;
    gw.previewType = 1;
    auto p = wrapReport();
    EXPECT_EQ(p.at("GW_FrameSize"), "254.00x203.20_c");
    EXPECT_EQ(p.at("GW_FrameThickness"), "38.00_p");
    EXPECT_EQ(p.at("LastPreviewMode"), "GalleryWrap_Print");
    // The folding amount, 5.00, stays in the combination although GW_AmountOfFolding isn't sent in
    // this report.
    EXPECT_EQ(p.at("GW_combination"), "297.00x210.00_330.80x280.00_254.00x203.20_38.00_5.00_0");
    for (const char* key : {"GW_GalleryWrapBlockNum", "GW_AmountOfFolding", "GW_AddLine",
                            "GW_Alignment", "GW_RotateImage90"}) {
        EXPECT_EQ(p.count(key), 0u) << key;
    }

    // The image's rotation counts only in the gallery-wrap category, and
    // without a frame size neither the size nor the combination is sent.
    ga.params.clear();
    frame.rotate90 = true;
    frame.hasFrameSize = false;
    category.category = model::kCategoryNesting;
    // wrapReport would set the category back to gallery wrap, so the recorder is chosen directly
    // to keep nesting.
    p = report<GWGAPrintEventRecorderService>();
    EXPECT_EQ(p.count("GW_RotateImage90"), 0u);
    EXPECT_EQ(p.count("GW_FrameSize") + p.count("GW_combination"), 0u);
}

} // namespace
} // namespace qmk::service
