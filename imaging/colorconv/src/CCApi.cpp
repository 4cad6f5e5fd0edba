// The exported functions of the colour-adjustment library: the work area,
// parameter set-up and the image translations.
#include "qzmqtcc/CCApi.h"

#include "ColorTables.h"
#include "qzmqtcc/FSHApi.h"
#include "vrl/core/ParallelFor.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using qzmqtcc::Kind;

constexpr uint32_t kCCTag = 0x494A4343; // "CCJI" in memory

struct SampleFormat {
    uint16_t samples; // 3
    uint16_t bits;    // 8 or 16
    uint16_t order;   // 1 RGB, 2 BGR
};

struct CCWork {
    uint32_t tag;
    Kind kind;
    SampleFormat input;
    SampleFormat output;
    CCPARAM param;
    uint16_t lut[3][qzmqtcc::kLutEntries]; // red, green and blue outputs
    uint16_t grid[qzmqtcc::kGridValues];
};
static_assert(sizeof(CCWork) <= kCCWorkSize);

CCWork* workOf(void** slot) {
    if (slot == nullptr || *slot == nullptr)
        return nullptr;
    auto* w = static_cast<CCWork*>(*slot);
    return w->tag == kCCTag ? w : nullptr;
}

void clearWork(CCWork* w) {
    std::memset(static_cast<void*>(w), 0, kCCWorkSize);
    w->tag = kCCTag;
}

bool isListedMode(int16_t mode) {
    switch (mode) {
    case 16:
    case 64:
    case 65:
    case 66:
    case 144:
    case 192:
    case 193:
    case 194:
        return true;
    default:
        return false;
    }
}

// Geometry of one image record: rows of width x 3 samples, rowBytes apart
// (packed when rowBytes is 0).
struct ImageView {
    uint8_t* pixels = nullptr;
    size_t width = 0;
    size_t height = 0;
    size_t rowBytes = 0;
    bool wide = false; // 16-bit samples
    int order = 0;
};

bool viewOf(const XIP_IMAGEINFO* info, ImageView& v) {
    if (info->channelOrder != 1 && info->channelOrder != 2)
        return false;
    v.pixels = static_cast<uint8_t*>(info->pixels);
    v.width = info->width;
    v.height = info->height;
    v.wide = info->bitsPerChannel != 8;
    v.order = static_cast<int>(info->channelOrder);
    const size_t packed = v.width * 3 * (v.wide ? 2 : 1);
    v.rowBytes = info->rowBytes != 0 ? static_cast<size_t>(info->rowBytes) : packed;
    if (v.rowBytes < packed)
        return false;
    return v.pixels != nullptr || v.width == 0 || v.height == 0;
}

// One sample of element type T (uint8_t or uint16_t) at index i of a row,
// which may sit at any address.
template <class T> inline uint32_t loadSample(const uint8_t* row, size_t i) {
    T s;
    std::memcpy(&s, row + i * sizeof(T), sizeof(T));
    return s;
}

// Stores a table value as a sample of T (an 8-bit sample keeps its low byte).
template <class T> inline void storeSample(uint8_t* row, size_t i, uint16_t value) {
    const T s = static_cast<T>(value);
    std::memcpy(row + i * sizeof(T), &s, sizeof(T));
}

int checkTranslation(void** slot, const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst, CCWork*& w,
                     ImageView& s, ImageView& d) {
    if (src == nullptr || dst == nullptr)
        return -1;
    w = workOf(slot);
    if (w == nullptr)
        return -1;
    if (src->width != dst->width || src->height != dst->height)
        return -1;
    if (!viewOf(src, s) || !viewOf(dst, d))
        return -1;
    return 0;
}

// f(first, last) over pieces of the image's rows on the library's pool;
// every row is written by one piece only, so the bytes do not depend on the
// thread count.
template <class F> void forRowPieces(const ImageView& s, F&& f) {
    vrl::ParallelRange(0, int64_t(s.height), int64_t(s.width) * 3,
                       [&](int64_t first, int64_t last) { f(size_t(first), size_t(last)); });
}

// The row translations are specialised per sample width and channel order
// and chosen once per image, so no sample asks for its format. Each pixel's
// samples are all read before any is written, so a destination that is the
// source itself (the same layout) is translated in place.

// The channel tables in the source's memory order.
struct MemoryOrderTables {
    const uint16_t* t[3];
};

MemoryOrderTables tablesInOrder(const CCWork& w, int order) {
    return order == 1 ? MemoryOrderTables{{w.lut[0], w.lut[1], w.lut[2]}}
                      : MemoryOrderTables{{w.lut[2], w.lut[1], w.lut[0]}};
}

// Every sample through its own channel's table; Reversed when the two
// images' channel orders differ.
template <class In, class Out, bool Reversed>
void colorRow(const MemoryOrderTables& tables, const uint8_t* in, uint8_t* out, size_t width) {
    const uint16_t* __restrict t0 = tables.t[0];
    const uint16_t* __restrict t1 = tables.t[1];
    const uint16_t* __restrict t2 = tables.t[2];
    for (size_t x = 0; x < width; ++x) {
        const size_t i = x * 3;
        const uint16_t v0 = t0[loadSample<In>(in, i)];
        const uint16_t v1 = t1[loadSample<In>(in, i + 1)];
        const uint16_t v2 = t2[loadSample<In>(in, i + 2)];
        storeSample<Out>(out, i + (Reversed ? 2 : 0), v0);
        storeSample<Out>(out, i + 1, v1);
        storeSample<Out>(out, i + (Reversed ? 0 : 2), v2);
    }
}

using ColorRow = void (*)(const MemoryOrderTables&, const uint8_t*, uint8_t*, size_t);

template <class In> ColorRow colorRowFor(bool wideOut, bool reversed) {
    if (wideOut)
        return reversed ? colorRow<In, uint16_t, true> : colorRow<In, uint16_t, false>;
    return reversed ? colorRow<In, uint8_t, true> : colorRow<In, uint8_t, false>;
}

void translateColor(const CCWork& w, const ImageView& s, const ImageView& d) {
    const MemoryOrderTables tables = tablesInOrder(w, s.order);
    const bool reversed = s.order != d.order;
    const ColorRow row =
        s.wide ? colorRowFor<uint16_t>(d.wide, reversed) : colorRowFor<uint8_t>(d.wide, reversed);
    forRowPieces(s, [&](size_t first, size_t last) {
        for (size_t y = first; y < last; ++y)
            row(tables, s.pixels + y * s.rowBytes, d.pixels + y * d.rowBytes, s.width);
    });
}

// The luminance weights of the source's samples in memory order and the
// destination's tables in its memory order.
struct MonochromeRowSetUp {
    uint32_t weight[3];
    MemoryOrderTables out;
};

// A fixed-point luminance picks one entry of each channel's table.
template <class In, class Out>
void monochromeRow(const MonochromeRowSetUp& m, const uint8_t* in, uint8_t* out, size_t width) {
    constexpr int shift = sizeof(In) == 2 ? 14 : 6;
    const uint32_t k0 = m.weight[0], k1 = m.weight[1], k2 = m.weight[2];
    const uint16_t* __restrict t0 = m.out.t[0];
    const uint16_t* __restrict t1 = m.out.t[1];
    const uint16_t* __restrict t2 = m.out.t[2];
    for (size_t x = 0; x < width; ++x) {
        const size_t i = x * 3;
        const uint32_t lum = (k0 * loadSample<In>(in, i) + k1 * loadSample<In>(in, i + 1) +
                              k2 * loadSample<In>(in, i + 2)) >>
                             shift;
        storeSample<Out>(out, i, t0[lum]);
        storeSample<Out>(out, i + 1, t1[lum]);
        storeSample<Out>(out, i + 2, t2[lum]);
    }
}

void translateMonochrome(const CCWork& w, const ImageView& s, const ImageView& d) {
    MonochromeRowSetUp m{};
    m.weight[0] = s.order == 1 ? 4899 : 1868;
    m.weight[1] = 9617;
    m.weight[2] = s.order == 1 ? 1868 : 4899;
    m.out = tablesInOrder(w, d.order);
    using Row = void (*)(const MonochromeRowSetUp&, const uint8_t*, uint8_t*, size_t);
    const Row row =
        s.wide ? (d.wide ? monochromeRow<uint16_t, uint16_t> : monochromeRow<uint16_t, uint8_t>)
               : (d.wide ? monochromeRow<uint8_t, uint16_t> : monochromeRow<uint8_t, uint8_t>);
    forRowPieces(s, [&](size_t first, size_t last) {
        for (size_t y = first; y < last; ++y)
            row(m, s.pixels + y * s.rowBytes, d.pixels + y * d.rowBytes, s.width);
    });
}

// Every pixel through the 17 x 17 x 17 table, samples in memory order: a
// row at a time through the interpolator into a row of 16-bit results, then
// stored in the destination's sample width.
int translateGrid(const CCWork& w, const ImageView& s, const ImageView& d) {
    FSHPARAM fp{};
    fp.format = kFshAxis0 | kFshAxis1 | kFshAxis2 | kFshExecutable | kFshU16;
    fp.inputBits = s.wide ? 16 : 8;
    fp.outputs = 3;
    fp.nodes0 = fp.nodes1 = fp.nodes2 = qzmqtcc::kGridNodes;
    void* fsh = nullptr;
    const int made = FSHAlloc(&fsh, &fp);
    if (made != 0) {
        FSHFree(&fsh);
        return -1;
    }
    const size_t samples = s.width * 3;
    // The interpolator only reads its work area, so row pieces share it.
    std::atomic<bool> failed{false};
    forRowPieces(s, [&](size_t first, size_t last) {
        std::vector<uint16_t> result(samples);
        // 16-bit rows at an odd address are read from an aligned copy.
        std::vector<uint16_t> aligned;
        int rc = 0;
        for (size_t y = first; y < last && rc == 0 && !failed.load(std::memory_order_relaxed);
             ++y) {
            const uint8_t* in = s.pixels + y * s.rowBytes;
            const void* samplesIn = in;
            if (s.wide && reinterpret_cast<uintptr_t>(in) % alignof(uint16_t) != 0) {
                aligned.resize(samples);
                std::memcpy(aligned.data(), in, samples * 2);
                samplesIn = aligned.data();
            }
            rc = FSHExec(&fsh, samplesIn, result.data(), w.grid, uint32_t(s.width), 3, 3);
            if (rc != 0)
                break;
            uint8_t* out = d.pixels + y * d.rowBytes;
            if (d.wide) {
                std::memcpy(out, result.data(), samples * 2);
            } else {
                for (size_t i = 0; i < samples; ++i)
                    out[i] = static_cast<uint8_t>(result[i]);
            }
        }
        if (rc != 0)
            failed.store(true);
    });
    if (FSHFree(&fsh) != 0)
        return -1;
    return failed.load() ? -1 : 0;
}

bool setFormat(SampleFormat& f, int32_t bits, int32_t order) {
    if ((bits != 8 && bits != 16) || (order != 1 && order != 2))
        return false;
    f = {3, static_cast<uint16_t>(bits), static_cast<uint16_t>(order)};
    return true;
}

} // namespace

extern "C" {

int CCAlloc(void** slot) {
    if (slot == nullptr || *slot != nullptr)
        return -1;
    void* block = std::calloc(1, kCCWorkSize);
    if (block == nullptr)
        return -2;
    static_cast<CCWork*>(block)->tag = kCCTag;
    *slot = block;
    return 0;
}

int CCFree(void** slot) {
    CCWork* w = workOf(slot);
    if (w == nullptr)
        return -1;
    std::memset(static_cast<void*>(w), 0, kCCWorkSize);
    std::free(w);
    *slot = nullptr;
    return 0;
}

int CCSetParam(void** slot, const CCIMAGETRANSINFO* formats, const CCPARAM* param) {
    if (formats == nullptr || param == nullptr)
        return -1;
    CCWork* w = workOf(slot);
    if (w == nullptr)
        return -1;
    clearWork(w);
    w->param = *param;
    const CCPARAM& p = w->param;
    auto fail = [w] {
        clearWork(w);
        return -1;
    };
    if (!setFormat(w->input, formats->inputBits, formats->inputOrder) ||
        !setFormat(w->output, formats->outputBits, formats->outputOrder))
        return fail();
    if (!isListedMode(p.mode))
        return fail();

    const int low = p.mode & 0xFF;
    Kind kind = Kind::None;
    int16_t stored = p.mode;
    if (low & 0x80) {
        if (low == 0xC0 || low == 0xC1)
            kind = Kind::ColorPreview, stored = 64;
        else if (low == 0x90)
            kind = Kind::MonochromePreview, stored = 16;
        else if (low == 0xC2)
            kind = Kind::ColorPreview, stored = 194;
        else
            return fail();
    } else if (low & 0x40) {
        kind = Kind::ColorPrint;
    } else if (low & 0x10) {
        kind = Kind::MonochromePrint;
    } else {
        return fail();
    }

    if (stored == 194) {
        if (!qzmqtcc::checkThreeDimensional(p, stored, kind))
            return fail();
        qzmqtcc::buildGridTable(p, w->input.order, w->output.bits, w->output.order, w->grid);
    } else {
        if (!qzmqtcc::checkOneDimensional(p, stored))
            return fail();
        if (kind == Kind::ColorPrint || kind == Kind::ColorPreview) {
            if (stored == 16)
                return fail();
            qzmqtcc::buildColorTables(p, w->input.bits, w->output.bits, w->lut[0], w->lut[1],
                                      w->lut[2]);
        } else {
            if (stored != 16)
                return fail();
            qzmqtcc::buildMonochromeTables(p, w->input.bits, w->output.bits,
                                           kind == Kind::MonochromePrint ? 1.0 : 0.2, w->lut[0],
                                           w->lut[1], w->lut[2]);
        }
    }
    // The curves belong to the caller and are not kept.
    w->param.toneCurveRgb = w->param.toneCurveRed = nullptr;
    w->param.toneCurveGreen = w->param.toneCurveBlue = nullptr;
    w->param.mode = stored;
    w->kind = kind;
    return 0;
}

int CCTranslateImageProcess(void** slot, const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst) {
    CCWork* w = nullptr;
    ImageView s, d;
    if (checkTranslation(slot, src, dst, w, s, d) != 0)
        return -1;
    switch (w->kind) {
    case Kind::ColorPrint:
        translateColor(*w, s, d);
        return 0;
    case Kind::MonochromePrint:
        translateMonochrome(*w, s, d);
        return 0;
    case Kind::None:
    case Kind::ColorPreview:
    case Kind::MonochromePreview:
        // No print tables: refuse rather than leave the destination unwritten.
        return -1;
    }
    return -1;
}

int CCTranslateImagePreview(void** slot, const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst) {
    CCWork* w = nullptr;
    ImageView s, d;
    if (checkTranslation(slot, src, dst, w, s, d) != 0)
        return -1;
    switch (w->kind) {
    case Kind::ColorPreview:
        if (w->param.mode == 194)
            return translateGrid(*w, s, d);
        translateColor(*w, s, d);
        return 0;
    case Kind::MonochromePreview:
        translateMonochrome(*w, s, d);
        return 0;
    case Kind::None:
    case Kind::ColorPrint:
    case Kind::MonochromePrint:
        return -1;
    }
    return -1;
}

} // extern "C"
