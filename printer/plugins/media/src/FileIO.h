// Whole-file binary reading and writing for the media exports.
#pragma once

#include <cstdint>

class CFileIO {
public:
    // Null buffer: the file's size into *size. With a buffer, *size must be
    // the file's size; exactly that many bytes are read.
    static bool ReadBinaryData(const char* path, uint8_t* buffer, uint32_t* size);
    // Replaces the file with the bytes; nothing is left behind on failure.
    static bool WriteBinaryData(const char* path, const uint8_t* data, uint64_t size);
};
