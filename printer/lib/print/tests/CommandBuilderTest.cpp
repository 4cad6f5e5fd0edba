// The command builder: the order of its documents and packets, the packet
// framing, the impression count and the errors of its calling order.
#include "dp/rasterprint/ClassFactor.h"
#include "dp/rasterprint/Command.h"
#include "dp/rasterprint/test/PrintJobSupport.h"

#include "StreamPieces.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace {

using namespace dp::print;
using namespace dp::print::test;

// Runs each test on a fresh command whose output Spool::write gathers in spool_, with a ready job
// and document to start from. Most tests drive the calls in the order StartJob, StartDoc,
// StartPage, StartRaster, TransferRaster, then the matching ends, and cut the bytes back into
// pieces, each a document with its operation and the packet that follows it. Tests that need
// several jobs build their own command and spool, since spool_ would hold the streams one after
// the other.
class Builder : public ::testing::Test {
protected:
    void SetUp() override {
        command_ = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
        ASSERT_TRUE(command_);
        ASSERT_EQ(command_->Initialize(&spool_, Spool::write), 0u);
        EXPECT_EQ(command_->Initialize(&spool_, Spool::write), 0u) << "a second call does nothing";
    }
    // Cuts the whole stream gathered so far, so it can be called in the middle of a job. A stream
    // that can't be cut fails the test here, but the caller still gets what was put in the vector.
    std::vector<Piece> pieces() {
        std::vector<Piece> out;
        EXPECT_TRUE(cutStream(spool_.bytes, &out));
        return out;
    }
    // Reduces the pieces to their operation names, so that one comparison checks the order, the
    // number and the names of the documents.
    static std::vector<std::string> operations(const std::vector<Piece>& pieces) {
        std::vector<std::string> out;
        for (const auto& p : pieces)
            out.push_back(p.operation);
        return out;
    }

    Spool spool_;
    std::unique_ptr<Command> command_;
    ComdmpInfoJob job_ = makeJob();
    ComdmpInfoDoc doc_ = makeDoc(0, 0, 0, DumpSize{16, 2});
};

TEST_F(Builder, RefusesEndsBeforeAnyPageAndAJobWithoutCopies) {
    // A job of zero copies is refused before anything is written. The refusal leaves the command
    // usable: the same object starts a proper job just below.
    ComdmpInfoJob none = makeJob(0);
    EXPECT_EQ(command_->StartJob(none), 100005u);
    EXPECT_TRUE(spool_.bytes.empty());

    ASSERT_EQ(command_->StartJob(job_), 0u);
    ASSERT_EQ(command_->StartDoc(doc_), 0u);
    // The size is taken after StartDoc, so the two refused ends can be shown to add nothing. The
    // stream then holds just the three documents that StartJob and StartDoc wrote.
    const std::size_t written = spool_.bytes.size();
    EXPECT_EQ(command_->EndDoc(), 100005u);
    EXPECT_EQ(command_->EndJob(), 100005u);
    EXPECT_EQ(spool_.bytes.size(), written);
    EXPECT_EQ(operations(pieces()),
              (std::vector<std::string>{"StartJob", "SetJobConfiguration", "SetConfiguration"}));

    // A missing writer is a bad argument and gives 100008, while calls out of order give 100005.
    // The factory reports a type it doesn't build with an empty pointer, not an exception.
    auto fresh = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
    EXPECT_EQ(fresh->Initialize(&spool_, nullptr), 100008u);
    EXPECT_FALSE(ClassFactor::createCommandInstance(static_cast<COMMAND_TYPE_INDEX>(1)));
}

TEST_F(Builder, ARasterWriteLargerThanThePacketFillsItAndSendsFullPackets) {
    ASSERT_EQ(command_->StartJob(job_), 0u);
    ASSERT_EQ(command_->StartDoc(doc_), 0u);
    ASSERT_EQ(command_->StartPage(), 0u);
    ASSERT_EQ(command_->StartRaster(DumpPoint{8, 3}), 0u);
    // Counts the writes made before the raster data, so the first write that TransferRaster causes
    // is writes[before].
    const std::size_t before = spool_.writes.size();

    std::vector<std::uint8_t> data(200000);
    // The bytes count up and wrap after 255, so data[i] is i % 256. A lost or repeated stretch of
    // the plane shows up in the comparison unless its length is a multiple of 256.
    std::iota(data.begin(), data.end(), std::uint8_t{0});
    RasterLine line{};
    line.planes[0] = {static_cast<std::uint32_t>(data.size()), data.data()};
    // The other two planes are empty, yet each still gets its command in the stream, as the tail
    // below shows with b0V and b0W.
    line.planes[1] = {0, nullptr};
    line.planes[2] = {0, nullptr};
    ASSERT_EQ(command_->TransferRaster(line, true), 0u);
    // The filled packet went out at once with its SendData document.
    ASSERT_GT(spool_.writes.size(), before);
    // The sizes of the earlier writes add up to the offset in bytes at which the first new write
    // begins.
    const std::size_t firstWrite =
        std::accumulate(spool_.writes.begin(), spool_.writes.begin() + before, std::size_t{0});
    const std::string sent(spool_.bytes.begin() + firstWrite, spool_.bytes.end());
    // The 6 is the length of "</cmd>", so docEnd is the length of the XML document at the head of
    // this write. The packet starts right behind it.
    const auto docEnd = sent.find("</cmd>") + 6;
    EXPECT_EQ(elementText(sent.substr(0, docEnd), "ravo:datasize"), "65536");
    // Document and packet leave in one write: its size is the document's length plus the full
    // 65536 bytes.
    EXPECT_EQ(spool_.writes[before], docEnd + 65536);

    ASSERT_EQ(command_->EndRaster(), 0u);
    ASSERT_EQ(command_->EndPage(), 0u);
    ASSERT_EQ(command_->EndDoc(), 0u);
    ASSERT_EQ(command_->EndJob(), 0u);

    const auto all = pieces();
    std::vector<std::size_t> sizes;
    std::vector<std::uint8_t> print;
    // The loop takes references into all, because the test for the last packet below compares
    // addresses. A copy of the piece would never match.
    for (const auto& p : all) {
        if (p.operation != "SendData")
            continue;
        sizes.push_back(p.packet.size());
        // The last piece is the EndJob document, so the one before it is the last SendData. It
        // alone says OFF; every earlier one announces more data.
        EXPECT_EQ(elementText(p.document, "ravo:continue"),
                  &p == &all[all.size() - 2] ? "OFF" : "ON");
        // Joining the packets undoes the framing, so the data can be searched as one run even
        // where a plane crosses from one packet to the next.
        print.insert(print.end(), p.packet.begin(), p.packet.end());
    }
    // Start of document and reset; page start; three full packets; the rest
    // with the end of page; the end of document.
    ASSERT_EQ(sizes.size(), 7u);
    EXPECT_EQ(sizes[2], 65536u);
    EXPECT_EQ(sizes[3], 65536u);
    EXPECT_EQ(sizes[4], 65536u);
    EXPECT_LT(sizes[5], 65536u);
    const std::string text(print.begin(), print.end());
    // Position, raster start, compression mode and then the size of the first plane. The plane's
    // bytes must follow the V directly, which the comparison below checks from at + head.size().
    const std::string head = "\x1B*p8x3Y\x1B*r1A\x1B*b0M\x1B*b200000V";
    const auto at = text.find(head);
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(std::equal(data.begin(), data.end(),
                           print.begin() + static_cast<std::ptrdiff_t>(at + head.size())));
    // The first two planes of a line end their command in V and the last one in W, also when they
    // are empty. The text is compared to its very end, so nothing may follow the closing sequence.
    const std::string tail = "\x1B*b0V\x1B*b0W\x1B*rC\x1B$E\x1B%-12345X";
    EXPECT_EQ(text.substr(at + head.size() + data.size()), tail);
}

// Raster lines of random plane sizes, none or one larger than a packet.
std::vector<std::vector<std::vector<std::uint8_t>>> builderLines(bool oneHuge) {
    std::vector<std::vector<std::vector<std::uint8_t>>> lines(90);
    std::uint32_t state = 3;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        lines[j].resize(3);
        for (auto& plane : lines[j]) {
            // The unsigned arithmetic wraps at 32 bits, which is well defined. The sizes and bytes
            // are taken from the upper bits, as the low bits of such a generator repeat after a
            // short period.
            state = state * 1664525u + 1013904223u;
            std::size_t size = (state >> 8) % 30000;
            if (j % 13 == 4)
                size = 0;
            if (oneHuge && j == 40 && &plane == &lines[j][1])
                size = 150000;
            plane.resize(size);
            for (auto& b : plane) {
                state = state * 1664525u + 1013904223u;
                b = static_cast<std::uint8_t>(state >> 24);
            }
        }
    }
    return lines;
}

// Lines placed and their bytes copied by several threads, chunks in any
// order, give the stream of the lines transferred one by one; the writes
// are the same too when no plane line is longer than a packet (a longer one
// leaves each of its full packets in one write of its own).
TEST_F(Builder, PlacedLinesCopiedOnThreadsGiveTheStreamOfTransferredLines) {
    for (bool oneHuge : {false, true}) {
        const auto lines = builderLines(oneHuge);
        // The RasterLine returned is a temporary that is gone before the threads copy anything.
        // The plane bytes belong to lines, which outlives every call of stream. The cast is needed
        // because the planes take pointers to non-const bytes.
        auto lineOf = [&](std::size_t j) {
            RasterLine line{};
            for (int i = 0; i < 3; ++i)
                line.planes[i] = {static_cast<std::uint32_t>(lines[j][i].size()),
                                  const_cast<std::uint8_t*>(lines[j][i].data())};
            return line;
        };
        // threads 0: transferred; else placed in chunks of five lines, the
        // chunks copied by that many threads, each from the last down.
        auto stream = [&](unsigned threads) {
            Spool spool;
            auto command = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
            EXPECT_EQ(command->Initialize(&spool, Spool::write), 0u);
            EXPECT_EQ(command->StartJob(job_), 0u);
            EXPECT_EQ(command->StartDoc(doc_), 0u);
            EXPECT_EQ(command->StartPage(), 0u);
            EXPECT_EQ(command->StartRaster(DumpPoint{8, 3}), 0u);
            if (threads == 0) {
                for (std::size_t j = 0; j < lines.size(); ++j)
                    EXPECT_EQ(command->TransferRaster(lineOf(j), true), 0u);
            } else {
                // Rounds up: 90 lines give (90 + 4) / 5 = 18 chunks, and line j goes to chunk j /
                // 5. All the chunks exist before the first line is placed, so the addresses passed
                // to PlaceRaster stay valid.
                std::vector<std::vector<RasterCopy>> chunks((lines.size() + 4) / 5);
                // Placing is done in line order by this one thread and is finished before the pool
                // starts, so the threads read chunk lists that no longer change.
                for (std::size_t j = 0; j < lines.size(); ++j)
                    EXPECT_EQ(command->PlaceRaster(lineOf(j), &chunks[j / 5]), 0u);
                std::vector<std::thread> pool;
                for (unsigned t = 0; t < threads; ++t)
                    pool.emplace_back([&, t] {
                        // The index is tested before it is lowered, so k runs from 17 down to 0
                        // without an unsigned value falling below zero. Each chunk belongs to the
                        // thread k % threads: with 8 threads, thread 0 copies 16, 8 and 0. The
                        // start of the stream is thus filled in late, and full packets have to
                        // wait for it.
                        for (std::size_t k = chunks.size(); k-- > 0;) {
                            if (k % threads == t) {
                                EXPECT_EQ(command->CopyRaster(chunks[k].data(), chunks[k].size()),
                                          0u);
                            }
                        }
                    });
                // Every copy has to be finished before EndPlacedRaster, which fails when bytes are
                // still missing, as the next test shows.
                for (auto& t : pool)
                    t.join();
                EXPECT_EQ(command->EndPlacedRaster(), 0u);
            }
            EXPECT_EQ(command->EndRaster(), 0u);
            EXPECT_EQ(command->EndPage(), 0u);
            EXPECT_EQ(command->EndDoc(), 0u);
            EXPECT_EQ(command->EndJob(), 0u);
            return spool;
        };
        // The stream of the lines transferred one by one is the reference for all three thread
        // counts.
        const Spool transferred = stream(0);
        for (unsigned threads : {1u, 3u, 8u}) {
            const Spool placed = stream(threads);
            EXPECT_TRUE(placed.bytes == transferred.bytes) << oneHuge << " " << threads;
            if (!oneHuge) {
                EXPECT_TRUE(placed.writes == transferred.writes) << threads;
            }
        }
    }
}

TEST_F(Builder, PlacedLinesFailWhenACopyIsMissingOrTheWriterRefuses) {
    const auto lines = builderLines(false);
    // The two rounds fail for different reasons: first a part of the lines is never copied, then
    // every copy asked for is made but the writer turns the packet down.
    for (bool refuse : {false, true}) {
        Spool spool;
        auto command = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
        ASSERT_EQ(command->Initialize(&spool, Spool::write), 0u);
        ASSERT_EQ(command->StartJob(job_), 0u);
        ASSERT_EQ(command->StartDoc(doc_), 0u);
        ASSERT_EQ(command->StartPage(), 0u);
        ASSERT_EQ(command->StartRaster(DumpPoint{0, 0}), 0u);
        std::vector<RasterCopy> first, rest;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            RasterLine line{};
            for (int i = 0; i < 3; ++i)
                line.planes[i] = {static_cast<std::uint32_t>(lines[j][i].size()),
                                  const_cast<std::uint8_t*>(lines[j][i].data())};
            ASSERT_EQ(command->PlaceRaster(line, j < 10 ? &first : &rest), 0u);
        }
        // Taken after the placing, so any growth from here on would come from CopyRaster. The
        // writer starts to refuse just as late, which lets all the calls before it succeed.
        const std::size_t written = spool.bytes.size();
        spool.refuse = refuse;
        if (refuse) {
            // Copying the first lines completes a packet that can leave, so the writer's refusal
            // comes back from CopyRaster itself. This needs the first ten lines to fill at least
            // one packet.
            EXPECT_NE(command->CopyRaster(first.data(), first.size()), 0u);
        } else {
            // These copies succeed although the job can't be completed: later packets may be full,
            // but they are held back because the stream has to leave in order.
            EXPECT_EQ(command->CopyRaster(rest.data(), rest.size()), 0u);
        }
        EXPECT_EQ(spool.bytes.size(), written) << "no packet leaves before the first is in";
        // In both rounds the failure is also reported at the end, so a caller that dropped the
        // result of a copy still learns of it.
        EXPECT_NE(command->EndPlacedRaster(), 0u) << refuse;
    }
}

TEST_F(Builder, CountsImpressions) {
    // The copies are 3 in every case, which tells the rules apart: a result of 1 or 2 counts pages
    // alone, 3 is the copies of the banner case, and 6 is two pages times three copies. The last
    // case forces paper out as well, so that its page without raster counts.
    struct Case {
        const char* name;
        bool banner;
        bool unitHdd;
        bool forcePaperOut;
        std::uint32_t copies;
        const char* expected;
    };
    // Two pages, the second without raster.
    const Case cases[] = {
        {"banner: the job's copies", true, false, false, 3, "3"},
        {"a page without raster is no impression", false, false, false, 3, "1"},
        {"unless paper is forced out", false, false, true, 3, "2"},
        {"copies made on the hard-disk unit", false, true, true, 3, "6"},
    };
    for (const Case& c : cases) {
        Spool spool;
        auto command = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
        ASSERT_EQ(command->Initialize(&spool, Spool::write), 0u);
        ComdmpInfoJob job = makeJob(c.copies);
        job.unitHdd = c.unitHdd;
        // A copy of the fixture's document, so the switches of one case don't reach the next.
        ComdmpInfoDoc doc = doc_;
        doc.bannerPrint = c.banner;
        doc.forcePaperOut = c.forcePaperOut;
        ASSERT_EQ(command->StartJob(job), 0u);
        ASSERT_EQ(command->StartDoc(doc), 0u);
        ASSERT_EQ(command->StartPage(), 0u);
        ASSERT_EQ(command->StartRaster(DumpPoint{0, 0}), 0u);
        // All three planes point to the same byte, which is enough to give the page a raster line.
        std::uint8_t byte = 0;
        RasterLine line{};
        for (auto& p : line.planes)
            p = {1, &byte};
        ASSERT_EQ(command->TransferRaster(line, false), 0u);
        ASSERT_EQ(command->EndRaster(), 0u);
        ASSERT_EQ(command->EndPage(), 0u);
        // The second page gets no StartRaster at all; whether it counts depends on forcePaperOut.
        ASSERT_EQ(command->StartPage(), 0u);
        ASSERT_EQ(command->EndPage(), 0u);
        ASSERT_EQ(command->EndDoc(), 0u);
        ASSERT_EQ(command->EndJob(), 0u);
        std::vector<Piece> out;
        ASSERT_TRUE(cutStream(spool.bytes, &out)) << c.name;
        EXPECT_EQ(out.back().operation, "EndJob");
        EXPECT_EQ(elementText(out.back().document, "ravo:impression_num"), c.expected) << c.name;
        // The size in the EndJob document equals the length of the whole stream, so it includes
        // the document in which it is written.
        EXPECT_EQ(elementText(out.back().document, "ravo:job_datasize"),
                  std::to_string(spool.bytes.size()))
            << c.name;
    }
}

TEST_F(Builder, AWriterThatFailsOrTakesLessFailsTheCommand) {
    spool_.refuse = true;
    EXPECT_EQ(command_->StartJob(job_), 100005u);

    struct Short {
        // This writer reports success but takes half of the bytes. The command must compare the
        // written count with the size it asked for, since the return value alone would let a cut
        // stream pass.
        static bool write(void*, const void*, std::uint32_t size, std::uint32_t* written) {
            *written = size / 2;
            return true;
        }
    };
    auto command = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
    // Short::write ignores its context, so the address of a plain int will do.
    int context = 0;
    ASSERT_EQ(command->Initialize(&context, Short::write), 0u);
    EXPECT_EQ(command->StartJob(job_), 100005u);
}

TEST_F(Builder, WritesTheDocumentsAndPacketsOfTwoPagesInOrder) {
    doc_.pageVendorMask = 1u << 3;
    doc_.configMask |= (1ull << 11) | (1ull << 13) | (1ull << 14);
    // With the user-defined paper the name alone doesn't give the size, so width and height are
    // sent too, in the same figures as set here: 10000 and 20000.
    doc_.paperId = COMDUMP_PAPERSIZE_USERDEFINITIONSIZE;
    doc_.paperSizeMm100 = DumpSize{10000, 20000};
    job_.jobConfigMask |= 1u << 4;
    ASSERT_EQ(command_->StartJob(job_), 0u);
    ASSERT_EQ(command_->StartDoc(doc_), 0u);
    for (int page = 0; page < 2; ++page) {
        ASSERT_EQ(command_->StartPage(), 0u);
        if (page == 0) {
            ASSERT_EQ(command_->StartRaster(DumpPoint{0, 0}), 0u);
            // The byte must not be zero: the packet is compared with a string literal that is read
            // up to its first zero byte.
            std::uint8_t byte = 7;
            RasterLine line{};
            for (auto& p : line.planes)
                p = {1, &byte};
            ASSERT_EQ(command_->TransferRaster(line, true), 0u);
            ASSERT_EQ(command_->EndRaster(), 0u);
        }
        ASSERT_EQ(command_->EndPage(), 0u);
    }
    ASSERT_EQ(command_->EndDoc(), 0u);
    ASSERT_EQ(command_->EndJob(), 0u);

    const auto all = pieces();
    // Each page takes five pieces: a VendorCmd, then SendData with the reset, the page start, the
    // page's content and the closing sequence. Page one is at 3 to 7 and page two at 8 to 12,
    // which are the indexes used below.
    EXPECT_EQ(operations(all),
              (std::vector<std::string>{"StartJob", "SetJobConfiguration", "SetConfiguration",
                                        "VendorCmd", "SendData", "SendData", "SendData", "SendData",
                                        "VendorCmd", "SendData", "SendData", "SendData", "SendData",
                                        "EndJob"}));
    // Built from the iterators, so a packet is taken at its full length even if it holds zero
    // bytes.
    auto data = [&](std::size_t i) {
        return std::string(all[i].packet.begin(), all[i].packet.end());
    };
    // The literal is split before the last E because E is a hexadecimal digit: written together,
    // it would be read as part of the \x escape.
    EXPECT_EQ(data(4), "\x1B%-12345X\x1B%0A\x1B"
                       "E");
    // The beginning is enough to recognize the packet that starts the page; the rest of it is not
    // compared here.
    EXPECT_EQ(data(5).substr(0, 4), "\x1B$v8");
    EXPECT_EQ(data(6),
              "\x1B*p0x0Y\x1B*r1A\x1B*b0M\x1B*b1V\x07\x1B*b1V\x07\x1B*b1W\x07\x1B*rC\x1B$E");
    EXPECT_EQ(data(7), "\x1B%-12345X");
    // The print data is closed at the end of each page, so OFF comes here already and not just at
    // the end of the document. The VendorCmd of the next page can then follow.
    EXPECT_EQ(elementText(all[7].document, "ravo:continue"), "OFF");
    EXPECT_EQ(elementText(all[6].document, "ravo:continue"), "ON");
    EXPECT_EQ(data(11), "\x1B$E") << "a page without raster still ends";
    EXPECT_EQ(elementText(all[3].document, "vqz:ijoperation"), "SetPageConfiguration");
    EXPECT_EQ(elementText(all[3].document, "vqz:printpreparation"), "manualfeed");
    EXPECT_EQ(elementText(all[2].document, "ravo:papersize"), "UserDefinitionSize");
    EXPECT_EQ(elementText(all[2].document, "ravo:papersize_custom_width"), "10000");
    EXPECT_EQ(elementText(all[2].document, "ravo:papersize_custom_height"), "20000");
    // The value depends on the run or the job, so its form is checked: 14 characters, all of them
    // digits.
    const std::string when = elementText(all[1].document, "ravo:datetime");
    EXPECT_EQ(when.size(), 14u);
    EXPECT_EQ(when.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(elementText(all.back().document, "ravo:impression_num"), "2");
}

TEST_F(Builder, AnUnconvertibleValueFailsItsCommand) {
    doc_.configMask |= 1ull << 6;
    doc_.printQuality = 5;
    ASSERT_EQ(command_->StartJob(job_), 0u);
    const std::size_t written = spool_.bytes.size();
    // The value is found to be unusable before any part of the document is written, so the stream
    // keeps the size it had after StartJob.
    EXPECT_EQ(command_->StartDoc(doc_), 100005u);
    EXPECT_EQ(spool_.bytes.size(), written);
    // Takes the first cause away, so that the second failure can come from the color format alone.
    // StartDoc may be called again here because the failed call didn't count as a started
    // document.
    doc_.printQuality = -1;
    doc_.configMask &= ~(1ull << 6);
    doc_.dstColorFormat = 1;
    EXPECT_EQ(command_->StartDoc(doc_), 100005u) << "no SGRaster depth for that format";
}

// The data size of a job beyond 32 bits is shown as the largest 32-bit value.
TEST_F(Builder, ADataSizeAbove32BitsShowsTheLargest32BitValue) {
    // A writer that keeps almost nothing, as a stream of more than 4 GB shouldn't be held in
    // memory. It must still report every byte as taken, or the command would fail.
    struct Discard {
        std::vector<std::uint8_t> tail;
        static bool write(void* context, const void* data, std::uint32_t size,
                          std::uint32_t* written) {
            auto* self = static_cast<Discard*>(context);
            const auto* p = static_cast<const std::uint8_t*>(data);
            // Each short write replaces the one before, so after EndJob the tail is the last
            // document. This holds as long as that document goes out in one write of less than
            // 4096 bytes.
            if (size < 4096)
                self->tail.assign(p, p + size);
            *written = size;
            return true;
        }
    } discard;
    auto command = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
    ASSERT_EQ(command->Initialize(&discard, Discard::write), 0u);
    ASSERT_EQ(command->StartJob(job_), 0u);
    ASSERT_EQ(command->StartDoc(doc_), 0u);
    ASSERT_EQ(command->StartPage(), 0u);
    ASSERT_EQ(command->StartRaster(DumpPoint{0, 0}), 0u);
    // 100 rows of three planes of 14.5 MB: 4.35 GB in all.
    const std::vector<std::uint8_t> plane(14500000, 0x42);
    RasterLine line{};
    for (int i = 0; i < 3; ++i)
        line.planes[i] = {static_cast<std::uint32_t>(plane.size()),
                          const_cast<std::uint8_t*>(plane.data())};
    for (int row = 0; row < 100; ++row)
        ASSERT_EQ(command->TransferRaster(line, true), 0u);
    ASSERT_EQ(command->EndRaster(), 0u);
    ASSERT_EQ(command->EndPage(), 0u);
    ASSERT_EQ(command->EndDoc(), 0u);
    ASSERT_EQ(command->EndJob(), 0u);
    const std::string last(discard.tail.begin(), discard.tail.end());
    EXPECT_EQ(elementText(last, "ravo:operation"), "EndJob");
    // The planes alone make 4350000000 bytes, more than 4294967295. A 32-bit count that wrapped
    // would show a small number of about 55 million instead.
    EXPECT_EQ(elementText(last, "ravo:job_datasize"), "4294967295");
}

} // namespace
