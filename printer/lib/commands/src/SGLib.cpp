// The SGRaster escape sequences: set-up checks, the image-format block and
// the formatting of each command group.
#include "dp/commands/SGLib.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// "LRGS" as the handle's first four bytes.
std::uint32_t handleTag() {
    std::uint32_t tag;
    std::memcpy(&tag, "LRGS", sizeof tag);
    return tag;
}

struct ImageFormat {
    std::uint16_t length;
    std::uint8_t bytes[30];
};

} // namespace

struct tagSglHandle {
    std::uint32_t tag;
    tagSglInitParam setup;
    SGLibAllocateProc allocate;
    SGLibFreeProc release;
    void* userData;
    std::uint32_t commandsPerRow;
    std::uint32_t rowsSinceBlockStart;
    ImageFormat imageFormat;
    char scratch[256];
};

namespace {

constexpr char kEsc = '\x1B';
constexpr std::int32_t kResolutionMax = 32767;

void* sgDefaultAllocate(void*, std::size_t size) {
    return std::malloc(size);
}
void sgDefaultFree(void*, void* block) {
    std::free(block);
}

struct ColorKind {
    std::uint32_t planes;
    std::uint8_t colorSpace;
    std::uint8_t planeIds[4];
};

constexpr ColorKind kColorKinds[] = {
    {3, 2, {2, 3, 4, 0}},
    {3, 2, {4, 3, 2, 0}},
    {4, 3, {6, 7, 8, 5}},
    {4, 3, {5, 6, 7, 8}},
};

bool validDepth(std::uint32_t bits) {
    return bits == 8 || bits == 10 || bits == 12 || bits == 16;
}

// The compression method a block of the data mode starts with.
std::uint32_t blockMethod(std::uint32_t dataMode) {
    switch (dataMode) {
    case SGL_COMPRESS_MODE0:
        return 0;
    case SGL_COMPRESS_MODE1:
    case SGL_COMPRESS_MODE2:
        return 2;
    default:
        return 4;
    }
}

std::uint32_t checkHandle(const tagSglHandle* handle) {
    if (handle == nullptr)
        return SGL_ERR_NULL_ARGUMENT;
    return handle->tag == handleTag() ? SGL_OK : SGL_ERR_BAD_HANDLE;
}

std::uint32_t checkArguments(const tagSglHandle* handle, const tagSglCmdBuffer* buffer) {
    if (handle == nullptr || buffer == nullptr)
        return SGL_ERR_NULL_ARGUMENT;
    return checkHandle(handle);
}

// Room of a buffer: its capacity, never more than its data area.
std::size_t room(const tagSglCmdBuffer* buffer) {
    return buffer->capacity < SGL_BUFFER_CAPACITY ? buffer->capacity : SGL_BUFFER_CAPACITY;
}

// Formats a sequence into a fixed area; one overflow spoils the whole text.
class Sequence {
public:
    Sequence(char* area, std::size_t capacity)
        : area_(area)
        , capacity_(capacity) {}

    Sequence& bytes(const void* data, std::size_t size) {
        if (!ok_ || size > capacity_ - length_) {
            ok_ = false;
            return *this;
        }
        std::memcpy(area_ + length_, data, size);
        length_ += size;
        return *this;
    }
    Sequence& text(std::string_view s) { return bytes(s.data(), s.size()); }
    // ESC followed by the parameterised and group characters.
    Sequence& esc(std::string_view s) {
        bytes(&kEsc, 1);
        return text(s);
    }
    Sequence& number(std::uint64_t value) {
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        return bytes(digits, static_cast<std::size_t>(result.ptr - digits));
    }

    bool ok() const { return ok_; }
    std::size_t length() const { return length_; }

private:
    char* area_;
    std::size_t capacity_;
    std::size_t length_ = 0;
    bool ok_ = true;
};

// A sequence formatted in the handle's scratch area, for copying into a
// command buffer.
Sequence scratch(tagSglHandle* handle) {
    return Sequence(handle->scratch, sizeof handle->scratch);
}

std::uint32_t deliver(tagSglHandle* handle, tagSglCmdBuffer* buffer, const Sequence& seq) {
    if (!seq.ok() || seq.length() > room(buffer))
        return SGL_ERR_NO_ROOM;
    std::memcpy(buffer->data, handle->scratch, seq.length());
    buffer->length = static_cast<std::uint32_t>(seq.length());
    return SGL_OK;
}

// The transfer command of one plane: "V" moves on to the next plane, "W"
// ends the row. In data mode 2 the second row of a block switches the block
// to method 3 first.
void transferCommand(Sequence& seq, const tagSglHandle* handle, bool firstPlane, bool lastPlane,
                     std::uint32_t size) {
    if (firstPlane && handle->setup.dataMode == SGL_COMPRESS_MODE2 &&
        handle->rowsSinceBlockStart == 1)
        seq.esc("*b3M");
    seq.esc("*b").number(size).text(lastPlane ? "W" : "V");
}

} // namespace

tagSglHandle* SGLibInitialize(tagSglInitParam* param) {
    if (param == nullptr)
        return nullptr;
    auto fail = [param](std::uint32_t code) -> tagSglHandle* {
        param->result = code;
        return nullptr;
    };
    if (param->dataMode > SGL_COMPRESS_MODE3)
        return fail(SGL_ERR_DATA_MODE);
    if (param->resolution < 0 || param->resolution > kResolutionMax)
        return fail(SGL_ERR_RESOLUTION);
    if (param->colorKind < 0 || param->colorKind > 3)
        return fail(SGL_ERR_COLOR_KIND);
    const ColorKind& kind = kColorKinds[param->colorKind];
    for (std::uint32_t i = 0; i < kind.planes; ++i) {
        if (!validDepth(param->bitsPerPlane[i]))
            return fail(SGL_ERR_PLANE_DEPTH);
    }
    if (param->dataMode == SGL_COMPRESS_MODE3) {
        // Method 4 sends deep planes in two halves: all planes alike.
        bool deep = false;
        bool mixed = false;
        for (std::uint32_t i = 0; i < kind.planes; ++i) {
            deep = deep || param->bitsPerPlane[i] > 8;
            mixed = mixed || param->bitsPerPlane[i] != param->bitsPerPlane[0];
        }
        if (deep && mixed)
            return fail(SGL_ERR_MIXED_DEPTHS);
    }
    if (param->extraPlane > 2)
        return fail(SGL_ERR_EXTRA_PLANE);
    if ((param->allocate == nullptr) != (param->release == nullptr))
        return fail(SGL_ERR_CALLBACKS);

    SGLibAllocateProc allocate = param->allocate != nullptr ? param->allocate : sgDefaultAllocate;
    SGLibFreeProc release = param->release != nullptr ? param->release : sgDefaultFree;
    void* userData = param->allocate != nullptr ? param->userData : nullptr;
    auto* handle = static_cast<tagSglHandle*>(allocate(userData, sizeof(tagSglHandle)));
    if (handle == nullptr)
        return fail(SGL_ERR_NO_MEMORY);
    std::memset(handle, 0, sizeof *handle);
    param->result = SGL_OK;
    handle->setup = *param;
    handle->allocate = allocate;
    handle->release = release;
    handle->userData = userData;

    std::uint32_t perRow = kind.planes;
    if (param->dataMode == SGL_COMPRESS_MODE3 && param->bitsPerPlane[0] > 8)
        perRow *= 2;
    if (param->extraPlane != 0)
        perRow += 1;
    handle->commandsPerRow = perRow;

    // Colour space, entry count, then identifier and depth of each plane.
    ImageFormat& format = handle->imageFormat;
    std::uint8_t entries =
        static_cast<std::uint8_t>(kind.planes + (param->extraPlane != 0 ? 1 : 0));
    format.bytes[0] = kind.colorSpace;
    format.bytes[1] = entries;
    std::size_t at = 2;
    for (std::uint32_t i = 0; i < kind.planes; ++i) {
        format.bytes[at++] = kind.planeIds[i];
        format.bytes[at++] = static_cast<std::uint8_t>(param->bitsPerPlane[i]);
    }
    if (param->extraPlane != 0) {
        format.bytes[at++] = 1;
        format.bytes[at++] = static_cast<std::uint8_t>(param->extraPlane);
    }
    format.length = static_cast<std::uint16_t>(at);

    handle->tag = handleTag();
    return handle;
}

std::uint32_t SGLibTerminate(tagSglHandle* handle) {
    if (std::uint32_t error = checkHandle(handle); error != SGL_OK)
        return error;
    if (handle->release == nullptr)
        return SGL_ERR_CALLBACKS;
    handle->tag = 0;
    handle->release(handle->userData, handle);
    return SGL_OK;
}

tagSglCmdBuffer* SGLibAllocBuffer(tagSglHandle* handle) {
    if (checkHandle(handle) != SGL_OK)
        return nullptr;
    auto* buffer =
        static_cast<tagSglCmdBuffer*>(handle->allocate(handle->userData, sizeof(tagSglCmdBuffer)));
    if (buffer == nullptr)
        return nullptr;
    std::memset(buffer, 0, sizeof *buffer);
    buffer->capacity = SGL_BUFFER_CAPACITY;
    return buffer;
}

std::uint32_t SGLibReleaseBuffer(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    if (handle->release == nullptr)
        return SGL_ERR_CALLBACKS;
    handle->release(handle->userData, buffer);
    return SGL_OK;
}

std::uint32_t SGLibStartDoc(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    Sequence seq = scratch(handle);
    seq.esc("%-12345X").esc("%0A");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibTableData(tagSglHandle* handle, tagSglCmdBuffer* buffer, std::int32_t length) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    if (length < 0)
        return SGL_ERR_TABLE_LENGTH;
    Sequence seq = scratch(handle);
    seq.esc("$b").number(static_cast<std::uint32_t>(length)).text("W");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibReset(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    Sequence seq = scratch(handle);
    seq.esc("E");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibStartPage(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    const ImageFormat& format = handle->imageFormat;
    Sequence seq = scratch(handle);
    seq.esc("$v").number(format.length).text("W");
    seq.bytes(format.bytes, format.length);
    seq.esc("*t").number(static_cast<std::uint32_t>(handle->setup.resolution)).text("R");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibStartBlock(tagSglHandle* handle, tagSglCmdBuffer* buffer, std::int32_t x,
                              std::int32_t y) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    handle->rowsSinceBlockStart = 0;
    if (x < 0 || y < 0)
        return SGL_ERR_NEGATIVE;
    Sequence seq = scratch(handle);
    seq.esc("*p").number(static_cast<std::uint32_t>(x)).text("x");
    seq.number(static_cast<std::uint32_t>(y)).text("Y");
    seq.esc(handle->setup.rasterStartLeft != 0 ? "*r0A" : "*r1A");
    seq.esc("*b").number(blockMethod(handle->setup.dataMode)).text("M");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibRasterData(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    std::uint32_t perRow = handle->commandsPerRow;
    if (perRow == 0)
        return SGL_ERR_NO_COMMANDS;
    if (room(buffer) < SGL_RASTER_ENTRY_SIZE * perRow)
        return SGL_ERR_NO_ROOM;
    for (std::uint32_t i = 0; i < perRow; ++i) {
        tagSglRasterEntry& entry = buffer->entries[i];
        auto size = static_cast<std::int32_t>(entry.size);
        if (size < 0)
            return SGL_ERR_NEGATIVE;
        Sequence seq(entry.command, sizeof entry.command);
        transferCommand(seq, handle, i == 0, i + 1 == perRow, entry.size);
        if (!seq.ok())
            return SGL_ERR_NO_ROOM;
        entry.size = static_cast<std::uint32_t>(seq.length());
    }
    buffer->count = perRow;
    ++handle->rowsSinceBlockStart;
    return SGL_OK;
}

std::uint32_t SGLibRasterPlaneData(tagSglHandle* handle, tagSglCmdBuffer* buffer,
                                   std::uint16_t plane, std::int32_t size) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    std::uint32_t perRow = handle->commandsPerRow;
    if (perRow == 0)
        return SGL_ERR_NO_COMMANDS;
    if (plane >= perRow)
        return SGL_ERR_PLANE_INDEX;
    if (size < 0)
        return SGL_ERR_NEGATIVE;
    bool last = plane + 1u == perRow;
    Sequence seq = scratch(handle);
    transferCommand(seq, handle, plane == 0, last, static_cast<std::uint32_t>(size));
    std::uint32_t result = deliver(handle, buffer, seq);
    if (result == SGL_OK && last)
        ++handle->rowsSinceBlockStart;
    return result;
}

std::uint32_t SGLibEndBlock(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    Sequence seq = scratch(handle);
    seq.esc("*rC");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibEndPage(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    Sequence seq = scratch(handle);
    seq.esc(handle->setup.endPageFeed != 0 ? "$E" : "E");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibEndDoc(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    Sequence seq = scratch(handle);
    seq.esc("%-12345X");
    return deliver(handle, buffer, seq);
}

std::uint32_t SGLibNullData(tagSglHandle* handle, tagSglCmdBuffer* buffer) {
    if (std::uint32_t error = checkArguments(handle, buffer); error != SGL_OK)
        return error;
    buffer->length = 0;
    return SGL_OK;
}
