// Printer records to and from the printer library's records, and the printer
// and paper texts.
#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/Rect.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/PrinterInfoConverter.h"
#include "qmk/printsettings/PrinterInfoUtility.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using dp::discovery::PrinterPortType;

// Builds one library record in the constructor's order, with only the port kind left open. The two
// flags are 7 (wireless) and 1 (IPv4 address): a record that kept the raw 7 would hand 7 back,
// while one that keeps only true or false hands back 1, which the round trip below tells apart.
dp::discovery::PrinterInfo makeLibraryRecordForConversion(PrinterPortType type) {
    return dp::discovery::PrinterInfo("LX-Q4 Series", "LX-Q4", "SNQ4", "usb-3-1", "Studio", 412, 7,
                                      1, type, 33, 4, {{"MFG", "Tenzo"}, {"MDL", "LX-Q4"}});
}

TEST(PrinterRecordConversion, ALibraryRecordComesBackWithTheSameValues) {
    const auto source = makeLibraryRecordForConversion(PrinterPortType::Usb);
    const PrinterInfo record = PrinterInfoConverter::convertDplToQmk(source);
    EXPECT_EQ(record.getDeviceName(), "LX-Q4 Series");
    EXPECT_EQ(record.getName(), "LX-Q4");
    EXPECT_EQ(record.getSerialNo(), "SNQ4");
    EXPECT_EQ(record.getPortName(), "usb-3-1");
    EXPECT_EQ(record.getFriendlyName(), "Studio");
    EXPECT_EQ(record.getDriverVersion(), 412u);
    EXPECT_TRUE(record.getIsWlan());
    EXPECT_TRUE(record.getIsV4Addr());
    EXPECT_EQ(record.getPortType(), PortType::Usb);
    EXPECT_EQ(record.getLocationId(), 33u);
    EXPECT_EQ(record.getNicIndex(), 4);
    EXPECT_EQ(record.getDeviceIDs(), source.deviceIds());
    // The check must stop the test here, because the next line dereferences the identity.
    ASSERT_TRUE(record.getPrinterId());
    // The library record is built without any identity, so the converter starts every such record
    // at 0; this number is not a position in the registry's list.
    EXPECT_EQ(record.getPrinterId()->getId(), 0u);

    // The way back starts from the converted record and not from the source, so a field lost in
    // the first conversion shows up here too.
    const auto back = PrinterInfoConverter::convertQmkToDpl(record);
    EXPECT_EQ(back.deviceName(), source.deviceName());
    EXPECT_EQ(back.printerName(), source.printerName());
    EXPECT_EQ(back.serialNo(), source.serialNo());
    EXPECT_EQ(back.portName(), source.portName());
    EXPECT_EQ(back.friendlyName(), source.friendlyName());
    EXPECT_EQ(back.driverVersion(), source.driverVersion());
    EXPECT_EQ(back.isWlan(), 1); // any non-zero flag goes back as 1
    EXPECT_EQ(back.isV4addr(), 1);
    EXPECT_EQ(back.portType(), PrinterPortType::Usb);
    EXPECT_EQ(back.locationId(), 33u);
    EXPECT_EQ(back.nicIndex(), 4);
    EXPECT_EQ(back.deviceIds(), source.deviceIds());
}

TEST(PrinterRecordConversion, PortKindsSurviveTheRoundTripAndUnknownOnesBecomeIPv4) {
    // The kind that comes back has its own column because the trip is not always lossless: Unknown
    // goes in, the record says IPv4, and IPv4 comes back.
    struct Case {
        PrinterPortType library;
        PortType record;
        PrinterPortType back;
    };
    // The last row casts 9, a number outside the four kinds named above it, and expects the same
    // fallback to IPv4 as Unknown.
    const Case cases[] = {
        {PrinterPortType::IPv4, PortType::IPv4, PrinterPortType::IPv4},
        {PrinterPortType::IPv6, PortType::IPv6, PrinterPortType::IPv6},
        {PrinterPortType::Usb, PortType::Usb, PrinterPortType::Usb},
        {PrinterPortType::Unknown, PortType::IPv4, PrinterPortType::IPv4},
        {static_cast<PrinterPortType>(9), PortType::IPv4, PrinterPortType::IPv4},
    };
    for (const Case& c : cases) {
        const auto record =
            PrinterInfoConverter::convertDplToQmk(makeLibraryRecordForConversion(c.library));
        // The number in the message tells which row failed, since all rows share these two
        // expectations.
        EXPECT_EQ(record.getPortType(), c.record) << static_cast<int>(c.library);
        EXPECT_EQ(PrinterInfoConverter::convertQmkToDpl(record).portType(), c.back)
            << static_cast<int>(c.library);
    }
}

// Replaces the real texts with ones that show how they were asked for, so the expectations can
// name the resource key and its parameters without depending on a language.
class PrinterTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // The first function returns the key itself; the second joins the key and its parameters
        // with bars, so a key K with A4 and 210 reads "K|A4|210". A wrong key, a missing parameter
        // or a swapped order therefore changes the text.
        ResourceManager::initialize([](const char* key) { return std::string(key); },
                                    [](const char* key, const std::vector<std::string>& params) {
                                        std::string text = key;
                                        for (const auto& p : params) {
                                            text += "|" + p;
                                        }
                                        return text;
                                    });
    }
    // The texts are held process-wide, so they are dropped here and not left for the tests that
    // follow.
    void TearDown() override { ResourceManager::resetForTesting(); }
};

TEST_F(PrinterTexts, PaperSizeTextsNameThePaperAndItsLengths) {
    const auto size = Size100mm::create(21000, 29700);
    // The expected lengths come from the size itself, so the test holds whatever unit and
    // separator are in force.
    const std::string w = size->getWidth()->getText();
    const std::string h = size->getHeight()->getText();
    EXPECT_EQ(common::PrinterInfoUtility::makePaperSizeText("A4", *size),
              "IDS_ANY_MEDIA_SIZE_FORMAT|A4|" + w + "|" + h);
    // This one name selects another key and is itself left out of the text: only the two lengths
    // are passed.
    EXPECT_EQ(common::PrinterInfoUtility::makePaperSizeText("NestingPaperName", *size),
              "IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE|" + w + "|" + h);
    // An empty name gives an empty text, even though both lengths are there.
    EXPECT_EQ(common::PrinterInfoUtility::makePaperSizeText("", *size), "");
    const auto noHeight = Size100mm::create(21000, 29700);
    // With one length missing the whole text is empty, rather than one that names the paper and
    // half its size.
    noHeight->setHeight(nullptr);
    EXPECT_EQ(common::PrinterInfoUtility::makePaperSizeText("A4", *noHeight), "");
}

// The text from the two lengths alone is the one from a size made of them,
// in either unit and separator, for the nesting paper and for lengths
// without an inch text (which a new length shows as its first text).
TEST_F(PrinterTexts, APaperSizeTextFromItsLengthsIsTheOneFromItsSize) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The rows cover ordinary paper, the nesting name, lengths of a few hundredths of a
    // millimetre, a negative and a zero length, the ends of the integer range and an empty name.
    // Only agreement between the two ways is asked for, not a particular text.
    const struct {
        const char* name;
        int32_t width;
        int32_t height;
    } sizes[] = {{"A4", 21000, 29700}, {"NestingPaperName", 60960, 106433},
                 {"L", 8900, 12700},   {"Tiny", 5, 101},
                 {"Signed", -150, 0},  {"Invalid", kMin, kMax},
                 {"", 21000, 29700}};
    for (const UnitType unit : {UnitType::Metric, UnitType::Inch}) {
        for (const FloatingPointType separator :
             {FloatingPointType::Period, FloatingPointType::Comma}) {
            // The unit and separator are process-wide. Each pass clears them and stores its own
            // pair before a length is made, so both texts of a comparison are formed under the
            // same settings: 2 units by 2 separators by 7 sizes makes 28 comparisons.
            Environment::resetProcessValuesForTesting();
            Environment::storeProcessUnitType(unit);
            Environment::storeProcessFloatingPointType(separator);
            for (const auto& s : sizes) {
                const Size100mm size(s.width, s.height);
                EXPECT_EQ(common::PrinterInfoUtility::makePaperSizeText(s.name, s.width, s.height),
                          common::PrinterInfoUtility::makePaperSizeText(s.name, size))
                    << s.name << " in unit " << static_cast<int>(unit) << ", separator "
                    << static_cast<int>(separator);
            }
        }
    }
    // Without this the last pair, inch and comma, would stay in force for later tests.
    Environment::resetProcessValuesForTesting();
}

// A roll's paper (a nesting layout's) reads in the unit shown, not in
// hundredths of a millimetre, the unit directly after the lengths as in
// every other length text with its unit: a 24 in roll 41.903 in long.
TEST_F(PrinterTexts, APaperRectanglesTextGivesItsLengthsInTheUnitShown) {
    const auto width = Length100mm::create(60960, true);
    const auto height = Length100mm::create(106433, true);
    // Guards the expectation below: if the length's own text were the raw number, a rectangle text
    // in hundredths of a millimetre would pass unnoticed.
    ASSERT_NE(width->getText(), "60960");
    EXPECT_EQ(common::PrinterInfoUtility::makePaperRectText(Rect(0, 0, 60960, 106433)),
              "IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE|" + width->getText() + "|" + height->getText() +
                  ResourceManager::getUnitString());
}

TEST_F(PrinterTexts, PrinterNamesAreTheRecordsNames) {
    // For USB the text shows the word USB and then the serial number; the port name "usb-3-1" does
    // not appear. For a network printer the address takes that place and the serial number is
    // dropped.
    EXPECT_EQ(common::PrinterInfoUtility::makePrinterDisplayName("LX-Q4", PortType::Usb, "usb-3-1",
                                                                 "SNQ4"),
              "LX-Q4 USB SNQ4");
    EXPECT_EQ(common::PrinterInfoUtility::makePrinterDisplayName("LX-Q4", PortType::IPv4,
                                                                 "192.0.2.10", "SNQ4"),
              "LX-Q4 192.0.2.10");
    // The connection name is the middle part of the display name on its own: a fixed word for USB,
    // the port name as it stands for an address.
    EXPECT_EQ(common::PrinterInfoUtility::makeConnectionName(PortType::Usb, "usb-3-1"), "USB");
    EXPECT_EQ(common::PrinterInfoUtility::makeConnectionName(PortType::IPv6, "fe80::1"), "fe80::1");
}

} // namespace
} // namespace qmk::model
