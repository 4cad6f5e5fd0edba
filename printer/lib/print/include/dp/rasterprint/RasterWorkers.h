// The leaf workers of the raster path: plane distributors split one line of
// packed RGB pixels into plane lines, bit converters turn a plane line into
// the bit depth and byte layout the printer takes (8, 10, 12 or 16 bits per
// sample, packed most significant bit first), compressors turn a converted
// plane line into the bytes of the raster command. 16-bit samples are read
// in host byte order. None of them locks; one object serves one thread.
#pragma once

#include "dp/rasterprint/PrintDumpTypes.h"

#include <cstdint>

namespace dp::print {

// ------------------------------------------------------------ bit converters

class ConvertBit {
public:
    explicit ConvertBit(std::uint16_t fill = 0xFFFF)
        : fill_(fill) {}
    virtual ~ConvertBit() = default;
    ConvertBit(const ConvertBit&) = delete;
    ConvertBit& operator=(const ConvertBit&) = delete;

    // Converts n samples of plane `plane` from source into destination; the
    // bytes written (exactly GetOutputBufferNeedByteSize(n)), or 0 for a null
    // buffer, n of 0, a destination smaller than the output, or a widening
    // conversion asked to run in place.
    virtual std::uint32_t Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                  const std::uint8_t* source, std::uint32_t n,
                                  std::uint32_t plane) = 0;
    virtual std::uint32_t GetOutputBufferNeedByteSize(std::uint32_t n) const { return n; }
    virtual Result AllocPrevPlaneBuffer(std::uint32_t /*size*/) { return ResultSuccess; }
    virtual void FreePrevPlaneBuffer() {}

protected:
    // The checks every converter makes; false when it must return 0.
    bool acceptable(const std::uint8_t* destination, std::uint32_t destinationSize,
                    const std::uint8_t* source, std::uint32_t n) const;

    std::uint16_t fill_;
};

#define DP_CONVERT_BIT(Name)                                                                       \
    class Name final : public ConvertBit {                                                         \
    public:                                                                                        \
        using ConvertBit::ConvertBit;                                                              \
        std::uint32_t Convert(std::uint8_t* destination, std::uint32_t destinationSize,            \
                              const std::uint8_t* source, std::uint32_t n,                         \
                              std::uint32_t plane) override;                                       \
        std::uint32_t GetOutputBufferNeedByteSize(std::uint32_t n) const override;                 \
    }

DP_CONVERT_BIT(ConvertBit8to8);
DP_CONVERT_BIT(ConvertBit8to10);
DP_CONVERT_BIT(ConvertBit8to12);
DP_CONVERT_BIT(ConvertBit8to16);
DP_CONVERT_BIT(ConvertBit16to8);
DP_CONVERT_BIT(ConvertBit16to10);
DP_CONVERT_BIT(ConvertBit16to12);
DP_CONVERT_BIT(ConvertBit16to16);
#undef DP_CONVERT_BIT

// The SLICV converters take the high-byte and low-byte planes of a 16-bit
// channel in pairs (even plane index high, the next odd index low) and keep
// the high bytes of the pair in the previous-plane buffer.
class ConvertBitSlicv : public ConvertBit {
public:
    ConvertBitSlicv(std::uint16_t fill, unsigned droppedBits);
    ~ConvertBitSlicv() override;

    std::uint32_t Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                          const std::uint8_t* source, std::uint32_t n,
                          std::uint32_t plane) override;
    Result AllocPrevPlaneBuffer(std::uint32_t size) override;
    void FreePrevPlaneBuffer() override;

private:
    template <unsigned D>
    std::uint32_t convertSlicv(std::uint8_t* destination, const std::uint8_t* source,
                               std::uint32_t n, std::uint32_t plane);

    unsigned dropped_; // d: 4 for 12 bits, 6 for 10 bits
    std::uint8_t* previous_ = nullptr;
    std::uint32_t previousSize_ = 0;
};

class ConvertBit16to12Slicv final : public ConvertBitSlicv {
public:
    explicit ConvertBit16to12Slicv(std::uint16_t fill = 0xFFFF)
        : ConvertBitSlicv(fill, 4) {}
};

class ConvertBit16to10Slicv final : public ConvertBitSlicv {
public:
    explicit ConvertBit16to10Slicv(std::uint16_t fill = 0xFFFF)
        : ConvertBitSlicv(fill, 6) {}
};

// ------------------------------------------------------- plane distributors

struct DistributePlaneOutBufs {
    std::uint8_t* planes[6];
    std::uint32_t capacity; // of every plane
};

class DistributePlane {
public:
    DistributePlane() = default;
    virtual ~DistributePlane() = default;
    DistributePlane(const DistributePlane&) = delete;
    DistributePlane& operator=(const DistributePlane&) = delete;

    // Splits n pixels; the bytes per plane, or 0 for a null source, n of 0, a
    // missing plane or a capacity below the output.
    virtual std::uint32_t ConvertPlane(const DistributePlaneOutBufs& out,
                                       const std::uint8_t* source, std::uint32_t n) = 0;
    virtual std::uint32_t GetOutputBufferNeedByteSize(std::uint32_t n) const { return n; }
};

// Plane k gets sample k of every 8-bit pixel.
class DistributePlane3_8bit final : public DistributePlane {
public:
    std::uint32_t ConvertPlane(const DistributePlaneOutBufs& out, const std::uint8_t* source,
                               std::uint32_t n) override;
};

// Plane k gets sample k of every 16-bit pixel, in host order.
class DistributePlane3_16bit final : public DistributePlane {
public:
    std::uint32_t ConvertPlane(const DistributePlaneOutBufs& out, const std::uint8_t* source,
                               std::uint32_t n) override;
    std::uint32_t GetOutputBufferNeedByteSize(std::uint32_t n) const override { return 2 * n; }
};

// Plane 2k gets the high byte and plane 2k + 1 the low byte of sample k.
class DistributePlane6_8bitx2 final : public DistributePlane {
public:
    std::uint32_t ConvertPlane(const DistributePlaneOutBufs& out, const std::uint8_t* source,
                               std::uint32_t n) override;
};

// -------------------------------------------------------------- compressors

class Compress {
public:
    Compress() = default;
    virtual ~Compress() = default;
    Compress(const Compress&) = delete;
    Compress& operator=(const Compress&) = delete;

    virtual Result Initialize(std::uint32_t planeLineSize, std::uint32_t planeCount) = 0;
    // Compresses one plane line against the block's previous line of that
    // plane (none for the block's first line); the bytes written, negative on
    // failure.
    virtual std::int32_t CompressLine(std::uint8_t* destination, const std::uint8_t* source,
                                      std::uint32_t plane, std::uint32_t planeCount,
                                      std::uint32_t byteCount, std::uint32_t width) = 0;
    // The same with the previous line given by the caller (null for a block's
    // first line); keeps no state, so lines of a block may be compressed at
    // once on several threads.
    virtual std::int32_t CompressLineWith(std::uint8_t* destination, const std::uint8_t* previous,
                                          const std::uint8_t* source, std::uint32_t planeCount,
                                          std::uint32_t byteCount, std::uint32_t width) const = 0;
    virtual Result Terminate() = 0;

    std::uint32_t GetCompressMaxSize() const { return maxSize_; }

protected:
    std::uint32_t maxSize_ = 0;
};

class CompressNone final : public Compress {
public:
    Result Initialize(std::uint32_t planeLineSize, std::uint32_t planeCount) override;
    std::int32_t CompressLine(std::uint8_t* destination, const std::uint8_t* source,
                              std::uint32_t plane, std::uint32_t planeCount,
                              std::uint32_t byteCount, std::uint32_t width) override;
    std::int32_t CompressLineWith(std::uint8_t* destination, const std::uint8_t* previous,
                                  const std::uint8_t* source, std::uint32_t planeCount,
                                  std::uint32_t byteCount, std::uint32_t width) const override;
    Result Terminate() override { return ResultSuccess; }
};

// Line compression against the previous line of each plane (qzwssgrc).
class CompressSlicv final : public Compress {
public:
    ~CompressSlicv() override;

    Result Initialize(std::uint32_t planeLineSize, std::uint32_t planeCount) override;
    std::int32_t CompressLine(std::uint8_t* destination, const std::uint8_t* source,
                              std::uint32_t plane, std::uint32_t planeCount,
                              std::uint32_t byteCount, std::uint32_t width) override;
    std::int32_t CompressLineWith(std::uint8_t* destination, const std::uint8_t* previous,
                                  const std::uint8_t* source, std::uint32_t planeCount,
                                  std::uint32_t byteCount, std::uint32_t width) const override;
    Result Terminate() override;
    // Makes data the previous line of the plane.
    void SetBaseData(std::uint32_t plane, const std::uint8_t* data, std::uint32_t length);

private:
    std::uint8_t* block_ = nullptr;
    std::uint32_t planeLineSize_ = 0;
    std::uint8_t* previous_[kMaxPlanes] = {};
    std::uint32_t previousSize_[kMaxPlanes] = {};
    std::uint32_t completedLines_ = 0;
};

} // namespace dp::print
