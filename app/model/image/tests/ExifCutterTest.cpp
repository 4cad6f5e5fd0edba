// The EXIF cutter on JPEG files made by cjpeg with a hand-written APP1 block:
// what it keeps of IFD0 and the EXIF directory, in which byte order, where
// the maker note lands, and the files it refuses.
#include "qmk/image/ExifCutter.h"

#include "JpegFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace qmk::model {
namespace {

using testing::Bytes;
using testing::ExifBlockWriter;
using testing::JpegFixture;
using testing::read16;
using testing::read32;

// Each test builds an APP1 block with ExifBlockWriter, puts it into a JPEG, runs the cutter and
// reads the result back through Directory. Positions rest on one layout: marker at 0, length at 2,
// "Exif" and two zeros at 4, TIFF header at 10, IFD0 at 18. Offsets inside the block count from
// the TIFF header, so 10 is added to get a block position. Several tests run in both byte orders,
// because the block keeps the order of its file.
constexpr std::uint16_t kMake = 271, kModel = 272, kXmp = 0x02BC, kIcc = 0x8773;
constexpr std::uint16_t kExposureTime = 0x829A, kIsoSpeedRatings = 0x8827;
constexpr std::uint16_t kUserComment = 0x9286, kGpsPointer = 0x8825;

// Turns a refusal into nullopt and copies the raw buffer into a Bytes, which the tests can index
// and compare.
std::optional<Bytes> cut(const std::string& path) {
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t size = 0;
    if (!ExifCutter::getExifData(path, &data, &size)) {
        return std::nullopt;
    }
    return Bytes(data.get(), data.get() + size);
}

// A directory of the cut block, read in the block's byte order.
struct Directory {
    // Only a reference, so the block must outlive the directory.
    const Bytes& block;
    bool big;
    std::size_t pos; // block position

    std::uint16_t count() const { return read16(&block[pos], big); }
    // Entries of 12 bytes follow the 2-byte count: tag at 0, type at 2, count at 4, value field at
    // 8. For a directory at 18, entry 1 starts at 18 + 2 + 12 = 32. With i equal to count() this
    // gives the place of the next-directory offset.
    const std::uint8_t* entry(std::size_t i) const { return &block[pos + 2 + 12 * i]; }
    std::uint16_t tag(std::size_t i) const { return read16(entry(i), big); }
    // Holds the value itself when it fits in 4 bytes, otherwise the offset of the data.
    std::uint32_t field(std::size_t i) const { return read32(entry(i) + 8, big); }
    // Gives the first entry with the tag. dataPos dereferences the result unchecked, so it may be
    // used only for tags known to be present.
    std::optional<std::size_t> find(std::uint16_t t) const {
        for (std::size_t i = 0; i < count(); ++i) {
            if (tag(i) == t) {
                return i;
            }
        }
        return std::nullopt;
    }
    // The block position of an entry's data.
    std::size_t dataPos(std::uint16_t t) const { return 10 + field(*find(t)); }
};

std::string textAt(const Bytes& block, std::size_t pos) {
    // Reads up to the terminating zero, which has to lie inside the block.
    return std::string(reinterpret_cast<const char*>(&block[pos]));
}

TEST(ExifCutter, RefusesWhatHoldsNoExifBlock) {
    JpegFixture f;
    const std::string plain = f.writeFile("plain.jpg", f.plainJpeg());
    const std::string text = f.writeFile("text.jpg", Bytes{'h', 'e', 'l', 'l', 'o'});
    ExifBlockWriter w(false);
    w.ifd0.push_back(w.ascii(kMake, "Tenzo Inc."));
    const std::string good = f.writeJpeg("good.jpg", w.app1());

    auto data = std::make_unique<std::uint8_t[]>(1);
    // The old buffer and the marker value 77 show that a refused call leaves both outputs alone.
    std::uint8_t* held = data.get();
    std::uint32_t size = 77;
    for (const std::string& path : {plain, text, f.folder() + "/missing.jpg", std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ExifCutter::getExifData(path, &data, &size));
        EXPECT_EQ(data.get(), held);
        EXPECT_EQ(size, 77u);
    }
    // A null output is refused even for a good file; the last call proves that the file itself is
    // accepted.
    EXPECT_FALSE(ExifCutter::getExifData(good, nullptr, &size));
    EXPECT_FALSE(ExifCutter::getExifData(good, &data, nullptr));
    EXPECT_TRUE(ExifCutter::getExifData(good, &data, &size));
}

TEST(ExifCutter, KeepsIfd0AndTheExifDirectoryInTheFilesByteOrder) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        JpegFixture f;
        ExifBlockWriter w(big);
        w.ifd0.push_back(w.ascii(kMake, "Tenzo Inc."));
        w.ifd0.push_back(w.ascii(kModel, "TENZO Q7"));
        // This entry and the next are the ones to be dropped. They are large and filled with one
        // letter, so a leftover would be easy to find.
        w.ifd0.push_back(w.undefined(kXmp, Bytes(300, 'x')));
        w.ifd0.push_back(w.undefined(kIcc, Bytes(200, 'c')));
        w.exif.push_back(w.rationals(kExposureTime, {{1, 250}}));
        w.exif.push_back(w.shorts(kIsoSpeedRatings, {0x0190}));
        w.exif.push_back(w.longs(0xA002, {0x01020304}));
        const auto block = cut(f.writeJpeg("a.jpg", w.app1()));
        ASSERT_TRUE(block);
        const Bytes& b = *block;

        EXPECT_EQ(b[0], 0xFF);
        EXPECT_EQ(b[1], 0xE1);
        // The JPEG segment length is big-endian whatever the TIFF order, and counts itself but not
        // the 2 marker bytes.
        EXPECT_EQ(read16(&b[2], true), b.size() - 2);
        EXPECT_EQ(0, std::memcmp(&b[4], "Exif\0\0", 6));
        EXPECT_EQ(0, std::memcmp(&b[10], big ? "MM\0*" : "II*\0", 4));
        // IFD0 follows the 8-byte TIFF header directly, at block position 10 + 8 = 18.
        EXPECT_EQ(read32(&b[14], big), 8u);

        const Directory ifd0{b, big, 18};
        // Make, model and the pointer to the EXIF directory remain.
        ASSERT_EQ(ifd0.count(), 3);
        EXPECT_EQ(ifd0.tag(0), kMake);
        EXPECT_EQ(ifd0.tag(1), kModel);
        EXPECT_EQ(ifd0.tag(2), testing::kTagExifPointer);
        // One past the last entry, at 18 + 2 + 3 * 12 = 56; zero ends the chain of directories.
        EXPECT_EQ(read32(ifd0.entry(3), big), 0u) << "next-directory offset";
        EXPECT_EQ(textAt(b, ifd0.dataPos(kMake)), "Tenzo Inc.");
        EXPECT_EQ(textAt(b, ifd0.dataPos(kModel)), "TENZO Q7");

        const Directory exif{b, big, ifd0.dataPos(testing::kTagExifPointer)};
        ASSERT_EQ(exif.count(), 3);
        // A rational is two 4-byte numbers, numerator first, so 1/250 takes 8 bytes outside the
        // entry.
        EXPECT_EQ(read32(&b[exif.dataPos(kExposureTime)], big), 1u);
        EXPECT_EQ(read32(&b[exif.dataPos(kExposureTime) + 4], big), 250u);
        // 2- and 4-byte values stay in their entries, value bytes first.
        const std::uint8_t* iso = exif.entry(1) + 8;
        // 0x0190 is 400; a short fills the first two bytes of the field in either order, and the
        // rest is zero.
        EXPECT_EQ(Bytes(iso, iso + 4), big ? Bytes({0x01, 0x90, 0, 0}) : Bytes({0x90, 0x01, 0, 0}));
        EXPECT_EQ(exif.field(2), 0x01020304u);
        // Nothing of the dropped entries was copied.
        EXPECT_EQ(std::search_n(b.begin(), b.end(), 8, 'x'), b.end());
        // The exposure time is the only EXIF value stored outside its entry, so the block ends
        // right after its 8 bytes.
        EXPECT_EQ(b.size(), exif.dataPos(kExposureTime) + 8);
    }
}

TEST(ExifCutter, DropsEntriesOfTypesWithoutASize) {
    JpegFixture f;
    ExifBlockWriter w(true);
    w.ifd0.push_back(w.ascii(kModel, "Q7"));
    w.ifd0.push_back(w.raw(kGpsPointer, testing::TypeIfd, 1, 8));
    const auto kept = cut(f.writeJpeg("gps.jpg", w.app1()));
    ASSERT_TRUE(kept);
    // Only the model is left.
    EXPECT_EQ((Directory{*kept, true, 18}.count()), 1);

    // An EXIF pointer stored as type 13 goes too, and with it the directory.
    ExifBlockWriter ifdPointer(false);
    ifdPointer.ifd0.push_back(ifdPointer.ascii(kModel, "Q7"));
    ifdPointer.ifd0.push_back(ifdPointer.raw(testing::kTagExifPointer, testing::TypeIfd, 1, 8));
    const auto alone = cut(f.writeJpeg("ifd.jpg", ifdPointer.app1()));
    ASSERT_TRUE(alone);
    EXPECT_EQ((Directory{*alone, false, 18}.count()), 1);
    // 18 bytes up to IFD0, 2 for the count, 12 for the entry and 4 for the next-directory offset.
    // "Q7" with its zero takes 3 bytes and stays in the entry.
    EXPECT_EQ(alone->size(), 36u);
}

// An entry of count 0 has no data to copy: it is kept with an empty value
// field (the copy of its nothing was a null-pointer copy, which UBSan stops).
TEST(ExifCutter, KeepsAnEntryOfCountZeroWithAnEmptyField) {
    JpegFixture f;
    for (const bool big : {true, false}) {
        ExifBlockWriter w(big);
        // Tag 15 of type 4, a 4-byte integer, with count 0 and value 0.
        w.ifd0.push_back(w.raw(15, 4, 0, 0));
        w.ifd0.push_back(w.ascii(kModel, "TENZO Q7"));
        const auto kept = cut(f.writeJpeg(big ? "zero-mm.jpg" : "zero-ii.jpg", w.app1()));
        ASSERT_TRUE(kept);
        const Directory ifd0{*kept, big, 18};
        ASSERT_TRUE(ifd0.find(15));
        // Offset 4 within an entry is its count, which must stay zero rather than be replaced.
        EXPECT_EQ(read32(ifd0.entry(*ifd0.find(15)) + 4, big), 0u);
        EXPECT_EQ(ifd0.field(*ifd0.find(15)), 0u);
        EXPECT_EQ(textAt(*kept, ifd0.dataPos(kModel)), "TENZO Q7");
    }
}

// A maker note with offsets of its own, relative to the TIFF header.
void addMakerNote(ExifBlockWriter& w) {
    // 25 shorts take 50 bytes, too many for the 4-byte field, so this entry refers to its data by
    // offset, as the text below does. Such offsets stay right only while the note keeps its
    // distance from the TIFF header.
    std::vector<std::uint16_t> shooting(25, 0);
    shooting[5] = 260;
    w.makerNote.push_back(w.shorts(4, shooting));
    w.makerNote.push_back(w.ascii(0x95, "TZ 24-70mm"));
}

TEST(ExifCutter, MakerNoteKeepsItsTiffOffsetAndWhatFollowsItComesAfterIt) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        JpegFixture f;
        ExifBlockWriter w(big);
        w.ifd0.push_back(w.ascii(kModel, "TENZO Q7"));
        w.ifd0.push_back(w.undefined(kXmp, Bytes(120, 'x')));
        w.exif.push_back(w.rationals(kExposureTime, {{1, 250}}));
        w.exif.push_back(w.undefined(kUserComment, Bytes(20, 'u')));
        addMakerNote(w);
        // Places the note between the exposure time and the user comment, so there is data both
        // before and after it.
        w.makerNoteIndex = 1;
        // Far enough behind the kept data that the note can stay at 400, which is position 410 in
        // the block.
        w.makerNoteOffset = 400;
        const Bytes source = w.tiff();
        const auto block = cut(f.writeJpeg("maker.jpg", w.app1()));
        ASSERT_TRUE(block);
        const Bytes& b = *block;

        const Directory ifd0{b, big, 18};
        const Directory exif{b, big, ifd0.dataPos(testing::kTagExifPointer)};
        ASSERT_EQ(exif.count(), 3);
        EXPECT_EQ(exif.field(1), 400u);
        const std::size_t noteSize = read32(exif.entry(1) + 4, big);
        // Keeps the comparison below from reading past the end of the block.
        ASSERT_GE(b.size(), 410 + noteSize);
        EXPECT_TRUE(
            std::equal(source.begin() + 400, source.begin() + 400 + noteSize, b.begin() + 410));
        // The user comment starts right behind the note, not in the gap before it.
        EXPECT_EQ(exif.field(2), 400 + noteSize);
        // The 20 bytes of the user comment are the last in the block.
        EXPECT_EQ(b.size(), 410 + noteSize + 20);
    }
}

TEST(ExifCutter, MakerNoteThatWouldOverlapWhatPrecedesItIsPacked) {
    JpegFixture f;
    ExifBlockWriter w(false);
    addMakerNote(w);
    // Offset 8 is where the cut block puts its own IFD0, so the note cannot keep this place.
    w.makerNoteOffset = 8;
    // Moves the source's IFD0 out of the way of the note.
    w.ifd0Offset = 200;
    w.ifd0.push_back(w.ascii(kModel, "TENZO Q7"));
    w.exif.push_back(w.rationals(kExposureTime, {{1, 250}}));
    const Bytes source = w.tiff();
    const auto block = cut(f.writeJpeg("early.jpg", w.app1()));
    ASSERT_TRUE(block);
    const Bytes& b = *block;
    const Directory ifd0{b, false, 18};
    const Directory exif{b, false, ifd0.dataPos(testing::kTagExifPointer)};
    const std::size_t notePos = exif.dataPos(testing::kTagMakerNote);
    const std::size_t noteSize = read32(exif.entry(1) + 4, false);
    // The note follows the 8 bytes of the exposure time without a gap.
    EXPECT_EQ(notePos, exif.dataPos(kExposureTime) + 8);
    EXPECT_EQ(b.size(), notePos + noteSize);
    // Compares the note's directory only: a 2-byte count and two 12-byte entries, 26 bytes. Their
    // equality shows that the offsets inside the note are copied as they were, not adjusted to the
    // new place.
    EXPECT_TRUE(std::equal(source.begin() + 8, source.begin() + 8 + 2 + 2 * 12,
                           b.begin() + std::ptrdiff_t(notePos)));
}

TEST(ExifCutter, KeepsOnlyTheFirstMakerNote) {
    JpegFixture f;
    ExifBlockWriter w(true);
    addMakerNote(w);
    w.exif.push_back(w.undefined(testing::kTagMakerNote, Bytes(40, 'm')));
    // Puts the note from addMakerNote ahead of the one filled with 'm', so the latter is the
    // second.
    w.makerNoteIndex = 0;
    const auto block = cut(f.writeJpeg("two.jpg", w.app1()));
    ASSERT_TRUE(block);
    const Directory ifd0{*block, true, 18};
    const Directory exif{*block, true, ifd0.dataPos(testing::kTagExifPointer)};
    EXPECT_EQ(exif.count(), 1);
    // The bytes of the second note must be gone too, not just its entry.
    EXPECT_EQ(std::search_n(block->begin(), block->end(), 8, 'm'), block->end());
}

} // namespace
} // namespace qmk::model
