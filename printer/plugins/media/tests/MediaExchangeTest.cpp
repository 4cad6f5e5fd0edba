// The exchange exports against the emulator on loopback: receives, the
// response filters' records, the media quality container and the sends
// with their completion wait (on a clock the test drives).
#include "JobCompletion.h"
#include "MediaExports.h"
#include "MediaQuality.h"
#include "MediaTestSupport.h"
#include "TarLib.h"

#include "printeremu/PrinterEmulator.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace media::test {
namespace {

namespace fs = std::filesystem;
using printeremu::PrinterEmulator;

constexpr char kMedia101[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
constexpr char kMedia102[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000102";
constexpr char kOnlyHmi3[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000199";

std::atomic<uint64_t> g_polls{0};
void countPoll(uint32_t) {
    ++g_polls;
}

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class MediaExchange : public ::testing::Test {
protected:
    void SetUp() override {
        folder = freshFolder();
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        // A media that has its third HMI file only, and an ICC profile.
        printeremu::Media only3;
        only3.id = kOnlyHmi3;
        only3.prefix = "0101A0010101";
        only3.files["HMI3.xml"] = bytesOf("<hmi3/>");
        only3.files["HMN.xml"] = bytesOf("<hmn/>");
        profile->media.push_back(only3);
        profile->iccProfiles["Test.icc"] = bytesOf("icc-bytes");
        printer = std::make_unique<PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer->port()).c_str(), 1);
        config.portType = PD_PORT_TYPE_IPV4;
        std::strcpy(config.portName, "127.0.0.1");
        retry = {5, 50};
        config.optionalRetryCount = 1;
        config.optionalRetries = &retry;
        g_polls = 0;
        setPollSleeper(countPoll);
    }
    void TearDown() override { setPollSleeper(nullptr); }

    size_t count(const std::string& operation) const {
        return printer->record().commandsNamed(operation).size();
    }
    std::vector<std::string> formats(const std::string& operation) const {
        const printeremu::Record record = printer->record();
        std::vector<std::string> out;
        for (const auto* command : record.commandsNamed(operation))
            out.push_back(command->value("ravo:format"));
        return out;
    }

    fs::path folder;
    std::unique_ptr<PrinterEmulator> printer;
    _tagPipsConfig config{};
    _tagPipsOptionalRetry retry{};
};

TEST_F(MediaExchange, HmiIndexZeroTriesOnWhileTheFileIsNotFound) {
    const std::string path = (folder / "hmi.xml").string();
    ASSERT_EQ(ReceiveHMIFile(&config, path.c_str(), kOnlyHmi3, 0), 0u);
    EXPECT_EQ(formats("ReceiveData"), (std::vector<std::string>{"hmi1", "hmi2", "hmi3"}));
    EXPECT_EQ(readFile(path), "<hmi3/>");
    const auto record = printer->record();
    const auto* last = record.commandsNamed("ReceiveData").back();
    EXPECT_EQ(last->value("ravo:papertype"), "custom-media-type-tenzo-custom");
    EXPECT_EQ(last->value("ravo:custom_papertype"), kOnlyHmi3);
}

TEST_F(MediaExchange, HmiAllMissingGivesTheEnginesCodeAndWritesNothing) {
    const std::string path = (folder / "hmi.xml").string();
    const uint32_t result =
        ReceiveHMIFile(&config, path.c_str(), "custom-media-type-tenzo-none", 0);
    EXPECT_NE(result, 0u);
    EXPECT_EQ(formats("ReceiveData"), (std::vector<std::string>{"hmi1", "hmi2", "hmi3", "hmi4"}));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MediaExchange, HmiWithAnIndexMakesOneExchange) {
    const std::string path = (folder / "hmi.xml").string();
    EXPECT_NE(ReceiveHMIFile(&config, path.c_str(), kOnlyHmi3, 2), 0u);
    EXPECT_EQ(formats("ReceiveData"), (std::vector<std::string>{"hmi2"}));
    ASSERT_EQ(ReceiveHMIFile(&config, path.c_str(), kMedia101, 1), 0u);
    EXPECT_EQ(readFile(path), readFile(profilesDir() / "lx-q4/media" / kMedia101 / "HMI1.xml"));
}

TEST_F(MediaExchange, NullArgumentsSendNothing) {
    const char* path = "x";
    EXPECT_EQ(ReceiveHMIFile(nullptr, path, kMedia101, 0), 6u);
    EXPECT_EQ(ReceiveHMNFile(nullptr, path, kMedia101), 6u);
    EXPECT_EQ(ReceivePopHeader(nullptr, path, false), 6u);
    EXPECT_EQ(ReceiveIccProfile(nullptr, path, kMedia101, "Test.icc"), 6u);
    EXPECT_EQ(ReceiveMediaQualityParamFiles(nullptr, path, nullptr, nullptr), 6u);
    uint32_t size = 7;
    char buffer[8];
    EXPECT_EQ(ReceiveMitFormatVersion(&config, buffer, &size), 9u);
    EXPECT_EQ(size, 8u);
    EXPECT_TRUE(printer->record().commands.empty());
}

TEST_F(MediaExchange, PopHeaderIsSavedAsXmlAndItsAbsenceIs3009) {
    const std::string path = (folder / "PopHeader.xml").string();
    ASSERT_EQ(ReceivePopHeader(&config, path.c_str(), false), 0u);
    EXPECT_EQ(printer->record().commandsNamed("GetCapability").back()->value("ravo:temp_buffer"),
              "OFF");
    popHeader* header = nullptr;
    ASSERT_EQ(ReadPopHeaderFile(path.c_str(), &header), 0u);
    EXPECT_GT(PACKED(header->paperCount), 0u);
    EXPECT_EQ(ReleasePopHeaderData(header), 0u);

    printer->setNg("NotFoundFile", "GetCapability");
    EXPECT_EQ(ReceivePopHeader(&config, (folder / "none.xml").c_str(), true), 3009u);
    EXPECT_FALSE(fs::exists(folder / "none.xml"));
}

TEST_F(MediaExchange, IccProfileGoesIntoANewFileOnly) {
    const fs::path path = folder / "Test.icc";
    ASSERT_EQ(ReceiveIccProfile(&config, path.c_str(), kMedia101, "Test.icc"), 0u);
    EXPECT_EQ(readFile(path), "icc-bytes");
    writeFile(path, "mine");
    EXPECT_EQ(ReceiveIccProfile(&config, path.c_str(), kMedia101, "Test.icc"), 33u);
    EXPECT_EQ(readFile(path), "mine");
}

TEST_F(MediaExchange, CalibrationRecords) {
    calibrationInfo* records = nullptr;
    uint32_t n = 0;
    ASSERT_EQ(ReceiveCalibrationInfo(&config, &records, &n), 0u);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(PACKED(records[0].kind), 0u);
    EXPECT_STREQ(records[0].executedMedia, kMedia101);
    EXPECT_STREQ(records[0].appliedMedia, "");
    EXPECT_EQ(PACKED(records[1].kind), 1u);
    EXPECT_EQ(PACKED(records[1].level), 2u);
    EXPECT_STREQ(records[1].customMediaType, kMedia102);
    EXPECT_STREQ(records[1].latestDateTime, "20240102093000");
    EXPECT_EQ(ReleaseCalibrationInfo(records, n), 0u);
    EXPECT_EQ(ReleaseCalibrationInfo(nullptr, 0), 6u);

    const std::string envelope = "<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd "
                                 "xmlns:ravo=\"http://ij.tenzo.test/ns/cmd/2008/07/common/\">"
                                 "<ravo:contents><ravo:operation>GetStatusResponse</"
                                 "ravo:operation><ravo:param_set servicetype=\"media\">"
                                 "<ravo:response>OK</ravo:response>";
    const std::string end = "</ravo:param_set></ravo:contents></cmd>";
    printer->setDocument(
        "calibration", envelope +
                           "<ravo:calibration_info type=\"COMMON\"><ravo:level>1</ravo:level>"
                           "<ravo:executed_media>m</ravo:executed_media></ravo:calibration_info>" +
                           end);
    records = nullptr;
    ASSERT_EQ(ReceiveCalibrationInfo(&config, &records, &n), 0u);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(PACKED(records[0].kind), 0u);
    EXPECT_STREQ(records[0].customMediaType, "");
    ReleaseCalibrationInfo(records, n);

    printer->setDocument("calibration",
                         envelope +
                             "<ravo:calibration_info "
                             "type=\"common\"><ravo:level>1</ravo:level></ravo:calibration_info>"
                             "<ravo:calibration_info "
                             "type=\"x\"><ravo:level>3x</ravo:level></ravo:calibration_info>" +
                             end);
    records = nullptr;
    n = 0;
    EXPECT_EQ(ReceiveCalibrationInfo(&config, &records, &n), 8u);
    EXPECT_EQ(records, nullptr);
    EXPECT_EQ(n, 0u);
}

TEST_F(MediaExchange, CapabilityValuesAndOperationFormats) {
    _tagOPERATION_FORMAT_CAP* formatsList = nullptr;
    uint32_t n = 0;
    ASSERT_EQ(GetAvailableOperationFormat(&config, &formatsList, &n), 0u);
    ASSERT_EQ(n, 2u);
    EXPECT_STREQ(formatsList[0].operation, "ravo:ReceiveData");
    ASSERT_EQ(PACKED(formatsList[0].formatCount), 6u);
    EXPECT_STREQ(formatsList[0].formats[5], "media_block_header_all");
    EXPECT_STREQ(formatsList[1].formats[1], "pop_header");
    ReleaseAvailableOperationFormat(formatsList, n);

    uint32_t group = 0;
    EXPECT_EQ(ReceiveCalibrationLinkGroup(&config, &group), 0u);
    EXPECT_EQ(group, 3u);
    EXPECT_EQ(ReceiveConversionGroup(&config, &group), 0u);
    EXPECT_EQ(group, 1u);
    char version[8] = {};
    uint32_t size = sizeof version;
    EXPECT_EQ(ReceiveMitFormatVersion(&config, version, &size), 0u);
    EXPECT_STREQ(version, "0102");

    capmediainfo* media = nullptr;
    ASSERT_EQ(ReceiveCapMediaInfo(&config, &media, &n), 0u);
    ASSERT_EQ(n, 2u);
    EXPECT_STREQ(media[1].customPaperType, kMedia102);
    EXPECT_STREQ(media[1].targetDateTime, "");
    EXPECT_EQ(ReleaseCapMediaInfo(media, n), 0u);

    uint64_t needed = 0;
    EXPECT_EQ(pmdQueryCapability(&config, "ravo:mit_format_version", nullptr, &needed), 9u);
    EXPECT_EQ(needed, 5u);
    EXPECT_EQ(pmdQueryCapability(&config, "ravo:absent", nullptr, &needed), 10u);
}

TEST_F(MediaExchange, MediaQualityContainerIsExpandedIntoTheFolder) {
    MINIPOP_INFO_EX* list = nullptr;
    uint32_t n = 0;
    ASSERT_EQ(ReceiveMediaQualityParamFiles(&config, folder.c_str(), &list, &n), 0u);
    EXPECT_FALSE(fs::exists(folder / "mediaQualityParamData.tar"));
    EXPECT_EQ(readFile(folder / "miniPOP_00000000-0000-0000-0000-000000000101/HMI2.xml"),
              readFile(profilesDir() / "lx-q4/media" / kMedia101 / "HMI2.xml"));
    ASSERT_EQ(n, 3u);
    EXPECT_STREQ(list[0].path, "miniPOP_00000000-0000-0000-0000-000000000101");
    EXPECT_EQ(PACKED(list[0].info.type), 1u);
    ReleaseMiniPopInfoEx(list, n);

    char path[1024];
    uint32_t size = sizeof path;
    ASSERT_EQ(SearchFileInMediaQualityParamFiles(folder.c_str(), kMedia102, 0, path, &size), 0u);
    EXPECT_EQ(fs::path(path), folder / "miniPOP_00000000-0000-0000-0000-000000000102/HMI1.xml");
    EXPECT_EQ(size, std::strlen(path) + 1);
    size = static_cast<uint32_t>(std::strlen(path));
    EXPECT_EQ(SearchFileInMediaQualityParamFiles(folder.c_str(), kMedia102, 0, path, &size), 9u);
    EXPECT_EQ(size, std::strlen(path) + 1);
    size = sizeof path;
    EXPECT_EQ(SearchFileInMediaQualityParamFiles(folder.c_str(), kMedia102, 10, path, &size), 31u);
    EXPECT_EQ(SearchFileInMediaQualityParamFiles(folder.c_str(), kMedia102, 4, path, &size), 6u);
    // A media id that would name a folder elsewhere finds nothing.
    fs::create_directories(folder / "x");
    writeFile(folder / "x/HMN.xml", "outside");
    EXPECT_EQ(SearchFileInMediaQualityParamFiles((folder / "sub").c_str(),
                                                 "custom-media-type-tenzo-../x", 20, path, &size),
              31u);
}

TEST_F(MediaExchange, SendsCarryTheirRequestsInOneJob) {
    const std::string miniPop = (folder / "minipop.tar").string();
    const std::string header = (folder / "PopHeader.xml").string();
    writeFile(miniPop, std::string(700, 'm'));
    writeFile(header, "<popheader/>");
    ASSERT_EQ(SendTempMediaData(&config, miniPop.c_str(), header.c_str(), kMedia101), 0u);
    ASSERT_EQ(SendMediaData(&config, miniPop.c_str(), header.c_str(), kMedia101), 0u);
    const auto record = printer->record();
    ASSERT_EQ(record.jobs.size(), 2u);
    EXPECT_EQ(record.jobs[0].formats,
              (std::vector<std::string>{"media_unique_block", "pop_header"}));
    EXPECT_EQ(record.jobs[1].formats, record.jobs[0].formats);
    EXPECT_EQ(std::count(record.jobs[0].operations.begin(), record.jobs[0].operations.end(),
                         "UpdateData"),
              0);
    EXPECT_EQ(std::count(record.jobs[1].operations.begin(), record.jobs[1].operations.end(),
                         "UpdateData"),
              1);
    EXPECT_EQ(record.jobs[1].name, "Media data transfer");
    EXPECT_EQ(record.jobs[1].description.size(), 36u);
    EXPECT_EQ(record.jobs[1].packets[0].actualSize, 700u);

    const size_t before = printer->record().commands.size();
    EXPECT_EQ(DeleteMedia(&config, 2, kMedia101, header.c_str()), 6u);
    EXPECT_EQ(printer->record().commands.size(), before);
    EXPECT_EQ(DeleteMedia(&config, 1, kMedia101, header.c_str()), 0u);

    const MEDIA_DATA_LIST_ITEM items[2] = {{kMedia101, header.c_str(), miniPop.c_str()},
                                           {kMedia102, header.c_str(), miniPop.c_str()}};
    ASSERT_EQ(SendMediaDataList(&config, items, 2), 0u);
    EXPECT_EQ(printer->record().jobs.back().formats,
              (std::vector<std::string>{"media_unique_block", "pop_header", "media_unique_block",
                                        "pop_header"}));
}

TEST_F(MediaExchange, CompletionDecidesTheSendsResult) {
    const std::string miniPop = (folder / "minipop.tar").string();
    const std::string header = (folder / "PopHeader.xml").string();
    writeFile(miniPop, "m");
    writeFile(header, "<popheader/>");
    const MEDIA_DATA_LIST_ITEM item = {kMedia101, header.c_str(), miniPop.c_str()};

    printer->setCompletionText("Cancelled");
    EXPECT_EQ(SendPopHeader(&config, header.c_str()), 1u);
    EXPECT_EQ(SendMediaDataList(&config, &item, 1), 41u);
    printer->setCompletionText("error");
    EXPECT_EQ(SendMediaDataList(&config, &item, 1), 40u);

    printer->setCompletionText("success");
    printer->setWithholdCompletion(true);
    g_polls = 0;
    EXPECT_EQ(SendMediaData(&config, miniPop.c_str(), header.c_str(), kMedia101), 1u);
    EXPECT_EQ(g_polls.load(), 900u);
    // The second retry entry sets the configurable wait: 3 polls.
    _tagPipsOptionalRetry retries[2] = {retry, {3u << 16 | 5u, 10}};
    config.optionalRetries = retries;
    config.optionalRetryCount = 2;
    g_polls = 0;
    EXPECT_EQ(SendMediaDataList(&config, &item, 1), 42u);
    EXPECT_EQ(g_polls.load(), 3u);

    const uint8_t data[3] = {1, 2, 3};
    const PMD_PARAM_PAIR on = {"ravo:continue", "ON"};
    const size_t statusPolls = count("GetStatus");
    EXPECT_EQ(pmdSendData(&config, "custom", data, 3, &on, 1, 0x1000000), 0u);
    EXPECT_EQ(count("GetStatus"), statusPolls);
    EXPECT_EQ(printer->record().commandsNamed("SendData").back()->value("ravo:continue"), "ON");
}

TEST_F(MediaExchange, PrintersMiniPopArchiveReadsAndRemakesIntoAMediaBlock) {
    const std::string archive = (folder / "minipop.tar").string();
    ASSERT_EQ(ReceiveMiniPOP(&config, archive.c_str(), kMedia101), 0u);
    miniPOPInfo* info = nullptr;
    ASSERT_EQ(ReadMiniPOPInfo(archive.c_str(), &info), 0u);
    EXPECT_EQ(PACKED(info->type), 1u);
    EXPECT_EQ(ReleaseMiniPopInfo(info), 0u);
    const std::string sorted = (folder / "sorted.tar").string();
    ASSERT_EQ(SortFileOrderOnMiniPOP(archive.c_str(), sorted.c_str(), 1), 0u);
    std::string bytes = readFile(sorted);
    ASSERT_GT(bytes.size(), 1024u);
    bytes.resize(bytes.size() - 1024); // the end mark
    EXPECT_TRUE(
        checkMediaQualityContainer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    fs::create_directories(folder / "out");
    ASSERT_EQ(SpreadMiniPOP(sorted.c_str(), (folder / "out").c_str()), 0u);
    EXPECT_EQ(readFile(folder / "out/miniPOP_00000000-0000-0000-0000-000000000101/HMN.xml"),
              readFile(profilesDir() / "lx-q4/media" / kMedia101 / "HMN.xml"));

    const PMD_PARAM_PAIR pairs[2] = {{"ravo:papertype", "custom-media-type-tenzo-custom"},
                                     {"ravo:custom_papertype", kMedia101}};
    const fs::path names = folder / "names.xml";
    ASSERT_EQ(pmdReceiveData(&config, "media_name", pairs, 2, names.c_str()), 0u);
    EXPECT_EQ(readFile(names), readFile(profilesDir() / "lx-q4/media" / kMedia101 / "HMN.xml"));
    EXPECT_EQ(pmdReceiveData(&config, "media_name", pairs, 2, names.c_str()), 33u);
}

// The plug-in as the printer library loads it: by file name, every export
// by its plain name.
TEST_F(MediaExchange, PlugInExportsEveryFunctionByName) {
    const char* dir = std::getenv("MQT_PLUGIN_DIR");
    ASSERT_NE(dir, nullptr);
    void* module =
        dlopen((std::string(dir) + "/qzwbclMedia.plugin").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    for (const char* name : {"ReceiveHMIFile",
                             "ReceiveHMNFile",
                             "ReceiveMiniPOP",
                             "ReceiveMitFile",
                             "ReceiveMitMapFile",
                             "ReceiveLFAdjustResult",
                             "ReceiveBaseMediaDistinctionResult",
                             "ReceiveCreateCalibTargetResult",
                             "ReceiveIccProfile",
                             "ReceivePopHeader",
                             "ReceiveCalibrationInfo",
                             "ReleaseCalibrationInfo",
                             "ReceiveCalibrationLinkGroup",
                             "ReceiveConversionGroup",
                             "ReceiveMitFormatVersion",
                             "ReceiveCapMediaInfo",
                             "ReleaseCapMediaInfo",
                             "GetAvailableOperationFormat",
                             "ReleaseAvailableOperationFormat",
                             "pmdReceiveData",
                             "pmdQueryCapability",
                             "SendMediaData",
                             "SendTempMediaData",
                             "SendPopHeader",
                             "DeleteMedia",
                             "SendMediaDataList",
                             "pmdSendData",
                             "ReadPopHeaderFile",
                             "ReleasePopHeaderData",
                             "WritePopHeaderFile",
                             "ReadHmiFile",
                             "ReleaseHmiData",
                             "WriteHmiFile",
                             "ReadHmiFileEx",
                             "ReleaseHmiDataEx",
                             "ConvertHmiMediumCategory",
                             "ReadDefaultPrintQuality",
                             "ReadHmnFile",
                             "ReleaseHmnData",
                             "WriteHmnFile",
                             "ReadHmnFile2",
                             "ReleaseHmnData2",
                             "pmdReadMediaNames",
                             "pmdReleaseMediaNames",
                             "pmdModifyMediaNames",
                             "ReceiveMediaQualityParamFiles",
                             "ReleaseMiniPopInfoEx",
                             "SearchFileInMediaQualityParamFiles",
                             "ReadMiniPOPInfo",
                             "ReleaseMiniPopInfo",
                             "SpreadMiniPOP",
                             "ArchiveMiniPOP",
                             "SortFileOrderOnMiniPOP",
                             "ReadArchivedPaths",
                             "ReleaseArchivedPaths",
                             "ReadMitFile",
                             "WriteMitFile",
                             "ReleaseMitData"})
        EXPECT_NE(dlsym(module, name), nullptr) << name;
    EXPECT_EQ(dlsym(module, "_ZN8CFileIO14ReadBinaryDataEPKcPhPj"), nullptr);
    using ReceivePopHeaderFunction = uint32_t (*)(const _tagPipsConfig*, const char*, bool);
    auto receive = reinterpret_cast<ReceivePopHeaderFunction>(dlsym(module, "ReceivePopHeader"));
    ASSERT_NE(receive, nullptr);
    EXPECT_EQ(receive(&config, (folder / "PopHeader.xml").c_str(), false), 0u);
    EXPECT_TRUE(fs::exists(folder / "PopHeader.xml"));
    // Stays loaded, as the printer library keeps it.
}

} // namespace
} // namespace media::test
