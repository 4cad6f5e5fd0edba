// Test helpers of the print pipeline: hand-filled job and document records,
// a spool that keeps every byte the command stream writes, pages drawn in
// memory and a driver that takes a job through the band dump in the order
// the print operation controller calls it.
#pragma once

#include "dp/rasterprint/ClassFactor.h"
#include "dp/rasterprint/ComdmpInfo.h"
#include "dp/rasterprint/PrintDataDump.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace dp::print::test {

inline ComdmpInfoJob makeJob(std::uint32_t copies = 1) {
    ComdmpInfoJob job{};
    job.dumpType = 0;
    job.jobId = 2;
    std::strcpy(job.jobName, "Holiday");
    std::strcpy(job.userName, "maker");
    std::strcpy(job.computerName, "studio");
    std::strcpy(job.jobDescription, "6f1c2a9e-0d41-4f7b-9a55-0c3e8e1b2d44");
    job.copies = copies;
    job.hostEnvironment = COMDUMP_HOST_ENVIRONMENT_LINUX;
    job.startJobMask = (1u << 0) | (1u << 1) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) |
                       (1u << 9) | (1u << 12);
    job.jobConfigMask = (1u << 0) | (1u << 1);
    job.sendMask = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5);
    job.endJobMask = (1u << 0) | (1u << 1) | (1u << 2);
    job.jobExecutionMode = -1;
    job.jobExecutionTiming = -1;
    job.jobCreatorId = 0x4D515441;
    job.paperSizeDetection = -1;
    job.sendFormat = COMDUMP_SEND_FORMAT_SGRASTER;
    return job;
}

// A document of the printable area in pixels, at 600 dpi.
inline ComdmpInfoDoc makeDoc(std::uint16_t srcColorFormat, std::uint16_t dstColorFormat,
                             std::uint16_t compressType, DumpSize area) {
    ComdmpInfoDoc doc{};
    doc.srcColorFormat = srcColorFormat;
    doc.printAreaPx = area;
    doc.paperSizePx = area;
    doc.whiteLine = 1;
    doc.configMask = (1ull << 0) | (1ull << 3) | (1ull << 4) | (1ull << 15) | (1ull << 16) |
                     (1ull << 17) | (1ull << 18) | (1ull << 20);
    doc.printQuality = -1;
    doc.resolution = 600;
    doc.compressType = compressType;
    doc.paperId = -1;
    doc.inputBin = COMDUMP_INPUTBIN_AUTO;
    std::strcpy(doc.mediaName, "custom-media-type-tenzo-custom");
    doc.colorIntent = -1;
    doc.printAreaMm100 = DumpSize{area.width * 2540 / 600, area.height * 2540 / 600};
    doc.paperSizeMm100 = doc.printAreaMm100;
    doc.printHeadWay = -1;
    doc.calibration = -1;
    doc.clearCoat = -1;
    doc.colorMode = 1;
    doc.dstColorFormat = dstColorFormat;
    doc.pageDryTime = -1;
    doc.scanDryTime = -1;
    doc.rollTopMargin = -1;
    doc.cuttingType = -1;
    doc.cutSpeed = -1;
    doc.printPurpose = -1;
    doc.forcePaperOut = 1;
    return doc;
}

// Keeps every byte written, and the size of every write.
struct Spool {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> writes;
    bool refuse = false;

    static bool write(void* context, const void* data, std::uint32_t size, std::uint32_t* written) {
        auto* spool = static_cast<Spool*>(context);
        if (spool->refuse)
            return false;
        const auto* p = static_cast<const std::uint8_t*>(data);
        spool->bytes.insert(spool->bytes.end(), p, p + size);
        spool->writes.push_back(size);
        *written = size;
        return true;
    }
};

// A page of RGB pixels of 8 or 16 bits per sample, white until drawn.
struct Page {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t bits = 8;
    std::vector<std::uint16_t> samples;

    Page(std::int32_t w, std::int32_t h, std::uint32_t b)
        : width(w)
        , height(h)
        , bits(b)
        , samples(std::size_t(w) * std::size_t(h) * 3, b == 8 ? 0xFF : 0xFFFF) {}

    void set(std::int32_t x, std::int32_t y, std::uint16_t r, std::uint16_t g, std::uint16_t b) {
        std::uint16_t* p = &samples[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    std::uint16_t at(std::int32_t x, std::int32_t y, unsigned c) const {
        return samples[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + c];
    }
    // Lines [top, top + lines) as the renderer stores them, with some pad
    // bytes at the end of every line.
    std::vector<std::uint8_t> band(std::int32_t top, std::int32_t lines,
                                   std::int32_t* bytesPerLine) const {
        const std::int32_t bytesPerSample = bits == 8 ? 1 : 2;
        *bytesPerLine = width * 3 * bytesPerSample + 4;
        std::vector<std::uint8_t> out(std::size_t(*bytesPerLine) * std::size_t(lines), 0x5A);
        for (std::int32_t y = 0; y < lines; ++y) {
            std::uint8_t* line = out.data() + std::size_t(y) * std::size_t(*bytesPerLine);
            for (std::int32_t i = 0; i < width * 3; ++i) {
                const std::uint16_t s =
                    samples[std::size_t(top + y) * std::size_t(width) * 3 + std::size_t(i)];
                if (bits == 8)
                    line[i] = static_cast<std::uint8_t>(s);
                else
                    std::memcpy(line + 2 * i, &s, 2);
            }
        }
        return out;
    }
};

// Drives one job of one document through a band dump, each page cut into
// bands of bandHeight lines; the first failing call's result.
inline Result printJob(PrintDataDump& dump, const ComdmpInfoJob& job, const ComdmpInfoDoc& doc,
                       const std::vector<Page>& pages, std::int32_t bandHeight) {
    if (Result r = dump.Initialize(job.writeContext, job.writeFunction); r != 0)
        return r;
    if (Result r = dump.SetDmpInfoJobWork(job); r != 0)
        return r;
    if (Result r = dump.StartJob(job); r != 0)
        return r;
    if (Result r = dump.SetDmpInfoDocWork(doc); r != 0)
        return r;
    if (Result r = dump.StartDoc(doc); r != 0)
        return r;
    for (const Page& page : pages) {
        PrintParam param{};
        if (Result r = dump.InitPrintParam(&param); r != 0)
            return r;
        if (Result r = dump.StartPage(); r != 0)
            return r;
        for (std::int32_t top = 0; top < page.height; top += bandHeight) {
            const std::int32_t lines = std::min(bandHeight, page.height - top);
            std::int32_t bytesPerLine = 0;
            const std::vector<std::uint8_t> pixels = page.band(top, lines, &bytesPerLine);
            const ComdmpBandData band{0,     top,          page.width,
                                      lines, bytesPerLine, top + lines >= page.height};
            if (Result r = dump.SetPrintParam(&param, pixels.data(), band); r != 0)
                return r;
            if (Result r = dump.SetPrintTable(&param); r != 0)
                return r;
            if (Result r = dump.EntryDump(); r != 0)
                return r;
        }
        if (Result r = dump.EndPage(); r != 0)
            return r;
    }
    if (Result r = dump.EndDoc(); r != 0)
        return r;
    return dump.EndJob();
}

// The value a sample of the page has at the destination depth.
inline std::uint16_t atDepth(std::uint16_t sample, std::uint32_t sourceBits,
                             std::uint32_t destinationBits) {
    if (sourceBits == 8)
        return destinationBits == 8
                   ? sample
                   : static_cast<std::uint16_t>(sample * 257u >> (16 - destinationBits));
    return static_cast<std::uint16_t>(sample >> (16 - destinationBits));
}

} // namespace dp::print::test
