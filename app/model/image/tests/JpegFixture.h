// JPEG files made at test time: a PPM written here, turned into a JPEG by
// cjpeg, with an APP1 EXIF block written byte by byte spliced in after the
// start marker. No program on the system writes a camera's EXIF, so the
// block writer lays out the directories, their data and a maker note in
// either byte order, and can write fields that point anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model::testing {

using Bytes = std::vector<std::uint8_t>;

enum TiffType : std::uint16_t {
    TypeByte = 1,
    TypeAscii = 2,
    TypeShort = 3,
    TypeLong = 4,
    TypeRational = 5,
    TypeUndefined = 7,
    TypeSRational = 10,
    TypeIfd = 13,
};

inline constexpr std::uint16_t kTagMakerNote = 0x927C;
inline constexpr std::uint16_t kTagExifPointer = 0x8769;

// One directory entry; data is in the block's byte order and stays in the
// entry when it has 4 bytes or less. A given field is written as it stands in
// place of the data's position.
struct ExifEntry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    Bytes data;
    std::optional<std::uint32_t> field;
};

class ExifBlockWriter {
public:
    explicit ExifBlockWriter(bool bigEndian);

    bool bigEndian() const { return bigEndian_; }

    ExifEntry ascii(std::uint16_t tag, const std::string& text) const; // with the terminator
    ExifEntry shorts(std::uint16_t tag, const std::vector<std::uint16_t>& values) const;
    ExifEntry longs(std::uint16_t tag, const std::vector<std::uint32_t>& values) const;
    ExifEntry rationals(std::uint16_t tag,
                        const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values) const;
    ExifEntry srational(std::uint16_t tag, std::int32_t numerator, std::int32_t denominator) const;
    ExifEntry undefined(std::uint16_t tag, const Bytes& bytes) const;
    // An entry whose value field is written as given, whatever its size says.
    ExifEntry raw(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                  std::uint32_t field) const;

    // IFD0 and the EXIF directory, in entry order. IFD0 gets a LONG EXIF
    // pointer at its end when the EXIF directory or the maker note has
    // entries and exifPointer is true.
    std::vector<ExifEntry> ifd0;
    std::vector<ExifEntry> exif;
    bool exifPointer = true;
    // The maker note's entries (a directory with offsets from the TIFF
    // header); its 0x927C entry goes into the EXIF directory at
    // makerNoteIndex (default: last).
    std::vector<ExifEntry> makerNote;
    std::optional<std::size_t> makerNoteIndex;
    // TIFF offset of the maker note (default: after the EXIF directory's data)
    // and of IFD0 (default: right after the header).
    std::optional<std::uint32_t> makerNoteOffset;
    std::uint32_t ifd0Offset = 8;
    // Zero bytes after the TIFF data, inside the segment.
    std::size_t padding = 0;

    // The TIFF header and everything after it.
    Bytes tiff() const;
    // FF E1, the length (or the given one), "Exif" 0 0 and tiff().
    Bytes app1(std::optional<std::uint16_t> length = std::nullopt) const;
    // Where the last tiff() put the maker note and the EXIF directory.
    std::uint32_t makerNotePosition() const { return makerNotePos_; }

    void put16(Bytes& out, std::size_t at, std::uint16_t value) const;
    void put32(Bytes& out, std::size_t at, std::uint32_t value) const;

private:
    bool bigEndian_;
    mutable std::uint32_t makerNotePos_ = 0;
};

// A camera's EXIF block: Make and Model; in the EXIF directory DateTimeOriginal
// 2021:05:03 14:22:10, exposure time 1/250, F-number 28/10, program 3
// (aperture priority), ISO 400, bias -2/3, white balance 0 (auto); and a maker
// note with exposure mode 3, focal lengths 24-70 (units 1), shutter 260,
// white balance 9 (kelvin), lens name "TZ 24-70mm", 5200 K and style 0x82.
ExifBlockWriter cameraExif(bool bigEndian, const std::string& make, const std::string& model);

std::uint16_t read16(const std::uint8_t* p, bool bigEndian);

// Runs a program found on the search path with these arguments (the first is
// the program) and waits for it; throws when it cannot start or does not exit
// with 0. packageHint names the Debian package in the message.
void runProgram(const std::vector<std::string>& args, const std::string& packageHint);
std::uint32_t read32(const std::uint8_t* p, bool bigEndian);

// A private folder for one test, removed with the fixture.
class JpegFixture {
public:
    JpegFixture();
    ~JpegFixture();
    JpegFixture(const JpegFixture&) = delete;
    JpegFixture& operator=(const JpegFixture&) = delete;

    const std::string& folder() const { return folder_; }

    // A small grey-ramp JPEG made by cjpeg (made once per fixture).
    const Bytes& plainJpeg();
    // Writes the plain JPEG with the APP1 block after its start marker;
    // returns the path.
    std::string writeJpeg(const std::string& name, const Bytes& app1);
    std::string writeFile(const std::string& name, const Bytes& bytes) const;

private:
    std::string folder_;
    Bytes plain_;
};

} // namespace qmk::model::testing
