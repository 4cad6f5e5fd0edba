// The SGRaster command library: formats the escape sequences that frame a
// page's raster data (document start and end, reset, page set-up with the
// image format, raster blocks, per-plane row transfers, page end) into a
// command buffer. The raster bytes themselves never pass through it.
// No input or output, no threads; one handle serves one document at a time.
#pragma once

#include <cstddef>
#include <cstdint>

typedef void* (*SGLibAllocateProc)(void* userData, std::size_t size);
typedef void (*SGLibFreeProc)(void* userData, void* block);

// Results of the calls (0 = success).
enum tagSglResult : std::uint32_t {
    SGL_OK = 0,
    SGL_ERR_NULL_ARGUMENT = 1,
    SGL_ERR_NO_MEMORY = 2,
    SGL_ERR_BAD_HANDLE = 3,
    SGL_ERR_DATA_MODE = 100,
    SGL_ERR_RESOLUTION = 101,
    SGL_ERR_COLOR_KIND = 102,
    SGL_ERR_PLANE_DEPTH = 103,
    SGL_ERR_EXTRA_PLANE = 104,
    SGL_ERR_CALLBACKS = 105,
    SGL_ERR_MIXED_DEPTHS = 106,
    SGL_ERR_NO_ROOM = 200,
    SGL_ERR_TABLE_LENGTH = 201,
    SGL_ERR_PLANE_INDEX = 202,
    SGL_ERR_NO_COMMANDS = 203,
    SGL_ERR_NEGATIVE = 204,
};

// Data modes; each selects the compression method of a raster block.
enum tagSglCompress : std::uint32_t {
    SGL_COMPRESS_MODE0 = 0, // method 0
    SGL_COMPRESS_MODE1 = 1, // method 2
    SGL_COMPRESS_MODE2 = 2, // method 2 on a block's first row, method 3 after
    SGL_COMPRESS_MODE3 = 3, // method 4
};

constexpr std::size_t SGL_PLANE_SLOTS = 9;

struct tagSglInitParam {
    std::uint32_t dataMode;                      // tagSglCompress
    std::int32_t resolution;                     // dots per inch, 0 to 32767
    std::int32_t colorKind;                      // 0 to 3: planes, colour space and plane order
    std::uint32_t endPageFeed;                   // non-zero: end of page with feed
    std::uint32_t rasterStartLeft;               // non-zero: raster starts at the left edge
    std::uint32_t bitsPerPlane[SGL_PLANE_SLOTS]; // 8, 10, 12 or 16 for each plane of the kind
    std::uint32_t extraPlane;                    // 0 none, else the bits of one more plane (1 or 2)
    SGLibAllocateProc allocate;
    SGLibFreeProc release;
    void* userData;
    std::uint32_t result; // set by SGLibInitialize
};

struct tagSglHandle;

constexpr std::uint32_t SGL_BUFFER_CAPACITY = 376;
constexpr std::size_t SGL_RASTER_COMMAND_TEXT = 32;

// One transfer command of SGLibRasterData: the plane's data byte count on
// entry, the command's length on return.
struct tagSglRasterEntry {
    std::uint32_t size;
    char command[SGL_RASTER_COMMAND_TEXT];
};

constexpr std::size_t SGL_RASTER_ENTRY_SIZE = sizeof(tagSglRasterEntry);
static_assert(SGL_RASTER_ENTRY_SIZE == 36, "raster entries are 36 bytes");

// A command buffer. Every call writes from the start of data and sets
// length. SGLibRasterData reads the same buffer as a count (out: commands per
// row) and one raster entry per command.
struct tagSglCmdBuffer {
    std::uint32_t capacity;
    union {
        std::uint32_t length;
        std::uint32_t count;
    };
    union {
        std::uint8_t data[SGL_BUFFER_CAPACITY];
        tagSglRasterEntry entries[SGL_BUFFER_CAPACITY / SGL_RASTER_ENTRY_SIZE];
    };
};

// Checks the set-up and makes a handle; the result code goes to
// param->result. Null record: null, nothing reported.
tagSglHandle* SGLibInitialize(tagSglInitParam* param);
std::uint32_t SGLibTerminate(tagSglHandle* handle);
// A zeroed buffer of capacity 376, or null.
tagSglCmdBuffer* SGLibAllocBuffer(tagSglHandle* handle);
std::uint32_t SGLibReleaseBuffer(tagSglHandle* handle, tagSglCmdBuffer* buffer);

std::uint32_t SGLibStartDoc(tagSglHandle* handle, tagSglCmdBuffer* buffer);
// The header of n table bytes, which the caller sends after it.
std::uint32_t SGLibTableData(tagSglHandle* handle, tagSglCmdBuffer* buffer, std::int32_t length);
std::uint32_t SGLibReset(tagSglHandle* handle, tagSglCmdBuffer* buffer);
std::uint32_t SGLibStartPage(tagSglHandle* handle, tagSglCmdBuffer* buffer);
// Positions the block, starts raster graphics and sets the block's
// compression method; resets the row counter.
std::uint32_t SGLibStartBlock(tagSglHandle* handle, tagSglCmdBuffer* buffer, std::int32_t x,
                              std::int32_t y);
// The transfer commands of one row, one per entry.
std::uint32_t SGLibRasterData(tagSglHandle* handle, tagSglCmdBuffer* buffer);
// The transfer command of one plane of a row.
std::uint32_t SGLibRasterPlaneData(tagSglHandle* handle, tagSglCmdBuffer* buffer,
                                   std::uint16_t plane, std::int32_t size);
std::uint32_t SGLibEndBlock(tagSglHandle* handle, tagSglCmdBuffer* buffer);
std::uint32_t SGLibEndPage(tagSglHandle* handle, tagSglCmdBuffer* buffer);
std::uint32_t SGLibEndDoc(tagSglHandle* handle, tagSglCmdBuffer* buffer);
// Writes nothing: sets the length to 0.
std::uint32_t SGLibNullData(tagSglHandle* handle, tagSglCmdBuffer* buffer);
