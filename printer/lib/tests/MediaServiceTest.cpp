// The media service through the real media plug-in (qzwbclMedia) against
// the printer emulator on loopback, the media values built from the
// plug-in's records, and the binding's behaviour without the plug-in or
// with a probe plug-in of its own.
#include "dp/Bundle.h"
#include "dp/discovery/ComLibMediaWrapper.h"
#include "dp/discovery/MediaServiceAccessor.h"
#include "dp/media/MediaExchangeRecords.h"
#include "dp/media/MediaRecords.h"
#include "printeremu/PrinterEmulator.h"

#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;
using emulatortest::emulatorRollPrinter;
using emulatortest::quickOption;
using printeremu::PrinterEmulator;

// Checks the media service at three levels: values built from hand-made plug-in records, exchanges
// with an emulated printer, and the binding that loads the plug-in. The record tests fill C
// structures bottom up and need neither plug-in nor printer. The MediaService tests start an
// emulator, publish its port in MQT_PRINTER_PORT, fetch files through ComLibMediaWrapper and read
// them back as values. That wrapper is one instance shared by the whole process, so the binding
// tests unload the plug-in and restore the folder variable when they end.
constexpr char kGloss[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
// The emulator's pop header lists the gloss medium before this one, and the tests rely on that
// order.
constexpr char kMatte[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000102";

// ---------------------------------------------------------------- values from records

// A quality record; text is the filter id and the three-position text
// joined by a NUL.
_tagPRINT_QUALITY_EX qualityRecord(std::uint16_t quality, std::uint16_t clearCoats,
                                   char* icc = nullptr, char* text = nullptr) {
    // Value initialisation zeroes the fields not set here. The name and text pointers are stored
    // as given, so the caller's buffers must outlive the conversion of the record.
    _tagPRINT_QUALITY_EX record{};
    record.printQuality = quality;
    // The two bits are read back as the resolutions 600 and 1200.
    record.availableResolutions = 2 | 4;
    record.defaultResolution = 4;
    record.bitDepth = 16;
    record.outputIccName = icc;
    record.availableClearCoats = clearCoats;
    record.appFilterId = text;
    return record;
}

TEST(MediaRecordValues, TheTreeWithAnAllColourModeMatchesEveryMode) {
    char icc[] = "Gloss.icc";
    char common[] = "QZ_IJPrinter_Profile2015.icc";
    // The NUL inside the literal splits it: "F001" becomes the filter id and "fine" the
    // three-position value. The match is case-sensitive, so "Fine" in the next buffer yields no
    // value, -1.
    char filter[] = "F001\0fine";
    char capital[] = "F002\0Fine";
    // The qualities 1, 4 and 16 are read as Level1, Level3 and Level5. The second one's clear coat
    // mask contains bit 1, which empties its whole set; the third has neither profile nor text.
    _tagPRINT_QUALITY_EX qualities[] = {
        qualityRecord(1, 2 | 8 | 16, icc, filter),
        qualityRecord(4, 1 | 2, common, capital),
        qualityRecord(16, 0),
    };
    _tagPRINT_QUALITY_EX cmykOnly[] = {qualityRecord(2, 2)};
    _tagPRINT_PURPOSE_EX purposes[2]{};
    purposes[0].printPurpose = 1;
    purposes[0].operationFlags = 1;
    // The fields are the mask of available qualities, the default, the count and the list; the
    // default 4 becomes Level3.
    purposes[0].rgb = {1 | 4 | 16, 4, 3, qualities};
    // A purpose whose qualities are in a CMYK list only.
    purposes[1].printPurpose = 0xFFFF;
    purposes[1].cmyk4DLut = {2, 2, 1, cmykOnly};
    _tagBORDERLESS_PRINT_EX borderless[1]{};
    borderless[0].borderless = 1;
    // The mask names three purposes while only two entries follow. The types come from the mask,
    // so 8 appears as the unnamed value 3, and the infos come from the entries.
    borderless[0].availablePurposes = 1 | 2 | 8;
    borderless[0].defaultPurpose = 1;
    borderless[0].purposeCount = 2;
    borderless[0].purposes = purposes;
    _tagPRINT_COLOR_MODE_EX modes[1]{};
    // 0xFFFF marks an entry that applies to all modes. It is the only entry here, although two
    // modes are available, so both lookups below have to end at it.
    modes[0].colorMode = 0xFFFF;
    // Two borderless values are available but only the one for 1 has an entry, which is why the
    // lookup with On fails further down.
    modes[0].availableBorderless = 1 | 2;
    modes[0].defaultBorderless = 1;
    modes[0].borderlessCount = 1;
    modes[0].borderless = borderless;
    char binA[] = "ROLL_01";
    char binB[] = "CUT_SHEET";
    char* bins[] = {binA, binB};
    char category[] = "03";
    _tagHMI_DATA_EX hmi{};
    hmi.operationFlags = 0x40 | 0x200;
    hmi.mediumCategory = category;
    // The null pointer is the default bin, which reads as an empty id.
    hmi.inputBins = {bins, nullptr, 2};
    // The same array with a count of 1: ROLL_01 is a recommended size, and CUT_SHEET, just behind
    // it, must not be read.
    hmi.recommended25mmMarginPaperSizes = {bins, nullptr, 1};
    hmi.availableColorModes = 1 | 2;
    hmi.defaultColorMode = 3; // no such mode
    hmi.colorModeCount = 1;
    hmi.colorModes = modes;

    const HMIInfo info(hmi);
    EXPECT_EQ(info.mediumCategory, "03");
    EXPECT_EQ(info.inputBinSet.inputBinIds, (std::vector<std::string>{"ROLL_01", "CUT_SHEET"}));
    EXPECT_EQ(info.inputBinSet.defaultInputBinId, "");
    // Left zeroed in the record, which converts to an empty list.
    EXPECT_TRUE(info.unsupportedPaperSizes.empty());
    EXPECT_TRUE(info.isRecommended25mmMarginMedia());
    EXPECT_TRUE(info.isRecommended25mmMarginPapersize("ROLL_01"));
    EXPECT_FALSE(info.isRecommended25mmMarginPapersize("CUT_SHEET"));
    EXPECT_TRUE(info.isRecommendedMonochromeMedia());
    EXPECT_EQ(info.printColorModeSet.types,
              (std::vector<PrintColorMode>{PrintColorMode::Color, PrintColorMode::Monochrome}));
    EXPECT_EQ(info.printColorModeSet.defaultType, static_cast<PrintColorMode>(-1));

    // The "all" entry answers both modes; its copy carries no type of its own.
    for (const PrintColorMode mode : {PrintColorMode::Color, PrintColorMode::Monochrome}) {
        PrintColorModeInfo found;
        ASSERT_TRUE(info.findPrintColorModeInfo(mode, &found));
        EXPECT_TRUE(found.isAllType);
        // The copy is marked as the "all" entry and does not take on the mode that was asked for.
        EXPECT_EQ(found.type, static_cast<PrintColorMode>(-1));
    }
    PrintPurposeInfo purpose;
    ASSERT_TRUE(info.findPrintPurposeInfo(PrintColorMode::Monochrome, BorderlessPrint::Off,
                                          PrintPurpose::Photo, &purpose));
    EXPECT_TRUE(purpose.isMonochromeToneEnable());
    EXPECT_EQ(purpose.printQualitySet.types,
              (std::vector<PrintQuality>{PrintQuality::Level1, PrintQuality::Level3,
                                         PrintQuality::Level5}));
    EXPECT_EQ(purpose.printQualitySet.defaultType, PrintQuality::Level3);
    // A reference into info's nested sets, valid as long as info is alive and unchanged.
    const PrintPurposeSet& purposeSet =
        info.printColorModeSet.infos[0].borderlessPrintSet.infos[0].printPurposeSet;
    EXPECT_EQ(purposeSet.types, (std::vector<PrintPurpose>{PrintPurpose::Photo, PrintPurpose::Proof,
                                                           static_cast<PrintPurpose>(3)}));
    // The "all" purpose keeps only its RGB qualities: none.
    ASSERT_EQ(purposeSet.infos.size(), 2u);
    EXPECT_TRUE(purposeSet.infos[1].isAllType);
    EXPECT_TRUE(purposeSet.infos[1].printQualitySet.infos.empty());
    // The lookup finds no entry for On and returns false; no output is wanted, so the pointer is
    // null.
    EXPECT_FALSE(info.findPrintQualityInfo(PrintColorMode::Color, BorderlessPrint::On,
                                           PrintPurpose::Photo, PrintQuality::Level1, nullptr));

    PrintQualityInfo fine;
    ASSERT_TRUE(info.findPrintQualityInfo(PrintColorMode::Color, BorderlessPrint::Off,
                                          PrintPurpose::Photo, PrintQuality::Level1, &fine));
    EXPECT_EQ(fine.clearCoatSet.types,
              (std::vector<ClearCoat>{ClearCoat::Auto, ClearCoat::ExceptionWhite, ClearCoat::Off}));
    EXPECT_EQ(fine.resolutionSet.resolutions, (std::vector<unsigned int>{600, 1200}));
    EXPECT_EQ(fine.iccProfileName, "Gloss.icc");
    EXPECT_EQ(fine.appFilterId, "F001");
    EXPECT_EQ(fine.threeType, PrintQualityThree::Fine);
    EXPECT_EQ(fine.bit, 16u);
    // The entries keep the order of the record's array, so index 1 is the quality with the capital
    // "Fine" and index 2 the one without profile and text.
    const PrintQualityInfo& capitalFine = purpose.printQualitySet.infos[1];
    EXPECT_TRUE(capitalFine.clearCoatSet.types.empty()); // "none" allowed
    EXPECT_EQ(capitalFine.threeType, static_cast<PrintQualityThree>(-1));
    const PrintQualityInfo& bare = purpose.printQualitySet.infos[2];
    EXPECT_EQ(bare.iccProfileName, "");
    EXPECT_EQ(bare.appFilterId, "");
    EXPECT_EQ(bare.type, PrintQuality::Level5);

    // The list has the empty name of the third quality but not the common profile, which the next
    // line nevertheless finds in the tree.
    EXPECT_EQ(info.allICCProfileNames(true, true), (std::vector<std::string>{"", "Gloss.icc"}));
    EXPECT_TRUE(info.isExistICCProfile("QZ_IJPrinter_Profile2015.icc"));
    // Bit 1 has no clear coat of its own, in line with the empty set that a mask of 1 | 2 gave
    // above.
    EXPECT_EQ(ConvertClearCoat(1), static_cast<ClearCoat>(-1));
}

TEST(MediaRecordValues, TheLengthLimitOfTheMediaFlags) {
    // 0x500 is 0x100 and 0x400 together, and the smaller limit of 99060 wins over 120000. A flag
    // with neither bit, such as 0x40, gives 0.
    const struct {
        std::uint64_t flag;
        unsigned int limit;
    } cases[] = {{0x100, 120000}, {0x400, 99060}, {0x500, 99060}, {0x40, 0}};
    for (const auto& c : cases) {
        _tagHMI_DATA_EX hmi{};
        hmi.operationFlags = c.flag;
        // The flag is streamed in decimal, so a failure of the 0x500 row is reported as 1280.
        EXPECT_EQ(HMIInfo(hmi).getLimitLengthBasedOnOperationflag(), c.limit) << c.flag;
    }
}

TEST(MediaRecordValues, PaperEntriesNamesAndFormats) {
    char a[] = "A";
    // A null id becomes an empty string and the entry is kept; its visible field of 0 leaves it
    // out of visiblePaperTypes.
    paperData papers[] = {{a, 1, 0xA1}, {nullptr, 0, 7}};
    popHeader header{};
    header.papers = papers;
    header.paperCount = 2;
    const PopHeaderInfo info(header);
    ASSERT_EQ(info.paperInfos.size(), 2u);
    EXPECT_EQ(info.paperInfos[0], PaperInfo("A", true, 0xA1));
    EXPECT_EQ(info.paperInfos[1], PaperInfo("", false, 7));
    EXPECT_EQ(info.visiblePaperTypes(), std::vector<std::string>{"A"});

    char first[] = "First";
    char second[] = "Second";
    // Zeroed slots guarantee a NUL after each two-letter code copied in.
    sMediaNameItem items[3]{};
    std::strcpy(items[0].language, "ja");
    items[0].name = first;
    std::strcpy(items[1].language, "EN");
    items[1].name = first;
    std::strcpy(items[2].language, "EN");
    items[2].name = second;
    sMediaNames names{};
    names.count = 3;
    names.items = items;
    // Two items carry "EN" and the first one wins.
    EXPECT_EQ(HMNInfo(names, "EN").mediaName, "First");
    // Languages are compared by case, so "JA" does not find "ja"; no match gives an empty name.
    EXPECT_EQ(HMNInfo(names, "JA").mediaName, "");
    // A code of the slot's full eight bytes has no NUL; it is read to the slot's end.
    std::memcpy(items[0].language, "ABCDEFGH", 8);
    EXPECT_EQ(HMNInfo(names, "ABCDEFGH").mediaName, "First");

    char operation[] = "ravo:ReceiveData";
    char hmi1[] = "hmi1";
    // A null format is kept as an empty string, so the list retains the record's count of 2.
    char* formats[] = {hmi1, nullptr};
    const OperationFormatInfo format(_tagOPERATION_FORMAT_CAP{operation, formats, 2});
    EXPECT_EQ(format.operationName, "ravo:ReceiveData");
    EXPECT_EQ(format.formats, (std::vector<std::string>{"hmi1", ""}));
}

// ---------------------------------------------------------------- against the emulator

class MediaService : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        // Kept beside the emulator because receiveDataLine takes the unedited capability document
        // from it for every replacement.
        profile_ = *profile;
        printer_ = std::make_unique<PrinterEmulator>(profile_, "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
    }

    // The media capability with the "ravo:ReceiveData" line replaced.
    void receiveDataLine(const std::string& line) {
        // Works on a fresh copy, so replacements do not pile up from one case to the next. A
        // failed ASSERT ends only this helper; the calling test runs on with the document served
        // before.
        std::string document = profile_.documents.at("media_capability");
        const std::string open = "<ravo:ReceiveData>";
        const std::string close = "</ravo:ReceiveData>";
        const size_t from = document.find(open);
        ASSERT_NE(from, std::string::npos);
        // The search for the closing tag begins at the opening one, so the pair found belongs
        // together.
        const size_t to = document.find(close, from);
        ASSERT_NE(to, std::string::npos);
        // The length runs from the first character of the opening tag to the last of the closing
        // tag, so the new line has to bring its own tags.
        document.replace(from, to + close.size() - from, line);
        printer_->setDocument("media_capability", document);
    }

    printeremu::Profile profile_;
    std::unique_ptr<PrinterEmulator> printer_;
    // Shared by the process, including whether the plug-in is loaded, so it carries over from test
    // to test.
    ComLibMediaWrapper& media_ = ComLibMediaWrapper::instance();
};

TEST_F(MediaService, FetchedMediaFilesReadBackAsValues) {
    const std::string header = path("popheader.xml");
    ASSERT_EQ(media_.receivePopHeader(emulatorRollPrinter(), quickOption(), header), 0u);
    PopHeaderInfo popHeader;
    // Each file goes through two steps: the receive call stores it under the given path, and the
    // read call turns that file into values without the printer's address.
    ASSERT_EQ(media_.readPOPHeader(header, &popHeader), 0u);
    EXPECT_EQ(popHeader.paperTypes(), (std::vector<std::string>{kGloss, kMatte}));
    EXPECT_TRUE(popHeader.paperInfos[0].isVisible());

    const std::string hmiPath = path("HMI1.xml");
    ASSERT_EQ(media_.receiveHmiFile(emulatorRollPrinter(), quickOption(), kGloss, hmiPath, 0), 0u);
    HMIInfo hmi;
    ASSERT_EQ(media_.readHMI(hmiPath, &hmi), 0u);
    EXPECT_EQ(hmi.mediumCategory, "01");
    EXPECT_EQ(hmi.inputBinSet.inputBinIds,
              (std::vector<std::string>{"CUT_SHEET", "ROLL_01", "ROLL_02"}));
    EXPECT_EQ(hmi.inputBinSet.defaultInputBinId, "ROLL_01");
    EXPECT_EQ(hmi.recommended25mmMarginPaperSizes, std::vector<std::string>{"iso_a2_420x594mm"});
    // Both profiles are named, though the call for the hand-made tree passed true for the second
    // argument and this one passes false.
    EXPECT_EQ(hmi.allICCProfileNames(true, false),
              (std::vector<std::string>{"LXQ4_PhotoGloss_Photo.icc", "LXQ4_PhotoGloss_Proof.icc"}));
    // The file's colour-mode record is typed "all": both modes find it.
    for (const PrintColorMode mode : {PrintColorMode::Color, PrintColorMode::Monochrome}) {
        PrintColorModeInfo found;
        EXPECT_TRUE(hmi.findPrintColorModeInfo(mode, &found));
        EXPECT_TRUE(found.isAllType);
    }

    const std::string hmnPath = path("HMN.xml");
    ASSERT_EQ(media_.receiveHmnFile(emulatorRollPrinter(), quickOption(), kGloss, hmnPath), 0u);
    HMNInfo names;
    // The plug-in gives a language's short name where the file has one.
    ASSERT_EQ(media_.readHMN(hmnPath, "EN", &names), 0u);
    EXPECT_EQ(names.mediaName, "Gloss");
    ASSERT_EQ(media_.readHMN(hmnPath, "DE", &names), 0u);
    // German has no short name in this file, so the full name is given.
    EXPECT_EQ(names.mediaName, "Photo Paper Gloss (DE)");
    // A language the file does not have is still a success. The empty name also shows that the
    // German one from the call before was replaced.
    ASSERT_EQ(media_.readHMN(hmnPath, "SV", &names), 0u);
    EXPECT_EQ(names.mediaName, "");

    const std::string icc = path("profile.icc");
    ASSERT_EQ(media_.receiveICCProfile(emulatorRollPrinter(), quickOption(), kGloss,
                                       "LXQ4_PhotoGloss_Photo.icc", icc),
              0u);
    EXPECT_TRUE(std::filesystem::exists(icc));
    // The same request succeeded just before; what differs is that the target file now exists.
    EXPECT_NE(media_.receiveICCProfile(emulatorRollPrinter(), quickOption(), kGloss,
                                       "LXQ4_PhotoGloss_Photo.icc", icc),
              0u); // never over a file

    const std::string folder = path("quality");
    // The folder is made before the call, which is handed an existing place to put its files in.
    std::filesystem::create_directories(folder);
    ASSERT_EQ(media_.recieveMediaQualityParamFiles(emulatorRollPrinter(), quickOption(), folder),
              0u);
    EXPECT_FALSE(std::filesystem::is_empty(folder));
    // The folder has content, but no archive of this name is left among it.
    EXPECT_FALSE(std::filesystem::exists(folder + "/mediaQualityParamData.tar"));
}

TEST_F(MediaService, AFileThatDoesNotParseLeavesTheTarget) {
    const std::string broken = path("broken.xml");
    std::ofstream(broken) << "<medium><format_version>";
    HMIInfo hmi;
    // Each value is marked "kept" before its read, so a partial write or a reset on failure would
    // show.
    hmi.mediumCategory = "kept";
    EXPECT_NE(media_.readHMI(broken, &hmi), 0u);
    EXPECT_EQ(hmi.mediumCategory, "kept");
    PopHeaderInfo popHeader;
    popHeader.paperInfos.emplace_back("kept", true, 1);
    EXPECT_NE(media_.readPOPHeader(broken, &popHeader), 0u);
    EXPECT_EQ(popHeader.paperTypes(), std::vector<std::string>{"kept"});
    HMNInfo names;
    names.mediaName = "kept";
    // The name file does not exist at all, unlike the broken file used above, and the rule is the
    // same: a non-zero result and an untouched target.
    EXPECT_NE(media_.readHMN(path("missing.xml"), "EN", &names), 0u);
    EXPECT_EQ(names.mediaName, "kept");
    // A null target gives 6 from each of the three readers.
    EXPECT_EQ(media_.readHMI(broken, nullptr), 6u);
    EXPECT_EQ(media_.readPOPHeader(broken, nullptr), 6u);
    EXPECT_EQ(media_.readHMN(broken, "EN", nullptr), 6u);
}

TEST_F(MediaService, CalibrationRecordsOfThePrinter) {
    MediaServiceAccessor service(emulatorRollPrinter());
    std::vector<CalibrationInfo> records;
    ASSERT_EQ(service.receiveCalibrationInfo(quickOption(), &records), 0u);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].calibrationType(), CalibrationInfo::CalibrationType::Common);
    EXPECT_EQ(records[0].recommendation(), 0u);
    // The common record names the medium it was executed with; the custom paper's record has a
    // paper type and an applied medium, and its executed medium reads as empty.
    EXPECT_EQ(records[0].executedMedia(), kGloss);
    EXPECT_EQ(records[0].calibrationTime(), "20240101120000");
    EXPECT_EQ(records[1].calibrationType(), CalibrationInfo::CalibrationType::CustomPaper);
    EXPECT_EQ(records[1].recommendation(), 2u);
    EXPECT_EQ(records[1].paperType(), kMatte);
    EXPECT_EQ(records[1].appliedMedia(), kGloss);
    EXPECT_EQ(records[1].executedMedia(), "");

    // A failed exchange empties the list.
    printer_->stop();
    EXPECT_NE(service.receiveCalibrationInfo(quickOption(), &records), 0u);
    // The two records of the earlier call are gone, so a caller cannot take them for current ones.
    // This differs from a call made without the plug-in, which leaves the list as it was.
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(service.receiveCalibrationInfo(quickOption(), nullptr), 6u);
}

TEST_F(MediaService, TheMediaBlockFormatCountsOnlyUnderReceiveData) {
    MediaServiceAccessor service(emulatorRollPrinter());
    bool available = false;
    ASSERT_EQ(service.receiveIsAvailableMediaBlockFormat(quickOption(), &available), 0u);
    EXPECT_TRUE(available);

    // The first line has the format in a comma-separated list under ReceiveData. The second has
    // only the shorter media_block_header there and the full name under ReceiveMedia, so neither a
    // partial match nor another operation may count.
    const struct {
        std::string line;
        bool available;
    } cases[] = {
        {"<ravo:ReceiveData><ravo:support_data_format>hmi1,media_block_header_all"
         "</ravo:support_data_format></ravo:ReceiveData>",
         true},
        {"<ravo:ReceiveData><ravo:support_data_format>hmi1,media_block_header"
         "</ravo:support_data_format></ravo:ReceiveData>"
         "<ravo:ReceiveMedia><ravo:support_data_format>media_block_header_all"
         "</ravo:support_data_format></ravo:ReceiveMedia>",
         false},
    };
    for (const auto& c : cases) {
        receiveDataLine(c.line);
        // Starts as the opposite of the expected answer, so the call has to write it. The
        // differing results also show that the capability is asked for again on every call.
        available = !c.available;
        ASSERT_EQ(service.receiveIsAvailableMediaBlockFormat(quickOption(), &available), 0u);
        EXPECT_EQ(available, c.available) << c.line;
    }

    // The operations are appended after what the list holds.
    char name[] = "earlier";
    std::vector<OperationFormatInfo> operations;
    operations.emplace_back(_tagOPERATION_FORMAT_CAP{name, nullptr, 0});
    operations.emplace_back(_tagOPERATION_FORMAT_CAP{name, nullptr, 0});
    ASSERT_EQ(
        media_.receiveAvailableOperationFormat(emulatorRollPrinter(), quickOption(), &operations),
        0u);
    // Two earlier entries plus the three operations of the printer.
    ASSERT_EQ(operations.size(), 5u);
    EXPECT_EQ(operations[1].operationName, "earlier");
    EXPECT_EQ(operations[2].operationName, "ravo:ReceiveData");
    // The emulator still serves the second case's document, hence the short format name here and
    // ReceiveMedia as the next operation.
    EXPECT_EQ(operations[2].formats, (std::vector<std::string>{"hmi1", "media_block_header"}));
    EXPECT_EQ(operations[3].operationName, "ravo:ReceiveMedia");
    EXPECT_EQ(operations[4].operationName, "ravo:SendData");

    printer_->stop();
    available = true;
    EXPECT_NE(service.receiveIsAvailableMediaBlockFormat(quickOption(), &available), 0u);
    // The flag keeps the caller's value, so the result code has to be checked before the flag is
    // used.
    EXPECT_TRUE(available); // not written on failure
    EXPECT_EQ(service.receiveIsAvailableMediaBlockFormat(quickOption(), nullptr), 6u);
}

// ---------------------------------------------------------------- the binding

// Points the library's plug-ins folder elsewhere for one test, unloading the
// media plug-in before and after.
class MediaPlugInFolder {
public:
    explicit MediaPlugInFolder(const std::string& folder) {
        // The text is copied at once, because the setenv call below may invalidate the pointer
        // that getenv returned.
        if (const char* before = std::getenv(kPlugInDirVariable)) {
            before_ = before;
        }
        // A plug-in that is already loaded would go on answering from the old folder; after
        // unloading, the next call looks in the new one.
        ComLibMediaWrapper::instance().freeLibrary();
        ::setenv(kPlugInDirVariable, folder.c_str(), 1);
    }
    ~MediaPlugInFolder() {
        // Unloaded before the variable is put back, so later tests load the plug-in from the
        // restored folder and not the one used here.
        ComLibMediaWrapper::instance().freeLibrary();
        if (before_) {
            ::setenv(kPlugInDirVariable, before_->c_str(), 1);
        } else {
            ::unsetenv(kPlugInDirVariable);
        }
    }
    // Not copyable: a second object would unload the plug-in and reset the variable a second time,
    // at its own end.
    MediaPlugInFolder(const MediaPlugInFolder&) = delete;
    MediaPlugInFolder& operator=(const MediaPlugInFolder&) = delete;

    // Sets the variable without unloading, so it takes effect only while no plug-in is loaded, as
    // is the case after calls on an empty folder.
    void change(const std::string& folder) { ::setenv(kPlugInDirVariable, folder.c_str(), 1); }

private:
    // Empty when the variable was not set, which the destructor answers with unsetenv; a variable
    // set to an empty text is restored as such.
    std::optional<std::string> before_;
};

// Starts no emulator: the calls either fail before an exchange or are answered by the probe.
class MediaPlugInBinding : public TestFolder {};

TEST_F(MediaPlugInBinding, WithoutThePlugInEveryCallGives100001UntilItIsThere) {
    const std::string empty = path("plugins");
    std::filesystem::create_directories(empty);
    MediaPlugInFolder plugins(empty);
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    // Default values are enough, since without a plug-in no call gets as far as using them.
    const PrinterInfo printer;
    const CommunicationOption option;
    // One record goes in, so the size check after the failed call can tell an untouched list from
    // an emptied one.
    std::vector<CalibrationInfo> records{
        CalibrationInfo(CalibrationInfo::CalibrationType::Common, 1, "a", "b", "c", "d")};
    std::vector<OperationFormatInfo> operations;
    PopHeaderInfo popHeader;
    HMIInfo hmi;
    HMNInfo hmn;
    // This file is never created. The read calls still give 100001, so the absent plug-in is
    // reported ahead of the absent file.
    const std::string file = path("file");
    EXPECT_EQ(media.receivePopHeader(printer, option, file), 100001u);
    EXPECT_EQ(media.receiveHmiFile(printer, option, "m", file, 0), 100001u);
    EXPECT_EQ(media.receiveHmnFile(printer, option, "m", file), 100001u);
    EXPECT_EQ(media.receiveICCProfile(printer, option, "m", "x.icc", file), 100001u);
    EXPECT_EQ(media.recieveMediaQualityParamFiles(printer, option, empty), 100001u);
    EXPECT_EQ(media.receiveCalibrationInfo(printer, option, &records), 100001u);
    EXPECT_EQ(records.size(), 1u); // left as it was
    EXPECT_EQ(media.receiveAvailableOperationFormat(printer, option, &operations), 100001u);
    EXPECT_EQ(media.readPOPHeader(file, &popHeader), 100001u);
    EXPECT_EQ(media.readHMI(file, &hmi), 100001u);
    EXPECT_EQ(media.readHMN(file, "EN", &hmn), 100001u);
    bool available = true;
    // The accessor passes the wrapper's code on and leaves the flag at the caller's value.
    EXPECT_EQ(MediaServiceAccessor(printer).receiveIsAvailableMediaBlockFormat(option, &available),
              100001u);
    EXPECT_TRUE(available);

    // The probe plug-in appears: the next call loads it. It has the
    // calibration pair only; an unknown record type is a custom paper's.
    plugins.change(DP_MEDIA_PROBE_DIR);
    // The failures before are not remembered: loading is tried again on this call, and no new
    // wrapper or explicit reload is needed.
    ASSERT_EQ(media.receiveCalibrationInfo(printer, option, &records), 0u);
    // The record put in at the start is replaced, which makes 2 and not 3; the list of operations,
    // in contrast, is appended to.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].calibrationType(), CalibrationInfo::CalibrationType::CustomPaper);
    EXPECT_EQ(records[0].recommendation(), 3u);
    EXPECT_EQ(records[0].paperType(), "probe-media");
    EXPECT_EQ(records[0].executedMedia(), "");
    EXPECT_EQ(records[0].calibrationTime(), "");
    EXPECT_EQ(records[1].calibrationType(), CalibrationInfo::CalibrationType::Common);
    EXPECT_EQ(records[1].executedMedia(), "probe-executed");
    // The probe is loaded now, yet a function it does not have gives the same 100001 as no plug-in
    // at all, so this code does not tell the two apart.
    EXPECT_EQ(media.readHMI(file, &hmi), 100001u);
    EXPECT_EQ(media.receiveAvailableOperationFormat(printer, option, &operations), 100001u);
}

} // namespace
