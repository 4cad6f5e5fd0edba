// Reading a filter record, and contrast reproduction of one band of an engine image.
#include "HLFController.h"

#include "vrl/core/Exception.h"
#include "vrl/io/DebugOut.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace hlf {

namespace {

constexpr int kMaxRecords = 64;
// Bounds s before it is squared: one kernel takes at most 256 x 256 x 8 = 524288 bytes, so 64
// records cannot overflow the position in the table.
constexpr uint32_t kMaxRecordSize = 256;
// The count is read from the first of these bytes only; the other three are skipped.
constexpr size_t kHeaderBytes = 4;
constexpr size_t kRecordHeaderBytes = 8;

[[noreturn]] void Fail(const char* message) {
    throw vrl::Exception(vrl::Exception::PARAMETER_ERROR, message);
}

// Joins the bytes lowest first, so neither the host's byte order nor the alignment of p matters:
// 05 00 A0 00 gives 0x00A00005. Each byte is widened before its shift, which keeps p[3] out of an
// int's sign bit.
uint32_t ReadU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Starts at byte 7, the most significant, and shifts the earlier ones in below it. The bits are
// then copied into the double, because p need not be aligned for one.
double ReadDouble(const unsigned char* p) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = bits << 8 | p[i];
    }
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

// Turns the result code of Initialize into an exception, so no controller exists without a filter
// and a gain curve.
HLFController::HLFController(int filterId, const unsigned char* table, size_t tableBytes,
                             int mode) {
    if (Initialize(filterId, table, tableBytes, mode) != 0) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error in HLFController::HLFController, Initialize failed");
    }
}

// Everything is built in local objects and assigned to the members last, so a refused table leaves
// filter_ and crp_ as they were. Only vrl::Exception becomes 5 here; another exception, such as a
// failed allocation, goes on to the caller.
int HLFController::Initialize(int filterId, const unsigned char* table, size_t tableBytes,
                              int mode) {
    // The library's debug output replaces the process's standard output.
    vrl::Singleton<vrl::DebugOut>::singleton();
    if (filterId < 0 || table == nullptr || (mode != 0 && mode != 1)) {
        return 5;
    }
    // filterId + mode x 65536 without overflowing the id's range.
    if (mode == 1 && filterId > std::numeric_limits<int>::max() - 65536) {
        return 5;
    }
    try {
        // Mode 1 looks up a record of its own: filter id 7 gives key 7 in mode 0 and 65543 in mode
        // 1.
        const int key = filterId + mode * 65536;
        vrl::Vector<double> record;
        int size = 0;
        ReadFilterTable(key, table, tableBytes, record, size);
        vrl::Vector<double> kernel;
        convertFilterSize(record, size, kernel, kKernelSize);
        vrl::HighLevelFilter filter(kernel, kKernelSize);
        // The weights, after the rescaling that makes them sum to 1, must be
        // numbers: a kernel of infinities or NaNs filters every band into
        // noise. Their size is fixed, so their values bound nothing else.
        for (uint64_t i = 0; i < filter.weights.size(); ++i) {
            // This looks at the filter's weights and not at the record's, because finite weights
            // can still overflow in the rescaling.
            if (!std::isfinite(filter.weights[i])) {
                Fail("Error, in ReadFilterTable, filter weights must be finite");
            }
        }
        vrl::ContrastReproduction crp;
        crp.Initialize(key);
        filter_ = filter;
        crp_ = crp;
    } catch (const vrl::Exception&) {
        return 5;
    }
    return 0;
}

// Walks the records in file order and stops at the first match, so nothing behind that record is
// checked. kernel and size are written only on success.
void HLFController::ReadFilterTable(int key, const unsigned char* table, size_t tableBytes,
                                    vrl::Vector<double>& kernel, int& size) {
    if (table == nullptr || tableBytes < 1) {
        Fail("Error, in ReadFilterTable, filter table is shorter than its records");
    }
    const int count = table[0];
    if (count == 0) {
        Fail("Error, in ReadFiltertable, filter ID not found");
    }
    if (count > kMaxRecords) {
        Fail("Error, in ReadFilterTable, number of filter ID must not be greater than 64");
    }
    // Every record header and the chosen kernel must lie inside the table.
    size_t pos = kHeaderBytes;
    for (int n = 0; n < count; ++n) {
        // The kernel of a skipped record is not checked when it is passed, so pos can already lie
        // beyond the end. That is tested first, as the unsigned difference would wrap around. A
        // table of 1811 bytes with a 15 x 15 first record puts pos at 4 + 8 + 1800 = 1812.
        if (pos > tableBytes || tableBytes - pos < kRecordHeaderBytes) {
            Fail("Error, in ReadFilterTable, filter table is shorter than its records");
        }
        const int32_t id = static_cast<int32_t>(ReadU32(table + pos));
        const uint32_t s = ReadU32(table + pos + 4);
        if (s > kMaxRecordSize) {
            Fail("Error, in ReadFiltertable, number of filter size must not be greater than 256");
        }
        const size_t kernelBytes = size_t(s) * s * sizeof(double);
        const size_t data = pos + kRecordHeaderBytes;
        if (id == key) {
            // The header check above ensures that data is at most tableBytes, so this difference
            // cannot wrap.
            if (tableBytes - data < kernelBytes) {
                Fail("Error, in ReadFilterTable, filter table is shorter than its records");
            }
            vrl::Vector<double> weights;
            weights.Create(uint64_t(s) * s);
            for (size_t i = 0; i < size_t(s) * s; ++i) {
                weights[i] = ReadDouble(table + data + i * sizeof(double));
            }
            kernel = weights;
            size = static_cast<int>(s);
            return;
        }
        pos = data + kernelBytes;
    }
    Fail("Error, in ReadFiltertable, filter ID not found");
}

void HLFController::convertFilterSize(const vrl::Vector<double>& src, int srcSize,
                                      vrl::Vector<double>& dst, int dstSize) {
    // The order counts: once the first two tests pass, srcSize is at least 1 and its conversion to
    // an unsigned type keeps its value.
    if (srcSize < dstSize || dstSize < 1 || src.size() < uint64_t(srcSize) * uint64_t(srcSize)) {
        Fail("Error, in convertFilterSize, dstKernelSize must be lower than srcKernelSize");
    }
    // Integer division: 17 to 15 gives 1, 256 to 15 gives 120. An odd difference drops one more
    // row and column at the bottom and right, so 16 to 15 gives 0 and loses only the last ones.
    const int o = (srcSize - dstSize) / 2;
    vrl::Vector<double> out;
    out.Create(uint64_t(dstSize) * dstSize);
    for (int i = 0; i < dstSize; ++i) {
        for (int j = 0; j < dstSize; ++j) {
            out[size_t(i) * dstSize + j] = src[size_t(i + o) * srcSize + (j + o)];
        }
    }
    dst = out;
}

// Checks the source, then the destination against it, then the rectangle, and only after that
// wraps the pixels. The destination's rows need no length check of their own, since they must
// equal the source's.
int HLFController::ApplyHLFForEachBand(const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst,
                                       const XIP_TANSBANDINFO* band) const {
    constexpr uint64_t kPixelBytes = 6;
    // The matrices take their sides as int, so a larger side would not survive the casts below.
    constexpr uint32_t kMaxSide = uint32_t(std::numeric_limits<int>::max());
    // A 16-bit RGB source whose rows hold their pixels.
    if (src == nullptr || src->pixels == nullptr || src->width == 0 || src->height == 0 ||
        src->rowBytes == 0 || src->bitsPerChannel != 16 || src->channels != 3 ||
        src->channelOrder != 1 || src->width > kMaxSide || src->height > kMaxSide ||
        src->rowBytes % 2 != 0 || src->rowBytes / kPixelBytes < src->width) {
        // Row bytes must be even because the matrices count their row step in 16-bit samples.
        // Padding is allowed: 250 bytes for 40 pixels gives 250 / 6 = 41, which is enough.
        return 5;
    }
    // A destination of the same shape.
    if (dst == nullptr || dst->pixels == nullptr || dst->bitsPerChannel != src->bitsPerChannel ||
        dst->height != src->height || dst->width != src->width || dst->channels != src->channels ||
        dst->channelOrder != src->channelOrder || dst->rowBytes != src->rowBytes) {
        return 5;
    }
    // A rectangle inside the image.
    if (band == nullptr || band->left < 0 || band->top < 0 || band->left > band->right ||
        band->top > band->bottom || uint32_t(band->right) >= src->width ||
        uint32_t(band->bottom) >= src->height) {
        // right and bottom can be compared as unsigned because the tests before them have shown
        // that they are not below left and top, which are not negative.
        return 5;
    }
    try {
        // The source pixels wrapped, not copied.
        const vrl::Matrix source(static_cast<int>(src->height), static_cast<int>(src->width),
                                 src->rowBytes / 2, vrl::D16UC3, src->pixels);
        // The band rectangle is written straight into the destination.
        vrl::Matrix target(static_cast<int>(dst->height), static_cast<int>(dst->width),
                           dst->rowBytes / 2, vrl::D16UC3, dst->pixels);
        crp_.ProcessBand(source, filter_, target, band);
    } catch (...) {
        return 1;
    }
    return 0;
}

// Nothing here checks the rectangle, so the caller must pass one that lies inside both the result
// and the destination.
void HLFController::CopyMatrix2VRLImage(const vrl::Matrix& result, const XIP_IMAGEINFO* dst,
                                        const XIP_TANSBANDINFO* band) {
    if (result.depth() != vrl::D16U) {
        throw vrl::Exception(vrl::Exception::ARGUMENT_ERROR,
                             "Error in CopyMatrix2VRLImage matrix type must be D16U");
    }
    const size_t channels = static_cast<size_t>(result.channels());
    const size_t first = size_t(band->left) * channels;
    // The right edge is inclusive, hence the + 1. For columns 7 to 32 of three channels, first is
    // 21 and count is 26 x 3 = 78 samples.
    const size_t count = (size_t(band->right) - size_t(band->left) + 1) * channels;
    auto* base = static_cast<unsigned char*>(dst->pixels);
    for (int32_t r = band->top; r <= band->bottom; ++r) {
        const unsigned short* in = result.ptr<unsigned short>(r) + first;
        // The destination row is found in bytes, since rowBytes may include padding, and only then
        // is the sample offset added.
        unsigned short* out =
            reinterpret_cast<unsigned short*>(base + size_t(r) * dst->rowBytes) + first;
        std::memcpy(out, in, count * sizeof(unsigned short));
    }
}

} // namespace hlf
