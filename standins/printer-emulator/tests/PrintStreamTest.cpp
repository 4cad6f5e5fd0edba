// Print jobs built by the band dump and the command builder reach the job
// channel; the printer reads every byte of their streams and rebuilds their
// pages, and a stray, missing or unknown byte fails the job at its offset.
#include "Support.h"

#include "dp/rasterprint/test/PrintJobSupport.h"
#include "printeremu/LinkProtocol.h"

#include <algorithm>
#include <cstring>

namespace printeremu::test {
namespace {

using namespace dp::print;
using namespace dp::print::test;

// Prints the pages through a dump taken from the factory and returns the bytes its write callback
// collected. The job keeps a plain pointer to the local `spool`, so printing has to end before
// this function returns.
std::vector<uint8_t> spoolJob(const ComdmpInfoDoc& doc, const std::vector<Page>& pages,
                              int32_t bandHeight, uint32_t copies = 1) {
    Spool spool;
    ComdmpInfoJob job = makeJob(copies);
    job.writeContext = &spool;
    job.writeFunction = Spool::write;
    auto dump = ClassFactor::createControllerInstance(0);
    EXPECT_EQ(printJob(*dump, job, doc, pages, bandHeight), 0u);
    return spool.bytes;
}

// Sends the stream over the job channel as the job manager would, in pieces,
// and waits for the job to end.
JobRecord sendJob(PrinterEmulator& emulator, const std::vector<uint8_t>& bytes) {
    // Taken before the first byte goes out, so that a job left by an earlier call on the same
    // emulator can't be mistaken for this one.
    const size_t before = emulator.record().jobs.size();
    {
        TestChannel data("127.0.0.1", link::kJobChannel, 2);
        // A stream of 250000 bytes goes as 100000, 100000 and 50000; an empty one sends nothing.
        for (size_t at = 0; at < bytes.size(); at += 100000) {
            const size_t n = std::min<size_t>(100000, bytes.size() - at);
            uint64_t sent = 0;
            EXPECT_EQ(data.send(std::string(bytes.begin() + static_cast<ptrdiff_t>(at),
                                            bytes.begin() + static_cast<ptrdiff_t>(at + n)),
                                &sent),
                      0);
        }
        // The count must have grown and the newest job must be completed; checking the state alone
        // would accept the previous job. Streams altered on purpose come through here too, so a
        // job whose stream fails the check still has to reach Completed. The channel stays open
        // until this wait is over.
        EXPECT_TRUE(emulator.waitFor(
            [before](const Record& r) {
                return r.jobs.size() > before && r.jobs.back().state == JobState::Completed;
            },
            std::chrono::seconds(30)));
    }
    // A copy is taken, so the result stays valid while the emulator goes on. If no job arrived,
    // the caller gets an empty record after the failed wait above.
    const Record record = emulator.record();
    return record.jobs.size() > before ? record.jobs.back() : JobRecord{};
}

// Noise with smooth stretches, white lines and white margins.
Page drawnPage(int32_t w, int32_t h, uint32_t bits, uint32_t seed, bool margins) {
    Page page(w, h, bits);
    // The same seed and size give the same page on every run, so a failure can be repeated.
    uint32_t state = seed;
    for (int32_t y = 0; y < h; ++y) {
        // With 90 rows, these are rows 4, 17, 30, 56, 69 and 82, and the run from 40 to 46, which
        // includes row 43.
        if (y % 13 == 4 || (y >= 40 && y < 47))
            continue; // white lines, skipped in the stream
        // The margins shift from row to row, so rows start and end at different columns: at width
        // 123, row 0 is drawn from 9 to 116 and row 2 from 11 to 114. `to` is exclusive.
        const int32_t from = margins ? 9 + y % 5 : 0;
        const int32_t to = margins ? w - 6 - y % 3 : w;
        for (int32_t x = from; x < to; ++x) {
            // Unsigned arithmetic wraps by definition, so the sequence is the same on every
            // platform. The noise comes from the upper half, because the low bits of such a
            // generator repeat after short periods.
            state = state * 1664525u + 1013904223u;
            const uint16_t noise = static_cast<uint16_t>(state >> 16);
            // A page of 123 by 90 keeps this at 31070 or less, but `v * 3` can pass 16 bits: 31070
            // * 3 is 93210, which the cast keeps as 27674. The wrap is harmless, since the test
            // compares with what the page holds.
            const uint16_t v = static_cast<uint16_t>(x * 211 + y * 57 + (noise & 0xFF));
            if (bits == 8)
                page.set(x, y, v & 0xFF, (v >> 3) & 0xFF, noise & 0xFF);
            else
                page.set(x, y, v, static_cast<uint16_t>(v * 3), noise);
        }
    }
    return page;
}

// One row of the table below. `src` and `dst` are depth codes, not bit counts: the test reads
// `src` 0 as 8 bits and 4 as 16, and `dst` 0, 2, 3 and 4 as 8, 10, 12 and 16.
struct JobCase {
    const char* name;
    uint16_t src;
    uint16_t dst;
    uint16_t compress;
    bool borderless;
};

// Each case is drawn, spooled, sent and compared sample by sample. One emulator takes all the
// cases in turn, so state left by one job would show in the next.
TEST(PrintStream, TwoPageJobsArriveWhole) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    const JobCase cases[] = {
        {"16 bits, SLICV 12 bits, borderless", 4, 3, 1, true},
        {"16 bits, SLICV 10 bits, with margins", 4, 2, 1, false},
        {"16 bits, SLICV 16 bits, with margins", 4, 4, 1, false},
        {"16 bits, uncompressed 12 bits, borderless", 4, 3, 0, true},
        {"16 bits, uncompressed 16 bits, with margins", 4, 4, 0, false},
        {"16 bits to 8, compressed, with margins", 4, 0, 1, false},
        {"8 bits, compressed, borderless", 0, 0, 1, true},
        {"8 bits, uncompressed, with margins", 0, 0, 0, false},
    };
    const int32_t w = 123, h = 90;
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t bits = c.src == 0 ? 8 : 16;
        // Different seeds make the two pages differ, so pages that were swapped or sent twice
        // would be noticed.
        const std::vector<Page> pages = {drawnPage(w, h, bits, 11, !c.borderless),
                                         drawnPage(w, h, bits, 12, !c.borderless)};
        ComdmpInfoDoc doc = makeDoc(c.src, c.dst, c.compress, DumpSize{w, h});
        doc.borderless = c.borderless;
        if (!c.borderless)
            doc.marginMm100 = DumpRect{300, 300, 300, 300};
        const std::vector<uint8_t> stream = spoolJob(doc, pages, 32);
        const JobRecord job = sendJob(*emulator, stream);

        // Comparing the raw bytes first tells a fault of the channel from one in the stream's
        // contents or its decoding.
        EXPECT_EQ(job.bytes, stream);
        ASSERT_TRUE(job.stream.checked);
        EXPECT_TRUE(job.stream.ok) << job.stream.failure << " at " << job.stream.failOffset;
        for (const PacketRecord& p : job.packets) {
            EXPECT_TRUE(p.matches());
            EXPECT_LE(p.actualSize, 65536u);
        }
        // Three opening operations, at least one SendData and EndJob. This minimum also keeps the
        // iterator ranges below valid and the SendData range from being empty, where `all_of`
        // would be true without checking anything.
        ASSERT_GE(job.operations.size(), 5u);
        EXPECT_EQ(
            std::vector<std::string>(job.operations.begin(), job.operations.begin() + 3),
            (std::vector<std::string>{"StartJob", "SetJobConfiguration", "SetConfiguration"}));
        EXPECT_EQ(job.operations.back(), "EndJob");
        EXPECT_TRUE(std::all_of(job.operations.begin() + 3, job.operations.end() - 1,
                                [](const std::string& op) { return op == "SendData"; }));
        EXPECT_EQ(job.impressions, 2u);
        EXPECT_EQ(job.declaredDataSize, stream.size());

        ASSERT_EQ(job.stream.pages.size(), 2u);
        // Translates the depth code into the bits per sample that the rebuilt page must report;
        // code 4 falls through to 16.
        const uint32_t dstBits = c.dst == 0 ? 8 : c.dst == 2 ? 10 : c.dst == 3 ? 12 : 16;
        for (size_t p = 0; p < 2; ++p) {
            const PageImage& image = job.stream.pages[p];
            EXPECT_EQ(image.bits, dstBits);
            EXPECT_EQ(image.resolution, 600u);
            // The size has only an upper limit here, so the rebuilt image may be smaller than the
            // page. The loop below still asks for every page coordinate, so `sample` has to answer
            // outside the image as well.
            EXPECT_LE(image.width, static_cast<uint32_t>(w) + 1);
            EXPECT_LE(image.height, static_cast<uint32_t>(h));
            EXPECT_GE(image.blocks, 2u) << "the white lines split the page into blocks";
            // Mismatches are counted rather than expected one by one: a page has 123 * 90 * 3 =
            // 33210 samples, and a shifted row would flood the log.
            size_t wrong = 0;
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x)
                    for (unsigned k = 0; k < 3; ++k)
                        if (image.sample(uint32_t(x), uint32_t(y), k) !=
                            atDepth(pages[p].at(x, y, k), bits, dstBits))
                            ++wrong;
            EXPECT_EQ(wrong, 0u) << "page " << p;
        }
    }
}

// Returns the offset of the first match at or after `from`, or npos if there is none. `from` is
// added to `begin()`, so it must not exceed the size of `bytes`.
size_t find(const std::vector<uint8_t>& bytes, const std::string& what, size_t from = 0) {
    const auto it = std::search(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.end(),
                                what.begin(), what.end());
    return it == bytes.end() ? std::string::npos : static_cast<size_t>(it - bytes.begin());
}

// A photograph's page: smooth shading with noise in the low bits, wide
// enough that the noisy planes' lines go raw.
Page photoPage(int32_t w, int32_t h, uint32_t seed) {
    Page page(w, h, 16);
    uint32_t state = seed;
    for (int32_t y = 0; y < h; ++y) {
        if (y == 11)
            continue; // a white line: two blocks
        for (int32_t x = 3; x < w; ++x) {
            // One step per drawn pixel; the three planes share its noise, kept to ten bits, 0 to
            // 1023.
            state = state * 1664525u + 1013904223u;
            const auto noise = static_cast<uint16_t>((state >> 16) & 0x3FF);
            // At 700 by 24 none of the planes wraps: the largest values are 27001, 28712 and
            // 62403. The third has no smooth part at all, so its neighbouring samples jump across
            // almost the whole range.
            page.set(x, y, static_cast<uint16_t>(x * 37 + y * 5 + noise),
                     static_cast<uint16_t>(20000 + x * 11 + noise),
                     static_cast<uint16_t>(noise * 61));
        }
    }
    return page;
}

// The transfers whose data is a raw line: the transfer's letter, then the
// raw line's mark FF 00 00.
size_t rawLines(const std::vector<uint8_t>& bytes) {
    // This matches bytes and does not parse the stream, so the same four bytes occurring by chance
    // elsewhere count too. The test therefore uses the result only as a lower limit. Fewer than
    // four bytes give 0.
    size_t n = 0;
    for (size_t at = 0; at + 4 <= bytes.size(); ++at)
        if ((bytes[at] == 'V' || bytes[at] == 'W') && bytes[at + 1] == 0xFF && bytes[at + 2] == 0 &&
            bytes[at + 3] == 0)
            ++n;
    return n;
}

// Raw lines (the noisy planes of a photograph) and compressed ones in one
// job come back as the pages drawn, at one, three and all threads, and the
// streams are the same bytes at every thread count.
TEST(PrintStream, RawAndCompressedLinesRebuildThePages) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    const int32_t w = 700, h = 24;
    const std::vector<Page> pages = {photoPage(w, h, 3)};
    for (uint16_t dst : {2, 3}) {
        SCOPED_TRACE(dst == 2 ? "10 bits" : "12 bits");
        const ComdmpInfoDoc doc = makeDoc(4, dst, 1, DumpSize{w, h});
        std::vector<uint8_t> first;
        // One thread comes first, so its stream becomes the reference for the runs with three and
        // with all threads.
        for (unsigned threads : {1u, 3u, 0u}) {
            Spool spool;
            ComdmpInfoJob job = makeJob();
            job.writeContext = &spool;
            job.writeFunction = Spool::write;
            // The concrete class is built here, unlike in `spoolJob`, because the thread count has
            // to be set before printing.
            PrintDataDumpRavoSGRaster dump;
            dump.setThreadCount(threads);
            ASSERT_EQ(printJob(dump, job, doc, pages, 16), 0u);
            if (first.empty())
                first = spool.bytes;
            // Comparing inside EXPECT_TRUE reports the thread count on failure instead of printing
            // two long byte vectors.
            EXPECT_TRUE(spool.bytes == first) << threads << " threads";
        }
        // Row 11 is white, which leaves 23 drawn rows: on average at least one raw line for each
        // of them.
        EXPECT_GE(rawLines(first), size_t(h - 1)) << "the noisy planes go raw";
        const JobRecord job = sendJob(*emulator, first);
        ASSERT_TRUE(job.stream.checked);
        EXPECT_TRUE(job.stream.ok) << job.stream.failure << " at " << job.stream.failOffset;
        ASSERT_EQ(job.stream.pages.size(), 1u);
        const uint32_t dstBits = dst == 2 ? 10 : 12;
        size_t wrong = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                for (unsigned k = 0; k < 3; ++k)
                    if (job.stream.pages[0].sample(uint32_t(x), uint32_t(y), k) !=
                        atDepth(pages[0].at(x, y, k), 16, dstBits))
                        ++wrong;
        EXPECT_EQ(wrong, 0u);
    }
}

// A one-page uncompressed job whose print data is easy to alter.
std::vector<uint8_t> smallJob() {
    // Columns 0, 1, 14 and 15 are left undrawn. The drawn values are 19 to 118 in steps of 9,
    // multiples of 20 up to 100, and 7. None is 27, the escape byte, so a search for an escape
    // can't stop inside the drawn raster.
    Page page(16, 6, 8);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 2; x < 14; ++x)
            page.set(x, y, static_cast<uint16_t>(x * 9 + 1), static_cast<uint16_t>(y * 20), 7);
    return spoolJob(makeDoc(0, 0, 0, DumpSize{16, 6}), {page}, 6);
}

// Every block alters its own copy of the good job, which is first shown to pass, so a failure
// comes from that one change. The emulator also has to take the next job after a failed one.
TEST(PrintStream, AStrayMissingOrUnknownByteFailsTheJobAtItsOffset) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    const std::vector<uint8_t> good = smallJob();
    {
        const JobRecord job = sendJob(*emulator, good);
        EXPECT_TRUE(job.stream.ok) << job.stream.failure;
        ASSERT_EQ(job.stream.pages.size(), 1u);
        // Row 5 of the second plane was drawn as 5 * 20 = 100, and column 2 is the first drawn
        // one.
        EXPECT_EQ(job.stream.pages[0].sample(2, 5, 1), 100);
    }
    {
        // A stray byte between the SetConfiguration document and the first packet.
        std::vector<uint8_t> bytes = good;
        // The insertion pushes the declaration on by one, so the stray byte itself now stands at
        // `at`, the offset expected below.
        const size_t at = find(bytes, "<?xml", find(bytes, "SetConfiguration"));
        bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), 'x');
        const JobRecord job = sendJob(*emulator, bytes);
        EXPECT_FALSE(job.stream.ok);
        EXPECT_EQ(job.stream.failOffset, at) << job.stream.failure;
    }
    {
        // An unknown sequence in place of the raster end.
        std::vector<uint8_t> bytes = good;
        const size_t at = find(bytes, "\x1B*rC");
        ASSERT_NE(at, std::string::npos);
        // Only the byte after the escape changes, so the length and later offsets stay the same.
        // The failure is expected at the escape, where the sequence starts, not at the changed
        // byte.
        bytes[at + 1] = '&';
        const JobRecord job = sendJob(*emulator, bytes);
        EXPECT_FALSE(job.stream.ok);
        EXPECT_EQ(job.stream.failOffset, at) << job.stream.failure;
    }
    {
        // A raster byte missing, the packet's size told to match: the row's
        // transfer takes the next sequence's first byte.
        std::vector<uint8_t> bytes = good;
        // The search starts at the compression command so that a V in the XML before it isn't
        // taken for a transfer. Adding 1 steps over the letter to the first raster byte.
        const size_t data = find(bytes, "V", find(bytes, "\x1B*b0M")) + 1;
        // The nested searches, each starting one past the previous hit, find the third size
        // element in the stream; 15 is the length of the tag, so `size` is where its digits begin.
        const size_t size =
            find(bytes, "<ravo:datasize>",
                 find(bytes, "<ravo:datasize>", find(bytes, "<ravo:datasize>") + 1) + 1) +
            15;
        const size_t end = find(bytes, "<", size);
        std::string declared(bytes.begin() + static_cast<ptrdiff_t>(size),
                             bytes.begin() + static_cast<ptrdiff_t>(end));
        std::string smaller = std::to_string(std::stoul(declared) - 1);
        // The new number must have as many digits as the old one, because it is written over it in
        // place. Going from 1000 to 999 would leave a digit behind.
        ASSERT_EQ(smaller.size(), declared.size());
        std::copy(smaller.begin(), smaller.end(), bytes.begin() + static_cast<ptrdiff_t>(size));
        bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(data));
        // With one byte gone, the transfer reaches its length by taking this escape as its last
        // byte. Reading goes on at the byte after it, hence `next + 1`.
        const size_t next = find(bytes, "\x1B", data);
        const JobRecord job = sendJob(*emulator, bytes);
        EXPECT_FALSE(job.stream.ok);
        EXPECT_EQ(job.stream.failOffset, next + 1) << job.stream.failure;
    }
    {
        // The print data stops inside the page: the end of document goes.
        std::vector<uint8_t> bytes = good;
        const size_t last = find(bytes, "<ravo:continue>OFF");
        const size_t from = find(bytes, "<?xml", 0);
        size_t documentAt = from;
        // Steps through the XML declarations and keeps the last one before the OFF mark, which is
        // the start of the document holding that mark.
        for (size_t at = from; at != std::string::npos && at < last;
             at = find(bytes, "<?xml", at + 1))
            documentAt = at;
        // The next declaration after the mark opens the following document, so the erased range is
        // the whole last packet, document and data, and what follows stays intact.
        const size_t endJob = find(bytes, "<?xml", last);
        bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(documentAt),
                    bytes.begin() + static_cast<ptrdiff_t>(endJob));
        const JobRecord job = sendJob(*emulator, bytes);
        EXPECT_FALSE(job.stream.ok);
        EXPECT_EQ(job.stream.failure, "the print data ends inside a document");
    }
}

} // namespace
} // namespace printeremu::test
