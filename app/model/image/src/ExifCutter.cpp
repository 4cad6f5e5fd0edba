/*
 * Takes the Exif segment out of a JPEG file and builds a new APP1 block from it with some tags
 * left out. getExifData leads: it finds the TIFF header, reads IFD0 and the EXIF directory it
 * points to, then has createExifData write both. Offsets read from the file count from the TIFF
 * header, while writing uses positions in the block. Sizing and writing share placeItems, so they
 * must stay in step through it. Tag fields are held in host byte order, items of more than 4 bytes
 * as they lay in the file, and output keeps the file's byte order.
 */
#include "qmk/image/ExifCutter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

namespace qmk::model {

namespace {

constexpr std::uint16_t kTagExifPointer = 0x8769;
constexpr std::uint16_t kTagMakerNote = 0x927C;
// Two marker bytes, two length bytes and the six of the Exif signature put the TIFF header at 10;
// its own 8 bytes put IFD0 at 18.
constexpr std::uint64_t kTiffHeaderBlockPos = 10;
constexpr std::uint64_t kIfd0BlockPos = 18;
// The APP1 length field the readers of the block trust.
constexpr std::uint64_t kMaxBlockSize = 65535;

const std::set<std::uint16_t>& ifd0Exclusions() {
    // XMP packet, image resources, ICC profile, print image matching.
    static const std::set<std::uint16_t> tags{0x02BC, 0x8649, 0x8773, 0xC4A5};
    return tags;
}

bool hostIsBigEndian() {
    return std::endian::native == std::endian::big;
}

std::uint16_t readU16(const std::uint8_t* p, bool bigEndian) {
    return bigEndian ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
}

// Each byte that is shifted is widened first, since a plain int shifted by 24 could run into its
// sign bit.
std::uint32_t readU32(const std::uint8_t* p, bool bigEndian) {
    return bigEndian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                           std::uint32_t(p[2]) << 8 | p[3]
                     : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                           std::uint32_t(p[1]) << 8 | p[0];
}

void writeU16(std::uint8_t* p, std::uint16_t v, bool bigEndian) {
    if (bigEndian) {
        p[0] = std::uint8_t(v >> 8);
        p[1] = std::uint8_t(v);
    } else {
        p[0] = std::uint8_t(v);
        p[1] = std::uint8_t(v >> 8);
    }
}

// The lowest byte goes out first and lands at the far end for big-endian: 8 becomes 00 00 00 08,
// or 08 00 00 00 for little-endian.
void writeU32(std::uint8_t* p, std::uint32_t v, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        p[bigEndian ? 3 - i : i] = std::uint8_t(v >> (8 * i));
    }
}

// Where each data item of more than 4 bytes goes in the block (0 for the
// items that stay in their entry), and the position after the last one. In
// the EXIF directory the maker note goes to its position in the source, so
// the offsets inside it stay valid, whenever everything before it ends at or
// before that position; otherwise it is packed like the other items.
struct ItemPlacement {
    std::vector<std::uint64_t> positions;
    std::uint64_t end = 0;
};

ItemPlacement placeItems(const ExifCutter::IFDData& ifd, std::uint64_t dirPos,
                         bool placeMakerNote) {
    ItemPlacement placement;
    // Items start after the entry count, the 12-byte entries and the next-directory offset. A
    // directory at 18 with two tags has its first item at 18 + 2 + 24 + 4 = 48.
    std::uint64_t running = dirPos + 2 + 12 * std::uint64_t(ifd.tags.size()) + 4;
    for (std::size_t i = 0; i < ifd.tags.size(); ++i) {
        const std::uint64_t length = ifd.items[i].size();
        // The 0 is a placeholder that keeps positions parallel to tags, so both can be read with
        // one index.
        if (length <= 4) {
            placement.positions.push_back(0);
            continue;
        }
        if (placeMakerNote && ifd.tags[i].tag == kTagMakerNote) {
            // A maker note at source offset 900 belongs at block position 910. If the items before
            // it end at 500, the gap up to 910 is left and counted in the size; if they end at
            // 950, it goes to 950.
            const std::uint64_t atSource = std::uint64_t(ifd.tags[i].value) + kTiffHeaderBlockPos;
            running = std::max(running, atSource);
        }
        placement.positions.push_back(running);
        running += length;
    }
    placement.end = running;
    return placement;
}

} // namespace

// --- FileIO ---

ExifCutter::FileIO::~FileIO() {
    close();
}

bool ExifCutter::FileIO::openRB(const std::string& path) {
    // Closing first lets one object open several files in turn without leaking a handle.
    close();
    file_ = std::fopen(path.c_str(), "rbe");
    return file_ != nullptr;
}

bool ExifCutter::FileIO::setPos(std::uint64_t position) {
    // The range is tested before the cast, since a larger position would not fit the signed file
    // offset.
    if (!file_ || position > std::uint64_t(std::numeric_limits<off_t>::max())) {
        return false;
    }
    return fseeko(file_, off_t(position), SEEK_SET) == 0;
}

bool ExifCutter::FileIO::getPos(std::uint64_t* position) const {
    if (!file_) {
        return false;
    }
    const off_t at = ftello(file_);
    if (at < 0) {
        return false;
    }
    *position = std::uint64_t(at);
    return true;
}

bool ExifCutter::FileIO::seek(std::int64_t offset) {
    return file_ && fseeko(file_, off_t(offset), SEEK_CUR) == 0;
}

// A short read counts as failure, though the buffer may already be partly filled.
bool ExifCutter::FileIO::read(void* buffer, std::size_t count) {
    return file_ && std::fread(buffer, 1, count, file_) == count;
}

void ExifCutter::FileIO::close() {
    if (file_) {
        std::fclose(file_);
        // The cleared pointer makes a second close harmless, such as the destructor's after an
        // explicit one.
        file_ = nullptr;
    }
}

// --- byte helpers ---

std::uint16_t ExifCutter::swapByte16(std::uint16_t value) {
    return std::uint16_t(value << 8 | value >> 8);
}

std::uint32_t ExifCutter::swapByte32(std::uint32_t value) {
    // The four terms move one byte each: 0x11223344 becomes 0x44332211.
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

bool ExifCutter::isEqualMarker(const std::uint8_t* a, const std::uint8_t* b) {
    return a[0] == b[0] && a[1] == b[1];
}

std::uint64_t ExifCutter::getIFDDataSize(const IFDTag& tag, bool* known) {
    *known = true;
    // The count is widened to 64 bits so that the largest one times 8 cannot wrap and pass a later
    // bounds check as a small size.
    const std::uint64_t count = tag.count;
    switch (tag.type) {
    case 1: // BYTE
    case 2: // ASCII
    case 6: // SBYTE
    case 7: // UNDEFINED
        return count;
    case 3: // SHORT
    case 8: // SSHORT
        return 2 * count;
    case 4:  // LONG
    case 9:  // SLONG
    case 11: // FLOAT
        return 4 * count;
    case 5:  // RATIONAL
    case 10: // SRATIONAL
    case 12: // DOUBLE
        return 8 * count;
    default:
        *known = false;
        return 0;
    }
}

// Brings an entry read raw from the file to host order. Type and count have to be swapped before
// the size is worked out, because the size decides how the value field is swapped.
void ExifCutter::swapIFDTag(IFDTag* tag, bool fileBigEndian) {
    if (fileBigEndian == hostIsBigEndian()) {
        return;
    }
    tag->tag = swapByte16(tag->tag);
    tag->type = swapByte16(tag->type);
    tag->count = swapByte32(tag->count);
    bool known = false;
    const std::uint64_t size = getIFDDataSize(*tag, &known);
    // Values of 4 bytes and offsets are one 32-bit number; a 2-byte value is
    // one 16-bit number in the first two bytes; 1 and 3 bytes stay as they lie.
    if (size >= 4 || tag->tag == kTagExifPointer) {
        tag->value = swapByte32(tag->value);
    } else if (size == 2) {
        std::uint16_t half;
        // Copying the bytes picks the first two of the field as they lie in memory, whatever the
        // host's order.
        std::memcpy(&half, &tag->value, 2);
        half = swapByte16(half);
        std::memcpy(&tag->value, &half, 2);
    }
}

// --- reading ---

std::uint64_t ExifCutter::getTiffHeaderPos(FileIO& file, std::uint64_t* segmentEnd) {
    // Walks the segments from the start of the file. A result of 0 means no Exif segment was
    // found; a real header cannot lie there, as the start marker does.
    static const std::uint8_t soi[2] = {0xFF, 0xD8};
    std::uint8_t head[10];
    if (!file.setPos(0) || !file.read(head, 2) || !isEqualMarker(head, soi)) {
        return 0;
    }
    // Every pass moves past one whole segment, so the walk ends at the scan
    // or at the end of the file.
    for (;;) {
        std::uint64_t markerPos = 0;
        // Ten bytes cover the marker, the length and the six-byte signature, enough to recognise
        // an Exif segment in one read.
        if (!file.getPos(&markerPos) || !file.read(head, 10) || head[0] != 0xFF) {
            return 0;
        }
        // Compressed picture data starts at this marker, so the segment walk cannot go on.
        if (head[1] == 0xDA) {
            return 0;
        }
        // The length is big-endian in each segment, whatever order the TIFF data inside uses. It
        // counts its own two bytes but not the marker: a segment at 2 with length 100 ends at 104.
        const std::uint16_t length = readU16(head + 2, true);
        if (head[1] == 0xE1 && std::memcmp(head + 4, "Exif", 5) == 0) {
            *segmentEnd = markerPos + 2 + length;
            return markerPos + 10;
        }
        // Ten bytes are already read of a segment of length + 2, which leaves length - 8. A length
        // of 4 gives a step back of 4 bytes.
        if (!file.seek(std::int64_t(length) - 8)) {
            return 0;
        }
    }
}

bool ExifCutter::readTiffHeader(FileIO& file, std::uint64_t headerPos, bool* bigEndian,
                                std::uint32_t* ifdOffset) {
    std::uint8_t header[8];
    if (!file.setPos(headerPos) || !file.read(header, 8)) {
        return false;
    }
    // The letters announce the byte order, and the number 42 must read correctly in that same
    // order.
    if (header[0] == 'I' && header[1] == 'I' && readU16(header + 2, false) == 42) {
        *bigEndian = false;
    } else if (header[0] == 'M' && header[1] == 'M' && readU16(header + 2, true) == 42) {
        *bigEndian = true;
    } else {
        return false;
    }
    *ifdOffset = readU32(header + 4, *bigEndian);
    return true;
}

bool ExifCutter::readIFD(FileIO& file, std::uint64_t headerPos, bool bigEndian,
                         std::uint32_t offset, std::uint64_t limit,
                         const std::set<std::uint16_t>& excluded, IFDData* out) {
    std::uint8_t countBytes[2];
    // The sums are made in 64 bits so that a huge offset cannot wrap below the limit. The limit
    // counts from the TIFF header, as the offsets do.
    if (std::uint64_t(offset) + 2 > limit || !file.setPos(headerPos + offset) ||
        !file.read(countBytes, 2)) {
        return false;
    }
    const std::uint16_t count = readU16(countBytes, bigEndian);
    if (std::uint64_t(offset) + 2 + 12 * std::uint64_t(count) > limit) {
        return false;
    }
    IFDData ifd;
    for (std::uint16_t i = 0; i < count; ++i) {
        IFDTag tag;
        // Entries are read straight into the struct, so it must have exactly the file's 12 bytes
        // with no padding.
        static_assert(sizeof(IFDTag) == 12);
        if (!file.read(&tag, sizeof tag)) {
            return false;
        }
        swapIFDTag(&tag, bigEndian);
        bool known = false;
        getIFDDataSize(tag, &known);
        // Left-out entries are not counted later either, because the written entry count comes
        // from the tags that were kept.
        if (known && !excluded.contains(tag.tag)) {
            ifd.tags.push_back(tag);
        }
    }
    // A second pass, because fetching an item moves the file position, while the entries above are
    // read one after another.
    for (const IFDTag& tag : ifd.tags) {
        bool known = false;
        const std::uint64_t size = getIFDDataSize(tag, &known);
        std::vector<std::uint8_t> item;
        if (size > 4) {
            // The segment bounds the item before anything is allocated for it.
            if (std::uint64_t(tag.value) + size > limit) {
                return false;
            }
            item.resize(size);
            if (!file.setPos(headerPos + tag.value) || !file.read(item.data(), item.size())) {
                return false;
            }
        } else {
            // These bytes come from the swapped value field, so they are in host order for 2 and 4
            // bytes; outputIFDData writes those sizes from the tag instead.
            const auto* value = reinterpret_cast<const std::uint8_t*>(&tag.value);
            item.assign(value, value + size);
        }
        ifd.items.push_back(std::move(item));
    }
    *out = std::move(ifd);
    return true;
}

// --- writing ---

std::uint64_t ExifCutter::calcExifOutSize(const IFDData& ifd0, const IFDData& exif) {
    // The EXIF directory starts right where IFD0 and its items end, so the first result is the
    // start position of the second.
    std::uint64_t size = placeItems(ifd0, kIfd0BlockPos, false).end;
    if (!exif.tags.empty()) {
        size = placeItems(exif, size, true).end;
    }
    return size;
}

std::uint64_t ExifCutter::outputIFDData(std::uint8_t* block, std::uint64_t position, bool bigEndian,
                                        const IFDData& ifd, bool placeMakerNote,
                                        const std::uint32_t* exifOffset) {
    // The block must be at least as large as calcExifOutSize found for these directories; nothing
    // here checks the bounds.
    const ItemPlacement placement = placeItems(ifd, position, placeMakerNote);
    std::uint8_t* p = block + position;
    writeU16(p, std::uint16_t(ifd.tags.size()), bigEndian);
    p += 2;
    for (std::size_t i = 0; i < ifd.tags.size(); ++i, p += 12) {
        const IFDTag& tag = ifd.tags[i];
        const std::vector<std::uint8_t>& item = ifd.items[i];
        writeU16(p, tag.tag, bigEndian);
        writeU16(p + 2, tag.type, bigEndian);
        writeU32(p + 4, tag.count, bigEndian);
        std::uint8_t* value = p + 8;
        if (exifOffset && tag.tag == kTagExifPointer) {
            writeU32(value, *exifOffset, bigEndian);
        } else if (item.size() > 4) {
            const std::uint64_t at = placement.positions[i];
            // An entry stores its offset from the TIFF header, so an item at block position 110 is
            // written as 100.
            writeU32(value, std::uint32_t(at - kTiffHeaderBlockPos), bigEndian);
            std::memcpy(block + at, item.data(), item.size());
        } else if (item.size() == 4) {
            // Writing the host-order number puts back the file's order. Four characters pass
            // through unchanged too, since the earlier swap and this write cancel out.
            writeU32(value, tag.value, bigEndian);
        } else if (item.size() == 2) {
            std::uint16_t half;
            std::memcpy(&half, &tag.value, 2);
            writeU16(value, half, bigEndian);
        } else if (!item.empty()) {
            std::memcpy(value, item.data(), item.size());
        }
    }
    // The next-directory offset stays 0 from the zero-filled block.
    return placement.end;
}

bool ExifCutter::createExifData(bool bigEndian, const IFDData& ifd0, const IFDData& exif,
                                std::unique_ptr<std::uint8_t[]>* data, std::uint32_t* size) {
    const std::uint64_t total = calcExifOutSize(ifd0, exif);
    // The check comes before the allocation and also keeps the 16-bit length field below from
    // being cut off.
    if (total > kMaxBlockSize) {
        return false;
    }
    auto block = std::make_unique<std::uint8_t[]>(total); // zero-filled
    std::uint8_t* b = block.get();
    b[0] = 0xFF;
    b[1] = 0xE1;
    // The length leaves out the two marker bytes: a block of 500 bytes stores 498.
    writeU16(b + 2, std::uint16_t(total - 2), true);
    std::memcpy(b + 4, "Exif\0\0", 6);
    if (bigEndian) {
        std::memcpy(b + 10, "MM\0*", 4);
    } else {
        std::memcpy(b + 10, "II*\0", 4);
    }
    // IFD0 follows the 8-byte TIFF header directly, so its offset is 8.
    writeU32(b + 14, 8, bigEndian);

    // IFD0 gets the EXIF directory's offset in its pointer entry; without an
    // EXIF directory the pointer keeps its value.
    const std::uint64_t exifPos = placeItems(ifd0, kIfd0BlockPos, false).end;
    const auto exifOffset = std::uint32_t(exifPos - kTiffHeaderBlockPos);
    const bool hasExif = !exif.tags.empty();
    outputIFDData(b, kIfd0BlockPos, bigEndian, ifd0, false, hasExif ? &exifOffset : nullptr);
    if (hasExif) {
        outputIFDData(b, exifPos, bigEndian, exif, true, nullptr);
    }
    *data = std::move(block);
    *size = std::uint32_t(total);
    return true;
}

bool ExifCutter::getExifData(const std::string& path, std::unique_ptr<std::uint8_t[]>* data,
                             std::uint32_t* size) {
    // The outputs are set at the very end of createExifData, so a call that returns false leaves
    // them as they were.
    if (!data || !size || path.empty()) {
        return false;
    }
    FileIO file;
    if (!file.openRB(path)) {
        return false;
    }
    std::uint64_t segmentEnd = 0;
    const std::uint64_t headerPos = getTiffHeaderPos(file, &segmentEnd);
    // The segment must have room for the 8-byte TIFF header; this also keeps the subtraction below
    // from wrapping.
    if (headerPos == 0 || segmentEnd < headerPos + 8) {
        return false;
    }
    const std::uint64_t limit = segmentEnd - headerPos;
    bool bigEndian = false;
    std::uint32_t ifd0Offset = 0;
    if (!readTiffHeader(file, headerPos, &bigEndian, &ifd0Offset)) {
        return false;
    }
    IFDData ifd0;
    if (!readIFD(file, headerPos, bigEndian, ifd0Offset, limit, ifd0Exclusions(), &ifd0)) {
        return false;
    }
    IFDData exif;
    const auto pointer = std::find_if(ifd0.tags.begin(), ifd0.tags.end(),
                                      [](const IFDTag& t) { return t.tag == kTagExifPointer; });
    if (pointer != ifd0.tags.end()) {
        // An EXIF directory that cannot be read fails the whole call; with no pointer entry the
        // block is built from IFD0 alone.
        if (!readIFD(file, headerPos, bigEndian, pointer->value, limit, {}, &exif)) {
            return false;
        }
        // Only the first maker note is kept: a second one would point nowhere.
        bool seenMakerNote = false;
        // The exchange runs for maker notes alone and gives false the first time, so the first one
        // stays. After an erase the next entry has moved to index i, so i is not advanced; tags
        // and items are erased together to stay parallel.
        for (std::size_t i = 0; i < exif.tags.size();) {
            if (exif.tags[i].tag == kTagMakerNote && std::exchange(seenMakerNote, true)) {
                exif.tags.erase(exif.tags.begin() + std::ptrdiff_t(i));
                exif.items.erase(exif.items.begin() + std::ptrdiff_t(i));
            } else {
                ++i;
            }
        }
    }
    return createExifData(bigEndian, ifd0, exif, data, size);
}

} // namespace qmk::model
