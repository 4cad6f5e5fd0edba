// The band dump: turns each rendered band of a page into compressed raster
// lines and hands them, block by block, to the command builder. For every
// band it finds the rectangles holding non-white pixels, starts a raster
// block at each rectangle's page position, converts every line into colour
// planes of the destination bit depth, compresses each plane line and
// transfers it.
//
// The per-line work of a block (scan line, plane split, bit conversion and
// compression) runs on every core in batches of lines; the bytes are the same
// at any thread count, since each line is compressed against the converted
// line before it and the lines reach the builder in order. The lines are
// handed to the builder by the threads as their chunks of lines are done,
// one thread at a time, so the builder and the job's write function are
// called from any of them, never from two at once.
#pragma once

#include "dp/rasterprint/ComdmpInfo.h"
#include "dp/rasterprint/Command.h"
#include "dp/rasterprint/DataConvert.h"
#include "dp/rasterprint/PrintDumpTypes.h"
#include "dp/rasterprint/RasterWorkers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dp::print {

class RasterThreads;

class PrintDataDump {
public:
    PrintDataDump() = default;
    virtual ~PrintDataDump() = default;
    PrintDataDump(const PrintDataDump&) = delete;
    PrintDataDump& operator=(const PrintDataDump&) = delete;

    virtual Result Initialize(void* context, ComdmpWriteFunction write) = 0;
    virtual Result StartJob(const ComdmpInfoJob& job) = 0;
    virtual Result StartDoc(const ComdmpInfoDoc& doc) = 0;
    virtual Result StartPage() = 0;
    virtual Result EndPage() = 0;
    virtual Result EndDoc() = 0;
    virtual Result EndJob() = 0;
    virtual Result EntryDump() = 0;
    virtual Result SetPrintTable(const PrintParam* param) = 0;
    virtual Result SetDmpInfoJobWork(const ComdmpInfoJob& job) = 0;
    virtual Result SetDmpInfoDocWork(const ComdmpInfoDoc& doc) = 0;
    virtual Result InitPrintParam(PrintParam* param) = 0;
    virtual Result SetPrintParam(PrintParam* param, const std::uint8_t* buffer,
                                 const ComdmpBandData& band) = 0;
};

// Bits per sample of a source colour format: 0 and 1 give 8, others 16.
std::uint32_t ConvertRenderBits(std::int16_t srcColorFormat);

class PrintDataDumpRavoSGRaster final : public PrintDataDump {
public:
    PrintDataDumpRavoSGRaster();
    ~PrintDataDumpRavoSGRaster() override;

    Result Initialize(void* context, ComdmpWriteFunction write) override;
    Result StartJob(const ComdmpInfoJob& job) override;
    Result StartDoc(const ComdmpInfoDoc& doc) override;
    Result StartPage() override;
    Result EndPage() override;
    Result EndDoc() override;
    Result EndJob() override;
    Result EntryDump() override;
    Result SetPrintTable(const PrintParam* param) override;
    Result SetDmpInfoJobWork(const ComdmpInfoJob& job) override;
    Result SetDmpInfoDocWork(const ComdmpInfoDoc& doc) override;
    Result InitPrintParam(PrintParam* param) override;
    Result SetPrintParam(PrintParam* param, const std::uint8_t* buffer,
                         const ComdmpBandData& band) override;

    // Threads for the line work, from the next page on; 0 (the default)
    // takes the pixel thread rule (vrl/ThreadCount.h: MQT_THREADS, else
    // every core).
    void setThreadCount(unsigned count);
    // Threads that share the line work of the current page, the caller
    // included; 0 before the first page.
    unsigned threadsInUse() const;
    const PrintTbl& table() const { return table_; }
    Command* command() { return command_.get(); }

private:
    struct Worker;

    Result Factory();
    Result InitializeBlock(std::uint32_t width);
    bool SendBlock(std::uint32_t width, std::uint32_t lines);
    void ReleaseMemory();
    Result makeWorkers();
    Result setupWorkers();
    Result terminateWorkers();
    bool ensureBatch(std::uint32_t lines);
    // The band's white-line search measures its lines on the threads first.
    void measureWhiteLines();

    PrintTbl table_{};
    std::unique_ptr<DataConvert> dataConvert_;
    std::unique_ptr<Compress> compress_;
    std::unique_ptr<Command> command_;
    std::uint32_t allocatedWidth_ = 0;
    std::uint32_t maxPlaneSize_ = 0;
    const ComdmpInfoJob* job_ = nullptr;
    const ComdmpInfoDoc* doc_ = nullptr;

    unsigned threadCount_ = 0;
    std::unique_ptr<RasterThreads> threads_;
    std::vector<std::unique_ptr<Worker>> workers_;
    // The compressed plane lines of one batch, line-major.
    std::vector<std::uint8_t> batchCompressed_;
    std::vector<std::int32_t> batchCompressedSize_;
    // By ring slot: the copies of a placed chunk's plane bytes.
    std::vector<std::vector<RasterCopy>> placed_;
    std::uint32_t batchLines_ = 0;
    std::uint32_t compressCapacity_ = 0;
};

} // namespace dp::print
