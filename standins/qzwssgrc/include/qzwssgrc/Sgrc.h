// The raster line compressor qzwssgrc: compresses one plane line of a raster
// block for compression type 1 and rebuilds it. The format is described in
// standins/qzwssgrc/README.md.
#pragma once

#include <cstdint>

extern "C" {

// Results below 0.
#define SGRC_E_PARAMETER (-1) // a null buffer, a byte count or width of 0, a plane count not 1 to 7
#define SGRC_E_DATA (-2)      // Decompress: the data is cut short or does not make the line

// The most bytes SGRC_Compress writes for a line of byteCount bytes.
#define SGRC_MAX_COMPRESSED_SIZE(byteCount) (2u * (byteCount))

// Compresses the line of byteCount bytes at line into destination, as a delta
// against previous (the line before it in the same plane, byteCount bytes) or,
// with a null previous, as the line itself; a line of 512 bytes or more whose
// first 512 bytes do not pay goes raw (byteCount + 3 bytes). destination must
// hold SGRC_MAX_COMPRESSED_SIZE(byteCount) bytes; width (pixels) and
// planeCount (1 to 7) describe the block and leave the bytes unchanged.
// Returns the number of bytes written, or SGRC_E_PARAMETER.
int32_t SGRC_Compress(uint8_t* destination, const uint8_t* previous, const uint8_t* line,
                      uint32_t width, uint32_t planeCount, uint32_t byteCount);

// Rebuilds into line (byteCount bytes) the line whose dataSize compressed
// bytes are at data, with the same previous line (or null) that compressed
// it. Returns byteCount, SGRC_E_PARAMETER, or SGRC_E_DATA when the data does
// not make exactly byteCount bytes; line is then unspecified.
int32_t SGRC_Decompress(uint8_t* line, uint32_t byteCount, const uint8_t* previous,
                        const uint8_t* data, uint32_t dataSize);

// The byte count of the line that the dataSize compressed bytes at data make
// (a raw line or runs), or SGRC_E_PARAMETER for a null data, SGRC_E_DATA when
// the data is cut short inside a run or makes more than 0x3FFFFFFF bytes.
int32_t SGRC_LineSize(const uint8_t* data, uint32_t dataSize);

} // extern "C"
