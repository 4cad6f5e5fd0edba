// The values the band dump, the data converter and the command builder pass
// between them: result codes, the band handed in, the band parameters, the
// working table and the compressed lines of one raster row.
#pragma once

#include "dp/Result.h"
#include "dp/rasterprint/ComdmpInfo.h"

#include <cstdint>

namespace dp::print {

// The most colour planes of one raster row.
inline constexpr unsigned kMaxPlanes = 7;

// One band of a page as the band loop hands it in.
struct ComdmpBandData {
    std::int32_t x; // always 0
    std::int32_t y; // stored lines from the top of the printable area
    std::int32_t width;
    std::int32_t height;
    std::int32_t bytesPerLine;
    bool isLastBand;
};

// An owned block from the C allocator.
struct PrintBuffer {
    std::uint8_t* data;
    std::uint32_t size;
    std::uint32_t used;
};

// Allocates size bytes into buffer (any earlier block is freed): 100008 for a
// null buffer or a size of 0, 100010 when memory runs out.
Result DumpUtilAllocPrintBuffer(PrintBuffer* buffer, std::uint32_t size, bool zeroFill);
Result DumpUtilReleasePrintBuffer(PrintBuffer* buffer);

struct PrintParam {
    std::int32_t pageWidth;
    std::int32_t pageHeight;
    std::int32_t bandX;
    std::int32_t bandY;
    std::int32_t bandWidth;
    std::int32_t bandHeight;
    const std::uint8_t* buffer; // top line first, 3 samples of 8 or 16 bits per pixel
    std::int32_t bytesPerLine;
    std::uint32_t bitsPerSample;
    std::int16_t srcColorFormat;
    std::int32_t offsetX;
    std::int32_t offsetY;
    std::int32_t areaWidth;
    std::int32_t areaHeight;
    std::uint8_t whiteLine;
    std::uint8_t isLastBand;
};

// The compressed current line of every plane.
struct RasterLine {
    struct Plane {
        std::uint32_t size;
        std::uint8_t* data;
    } planes[kMaxPlanes];
};

// Plane bytes of a placed raster line (Command::PlaceRaster) still to be
// copied into their packet: size bytes from source to destination, in the
// packet of the given number.
struct RasterCopy {
    std::uint8_t* destination;
    const std::uint8_t* source;
    std::uint32_t size;
    std::uint64_t packet;
};

struct PrintTbl {
    PrintParam param;
    std::uint32_t planeCount;
    std::uint32_t whiteLineUnit;
    PrintBuffer scanLineBuffer;
    PrintBuffer planeBuffers[kMaxPlanes];
    DumpPoint capPosition;
    RasterLine rasterLines;
    std::uint32_t rasterCapacity[kMaxPlanes];
    DumpRect validRect; // band-relative, right and bottom inclusive
};

} // namespace dp::print
