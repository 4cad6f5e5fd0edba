// Cuts a compact, self-contained APP1 EXIF block out of a JPEG file: the first
// image directory and the EXIF directory with their data, in the byte order
// of the file, without the bulky or irrelevant entries.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qmk::model {

class ExifCutter {
public:
    // One file of the C library opened for binary reading; closed by the
    // destructor.
    class FileIO {
    public:
        FileIO() = default;
        ~FileIO();
        FileIO(const FileIO&) = delete;
        FileIO& operator=(const FileIO&) = delete;

        bool openRB(const std::string& path);
        bool setPos(std::uint64_t position);
        bool getPos(std::uint64_t* position) const;
        // Moves by offset bytes from the current position.
        bool seek(std::int64_t offset);
        // True when all count bytes were read.
        bool read(void* buffer, std::size_t count);
        void close();

    private:
        std::FILE* file_ = nullptr;
    };

    // One directory entry; after reading, tag, type and count are in host
    // order, and so is the value field as far as its data size says.
    struct IFDTag {
        std::uint16_t tag;
        std::uint16_t type;
        std::uint32_t count;
        std::uint32_t value;
    };

    // The kept entries of a directory and, for each, its data bytes.
    struct IFDData {
        std::vector<IFDTag> tags;
        std::vector<std::vector<std::uint8_t>> items;
    };

    // Fills data (replacing what it held) and size with the new block: APP1
    // marker and length, "Exif", the TIFF header, IFD0 and the EXIF
    // directory. False, with data and size unchanged, when an argument is
    // missing, the file cannot be read, it holds no EXIF segment before the
    // scan, the TIFF header is broken, a directory or one of its data items
    // lies outside the segment or cannot be read, or the block would pass
    // 65,535 bytes.
    static bool getExifData(const std::string& path, std::unique_ptr<std::uint8_t[]>* data,
                            std::uint32_t* size);

    static std::uint16_t swapByte16(std::uint16_t value);
    static std::uint32_t swapByte32(std::uint32_t value);
    static bool isEqualMarker(const std::uint8_t* a, const std::uint8_t* b);
    // Data size by TIFF type; 0 with known false for a type without one.
    static std::uint64_t getIFDDataSize(const IFDTag& tag, bool* known);

private:
    // The TIFF header's file position (0 when there is none) and the file
    // position where its APP1 segment ends.
    static std::uint64_t getTiffHeaderPos(FileIO& file, std::uint64_t* segmentEnd);
    static bool readTiffHeader(FileIO& file, std::uint64_t headerPos, bool* bigEndian,
                               std::uint32_t* ifdOffset);
    // limit: the end of the segment relative to the header; nothing the
    // directory refers to may pass it.
    static bool readIFD(FileIO& file, std::uint64_t headerPos, bool bigEndian, std::uint32_t offset,
                        std::uint64_t limit, const std::set<std::uint16_t>& excluded, IFDData* out);
    static void swapIFDTag(IFDTag* tag, bool fileBigEndian);
    static bool createExifData(bool bigEndian, const IFDData& ifd0, const IFDData& exif,
                               std::unique_ptr<std::uint8_t[]>* data, std::uint32_t* size);
    static std::uint64_t calcExifOutSize(const IFDData& ifd0, const IFDData& exif);
    // Writes a directory at position and its data after it, the maker note at
    // its source position when placeMakerNote allows; pointer entries get
    // exifOffset when given. Returns the position after the last write.
    static std::uint64_t outputIFDData(std::uint8_t* block, std::uint64_t position, bool bigEndian,
                                       const IFDData& ifd, bool placeMakerNote,
                                       const std::uint32_t* exifOffset);
};

} // namespace qmk::model
