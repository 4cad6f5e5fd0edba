/*
 * Lays out EXIF blocks byte by byte and splices them into a small JPEG made by cjpeg. A caller
 * builds entries with an ExifBlockWriter, which encodes the values in its byte order at once, and
 * collects them in the writer's public lists. tiff() then places the directories and their data,
 * app1() wraps the result as a JPEG segment, and JpegFixture::writeJpeg inserts that segment into
 * the plain image. Entries must come from a writer of the same byte order as the one that lays
 * them out, since their data are copied unchanged.
 */
#include "JpegFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program. runProgram passes it on so that
// the child inherits the environment.
extern char** environ;

namespace qmk::model::testing {

namespace {

// Tag (2 bytes), type (2), count (4) and the value or its offset (4).
constexpr std::size_t kEntrySize = 12;

// An entry count of 2 bytes, the entries and a 4-byte offset of the next directory. Three entries
// take 2 + 36 + 4 = 42 bytes.
std::size_t directorySize(std::size_t entries) {
    return 2 + kEntrySize * entries + 4;
}

// Grows the buffer with zeros and never shrinks it, so bytes can be written at any position in any
// order. Growth may move the storage, so iterators into out must be taken after this call.
void ensure(Bytes& out, std::size_t size) {
    if (out.size() < size) {
        out.resize(size, 0);
    }
}

} // namespace

ExifBlockWriter::ExifBlockWriter(bool bigEndian)
    : bigEndian_(bigEndian) {}

// Writes at a position rather than appending, so tests can also patch a finished block. 0x1234
// becomes 12 34 in big-endian order and 34 12 in little-endian order.
void ExifBlockWriter::put16(Bytes& out, std::size_t at, std::uint16_t value) const {
    ensure(out, at + 2);
    out[at + (bigEndian_ ? 0 : 1)] = std::uint8_t(value >> 8);
    out[at + (bigEndian_ ? 1 : 0)] = std::uint8_t(value);
}

void ExifBlockWriter::put32(Bytes& out, std::size_t at, std::uint32_t value) const {
    ensure(out, at + 4);
    for (int i = 0; i < 4; ++i) {
        // i counts from the lowest byte, which belongs at the last position in big-endian order
        // and at the first in little-endian order.
        out[at + std::size_t(bigEndian_ ? 3 - i : i)] = std::uint8_t(value >> (8 * i));
    }
}

// The count includes the terminator: "Q7" has a count of 3 and fits in the entry, while a text of
// four letters already needs 5 bytes and goes to the data area.
ExifEntry ExifBlockWriter::ascii(std::uint16_t tag, const std::string& text) const {
    Bytes data(text.begin(), text.end());
    data.push_back(0);
    return ExifEntry{tag, TypeAscii, std::uint32_t(data.size()), data, std::nullopt};
}

ExifEntry ExifBlockWriter::shorts(std::uint16_t tag,
                                  const std::vector<std::uint16_t>& values) const {
    Bytes data;
    for (std::size_t i = 0; i < values.size(); ++i) {
        put16(data, 2 * i, values[i]);
    }
    // The count is of values, not bytes. Two shorts fill the 4-byte field exactly; a third moves
    // the data out of the entry.
    return ExifEntry{tag, TypeShort, std::uint32_t(values.size()), data, std::nullopt};
}

ExifEntry ExifBlockWriter::longs(std::uint16_t tag,
                                 const std::vector<std::uint32_t>& values) const {
    Bytes data;
    for (std::size_t i = 0; i < values.size(); ++i) {
        put32(data, 4 * i, values[i]);
    }
    return ExifEntry{tag, TypeLong, std::uint32_t(values.size()), data, std::nullopt};
}

ExifEntry ExifBlockWriter::rationals(
    std::uint16_t tag, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values) const {
    Bytes data;
    for (std::size_t i = 0; i < values.size(); ++i) {
        put32(data, 8 * i, values[i].first);
        put32(data, 8 * i + 4, values[i].second);
    }
    // A pair counts as one value of 8 bytes, so even a single rational lies outside its entry.
    return ExifEntry{tag, TypeRational, std::uint32_t(values.size()), data, std::nullopt};
}

ExifEntry ExifBlockWriter::srational(std::uint16_t tag, std::int32_t numerator,
                                     std::int32_t denominator) const {
    Bytes data;
    // The cast keeps the two's complement bits, so -2 is stored as 0xFFFFFFFE and reads back as -2
    // when taken as signed.
    put32(data, 0, std::uint32_t(numerator));
    put32(data, 4, std::uint32_t(denominator));
    return ExifEntry{tag, TypeSRational, 1, data, std::nullopt};
}

ExifEntry ExifBlockWriter::undefined(std::uint16_t tag, const Bytes& bytes) const {
    return ExifEntry{tag, TypeUndefined, std::uint32_t(bytes.size()), bytes, std::nullopt};
}

ExifEntry ExifBlockWriter::raw(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                               std::uint32_t field) const {
    // Because the field is set, tiff() writes it without looking at the data or reserving space.
    // That allows entries whose offset or count is false.
    return ExifEntry{tag, type, count, {}, field};
}

Bytes ExifBlockWriter::tiff() const {
    Bytes out;
    if (bigEndian_) {
        out = {'M', 'M', 0, '*'};
    } else {
        out = {'I', 'I', '*', 0};
    }
    put32(out, 4, ifd0Offset);

    // The maker note is reached through an entry in the EXIF directory, so a note alone is enough
    // to need that directory.
    const bool hasExif = !exif.empty() || !makerNote.empty();
    // Work is done on copies, which leaves the public lists unchanged and lets tiff() be called
    // again after the caller edits them.
    std::vector<ExifEntry> first = ifd0;
    if (hasExif && exifPointer) {
        // The zero holds the place until the directory's position is known. The entry must stay
        // last, as the passes below fill it in through first.back().
        first.push_back(ExifEntry{kTagExifPointer, TypeLong, 1, {}, 0u});
    }
    std::vector<ExifEntry> second = exif;
    // A given index must not exceed the number of EXIF entries, because it is used as an insertion
    // point.
    const std::size_t noteIndex = makerNoteIndex.value_or(second.size());
    if (!makerNote.empty()) {
        // With a field already set, this entry takes no room in the data area. Its later count and
        // offset therefore do not change the size of the directory.
        second.insert(second.begin() + std::ptrdiff_t(noteIndex),
                      ExifEntry{kTagMakerNote, TypeUndefined, 0, {}, 0u});
    }

    // Writes a directory at position with its data after it; returns the
    // end. Entries without a field whose data exceed 4 bytes get a position.
    auto writeDirectory = [&](std::vector<ExifEntry>& entries, std::size_t position) {
        std::size_t data = position + directorySize(entries.size());
        put16(out, position, std::uint16_t(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ExifEntry& e = entries[i];
            const std::size_t at = position + 2 + kEntrySize * i;
            put16(out, at, e.tag);
            put16(out, at + 2, e.type);
            put32(out, at + 4, e.count);
            // The copy below does not grow the buffer, so the whole entry must exist first. Values
            // shorter than 4 bytes stand at the front of the field with zeros after them: the
            // short 3 in big-endian order gives 00 03 00 00.
            ensure(out, at + kEntrySize);
            if (e.field) {
                put32(out, at + 8, *e.field);
            } else if (e.data.size() <= 4) {
                std::copy(e.data.begin(), e.data.end(), out.begin() + std::ptrdiff_t(at + 8));
            } else {
                put32(out, at + 8, std::uint32_t(data));
                ensure(out, data + e.data.size());
                std::copy(e.data.begin(), e.data.end(), out.begin() + std::ptrdiff_t(data));
                data += e.data.size();
            }
        }
        // Without data outside the entries nothing has yet reached the directory's last 4 bytes.
        // This adds them as zeros, which means that no directory follows.
        ensure(out, data);
        return data;
    };

    // The maker note: its own directory and data, offsets from the header.
    auto makerNoteBytes = [&](std::size_t position) {
        Bytes saved;
        // writeDirectory always writes to out, so out is lent as an empty scratch buffer and
        // swapped back afterwards. Writing at the note's real position makes its offsets count
        // from the TIFF header; the bytes before it are then cut off.
        saved.swap(out);
        std::vector<ExifEntry> entries = makerNote;
        const std::size_t end = writeDirectory(entries, position);
        Bytes note(out.begin() + std::ptrdiff_t(position), out.begin() + std::ptrdiff_t(end));
        out.swap(saved);
        return note;
    };

    std::size_t ifd0End = 0;
    std::size_t exifPos = 0;
    // Two passes: the first finds where the EXIF directory lies.
    for (int pass = 0; pass < 2; ++pass) {
        // Drops everything after the 8-byte header so that the second pass starts afresh. The
        // pointer has the same size in both passes, so the end found first still holds: three
        // entries without outside data at offset 8 end at 50, and the second pass writes 50 as the
        // pointer.
        out.resize(8);
        if (hasExif && exifPointer) {
            first.back().field = std::uint32_t(exifPos);
        }
        ifd0End = writeDirectory(first, ifd0Offset);
        exifPos = ifd0End;
    }
    if (!second.empty()) {
        // The maker note's place first, so its entry can point there.
        std::vector<ExifEntry> probe = second;
        // A trial write that finds where the directory and its data end, which is the note's
        // default place. The final write lands on the same bytes.
        const std::size_t exifEnd = writeDirectory(probe, exifPos);
        const std::size_t notePos = makerNoteOffset.value_or(exifEnd);
        if (!makerNote.empty()) {
            const Bytes note = makerNoteBytes(notePos);
            // The entry's type is UNDEFINED, so its count is the note's size in bytes.
            second[noteIndex].count = std::uint32_t(note.size());
            second[noteIndex].field = std::uint32_t(notePos);
            // A note may lie between the header and IFD0 when ifd0Offset leaves a gap: 150 bytes
            // at offset 8 end at 158 and fit before an IFD0 at 200. Otherwise it must start at or
            // after the end of the EXIF data.
            const bool before = notePos + note.size() <= ifd0Offset;
            if (!before && notePos < exifEnd) {
                throw std::logic_error("maker note overlaps the directories");
            }
            writeDirectory(second, exifPos);
            ensure(out, notePos + note.size());
            std::copy(note.begin(), note.end(), out.begin() + std::ptrdiff_t(notePos));
            makerNotePos_ = std::uint32_t(notePos);
        } else {
            writeDirectory(second, exifPos);
        }
    }
    out.resize(out.size() + padding, 0);
    return out;
}

Bytes ExifBlockWriter::app1(std::optional<std::uint16_t> length) const {
    const Bytes body = tiff();
    Bytes out = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    // The length counts its own 2 bytes, the 6 of the signature and the body, but not the marker.
    // A given length is written as it stands while the body stays whole, so a test can let the
    // field disagree with the bytes.
    const std::size_t size = length ? *length : 8 + body.size();
    if (size > 0xFFFF) {
        throw std::logic_error("APP1 segment longer than its length field can say");
    }
    // JPEG lengths are big-endian whatever the byte order of the TIFF data inside.
    out[2] = std::uint8_t(size >> 8);
    out[3] = std::uint8_t(size);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

ExifBlockWriter cameraExif(bool bigEndian, const std::string& make, const std::string& model) {
    ExifBlockWriter w(bigEndian);
    w.ifd0.push_back(w.ascii(271, make));
    w.ifd0.push_back(w.ascii(272, model));
    w.exif.push_back(w.rationals(0x829A, {{1, 250}}));
    w.exif.push_back(w.rationals(0x829D, {{28, 10}}));
    w.exif.push_back(w.shorts(0x8822, {3}));
    w.exif.push_back(w.shorts(0x8827, {400}));
    w.exif.push_back(w.ascii(36867, "2021:05:03 14:22:10"));
    w.exif.push_back(w.srational(0x9204, -2, 3));
    w.exif.push_back(w.shorts(0xA403, {0}));
    // The index is the slot a reader looks up, so the array's length matters as much as its
    // values: with 20 values slot 20 would not exist.
    std::vector<std::uint16_t> user(36, 0);
    user[20] = 3;  // aperture priority
    user[11] = 0;  // scene: full automatic
    user[23] = 70; // long focal length
    user[24] = 24; // short focal length
    user[25] = 1;  // focal units per mm
    std::vector<std::uint16_t> shooting(25, 0);
    shooting[4] = 101;
    shooting[5] = 260;
    shooting[7] = 9;
    std::vector<std::uint16_t> develop(11, 0);
    develop[9] = 5200;
    develop[10] = 0x82;
    w.makerNote.push_back(w.shorts(1, user));
    w.makerNote.push_back(w.shorts(4, shooting));
    w.makerNote.push_back(w.ascii(0x95, "TZ 24-70mm"));
    w.makerNote.push_back(w.shorts(0xA0, develop));
    return w;
}

std::uint16_t read16(const std::uint8_t* p, bool bigEndian) {
    return bigEndian ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
}

std::uint32_t read32(const std::uint8_t* p, bool bigEndian) {
    // Each byte is widened before the shift; as a signed int, a byte of 0x80 or more moved up by
    // 24 bits would not fit.
    return bigEndian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                           std::uint32_t(p[2]) << 8 | p[3]
                     : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                           std::uint32_t(p[1]) << 8 | p[0];
}

JpegFixture::JpegFixture() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // This is null when no test is running, hence the fallback name. The process id keeps parallel
    // runs apart, but two fixtures alive in one test would share a folder, and the second would
    // empty it.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test =
        info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("fixture");
    // Named apart from the presentation harness's folder of the same test,
    // which lies beside it and which this must never take over or remove.
    const std::filesystem::path folder = std::filesystem::path(cache ? cache : ".") /
                                         "marquetta-tests" /
                                         (test + "." + std::to_string(::getpid()) + ".images");
    // Clears what an earlier process with the same id may have left after ending without its
    // destructor.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    folder_ = folder.string();
}

JpegFixture::~JpegFixture() {
    std::error_code ignored;
    // The overload with an error code reports failure instead of throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(folder_, ignored);
}

std::string JpegFixture::writeFile(const std::string& name, const Bytes& bytes) const {
    const std::string path = folder_ + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

void runProgram(const std::vector<std::string>& args, const std::string& packageHint) {
    // posix_spawnp takes pointers to non-const characters, so the arguments are copied. The copies
    // must not change while argv points into them.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& a : copies) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The size includes the closing null, so less than 2 means no program was named; testing that
    // first keeps a null name from reaching posix_spawnp.
    if (argv.size() < 2 ||
        posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error(args.empty()
                                     ? std::string("no program")
                                     : args[0] + " cannot be started (" + packageHint + ")");
    }
    int status = 0;
    // Waiting also reaps the child. One killed by a signal has no exit status, so WIFEXITED is
    // asked before WEXITSTATUS.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " failed");
    }
}

const Bytes& JpegFixture::plainJpeg() {
    // An empty buffer means not made yet. Later calls return the same bytes without running cjpeg
    // again, and the reference lives as long as the fixture.
    if (!plain_.empty()) {
        return plain_;
    }
    // A 16 x 8 grey ramp.
    constexpr int width = 16, height = 8;
    std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Three equal samples make a grey pixel. The largest value is 15 * 16 + 7 = 247, so
            // the ramp never wraps within a byte.
            ppm.append(3, char(x * 16 + y));
        }
    }
    const std::string ppmPath = writeFile("ramp.ppm", Bytes(ppm.begin(), ppm.end()));
    const std::string jpegPath = folder_ + "/ramp.jpg";

    runProgram({"cjpeg", "-quality", "90", "-outfile", jpegPath, ppmPath}, "libjpeg-turbo-progs");
    std::ifstream in(jpegPath, std::ios::binary);
    plain_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // writeJpeg splits the image after its first two bytes, so they must really be the start
    // marker FF D8.
    if (plain_.size() < 4 || plain_[0] != 0xFF || plain_[1] != 0xD8) {
        throw std::runtime_error("cjpeg wrote no JPEG");
    }
    return plain_;
}

std::string JpegFixture::writeJpeg(const std::string& name, const Bytes& app1) {
    const Bytes& plain = plainJpeg();
    // The order becomes FF D8, the given block, then the rest of the plain image. The block is not
    // checked, so a damaged one is written as it is.
    Bytes jpeg(plain.begin(), plain.begin() + 2);
    jpeg.insert(jpeg.end(), app1.begin(), app1.end());
    jpeg.insert(jpeg.end(), plain.begin() + 2, plain.end());
    return writeFile(name, jpeg);
}

} // namespace qmk::model::testing
