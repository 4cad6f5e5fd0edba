// The two records that describe one print job to the print pipeline: the
// job record (identity, names, copies, execution options) and the document
// record (colour formats, geometry, paper, media, quality and finishing).
// Every optional parameter has a presence bit in a mask word of its record;
// the command builder sends a parameter only when its bit is set. Plain
// records, copied by value.
#pragma once

#include "dp/rasterprint/ComDumpParam.h"

#include <cstdint>

namespace dp::print {

struct DumpSize {
    std::int32_t width;
    std::int32_t height;
};

// A rectangle of pixels (right and bottom inclusive) or four margin widths.
struct DumpRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct DumpPoint {
    std::int32_t x;
    std::int32_t y;
};

// The spool writer the command stream leaves through: takes size bytes at
// data, reports in *written how many it took; false on failure.
typedef bool (*ComdmpWriteFunction)(void* context, const void* data, std::uint32_t size,
                                    std::uint32_t* written);

struct ComdmpAccountInfo {
    char name[65];
    char value[65];
};

struct ComdmpInfoJob {
    std::uint16_t dumpType;
    std::uint32_t jobId;
    void* writeContext;
    ComdmpWriteFunction writeFunction;
    char jobName[256];
    char userName[129];
    char computerName[65];
    std::uint8_t unitHdd;
    std::uint16_t hddBoxNumber;
    std::uint32_t copies;
    std::uint16_t hostEnvironment; // COMDUMP_HOST_ENVIRONMENT
    std::uint32_t startJobMask;
    std::uint32_t jobConfigMask;
    std::uint32_t sendMask;
    std::uint32_t endJobMask;
    std::uint8_t bidi;
    std::int16_t jobExecutionMode;   // COMDUMP_JOB_EXE_MODE or -1
    std::int16_t jobExecutionTiming; // COMDUMP_JOB_EXE_TIMING or -1
    char jobDescription[65];
    std::uint32_t jobCreatorId;
    std::int16_t paperSizeDetection; // COMDUMP_PAPER_SIZE_DETECTION or -1
    std::uint16_t sendFormat;        // COMDUMP_SEND_FORMAT
    std::uint16_t accountInfoCount;
    ComdmpAccountInfo* accountInfo; // owned by the record
};

struct ComdmpInfoDoc {
    std::uint16_t srcColorFormat; // COMDUMP_COLORFORMAT of the rendered pixels
    DumpSize printAreaPx;
    DumpSize paperSizePx;
    DumpRect marginPx;
    std::uint8_t whiteLine;
    std::uint64_t configMask;
    std::uint32_t pageVendorMask;
    std::int16_t printQuality;  // COMDUMP_PRINTQUALITY or -1
    std::uint32_t resolution;   // dots per inch
    std::uint16_t compressType; // COMDUMP_COMPRESS
    std::int16_t paperId;       // COMDUMP_PAPERSIZE or -1
    DumpRect marginMm100;
    std::int32_t inputBin; // COMDUMP_INPUTBIN or -1
    std::uint8_t borderless;
    std::int16_t colorAdjustment[10];
    char mediaName[65];
    char customMediaName[65];
    std::int16_t colorIntent; // COMDUMP_COLOR_INTENT or -1
    DumpSize printAreaMm100;
    std::int16_t printHeadWay; // COMDUMP_PRINTHEAD or -1
    std::int16_t calibration;  // COMDUMP_CALIBRATION or -1
    std::int16_t paperGap;     // COMDUMP_PAPERGAP
    std::int16_t clearCoat;    // COMDUMP_CLEARCOAT or -1
    std::uint8_t grayscaleThrough;
    std::uint8_t colorMode;       // 1 colour, 0 monochrome
    std::uint16_t dstColorFormat; // COMDUMP_COLORFORMAT of the data sent
    std::uint8_t paperOrientation;
    std::uint8_t rollFit;
    std::int16_t pageDryTime;   // COMDUMP_DRYINGTIME_PAGES or -1
    std::int16_t scanDryTime;   // COMDUMP_DRYINGTIME_SCANS or -1
    std::int32_t rollTopMargin; // COMDUMP_ROLL_MARGIN or -1
    std::int16_t cuttingType;   // COMDUMP_CUTTING_TYPE or -1
    std::int32_t cutSpeed;      // COMDUMP_CUTSPEED or -1
    std::uint8_t savePaper;
    std::uint8_t bannerPrint;
    std::uint8_t centering;
    std::int32_t printPurpose; // COMDUMP_PRINT_PURPOSE or -1
    DumpSize paperSizeMm100;
    std::uint8_t forcePaperOut;
};

} // namespace dp::print
