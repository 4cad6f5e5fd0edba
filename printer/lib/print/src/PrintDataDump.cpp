// The RAVO and SGRaster band dump.
#include "dp/rasterprint/PrintDataDump.h"

#include "dp/rasterprint/ClassFactor.h"

#include "RasterThreads.h"
#include "vrl/ThreadCount.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace dp::print {

Result DumpUtilAllocPrintBuffer(PrintBuffer* buffer, std::uint32_t size, bool zeroFill) {
    if (buffer == nullptr || size == 0)
        return ResultInvalidArgument;
    std::free(buffer->data);
    buffer->data = static_cast<std::uint8_t*>(zeroFill ? std::calloc(size, 1) : std::malloc(size));
    if (buffer->data == nullptr) {
        buffer->size = buffer->used = 0;
        return ResultOutOfMemory;
    }
    buffer->size = size;
    buffer->used = 0;
    return ResultSuccess;
}

Result DumpUtilReleasePrintBuffer(PrintBuffer* buffer) {
    if (buffer == nullptr)
        return ResultInvalidArgument;
    std::free(buffer->data);
    buffer->data = nullptr;
    buffer->size = buffer->used = 0;
    return ResultSuccess;
}

std::uint32_t ConvertRenderBits(std::int16_t srcColorFormat) {
    return srcColorFormat == 0 || srcColorFormat == 1 ? 8 : 16;
}

// One participant of the line work: a converter of its own (the SLICV
// converters keep state between the planes of a line) and a table whose
// plane buffers point into the batch.
struct PrintDataDumpRavoSGRaster::Worker {
    std::unique_ptr<DataConvert> convert;
    PrintTbl table{};
    std::vector<std::uint8_t> scratch; // one converted line of every plane
    ~Worker() { DumpUtilReleasePrintBuffer(&table.scanLineBuffer); }
};

PrintDataDumpRavoSGRaster::PrintDataDumpRavoSGRaster() {
    table_.whiteLineUnit = 8;
}

PrintDataDumpRavoSGRaster::~PrintDataDumpRavoSGRaster() {
    ReleaseMemory();
    workers_.clear();
    threads_.reset();
    command_.reset();
    compress_.reset();
    dataConvert_.reset();
}

void PrintDataDumpRavoSGRaster::setThreadCount(unsigned count) {
    // Takes effect at the next page.
    threadCount_ = count;
}

unsigned PrintDataDumpRavoSGRaster::threadsInUse() const {
    return threads_ ? threads_->participants() : 0;
}

Result PrintDataDumpRavoSGRaster::Initialize(void* context, ComdmpWriteFunction write) {
    command_ = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
    if (!command_)
        return ResultOperationFailed;
    return command_->Initialize(context, write);
}

Result PrintDataDumpRavoSGRaster::SetDmpInfoJobWork(const ComdmpInfoJob& job) {
    if (job.dumpType != 0)
        return ResultInvalidArgument;
    job_ = &job;
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::SetDmpInfoDocWork(const ComdmpInfoDoc& doc) {
    doc_ = &doc;
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::StartJob(const ComdmpInfoJob& job) {
    return command_ ? command_->StartJob(job) : ResultObjectMissing;
}

Result PrintDataDumpRavoSGRaster::StartDoc(const ComdmpInfoDoc& doc) {
    return command_ ? command_->StartDoc(doc) : ResultObjectMissing;
}

Result PrintDataDumpRavoSGRaster::EndJob() {
    return command_ ? command_->EndJob() : ResultObjectMissing;
}

Result PrintDataDumpRavoSGRaster::InitPrintParam(PrintParam* param) {
    if (param == nullptr)
        return ResultOperationFailed;
    *param = PrintParam{};
    if (doc_ != nullptr) {
        param->srcColorFormat = static_cast<std::int16_t>(doc_->srcColorFormat);
        param->pageWidth = param->areaWidth = doc_->printAreaPx.width;
        param->pageHeight = param->areaHeight = doc_->printAreaPx.height;
        param->whiteLine = doc_->whiteLine;
    }
    param->offsetX = param->offsetY = 0;
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::SetPrintParam(PrintParam* param, const std::uint8_t* buffer,
                                                const ComdmpBandData& band) {
    if (param == nullptr || buffer == nullptr)
        return ResultOperationFailed;
    param->buffer = buffer;
    param->bytesPerLine = band.bytesPerLine;
    param->bitsPerSample = ConvertRenderBits(param->srcColorFormat);
    param->bandX = band.x;
    param->bandY = band.y;
    param->bandWidth = band.width;
    param->bandHeight = band.height;
    param->isLastBand = band.isLastBand ? 1 : 0;
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::SetPrintTable(const PrintParam* param) {
    if (param == nullptr || param->buffer == nullptr)
        return ResultOperationFailed;
    const PrintParam& p = *param;
    const bool acceptable = p.bytesPerLine >= 1 && p.bandWidth >= 1 && p.bandHeight >= 1 &&
                            p.bandX >= 0 && p.bandY >= 0 && p.pageWidth >= 0 && p.pageHeight >= 0 &&
                            p.offsetX >= 0 && p.offsetY >= 0 && p.areaWidth >= 0 &&
                            p.areaHeight >= 0;
    if (!acceptable)
        return ResultOperationFailed;
    table_.param = p;
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::Factory() {
    if (dataConvert_) {
        if (dataConvert_->Terminate() != ResultSuccess)
            return ResultOperationFailed;
        dataConvert_.reset();
    }
    if (doc_ == nullptr)
        return ResultOperationFailed;
    dataConvert_ = ClassFactor::createDataConvertInstance(
        static_cast<std::int16_t>(doc_->dstColorFormat), doc_->compressType);
    return dataConvert_ ? ResultSuccess : ResultOperationFailed;
}

Result PrintDataDumpRavoSGRaster::makeWorkers() {
    unsigned count = threadCount_;
    if (count == 0)
        count = static_cast<unsigned>(vrl::PixelThreadCount());
    if (!threads_ || threads_->participants() != count)
        threads_ = std::make_unique<RasterThreads>(count);
    workers_.clear();
    const auto bits = ConvertRenderBits(static_cast<std::int16_t>(doc_->srcColorFormat));
    for (unsigned i = 0; i < count; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->convert = ClassFactor::createDataConvertInstance(
            static_cast<std::int16_t>(doc_->dstColorFormat), doc_->compressType);
        if (!worker->convert)
            return ResultOperationFailed;
        if (Result r =
                worker->convert->Initialize(bits, static_cast<std::int16_t>(doc_->dstColorFormat));
            r != ResultSuccess)
            return r;
        workers_.push_back(std::move(worker));
    }
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::StartPage() {
    if (Factory() != ResultSuccess)
        return ResultOperationFailed;
    const auto bits = ConvertRenderBits(static_cast<std::int16_t>(doc_->srcColorFormat));
    if (Result r = dataConvert_->Initialize(bits, static_cast<std::int16_t>(doc_->dstColorFormat));
        r != ResultSuccess)
        return r;
    if (Result r = makeWorkers(); r != ResultSuccess)
        return r;
    return command_ ? command_->StartPage() : ResultObjectMissing;
}

Result PrintDataDumpRavoSGRaster::terminateWorkers() {
    for (auto& w : workers_)
        if (w->convert)
            w->convert->Terminate();
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::EndPage() {
    ReleaseMemory();
    terminateWorkers();
    if (dataConvert_) {
        if (Result r = dataConvert_->Terminate(); r != ResultSuccess)
            return r;
    }
    return command_ ? command_->EndPage() : ResultObjectMissing;
}

Result PrintDataDumpRavoSGRaster::EndDoc() {
    terminateWorkers();
    if (dataConvert_) {
        if (Result r = dataConvert_->Terminate(); r != ResultSuccess)
            return r;
    }
    return command_ ? command_->EndDoc() : ResultObjectMissing;
}

Result PrintDataDumpRavoSGRaster::setupWorkers() {
    for (auto& w : workers_) {
        w->table.param = table_.param;
        w->table.whiteLineUnit = table_.whiteLineUnit;
        if (Result r = w->convert->Setup(&w->table); r != ResultSuccess)
            return r;
    }
    return ResultSuccess;
}

Result PrintDataDumpRavoSGRaster::EntryDump() {
    if (!command_ || !dataConvert_)
        return ResultObjectMissing;
    if (Result r = dataConvert_->Setup(&table_); r != ResultSuccess)
        return r;
    if (Result r = setupWorkers(); r != ResultSuccess)
        return r;
    for (;;) {
        const Result found = dataConvert_->GetWhiteLine(&table_);
        if (found == ResultOperationFailed)
            return ResultSuccess;
        if (found != ResultSuccess)
            return found;
        if (Result r = dataConvert_->GetCapPosition(&table_); r != ResultSuccess)
            return r;
        if (Result r = dataConvert_->PrepareGetRaster(&table_); r != ResultSuccess)
            return r;
        if (Result r = command_->StartRaster(table_.capPosition); r != ResultSuccess)
            return r;
        compress_ = ClassFactor::createCompressInstance(doc_ != nullptr ? doc_->compressType : 0);
        if (!compress_)
            return ResultOperationFailed;
        const DumpRect& rect = table_.validRect;
        const auto width = static_cast<std::uint32_t>(rect.right - rect.left + 1);
        const auto lines = static_cast<std::uint32_t>(rect.bottom - rect.top + 1);
        if (Result r = InitializeBlock(width); r != ResultSuccess) {
            compress_->Terminate();
            return r;
        }
        const bool ok = SendBlock(width, lines);
        const Result terminated = compress_->Terminate();
        if (!ok)
            return ResultOperationFailed;
        if (terminated != ResultSuccess)
            return terminated;
    }
}

Result PrintDataDumpRavoSGRaster::InitializeBlock(std::uint32_t width) {
    if (width == 0)
        return ResultInvalidArgument;
    if (!dataConvert_ || !compress_)
        return ResultObjectMissing;
    std::uint32_t sizes[kMaxPlanes] = {};
    std::uint32_t planeCount = kMaxPlanes;
    if (Result r = dataConvert_->GetBitConvertBufferSize(width, &planeCount, sizes);
        r != ResultSuccess)
        return r;
    const bool grow = allocatedWidth_ < width;
    if (grow) {
        std::uint32_t bytesPerSample = 0;
        if (table_.param.bitsPerSample == 8)
            bytesPerSample = 1;
        else if (table_.param.bitsPerSample == 16)
            bytesPerSample = 2;
        else
            return ResultOperationFailed;
        const std::uint32_t scanBytes = bytesPerSample * width * 3;
        if (Result r = DumpUtilAllocPrintBuffer(&table_.scanLineBuffer,
                                                bytesPerSample * width * table_.planeCount, true);
            r != ResultSuccess)
            return r;
        for (std::uint32_t i = 0; i < table_.planeCount; ++i) {
            maxPlaneSize_ = std::max(maxPlaneSize_, sizes[i]);
            if (Result r = DumpUtilAllocPrintBuffer(&table_.planeBuffers[i], sizes[i], true);
                r != ResultSuccess)
                return r;
        }
        if (Result r = dataConvert_->InitPrevPlaneBuffer(maxPlaneSize_); r != ResultSuccess)
            return r;
        for (auto& w : workers_) {
            if (Result r = DumpUtilAllocPrintBuffer(&w->table.scanLineBuffer, scanBytes, true);
                r != ResultSuccess)
                return r;
            if (Result r = w->convert->InitPrevPlaneBuffer(maxPlaneSize_); r != ResultSuccess)
                return r;
        }
        allocatedWidth_ = width;
    }
    const Result init = compress_->Initialize(maxPlaneSize_, table_.planeCount);
    if (!grow)
        return init;
    if (init != ResultSuccess)
        return init;
    const std::uint32_t m = compress_->GetCompressMaxSize();
    for (std::uint32_t i = 0; i < table_.planeCount; ++i) {
        if (table_.rasterCapacity[i] < m) {
            std::free(table_.rasterLines.planes[i].data);
            table_.rasterLines.planes[i] = RasterLine::Plane{0, nullptr};
            table_.rasterCapacity[i] = 0;
            table_.rasterLines.planes[i].data = static_cast<std::uint8_t*>(std::malloc(m));
            if (table_.rasterLines.planes[i].data == nullptr)
                return ResultOperationFailed;
            table_.rasterCapacity[i] = m;
        }
    }
    return ResultSuccess;
}

bool PrintDataDumpRavoSGRaster::ensureBatch(std::uint32_t lines) {
    const std::uint32_t planes = table_.planeCount;
    const std::uint32_t capacity = compress_->GetCompressMaxSize();
    const std::size_t slot = std::size_t{planes} * maxPlaneSize_;
    const std::size_t compressedSlot = std::size_t{planes} * capacity;
    // Slot 0 keeps the last line of the batch before.
    const std::size_t planeBytes = (std::size_t{lines} + 1) * slot;
    const std::size_t compressedBytes = std::size_t{lines} * compressedSlot;
    try {
        if (batchPlanes_.size() < planeBytes)
            batchPlanes_.resize(planeBytes);
        if (batchCompressed_.size() < compressedBytes)
            batchCompressed_.resize(compressedBytes);
        batchPlaneUsed_.assign(std::size_t{lines} * planes, 0);
        for (auto& w : workers_)
            if (w->scratch.size() < slot)
                w->scratch.resize(slot);
        batchCompressedSize_.assign(std::size_t{lines} * planes, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    batchLines_ = lines;
    compressCapacity_ = capacity;
    return true;
}

bool PrintDataDumpRavoSGRaster::SendBlock(std::uint32_t width, std::uint32_t lines) {
    if (!dataConvert_ || !compress_ || !command_ || workers_.empty() || !threads_)
        return false;
    const std::uint32_t planes = table_.planeCount;
    const unsigned participants = threads_->participants();
    // Lines go out in batches; a batch is cut into chunks of a few lines, one
    // chunk a piece of work.
    constexpr std::uint32_t kChunk = 8;
    const std::uint32_t batch =
        std::min(lines, std::clamp<std::uint32_t>(4 * kChunk * participants, 32, 512));
    if (!ensureBatch(batch))
        return false;
    const std::size_t planeSize = maxPlaneSize_;
    const std::size_t slot = std::size_t{planes} * planeSize;
    const std::size_t compressedSlot = std::size_t{planes} * compressCapacity_;
    const DumpRect rect = table_.validRect;
    std::atomic<bool> failed{false};

    // Scan line, plane split and bit conversion of line `line` of the block
    // into the planes at base.
    auto convert = [&](Worker& w, std::uint32_t line, std::uint8_t* base,
                       std::uint32_t* used) -> bool {
        PrintTbl& t = w.table;
        for (std::uint32_t i = 0; i < planes; ++i)
            t.planeBuffers[i] =
                PrintBuffer{base + i * planeSize, static_cast<std::uint32_t>(planeSize), 0};
        const auto y = static_cast<std::int32_t>(rect.top + line);
        t.validRect = DumpRect{rect.left, y, rect.right, y};
        const bool ok = w.convert->PrepareGetRaster(&t) == ResultSuccess &&
                        w.convert->MakeScanLine(&t) == ResultSuccess &&
                        w.convert->ConvertPlane(&t, width) == ResultSuccess;
        for (std::uint32_t i = 0; i < planes; ++i) {
            if (used != nullptr)
                used[i] = t.planeBuffers[i].used;
            // The plane buffers belong to the batch, not to the worker.
            t.planeBuffers[i] = PrintBuffer{};
        }
        return ok;
    };

    for (std::uint32_t first = 0; first < lines; first += batch) {
        const std::uint32_t count = std::min(batch, lines - first);
        const std::uint32_t chunks = (count + kChunk - 1) / kChunk;
        threads_->run(chunks, [&](std::uint32_t k, unsigned participant) {
            Worker& w = *workers_[participant];
            const std::uint32_t begin = k * kChunk;
            const std::uint32_t end = std::min(count, begin + kChunk);
            // The line before the chunk: none for the block's first line, the
            // last line of the batch before, or converted here once more (the
            // same bytes as the chunk before makes).
            const std::uint8_t* previous = nullptr;
            if (first + begin > 0) {
                if (begin == 0) {
                    previous = batchPlanes_.data();
                } else if (convert(w, first + begin - 1, w.scratch.data(), nullptr)) {
                    previous = w.scratch.data();
                } else {
                    failed = true;
                    return;
                }
            }
            for (std::uint32_t j = begin; j < end; ++j) {
                std::uint8_t* base = batchPlanes_.data() + (j + 1) * slot;
                std::uint32_t* used = &batchPlaneUsed_[std::size_t{j} * planes];
                if (!convert(w, first + j, base, used)) {
                    failed = true;
                    return;
                }
                // Each plane line against the converted line before it.
                for (std::uint32_t i = 0; i < planes; ++i) {
                    std::uint8_t* destination = batchCompressed_.data() + j * compressedSlot +
                                                i * std::size_t{compressCapacity_};
                    const std::int32_t n = compress_->CompressLineWith(
                        destination, previous != nullptr ? previous + i * planeSize : nullptr,
                        base + i * planeSize, planes, used[i], width);
                    batchCompressedSize_[std::size_t{j} * planes + i] = n;
                    if (n < 0 || static_cast<std::uint32_t>(n) > compressCapacity_) {
                        failed = true;
                        return;
                    }
                }
                previous = base;
            }
        });
        if (failed)
            return false;
        // The lines in order into the command stream.
        for (std::uint32_t j = 0; j < count; ++j) {
            RasterLine line{};
            for (std::uint32_t i = 0; i < planes; ++i) {
                line.planes[i].size =
                    static_cast<std::uint32_t>(batchCompressedSize_[j * planes + i]);
                line.planes[i].data = batchCompressed_.data() + j * compressedSlot +
                                      i * std::size_t{compressCapacity_};
            }
            if (command_->TransferRaster(line, table_.param.isLastBand != 0) != ResultSuccess)
                return false;
        }
        std::memcpy(batchPlanes_.data(), batchPlanes_.data() + count * slot, slot);
    }
    return command_->EndRaster() == ResultSuccess;
}

void PrintDataDumpRavoSGRaster::ReleaseMemory() {
    allocatedWidth_ = 0;
    maxPlaneSize_ = 0;
    DumpUtilReleasePrintBuffer(&table_.scanLineBuffer);
    for (auto& b : table_.planeBuffers)
        DumpUtilReleasePrintBuffer(&b);
    for (std::uint32_t i = 0; i < kMaxPlanes; ++i) {
        std::free(table_.rasterLines.planes[i].data);
        table_.rasterLines.planes[i] = RasterLine::Plane{0, nullptr};
        table_.rasterCapacity[i] = 0;
    }
    for (auto& w : workers_)
        DumpUtilReleasePrintBuffer(&w->table.scanLineBuffer);
    batchPlanes_.clear();
    batchPlanes_.shrink_to_fit();
    batchCompressed_.clear();
    batchCompressed_.shrink_to_fit();
}

} // namespace dp::print
