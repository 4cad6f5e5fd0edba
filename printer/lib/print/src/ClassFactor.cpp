// The class factory of the print pipeline.
#include "dp/rasterprint/ClassFactor.h"

#include "dp/rasterprint/Command.h"
#include "dp/rasterprint/DataConvert.h"
#include "dp/rasterprint/PrintDataDump.h"
#include "dp/rasterprint/RasterWorkers.h"

#include <new>

namespace dp::print {

namespace {

std::uint32_t destinationBits(std::int16_t dstColorFormat) {
    switch (dstColorFormat) {
    case 0:
        return 8;
    case 1:
        return 16;
    case 2:
        return 10;
    case 3:
        return 12;
    default:
        return 16;
    }
}

template <class T, class... Args> std::unique_ptr<T> make(Args&&... args) {
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}

} // namespace

std::unique_ptr<PrintDataDump> ClassFactor::createControllerInstance(std::uint16_t dumpType) {
    if (dumpType != 0)
        return nullptr;
    return make<PrintDataDumpRavoSGRaster>();
}

std::unique_ptr<Command> ClassFactor::createCommandInstance(COMMAND_TYPE_INDEX type) {
    if (type != COMMAND_TYPE_RAVO_SGRASTER)
        return nullptr;
    return make<CommandIS>();
}

std::unique_ptr<Compress> ClassFactor::createCompressInstance(std::uint16_t compressType) {
    switch (compressType) {
    case 0:
        return make<CompressNone>();
    case 1:
        return make<CompressSlicv>();
    default:
        return nullptr;
    }
}

std::unique_ptr<DataConvert> ClassFactor::createDataConvertInstance(std::int16_t dstColorFormat,
                                                                    std::uint16_t compressType) {
    if (dstColorFormat != 0 && compressType == 1)
        return make<DataConvertSlicvRGB>();
    return make<DataConvertRGB>();
}

std::unique_ptr<ConvertBit> ClassFactor::createConvertBitInstance(std::uint32_t sourceBits,
                                                                  std::int16_t dstColorFormat,
                                                                  bool slicv) {
    const std::uint32_t to = destinationBits(dstColorFormat);
    if (sourceBits == 8) {
        switch (to) {
        case 8:
            return make<ConvertBit8to8>();
        case 10:
            return make<ConvertBit8to10>();
        case 12:
            return make<ConvertBit8to12>();
        default:
            return make<ConvertBit8to16>();
        }
    }
    if (sourceBits == 16) {
        switch (to) {
        case 8:
            return make<ConvertBit16to8>();
        case 10:
            return slicv ? std::unique_ptr<ConvertBit>(make<ConvertBit16to10Slicv>())
                         : std::unique_ptr<ConvertBit>(make<ConvertBit16to10>());
        case 12:
            return slicv ? std::unique_ptr<ConvertBit>(make<ConvertBit16to12Slicv>())
                         : std::unique_ptr<ConvertBit>(make<ConvertBit16to12>());
        default:
            // With SLICV the high-byte and low-byte planes go unchanged.
            return slicv ? std::unique_ptr<ConvertBit>(make<ConvertBit8to8>())
                         : std::unique_ptr<ConvertBit>(make<ConvertBit16to16>());
        }
    }
    return nullptr;
}

std::unique_ptr<DistributePlane>
ClassFactor::createDistributePlaneInstance(std::uint16_t inputPlanes, std::uint32_t sourceBits,
                                           bool slicv) {
    if (inputPlanes != 3)
        return nullptr;
    if (sourceBits == 8)
        return make<DistributePlane3_8bit>();
    if (sourceBits == 16)
        return slicv ? std::unique_ptr<DistributePlane>(make<DistributePlane6_8bitx2>())
                     : std::unique_ptr<DistributePlane>(make<DistributePlane3_16bit>());
    return nullptr;
}

std::unique_ptr<ScanLine> ClassFactor::createScanLineInstance(std::int16_t srcColorFormat) {
    switch (srcColorFormat) {
    case 0:
        return make<ScanLineRGB8bit>(SCANLINE_ORDER_STORED);
    case 1:
        return make<ScanLineRGB8bit>(SCANLINE_ORDER_REVERSED);
    case 4:
        return make<ScanLineRGB16bit>(SCANLINE_ORDER_STORED);
    case 5:
        return make<ScanLineRGB16bit>(SCANLINE_ORDER_REVERSED);
    default:
        return nullptr;
    }
}

std::unique_ptr<WhiteLineBase> ClassFactor::createWhiteLineInstance(std::int16_t srcColorFormat) {
    switch (srcColorFormat) {
    case 0:
    case 1:
        return make<WhiteLineRGB8bit>();
    case 4:
    case 5:
        return make<WhiteLineRGB16bit>();
    default:
        return nullptr;
    }
}

void ClassFactor::convertDestColorFormat(std::int16_t dstColorFormat, std::int16_t* bits) {
    if (bits != nullptr)
        *bits = static_cast<std::int16_t>(destinationBits(dstColorFormat));
}

} // namespace dp::print
