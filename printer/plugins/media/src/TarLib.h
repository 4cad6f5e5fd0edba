// The tar library of the miniPOP archives: ustar archives whose first
// header carries the miniPOP type text at offset 346, written, read,
// expanded (only folders and plain files, never outside the target folder)
// and remade in a given entry order with the remake field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace media::tarlib {

inline constexpr uint32_t kTarIoError = 0xFFFFFFFF;
inline constexpr uint32_t kTarEmptyParameter = 1;
inline constexpr uint32_t kTarPathCharacter = 2;
inline constexpr uint32_t kTarPathLength = 3;
inline constexpr uint32_t kTarNotFound = 4;
inline constexpr uint32_t kTarNotReadable = 5;
inline constexpr uint32_t kTarEmptyFolder = 6;
inline constexpr uint32_t kTarFileTooLarge = 7;
inline constexpr uint32_t kTarTypeCharacter = 8;
inline constexpr uint32_t kTarTypeLength = 9;
inline constexpr uint32_t kTarChecksum = 10;
inline constexpr uint32_t kTarCannotCreate = 11;
inline constexpr uint32_t kTarNotFolder = 12;
inline constexpr uint32_t kTarBadDate = 13;
inline constexpr uint32_t kTarBadMode = 14;

inline constexpr size_t kBlock = 512;
inline constexpr uint64_t kMaxFileSize = 0x1FFFFFFFFull;
inline constexpr size_t kTypeOffset = 346;

using HEADERINFO = std::array<uint8_t, kBlock>;

struct ARCHIVEINFO {
    std::string fullPath;
    std::string pathForHeader;
    int64_t lastWriteTime = 0;
    bool folder = false;
};

struct TARGETFILEINFO {
    ARCHIVEINFO archiveInfo;
    HEADERINFO headerInfo{};
    uint64_t offset = 0; // of the header in the archive
    uint64_t size = 0;   // of the data
};

uint32_t checkPath(const std::string& path);
uint32_t checkMinipopType(const std::string& type);
// The checksum of a header as it should be.
uint32_t chksumOf(const HEADERINFO& header);
// 0, kTarIoError for a zero checksum field, kTarChecksum for a wrong one.
uint32_t checkTarFormat(const HEADERINFO& header);
// The size field: octal digits ended by a NUL (or a blank).
bool readSizeField(const HEADERINFO& header, uint64_t* size);

uint32_t archiveTarFile(const std::vector<std::string>& targets, const char* tarPath,
                        const char* minipopType);
// Every entry's header, in archive order (the end mark not listed).
uint32_t getTarHeader(const char* tarPath, std::vector<TARGETFILEINFO>* entries);
// Option bit 0: apply the headers' access rights too. The list: (name, text
// at offset 346) per entry.
uint32_t expandTarFile(const char* tarPath, const char* folder, uint32_t option,
                       std::vector<std::pair<std::string, std::string>>* list);
uint32_t getMinipopType(const char* tarPath, std::string* type);
uint32_t getArchivedPathList(const char* tarPath, std::vector<std::string>* names);
uint32_t remakeTarFile(const char* source, const char* destination,
                       const std::vector<std::string>& order, uint32_t tarFormatVersion);

} // namespace media::tarlib
