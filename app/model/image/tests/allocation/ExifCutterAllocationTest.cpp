// Counts and offsets read from the file are checked against the APP1 segment
// before anything is allocated for them, and the block stays within the
// 65,535 bytes its length field can say.
#include "qmk/image/ExifCutter.h"

#include "AllocationProbe.h"
#include "JpegFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qmk::model {
namespace {

using testing::AllocationProbe;
using testing::Bytes;
using testing::ExifBlockWriter;
using testing::JpegFixture;

constexpr std::uint16_t kModel = 272, kUserComment = 0x9286;

TEST(ExifCutterAllocation, CountsAndOffsetsPastTheSegmentAreRefusedBeforeAllocating) {
    struct Case {
        const char* name;
        bool big;
        std::function<Bytes(ExifBlockWriter&)> build;
    };
    const Case cases[] = {
        {"LONG count of 4 GiB", false,
         [](ExifBlockWriter& w) {
             // 0x40000000 values of 4 bytes are 2^32 bytes, which is 0 in 32-bit arithmetic: a
             // product taken in 32 bits would seem to fit.
             w.ifd0.push_back(w.raw(0x0111, testing::TypeLong, 0x40000000, 8));
             return w.app1();
         }},
        {"RATIONAL count wrapping 32 bits", true,
         [](ExifBlockWriter& w) {
             // 0x20000001 values of 8 bytes are 0x100000008 bytes, which 32 bits cut down to a
             // harmless-looking 8.
             w.ifd0.push_back(w.raw(0x011A, testing::TypeRational, 0x20000001, 8));
             return w.app1();
         }},
        {"offset near 4 GiB", false,
         [](ExifBlockWriter& w) {
             // Here the sum wraps instead of the product: 0xFFFFFFF0 + 64 is 0x30 in 32 bits, well
             // inside the segment.
             w.ifd0.push_back(w.raw(kUserComment, testing::TypeUndefined, 64, 0xFFFFFFF0));
             return w.app1();
         }},
        {"maker note offset near 4 GiB", true,
         [](ExifBlockWriter& w) {
             w.exif.push_back(
                 w.raw(testing::kTagMakerNote, testing::TypeUndefined, 4096, 0xFFFFFF00));
             return w.app1();
         }},
        {"item running past the segment into the scan", false,
         [](ExifBlockWriter& w) {
             // Nothing overflows here: 64 bytes from offset 60 end at 124. The file has bytes
             // there, so only a comparison with the segment's end refuses the item.
             w.exif.push_back(w.raw(kUserComment, testing::TypeUndefined, 64, 60));
             return w.app1();
         }},
        {"EXIF directory past the segment", true,
         [](ExifBlockWriter& w) {
             w.exifPointer = false;
             w.ifd0.push_back(w.raw(testing::kTagExifPointer, testing::TypeLong, 1, 5000));
             return w.app1();
         }},
        {"IFD0 past the segment", false,
         [](ExifBlockWriter& w) {
             Bytes app1 = w.app1();
             // Byte 14 holds the offset of IFD0: 2 bytes of marker, 2 of length and 6 of Exif
             // identifier come before the TIFF header, whose offset field starts at its byte 4.
             w.put32(app1, 14, 0x7FFFFFF0);
             return app1;
         }},
    };
    JpegFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExifBlockWriter w(c.big);
        w.ifd0.push_back(w.ascii(kModel, "TENZO Q7"));
        const std::string path = f.writeJpeg("bad.jpg", c.build(w));
        std::unique_ptr<std::uint8_t[]> data;
        std::uint32_t size = 0;
        // Armed only after the file is built and written, so that the fixture's own allocations do
        // not count towards the maximum.
        AllocationProbe probe;
        EXPECT_FALSE(ExifCutter::getExifData(path, &data, &size));
        EXPECT_LT(probe.largest(), 65536u);
    }
}

TEST(ExifCutterAllocation, BlockThatWouldPass65535BytesIsRefusedBeforeAllocating) {
    JpegFixture f;
    ExifBlockWriter w(false);
    // The maker note at its place near the end of the segment, and an item
    // after it that must follow it.
    w.makerNote.push_back(w.shorts(4, std::vector<std::uint16_t>(2400, 7)));
    // 2,400 shorts take 4,800 bytes, so a maker note placed at 60,000 ends near 64,800. The 3,000
    // bytes that must follow it would carry the block past 65,535, while the note alone stays
    // below.
    w.makerNoteIndex = 0;
    w.makerNoteOffset = 60000;
    w.exif.push_back(w.undefined(kUserComment, Bytes(3000, 'u')));
    const std::string path = f.writeJpeg("large.jpg", w.app1());
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t size = 0;
    AllocationProbe probe;
    EXPECT_FALSE(ExifCutter::getExifData(path, &data, &size));
    EXPECT_LT(probe.largest(), 65536u);

    // Without the item after it the same maker note fits.
    w.exif.clear();
    // The same maker note passing shows that the refusal above came from the total size and not
    // from its high offset.
    EXPECT_TRUE(ExifCutter::getExifData(f.writeJpeg("fits.jpg", w.app1()), &data, &size));
    EXPECT_LE(size, 65535u);
}

} // namespace
} // namespace qmk::model
