// The plug-in binding: the connection record, result mapping, conversion
// tables and plug-ins loaded by file name and called by name.
#include "dp/discovery/ComLibWrapperBase.h"
#include "dp/discovery/ComLibParamConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dp::discovery;

// Only the values that reach the connection record can be varied; the names, serial and counts
// stay fixed.
PrinterInfo printer(const std::string& portName, PrinterPortType portType = PrinterPortType::IPv4,
                    unsigned int locationId = 0, int nicIndex = 0) {
    return PrinterInfo("LX-Q4", "LX-Q4", "S1", portName, "", 0, 0, 1, portType, locationId,
                       nicIndex, {});
}

// Reads four bytes with the lowest first. The top byte is widened to unsigned before its shift,
// since a byte of 0x80 or more shifted by 24 would not fit a signed int. The caller must make sure
// that offset + 3 is inside the vector.
std::uint32_t wordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | (bytes[offset + 1] << 8) |
           (bytes[offset + 2] << 16) | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// The low word comes first. The high word is widened to 64 bits before the shift, as shifting a
// 32-bit value by 32 is undefined.
std::uint64_t quadAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return wordAt(bytes, offset) | (static_cast<std::uint64_t>(wordAt(bytes, offset + 4)) << 32);
}

// Builds a record and returns its 316 bytes and the bytes of its entries.
struct Built {
    dp::Result result;
    std::vector<std::uint8_t> record;
    std::vector<std::uint8_t> entries;
};

Built build(const PrinterInfo& info, const CommunicationOption& option) {
    ComLibWrapperBase base;
    _tagPipsConfig config;
    // Cleared first, so that a field the call leaves alone reads as zero in the byte checks and
    // not as leftover stack content.
    std::memset(&config, 0, sizeof(config));
    Built built;
    built.result = base.makePipsCommunicationConfig(info, option, config);
    built.record.resize(sizeof(config));
    std::memcpy(built.record.data(), &config, sizeof(config));
    if (config.optionalRetries != nullptr) {
        // One entry takes 8 bytes. They must be copied before the release below, which resets both
        // the pointer and the count.
        built.entries.resize(config.optionalRetryCount * 8);
        std::memcpy(built.entries.data(), config.optionalRetries, built.entries.size());
    }
    // Runs after a failed build too, so the two checks below also hold for a record that never got
    // entries.
    base.releasePipsCommunicationConfig(config);
    // Copied out first: the packed fields must not be bound to references.
    const _tagPipsOptionalRetry* entries = config.optionalRetries;
    const std::uint64_t count = config.optionalRetryCount;
    EXPECT_EQ(entries, nullptr);
    EXPECT_EQ(count, 0u);
    return built;
}

// Its address is compared with the bytes in the record, and its return value appears as cancel=1
// in the text of the test plug-in.
int cancelNow(void*) {
    return 1;
}

// The checks fix this layout: port type at 0, port name at 4 (256 bytes), callback at 260, its
// parameter at 268, location id at 276, network card index at 280, connect retry at 284 and 288,
// USB retry at 292 and 296, entry count at 300 and entry pointer at 308. The 8-byte fields at 260
// and 300 are not aligned to 8, so the record has to stay packed; padding would move all that
// follows.
TEST(ConnectionRecord, GoldenBytesForZeroOneAndThreeRetryEntries) {
    int param = 0;
    CommunicationOption option;
    option.setCancelCallbackFunc(cancelNow);
    option.setCancelCallbackParam(&param);
    option.setConnectRetry(RetrySetting(2, 9));
    option.setUsbRetry(RetrySetting(4, 11));

    const Built none = build(printer("192.0.2.7", PrinterPortType::IPv6, 0, 12), option);
    ASSERT_EQ(none.result, 0u);
    ASSERT_EQ(none.record.size(), 316u);
    EXPECT_EQ(wordAt(none.record, 0), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&none.record[4])), "192.0.2.7");
    // The rest of the port name stays zero-filled.
    for (std::size_t i = 4 + 9; i < 260; ++i) {
        ASSERT_EQ(none.record[i], 0u) << i;
    }
    EXPECT_EQ(quadAt(none.record, 260), reinterpret_cast<std::uintptr_t>(&cancelNow));
    EXPECT_EQ(quadAt(none.record, 268), reinterpret_cast<std::uintptr_t>(&param));
    EXPECT_EQ(wordAt(none.record, 276), 0u);
    EXPECT_EQ(wordAt(none.record, 280), 12u);
    EXPECT_EQ(wordAt(none.record, 284), 2u);
    EXPECT_EQ(wordAt(none.record, 288), 9u);
    EXPECT_EQ(wordAt(none.record, 292), 4u);
    EXPECT_EQ(wordAt(none.record, 296), 11u);
    // Without optional retries the record carries a zero count and a null pointer, not a pointer
    // to an empty array.
    EXPECT_EQ(quadAt(none.record, 300), 0u);
    EXPECT_EQ(quadAt(none.record, 308), 0u);

    // The same option object is extended step by step, so the next build has one entry and the
    // last one three.
    option.addOptionalRetryList(OptionalRetrySetting(3, 500, 30));
    const Built one = build(printer("p"), option);
    ASSERT_EQ(one.result, 0u);
    EXPECT_EQ(quadAt(one.record, 300), 1u);
    EXPECT_NE(quadAt(one.record, 308), 0u);
    // The third argument comes first as 16 bits (30), then the first argument as 16 bits (3), then
    // the second as 32 bits: 500 is 0x01F4, stored as F4 01 00 00.
    EXPECT_EQ(one.entries, (std::vector<std::uint8_t>{30, 0, 3, 0, 0xF4, 0x01, 0, 0}));

    // Only the low 16 bits of count and timeout reach the plug-in.
    option.addOptionalRetryList(OptionalRetrySetting(0x12345, 7, 0x10002));
    option.addOptionalRetryList(OptionalRetrySetting(0, 0, 0));
    const Built three = build(printer("p"), option);
    ASSERT_EQ(three.result, 0u);
    EXPECT_EQ(quadAt(three.record, 300), 3u);
    ASSERT_EQ(three.entries.size(), 24u);
    EXPECT_EQ(wordAt(three.entries, 0), (3u << 16) | 30u);
    EXPECT_EQ(wordAt(three.entries, 4), 500u);
    // 0x12345 is cut to 0x2345 and lands in the upper half, 0x10002 is cut to 0x0002 and lands in
    // the lower half.
    EXPECT_EQ(wordAt(three.entries, 8), 0x23450002u);
    EXPECT_EQ(wordAt(three.entries, 12), 7u);
    EXPECT_EQ(wordAt(three.entries, 16), 0u);
    EXPECT_EQ(wordAt(three.entries, 20), 0u);
}

// The name field holds 256 bytes including the closing zero, so 255 characters fill it to the last
// byte and one more is too many.
TEST(ConnectionRecord, PortNameOf255BytesFitsAnd256DoNot) {
    CommunicationOption option;
    option.addOptionalRetryList(OptionalRetrySetting(1, 1, 1));
    const Built fits = build(printer(std::string(255, 'a')), option);
    EXPECT_EQ(fits.result, 0u);
    EXPECT_EQ(fits.record[4 + 254], 'a');
    EXPECT_EQ(fits.record[4 + 255], 0u);

    const Built tooLong = build(printer(std::string(256, 'b')), option);
    EXPECT_EQ(tooLong.result, 100002u);
    // Truncated name, no retry settings.
    EXPECT_EQ(tooLong.record[4 + 254], 'b');
    EXPECT_EQ(tooLong.record[4 + 255], 0u);
    // An option has a non-zero connect retry by default, seen as 5,5 in the plug-in tests below,
    // so a zero here shows that the settings were never written.
    EXPECT_EQ(wordAt(tooLong.record, 284), 0u);
    EXPECT_EQ(quadAt(tooLong.record, 300), 0u);
    EXPECT_TRUE(tooLong.entries.empty());
}

TEST(ConnectionRecord, UnknownPortTypeSetsAllBitsAndUsbKeepsItsLocation) {
    const Built unknown = build(printer("x", PrinterPortType::Unknown), CommunicationOption());
    // The unknown port type has the value -1, which fills the 32-bit field with ones.
    EXPECT_EQ(wordAt(unknown.record, 0), 0xFFFFFFFFu);

    // No USB printer is attached: the registered location id is used.
    const Built usb =
        build(printer("usb", PrinterPortType::Usb, 0x14200000), CommunicationOption());
    EXPECT_EQ(usb.result, 0u);
    EXPECT_EQ(wordAt(usb.record, 0), 3u);
    EXPECT_EQ(wordAt(usb.record, 276), 0x14200000u);
}

TEST(ConnectionRecord, PlugInResultsMapOntoLibraryResults) {
    // The rows sit on the edges of the ranges. 23, 28, 35, 3001 and 3010 keep their value, 25 to
    // 27 go down by one, and 24, 36, 3000, 3011 and the largest value fall back to 1.
    const std::pair<unsigned int, dp::Result> table[] = {
        {0, 0},       {1, 1},       {2, 2},    {23, 23},        {24, 1}, {25, 24},
        {26, 25},     {27, 26},     {28, 28},  {35, 35},        {36, 1}, {3000, 1},
        {3001, 3001}, {3010, 3010}, {3011, 1}, {0xFFFFFFFF, 1},
    };
    for (const auto& [pips, dpl] : table) {
        EXPECT_EQ(ComLibWrapperBase::convertResultPipsToDpl(pips), dpl) << pips;
    }
}

TEST(ConnectionRecord, ConversionTablesTakeOnlyTheirRows) {
    // A value no table contains: if it is still there after a refused conversion, the output was
    // not touched.
    int searchType = -7;
    EXPECT_FALSE(DPParamToComLibParam(SearchType::Bonjour, &searchType));
    EXPECT_EQ(searchType, -7);
    EXPECT_TRUE(DPParamToComLibParam(SearchType::Usb, &searchType));
    EXPECT_EQ(searchType, 3);

    dp::PrintQuality quality = dp::PrintQuality::Level2;
    EXPECT_FALSE(ComLibParamToDPParam(static_cast<unsigned short>(0), &quality));
    // 6 has two bits set and matches no row, while the single bit 16 below gives Level5.
    EXPECT_FALSE(ComLibParamToDPParam(static_cast<unsigned short>(6), &quality));
    EXPECT_EQ(quality, dp::PrintQuality::Level2);
    EXPECT_TRUE(ComLibParamToDPParam(static_cast<unsigned short>(16), &quality));
    EXPECT_EQ(quality, dp::PrintQuality::Level5);

    dp::ClearCoat coat = dp::ClearCoat::Off;
    EXPECT_FALSE(ComLibParamToDPParam(static_cast<unsigned short>(1), &coat));
    EXPECT_TRUE(ComLibParamToDPParam(static_cast<unsigned short>(2), &coat));
    EXPECT_EQ(coat, dp::ClearCoat::Auto);

    PrinterPortType port = PrinterPortType::IPv4;
    // -1 is a row of its own, so the call succeeds and writes Unknown; a false result would mean
    // that there is no row, as for the DNSSD type below.
    EXPECT_TRUE(ComLibParamToDPParam(static_cast<PDPortType>(-1), &port));
    EXPECT_EQ(port, PrinterPortType::Unknown);
    EXPECT_FALSE(ComLibParamToDPParam(PD_PORT_TYPE_DNSSD, &port));

    dp::Result result = 0;
    EXPECT_TRUE(ComLibParamToDPParam(PD_SEARCH_CANCELLED, &result));
    EXPECT_EQ(result, 37u);

    unsigned int dpi = 0;
    EXPECT_TRUE(ComLibParamToDPParam_Resolution(static_cast<unsigned short>(4), &dpi));
    EXPECT_EQ(dpi, 1200u);
    // This conversion takes one code, not a mask, so 3 is refused and not read as 300 and 600
    // together.
    EXPECT_FALSE(ComLibParamToDPParam_Resolution(static_cast<unsigned short>(3), &dpi));
}

// A wrapper of the tests' plug-in, bound as the library's wrappers bind theirs.
class TestPlugInWrapper : public ComLibWrapperBase {
public:
    explicit TestPlugInWrapper(std::string fileName)
        : fileName_(std::move(fileName)) {}
    // The bundle is a member of this class, so it has to be freed in this destructor; it is
    // already destroyed when the base destructor runs.
    ~TestPlugInWrapper() override { freeLibrary(bundle); }

    // Loads the plug-in, looks the function up by name, builds the record and passes it on. The
    // text is written only once the function has been called; an earlier return leaves it as it
    // was.
    dp::Result echo(const PrinterInfo& info, const CommunicationOption& option, std::string* text,
                    const char* functionName = "TestEchoConfig") {
        // Called on each use. A loaded bundle is kept, and a failed load is tried again, so a
        // plug-in that appears later is still found.
        if (const dp::Result loaded = loadLibrary(fileName_.c_str(), bundle); loaded != 0) {
            return loaded;
        }
        using Echo = unsigned int (*)(const _tagPipsConfig*, char*, unsigned long);
        // Nothing checks this cast: the signature must match the exported function exactly.
        auto function = reinterpret_cast<Echo>(lookUpFunction(bundle, functionName));
        if (function == nullptr) {
            return dp::ResultPlugInNotFound;
        }
        _tagPipsConfig config;
        std::memset(&config, 0, sizeof(config));
        if (const dp::Result made = makePipsCommunicationConfig(info, option, config); made != 0) {
            return made;
        }
        char buffer[1024] = {};
        const unsigned int result = function(&config, buffer, sizeof(buffer));
        // Only after the call, because the record points to the retry entries that the plug-in
        // reads.
        releasePipsCommunicationConfig(config);
        *text = buffer;
        // Only the plug-in's own number goes through the mapping; the returns above already carry
        // library results.
        return convertResultPipsToDpl(result);
    }

    // Sends a number through the plug-in and back, so that a test can see the mapping applied to a
    // real plug-in result.
    dp::Result answer(unsigned int value) {
        if (const dp::Result loaded = loadLibrary(fileName_.c_str(), bundle); loaded != 0) {
            return loaded;
        }
        auto function =
            reinterpret_cast<unsigned int (*)(unsigned int)>(lookUpFunction(bundle, "TestReturn"));
        return function != nullptr ? convertResultPipsToDpl(function(value))
                                   : dp::ResultPlugInNotFound;
    }

    // Public so that the tests can look at the load state and free the bundle themselves.
    PlugInBundle bundle;

private:
    std::string fileName_;
};

TEST(PlugInBinding, BuildTreePlugInIsCalledByNameWithTheConnectionRecord) {
    TestPlugInWrapper wrapper("dpTestPlugIn.plugin");
    CommunicationOption option;
    option.setCancelCallbackFunc(cancelNow);
    option.addOptionalRetryList(OptionalRetrySetting(3, 500, 30));
    std::string text;
    ASSERT_EQ(wrapper.echo(printer("192.0.2.7", PrinterPortType::IPv4, 0, 2), option, &text), 0u);
    // The fields are the port type, port name, location id and network card index, then the two
    // retry pairs this test leaves at their defaults. The entry follows as its first word and its
    // second: 3 * 65536 + 30 = 196638, then 500.
    EXPECT_EQ(text, "1|192.0.2.7|0|2|5,5|0,0|196638/500;cancel=1");

    // The plug-in's own result passes through the mapping.
    EXPECT_EQ(wrapper.answer(25), 24u);
    EXPECT_EQ(wrapper.answer(3011), 1u);
    // Loaded once: a second load keeps the module.
    EXPECT_TRUE(wrapper.bundle.isLoaded());
    EXPECT_EQ(wrapper.loadLibrary("dpTestPlugIn.plugin", wrapper.bundle), 0u);
    // A null file name gives 6 even though the bundle is already loaded.
    EXPECT_EQ(wrapper.loadLibrary(nullptr, wrapper.bundle), 6u);
    wrapper.freeLibrary(wrapper.bundle);
    EXPECT_FALSE(wrapper.bundle.isLoaded());
    // Freeing an unloaded bundle must do nothing. The wrapper's destructor relies on this as well,
    // since it frees the bundle once more.
    wrapper.freeLibrary(wrapper.bundle);
}

// Points MQT_PLUGIN_DIR at a fresh folder for one test.
class PlugInFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        // A fatal failure in SetUp keeps the test body from running, so no test works without the
        // cache folder.
        ASSERT_NE(cache, nullptr);
        // The folder carries the name of the running test, so two tests of this fixture never
        // share one.
        folder_ = std::filesystem::path(cache) / "dp-plugins" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an aborted earlier run may have left; a leftover plug-in would make the
        // missing-bundle test fail.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ::setenv("MQT_PLUGIN_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("MQT_PLUGIN_DIR");
        // The wrapper is a local of the test body, so its plug-in is unloaded before the file is
        // deleted here.
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(PlugInFolder, MissingBundleOrExportGives100001UntilItIsThere) {
    TestPlugInWrapper wrapper("qzwbclLate.plugin");
    std::string text;
    EXPECT_EQ(wrapper.echo(printer("p"), CommunicationOption(), &text), 100001u);
    // Asked twice with the same wrapper to show that a failed load stays a plain failure and
    // leaves the bundle unloaded.
    EXPECT_EQ(wrapper.echo(printer("p"), CommunicationOption(), &text), 100001u);
    EXPECT_FALSE(wrapper.bundle.isLoaded());

    std::filesystem::copy_file(DP_TEST_PLUGIN_PATH, folder_ / "qzwbclLate.plugin");
    // The same wrapper now succeeds, so the earlier failures were not remembered.
    EXPECT_EQ(wrapper.echo(printer("late"), CommunicationOption(), &text), 0u);
    // Without retry entries and without a callback nothing follows the last bar.
    EXPECT_EQ(text, "1|late|0|0|5,5|0,0|");

    // A missing export fails alone; the others stay usable.
    EXPECT_EQ(wrapper.echo(printer("p"), CommunicationOption(), &text, "NoSuchExport"), 100001u);
    EXPECT_EQ(wrapper.answer(7), 7u);
}

TEST_F(PlugInFolder, RelativePlugInFolderIsRefused) {
    ::setenv("MQT_PLUGIN_DIR", "lib/marquetta/plugins", 1);
    // The relative value has replaced the absolute one from SetUp. The file name is the one the
    // build-tree test loads, so the failure comes from the folder and not from the name.
    TestPlugInWrapper wrapper("dpTestPlugIn.plugin");
    std::string text;
    EXPECT_EQ(wrapper.echo(printer("p"), CommunicationOption(), &text), 100001u);
}

} // namespace
