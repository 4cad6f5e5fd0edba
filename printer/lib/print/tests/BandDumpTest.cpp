// The band dump: raster blocks per non-white rectangle, its checks of the
// job and the band, the same bytes at every thread count (MQT_THREADS unless
// a count is set), and the whole stream of a small job written out by hand.
#include "dp/RavoNamespace.h"
#include "dp/rasterprint/ClassFactor.h"
#include "dp/rasterprint/PrintDataDump.h"
#include "dp/rasterprint/test/PrintJobSupport.h"

#include "StreamPieces.h"

#include "mqt_test/ThreadCount.h"

#include "qzwssgrc/Sgrc.h"

#include <gtest/gtest.h>

namespace {

using namespace dp::print;
using dp::Result;
using namespace dp::print::test;

std::unique_ptr<PrintDataDumpRavoSGRaster> makeDump(unsigned threads = 0) {
    auto dump = ClassFactor::createControllerInstance(0);
    auto* typed = dynamic_cast<PrintDataDumpRavoSGRaster*>(dump.get());
    EXPECT_NE(typed, nullptr);
    dump.release();
    std::unique_ptr<PrintDataDumpRavoSGRaster> out(typed);
    out->setThreadCount(threads);
    return out;
}

struct Printed {
    Result result;
    std::vector<std::uint8_t> bytes;
    unsigned threads; // that shared the last page's line work
};

Printed print(const ComdmpInfoDoc& doc, const std::vector<Page>& pages, std::int32_t bandHeight,
              unsigned threads = 0) {
    Spool spool;
    ComdmpInfoJob job = makeJob();
    job.writeContext = &spool;
    job.writeFunction = Spool::write;
    auto dump = makeDump(threads);
    const Result r = printJob(*dump, job, doc, pages, bandHeight);
    return {r, spool.bytes, dump->threadsInUse()};
}

std::string printData(const std::vector<std::uint8_t>& bytes) {
    std::vector<Piece> pieces;
    EXPECT_TRUE(cutStream(bytes, &pieces));
    std::string data;
    for (const auto& p : pieces)
        data.append(p.packet.begin(), p.packet.end());
    return data;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(BandDump, AWhiteBandMakesNoRasterBlock) {
    const Page page(24, 10, 8);
    const Printed out = print(makeDoc(0, 0, 1, DumpSize{24, 10}), {page}, 10);
    ASSERT_EQ(out.result, 0u);
    const std::string data = printData(out.bytes);
    EXPECT_EQ(count(data, "\x1B*r1A"), 0u);
    EXPECT_EQ(count(data, "\x1B$E"), 1u) << "the page still ends";
}

TEST(BandDump, EachRegionIsABlockAtItsPagePositionCompressedAfresh) {
    Page page(24, 20, 8);
    // In the second band (lines 10-19): lines 12-13 and 16-17.
    for (int y : {12, 13})
        page.set(9, y, 0x11, 0x22, 0x33);
    for (int y : {16, 17})
        page.set(20, y, 0x44, 0x55, 0x66);
    const Printed out = print(makeDoc(0, 0, 1, DumpSize{24, 20}), {page}, 10);
    ASSERT_EQ(out.result, 0u);
    const std::string data = printData(out.bytes);
    EXPECT_EQ(count(data, "\x1B*r1A"), 2u);
    // The second block's first row goes without a previous line: its red
    // plane (pixels 16-20) decodes on its own.
    const std::string second = "\x1B*p16x16Y\x1B*r1A\x1B*b4M\x1B*b";
    const auto at = data.find(second);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(data.find("\x1B*p8x12Y\x1B*r1A\x1B*b4M"), std::string::npos);
    std::size_t pos = at + second.size();
    const std::size_t size = std::stoul(data.substr(pos));
    pos = data.find('V', pos) + 1;
    std::uint8_t red[5];
    ASSERT_EQ(SGRC_Decompress(red, 5, nullptr,
                              reinterpret_cast<const std::uint8_t*>(data.data() + pos),
                              static_cast<std::uint32_t>(size)),
              5);
    EXPECT_EQ(std::vector<std::uint8_t>(red, red + 5),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x44}));
}

TEST(BandDump, RefusesAnotherDumpTypeAndAnUnfitBand) {
    auto dump = makeDump();
    ComdmpInfoJob job = makeJob();
    job.dumpType = 1;
    EXPECT_EQ(dump->SetDmpInfoJobWork(job), 100008u);
    job.dumpType = 0;
    EXPECT_EQ(dump->SetDmpInfoJobWork(job), 0u);

    const ComdmpInfoDoc doc = makeDoc(0, 0, 1, DumpSize{8, 8});
    dump->SetDmpInfoDocWork(doc);
    PrintParam param{};
    ASSERT_EQ(dump->InitPrintParam(&param), 0u);
    EXPECT_EQ(param.pageWidth, 8);
    EXPECT_EQ(param.areaHeight, 8);
    EXPECT_EQ(param.whiteLine, 1);
    std::uint8_t pixels[8 * 3] = {};
    ASSERT_EQ(dump->SetPrintParam(&param, pixels, ComdmpBandData{0, 0, 8, 0, 24, true}), 0u);
    EXPECT_EQ(dump->SetPrintTable(&param), 100005u) << "band height 0";
    ASSERT_EQ(dump->SetPrintParam(&param, pixels, ComdmpBandData{0, 0, 8, 1, 24, true}), 0u);
    EXPECT_EQ(dump->SetPrintTable(&param), 0u);
    param.buffer = nullptr;
    EXPECT_EQ(dump->SetPrintTable(&param), 100005u);
    EXPECT_EQ(dump->SetPrintParam(&param, nullptr, ComdmpBandData{0, 0, 8, 1, 24, true}), 100005u);
    EXPECT_EQ(dump->InitPrintParam(nullptr), 100005u);
    EXPECT_EQ(dump->EntryDump(), 100009u) << "no command object or converter yet";
    EXPECT_EQ(ConvertRenderBits(1), 8u);
    EXPECT_EQ(ConvertRenderBits(5), 16u);
}

TEST(BandDump, AnEightBitSourceCannotWidenAndFailsAtTheFirstLine) {
    Page page(8, 4, 8);
    page.set(3, 1, 0, 0, 0);
    for (std::uint16_t dst : {2, 3, 4}) {
        const Printed out = print(makeDoc(0, dst, 0, DumpSize{8, 4}), {page}, 4);
        EXPECT_EQ(out.result, 100005u) << dst;
    }
}

// A page with noise, white lines and white margins.
Page noisePage(std::int32_t w, std::int32_t h, std::uint32_t bits, std::uint32_t seed) {
    Page page(w, h, bits);
    std::uint32_t state = seed;
    for (std::int32_t y = 0; y < h; ++y) {
        if (y % 17 == 3 || y % 29 == 0)
            continue;
        for (std::int32_t x = 5 + y % 7; x < w - (y % 11); ++x) {
            state = state * 1664525u + 1013904223u;
            const std::uint16_t s = static_cast<std::uint16_t>(state >> 16);
            // Smooth runs with some noise, as photographs have.
            const std::uint16_t v = static_cast<std::uint16_t>((x * 97 + y * 13) * 37 + (s & 0x3F));
            page.set(x, y, bits == 8 ? v >> 8 : v, bits == 8 ? (v >> 4) & 0xFF : v ^ 0x5555,
                     bits == 8 ? s & 0xFF : s);
        }
    }
    return page;
}

TEST(BandDump, GivesTheSameBytesAtAnyThreadCount) {
    const std::vector<Page> pages = {noisePage(301, 130, 16, 7), noisePage(301, 130, 16, 8)};
    for (std::uint16_t dst : {2, 3, 4}) {
        for (std::uint16_t compress : {0, 1}) {
            const ComdmpInfoDoc doc = makeDoc(4, dst, compress, DumpSize{301, 130});
            const Printed one = print(doc, pages, 50, 1);
            ASSERT_EQ(one.result, 0u);
            for (unsigned threads : {2u, 3u, 8u}) {
                const Printed many = print(doc, pages, 50, threads);
                ASSERT_EQ(many.result, 0u);
                EXPECT_TRUE(many.bytes == one.bytes) << dst << " " << compress << " " << threads;
            }
        }
    }
}

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

// A wide page of smooth shading whose lines all pay for their compression.
Page smoothPage(std::int32_t w, std::int32_t h) {
    Page page(w, h, 16);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 8; x < w - 5; ++x)
            page.set(x, y, static_cast<std::uint16_t>((x / 40) * 900 + y * 3),
                     static_cast<std::uint16_t>(30000 + (x / 25) * 64),
                     static_cast<std::uint16_t>(60000 - y * 16));
    return page;
}

// The streams of pages whose lines are shorter than a raw line's trial or
// all pay, and of a white page sent whole, are the bytes the band dump gave
// before raw lines and the whole-line conversions (their size and FNV-1a
// hash, recorded then), at one, three and all threads.
TEST(BandDump, PagesThatPayGiveTheBytesTheyGaveBefore) {
    const std::vector<Page> noise = {noisePage(301, 130, 16, 7), noisePage(301, 130, 16, 8)};
    const std::vector<Page> noise8 = {noisePage(301, 130, 8, 9)};
    const std::vector<Page> smooth = {smoothPage(1500, 60)};
    const std::vector<Page> white = {Page(4961, 40, 16)};
    struct Case {
        const char* name;
        const std::vector<Page>* pages;
        std::uint16_t src, dst, compress;
        std::uint8_t whiteLine;
        std::size_t size;
        std::uint64_t hash;
    } cases[] = {
        {"16 bits, SLICV 12 bits", &noise, 4, 3, 1, 1, 369237, 12127192072350847576ull},
        {"16 bits, SLICV 10 bits", &noise, 4, 2, 1, 1, 314989, 14084723597556379437ull},
        {"16 bits, SLICV 16 bits", &noise, 4, 4, 1, 1, 432004, 6815743846355235508ull},
        {"16 bits, uncompressed 12 bits", &noise, 4, 3, 0, 1, 329497, 1851784625647173083ull},
        {"16 bits reversed, SLICV 12 bits", &noise, 5, 3, 1, 1, 369237, 14466688827021765644ull},
        {"8 bits, compressed", &noise8, 0, 0, 1, 1, 110187, 6762820545794163988ull},
        {"smooth, SLICV 12 bits", &smooth, 4, 3, 1, 1, 8731, 885997043424971895ull},
        {"white page sent whole, SLICV 12 bits", &white, 4, 3, 1, 0, 5622, 6070307068564090285ull},
    };
    for (const Case& c : cases) {
        const Page& first = c.pages->front();
        ComdmpInfoDoc doc = makeDoc(c.src, c.dst, c.compress, DumpSize{first.width, first.height});
        doc.whiteLine = c.whiteLine;
        for (unsigned threads : {1u, 3u, 0u}) {
            const Printed out = print(doc, *c.pages, 50, threads);
            ASSERT_EQ(out.result, 0u) << c.name;
            EXPECT_EQ(out.bytes.size(), c.size) << c.name << ", " << threads << " threads";
            EXPECT_EQ(fnv1a(out.bytes), c.hash) << c.name << ", " << threads << " threads";
        }
    }
}

// A writer that fails in the middle of a block fails the dump at any thread
// count, with nothing written after the refused packet.
TEST(BandDump, AWriterThatRefusesInTheMiddleOfABlockFailsTheDump) {
    struct Refusing {
        std::size_t writesLeft;
        std::size_t writes = 0;
        static bool write(void* context, const void*, std::uint32_t size, std::uint32_t* written) {
            auto* self = static_cast<Refusing*>(context);
            ++self->writes;
            if (self->writesLeft == 0)
                return false;
            --self->writesLeft;
            *written = size;
            return true;
        }
    };
    const std::vector<Page> pages = {noisePage(1500, 300, 16, 5)};
    const ComdmpInfoDoc doc = makeDoc(4, 3, 1, DumpSize{1500, 300});
    for (unsigned threads : {1u, 3u, 8u}) {
        Refusing refusing{12};
        ComdmpInfoJob job = makeJob();
        job.writeContext = &refusing;
        job.writeFunction = Refusing::write;
        auto dump = makeDump(threads);
        EXPECT_NE(printJob(*dump, job, doc, pages, 300), 0u) << threads;
        EXPECT_EQ(refusing.writes, 13u) << threads;
    }
}

TEST(BandDump, LineWorkTakesTheThreadsVariableUnlessACountIsSet) {
    const std::vector<Page> pages = {noisePage(301, 130, 16, 7)};
    const ComdmpInfoDoc doc = makeDoc(4, 3, 1, DumpSize{301, 130});
    const Printed one = print(doc, pages, 50, 1);
    ASSERT_EQ(one.result, 0u);
    EXPECT_EQ(one.threads, 1u);
    // 40 is more than the machine is likely to have: no cap of its own.
    const struct {
        const char* variable;
        unsigned set;
        unsigned expected;
    } cases[] = {{"3", 0, 3}, {"40", 0, 40}, {"3", 2, 2}};
    for (const auto& c : cases) {
        const mqt_test::ThreadCount variable(c.variable);
        const Printed many = print(doc, pages, 50, c.set);
        ASSERT_EQ(many.result, 0u);
        EXPECT_EQ(many.threads, c.expected) << c.variable << " set " << c.set;
        EXPECT_TRUE(many.bytes == one.bytes) << c.variable << " set " << c.set;
    }
}

std::string document(const std::string& operation, const std::string& params, bool vendor = false) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"") +
           dp::kRavoCommonNamespace + "\"" +
           (vendor ? std::string(" xmlns:vqz=\"") + dp::kRavoVendorNamespace + "\"" : "") +
           "><ravo:contents><ravo:operation>" + operation +
           "</ravo:operation><ravo:param_set servicetype=\"print\">" + params +
           "</ravo:param_set></ravo:contents></cmd>";
}

std::string packet(const std::string& bytes, bool last = false) {
    return document("SendData",
                    "<ravo:jobID>00000002</ravo:jobID><ravo:format>SGRaster</ravo:format>"
                    "<ravo:datasize>" +
                        std::to_string(bytes.size()) + "</ravo:datasize><ravo:continue>" +
                        (last ? "OFF" : "ON") + "</ravo:continue>") +
           bytes;
}

TEST(BandDump, TheStreamOfASmallUncompressedJobIsAsWrittenByHand) {
    Page page(16, 2, 8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 16; ++x)
            page.set(x, y, static_cast<std::uint16_t>(x * 8 + y), 0x80,
                     static_cast<std::uint16_t>(255 - x));
    const Printed out = print(makeDoc(0, 0, 0, DumpSize{16, 2}), {page}, 2);
    ASSERT_EQ(out.result, 0u);

    std::string rows;
    for (int y = 0; y < 2; ++y)
        for (unsigned c = 0; c < 3; ++c) {
            rows += c < 2 ? "\x1B*b16V" : "\x1B*b16W";
            for (int x = 0; x < 16; ++x)
                rows += static_cast<char>(page.at(x, y, c));
        }
    std::string expected =
        document(
            "StartJob",
            "<ravo:jobID>00000002</ravo:jobID><ravo:bidi>0</ravo:bidi>"
            "<ravo:jobname><![CDATA[Holiday]]></ravo:jobname>"
            "<ravo:username><![CDATA[maker]]></ravo:username>"
            "<ravo:computername><![CDATA[studio]]></ravo:computername>"
            "<ravo:job_description><![CDATA[6f1c2a9e-0d41-4f7b-9a55-0c3e8e1b2d44]]></"
            "ravo:job_description>"
            "<vqz:jkey1>4D515441</vqz:jkey1><vqz:host_environment>linux</vqz:host_environment>",
            true) +
        document("SetJobConfiguration",
                 "<ravo:jobID>00000002</ravo:jobID><ravo:jobcopies>1</ravo:jobcopies>") +
        document(
            "SetConfiguration",
            "<ravo:jobID>00000002</ravo:jobID><ravo:inputbin>auto</ravo:inputbin>"
            "<ravo:papertype>custom-media-type-tenzo-custom</ravo:papertype>"
            "<ravo:printarea_left>0</ravo:printarea_left><ravo:printarea_top>0</ravo:printarea_top>"
            "<ravo:printarea_width>67</ravo:printarea_width><ravo:printarea_height>8</"
            "ravo:printarea_height>"
            "<ravo:borderlessprint>OFF</ravo:borderlessprint>") +
        packet("\x1B%-12345X\x1B%0A\x1B"
               "E") +
        packet(std::string("\x1B$v8W\x02\x03\x02\x08\x03\x08\x04\x08\x1B*t600R", 20)) +
        packet("\x1B*p0x0Y\x1B*r1A\x1B*b0M" + rows + "\x1B*rC\x1B$E") +
        packet("\x1B%-12345X", true);
    // The job data size counts the EndJob document itself.
    std::string endJob;
    for (std::size_t total = expected.size();
         endJob.empty() || expected.size() + endJob.size() != total;) {
        if (!endJob.empty())
            total = expected.size() + endJob.size();
        endJob =
            document("EndJob",
                     "<ravo:jobID>00000002</ravo:jobID><ravo:impression_num>1</ravo:impression_num>"
                     "<ravo:job_datasize>" +
                         std::to_string(total) + "</ravo:job_datasize>");
    }
    expected += endJob;
    EXPECT_EQ(std::string(out.bytes.begin(), out.bytes.end()), expected);
}

} // namespace
