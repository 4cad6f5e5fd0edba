// The SetConfiguration document: its elements, the colour adjustment block,
// the driver-information group, the checks and the escaped media names.
#include "dp/commands/RAVOLib.h"

#include "RavoTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ravo_test;

namespace {

constexpr std::uint64_t bit(unsigned n) {
    return std::uint64_t{1} << n;
}

template <std::size_t N> void setText(char (&field)[N], const std::string& text) {
    ASSERT_LT(text.size(), N);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

Written configure(const RavoHandle& h, const tagRavoConfigParam& p) {
    return write(
        h, [&](char* b, std::uint32_t* s) { return RAVOLibSetConfiguration(h.get(), &p, b, s); });
}

std::string params(const std::string& elements) {
    return document(false, "SetConfiguration", elements);
}

TEST(RavoConfiguration, DriverInformationGroupHoldsItsMembers) {
    RavoHandle h;
    tagRavoConfigParam p{};
    p.mask = bit(0) | bit(38) | bit(39);
    p.jobId = 1;
    p.orientation = 1;
    Written w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(
        w.text,
        params(
            "<ravo:jobID>00000001</ravo:jobID>"
            "<ravo:driverinfo><ravo:orientation>landscape</ravo:orientation></ravo:driverinfo>"));

    // Members after the group stay outside it; a member without the group
    // bit is not written, nor is the group without a member.
    p.mask = bit(38) | bit(40) | bit(44) | bit(45);
    p.rotate180 = 1;
    w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text,
              params("<ravo:driverinfo><ravo:rotate180>ON</ravo:rotate180>"
                     "<ravo:cancel_safety_paper_margin>OFF</ravo:cancel_safety_paper_margin>"
                     "</ravo:driverinfo><ravo:manualduplexprint>OFF</ravo:manualduplexprint>"));

    p.mask = bit(40);
    w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, params(""));
    p.mask = bit(38);
    w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, params(""));
}

TEST(RavoConfiguration, ColourAdjustmentCarriesToneOnlyInMonochrome) {
    RavoHandle h;
    tagRavoConfigParam p{};
    p.mask = bit(10);
    p.colorMode = 1;
    p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_CYAN] = 10;
    p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_BRIGHTNESS] = 5;
    p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_CONTRAST] = -50;
    p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_Y] = -3;
    p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_X] = 100;
    const std::string open = "<ravo:color_adjustment>";
    const std::string close = "</ravo:color_adjustment>";
    auto item = [](const char* name, const char* value) {
        return std::string("<ravo:color_adjustment_item name=\"") + name + "\">" + value +
               "</ravo:color_adjustment_item>";
    };
    Written w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text, params(open + item("cyan", "0") + item("magenta", "0") + item("yellow", "0") +
                             item("brightness", "5") + item("contrast", "-50") +
                             item("tone_x", "100") + item("tone_y", "-3") + close));

    p.colorMode = 0;
    w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text,
              params(open + item("cyan", "10") + item("magenta", "0") + item("yellow", "0") +
                     item("brightness", "5") + item("contrast", "-50") + item("tone_x", "0") +
                     item("tone_y", "0") + close));
}

TEST(RavoConfiguration, ChecksBoundsOfAdjustmentsTextsAndSizes) {
    struct Case {
        const char* what;
        void (*change)(tagRavoConfigParam&);
        bool accepted;
    };
    const Case cases[] = {
        {"tone x 100",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_X] = 100; },
         true},
        {"tone x 101",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_X] = 101; },
         false},
        {"tone x -101",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_X] = -101; },
         false},
        {"contrast -50",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_CONTRAST] = -50; },
         true},
        {"contrast -51",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_CONTRAST] = -51; },
         false},
        {"tone y 51",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_Y] = 51; },
         false},
        {"cyan 51",
         [](tagRavoConfigParam& p) { p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_CYAN] = 51; }, false},
        {"paper type of 64", [](tagRavoConfigParam& p) { std::memset(p.paperType, 'a', 64); },
         true},
        {"paper type of 65", [](tagRavoConfigParam& p) { std::memset(p.paperType, 'a', 65); },
         false},
        {"custom paper type of 65",
         [](tagRavoConfigParam& p) { std::memset(p.customPaperType, 'a', 65); }, false},
        {"paper size 88", [](tagRavoConfigParam& p) { p.paperSize = 88; }, true},
        {"paper size without keyword", [](tagRavoConfigParam& p) { p.paperSize = 89; }, false},
        {"nine-digit job ID", [](tagRavoConfigParam& p) { p.jobId = 100000000; }, false},
    };
    RavoHandle h;
    for (const Case& c : cases) {
        tagRavoConfigParam p{};
        p.mask = bit(4) | bit(5) | bit(10) | bit(11);
        c.change(p);
        Written w = configure(h, p);
        EXPECT_EQ(w.ok, c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(h.lastError(), -401) << c.what;
        }
    }

    tagRavoConfigParam none{};
    none.mask = bit(49);
    EXPECT_FALSE(configure(h, none).ok);
    EXPECT_EQ(h.lastError(), -401);
}

TEST(RavoConfiguration, MediaNamesAreEscapedAndTheirLimitIsOnTheText) {
    RavoHandle h;
    tagRavoConfigParam p{};
    p.mask = bit(4) | bit(5);
    setText(p.paperType, "Fine Art <Matte> & \"Rag\"");
    setText(p.customPaperType, "</ravo:custom_papertype><ravo:inputbin>roll_auto</ravo:inputbin>");
    Written w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text,
              params("<ravo:papertype>Fine Art &lt;Matte&gt; &amp; \"Rag\"</ravo:papertype>"
                     "<ravo:custom_papertype>&lt;/ravo:custom_papertype&gt;&lt;ravo:inputbin&gt;"
                     "roll_auto&lt;/ravo:inputbin&gt;</ravo:custom_papertype>"));

    // 64 characters that each grow to five still fit the estimate.
    setText(p.paperType, std::string(64, '&'));
    setText(p.customPaperType, std::string(64, '<'));
    w = configure(h, p);
    ASSERT_TRUE(w.ok);
    std::string amps;
    for (int i = 0; i < 64; ++i)
        amps += "&amp;";
    EXPECT_NE(w.text.find("<ravo:papertype>" + amps + "</ravo:papertype>"), std::string::npos);
}

TEST(RavoConfiguration, KeywordsAndTheirDefaults) {
    RavoHandle h;
    tagRavoConfigParam p{};
    p.mask = bit(2) | bit(6) | bit(7) | bit(11) | bit(25) | bit(32) | bit(34);
    p.stapleSide = 2; // no keyword
    p.printQuality = 7;
    p.printPurpose = 3;
    p.paperSize = 80;
    p.cuttingType = 3; // no keyword
    p.clearCoat = 3;
    p.duplexControl = 2;
    Written w = configure(h, p);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.text,
              params("<ravo:stapleside>shortside</ravo:stapleside>"
                     "<ravo:printquality>fast_draft</ravo:printquality>"
                     "<ravo:print_purpose>fluorescence</ravo:print_purpose>"
                     "<ravo:papersize>UserDefinitionSize</ravo:papersize>"
                     "<ravo:cutting_type>cut</ravo:cutting_type>"
                     "<ravo:clearcoat>exception_white</ravo:clearcoat>"
                     "<ravo:duplexprint_printercontrol>Type2</ravo:duplexprint_printercontrol>"));
}

TEST(RavoConfiguration, EveryElementWithItsLongestValueFitsTheEstimate) {
    RavoHandle h;
    tagRavoConfigParam p{};
    p.mask = bit(49) - 1;
    p.jobId = 99999999;
    p.duplexPrint = 1;
    p.stapleSide = 1;
    p.inputBin = 2;
    setText(p.paperType, std::string(64, '&'));
    setText(p.customPaperType, std::string(64, '>'));
    p.printQuality = 7;
    p.printPurpose = 3;
    p.colorMode = 1;
    p.colorIntent = 2;
    for (std::int8_t& v : p.colorAdjustment)
        v = -50;
    p.colorAdjustment[RAVO_COLOR_ADJUSTMENT_TONE_X] = -100;
    p.paperSize = 67;
    p.paperOrient = 0;
    p.customPaperWidth = 4294967295u;
    p.customPaperHeight = 4294967295u;
    p.printAreaLeft = -2147483647 - 1;
    p.printAreaTop = -2147483647 - 1;
    p.printAreaWidth = 4294967295u;
    p.printAreaHeight = 4294967295u;
    p.rollFit = 0;
    p.borderless = 0;
    p.dryingTimePages = 6;
    p.dryingTimeScans = 1;
    p.rollPaperTopMargin = 3;
    p.cuttingType = 2;
    p.cutSpeed = 2;
    p.clearCoat = 3;
    p.duplexControl = 0;
    p.paperSizeAspect = 0;
    p.manualDuplexRotation = 0;
    p.manualDuplexTurnPage = 4294967295u;
    p.impressionCount = 4294967295u;
    Written w = configure(h, p);
    ASSERT_TRUE(w.ok) << h.lastError();
    EXPECT_NE(w.text.find("<ravo:papersize>custom_tenzo_420x594mm_blank25mm</ravo:papersize>"),
              std::string::npos);
    EXPECT_NE(w.text.find("<ravo:paper_vacuum>auto</ravo:paper_vacuum></ravo:param_set>"),
              std::string::npos);
}

} // namespace
