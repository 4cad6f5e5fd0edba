// Creates every exchangeable object of the print pipeline. Each create
// operation returns an owning pointer, null when the arguments select
// nothing.
#pragma once

#include "dp/rasterprint/Command.h"
#include "dp/rasterprint/DataConvert.h"
#include "dp/rasterprint/PrintDataDump.h"
#include "dp/rasterprint/RasterWorkers.h"

#include <cstdint>
#include <memory>

namespace dp::print {

enum COMMAND_TYPE_INDEX : std::uint32_t {
    COMMAND_TYPE_RAVO_SGRASTER = 0,
};

class ClassFactor {
public:
    // 0: the RAVO and SGRaster band dump.
    static std::unique_ptr<PrintDataDump> createControllerInstance(std::uint16_t dumpType);
    // 0: the RAVO and SGRaster command builder.
    static std::unique_ptr<Command> createCommandInstance(COMMAND_TYPE_INDEX type);
    // 0: no compression; 1: line compression against the previous line.
    static std::unique_ptr<Compress> createCompressInstance(std::uint16_t compressType);
    // Six SLICV planes when the destination is deeper than 8 bits and the
    // lines are compressed, else three planes.
    static std::unique_ptr<DataConvert> createDataConvertInstance(std::int16_t dstColorFormat,
                                                                  std::uint16_t compressType);
    static std::unique_ptr<ConvertBit>
    createConvertBitInstance(std::uint32_t sourceBits, std::int16_t dstColorFormat, bool slicv);
    static std::unique_ptr<DistributePlane>
    createDistributePlaneInstance(std::uint16_t inputPlanes, std::uint32_t sourceBits, bool slicv);
    static std::unique_ptr<ScanLine> createScanLineInstance(std::int16_t srcColorFormat);
    static std::unique_ptr<WhiteLineBase> createWhiteLineInstance(std::int16_t srcColorFormat);
    // The bits per sample of a destination colour format.
    static void convertDestColorFormat(std::int16_t dstColorFormat, std::int16_t* bits);
};

} // namespace dp::print
