// The RAVO and SGRaster band dump.
#include "dp/rasterprint/PrintDataDump.h"

#include "dp/rasterprint/ClassFactor.h"

#include "RasterThreads.h"
#include "vrl/ThreadCount.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace dp::print {

// Replaces the buffer; the old bytes are freed first and not carried over. data must be null or
// come from malloc or calloc, so a buffer that points into other memory must not be passed here or
// to the release function.
Result DumpUtilAllocPrintBuffer(PrintBuffer* buffer, std::uint32_t size, bool zeroFill) {
    if (buffer == nullptr || size == 0)
        return ResultInvalidArgument;
    std::free(buffer->data);
    buffer->data = static_cast<std::uint8_t*>(zeroFill ? std::calloc(size, 1) : std::malloc(size));
    if (buffer->data == nullptr) {
        // Leaves a consistent empty buffer behind, which can be released or allocated again.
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
    // With data cleared a second release does nothing, since free accepts null.
    buffer->data = nullptr;
    buffer->size = buffer->used = 0;
    return ResultSuccess;
}

// Formats 0 and 1 have 8 bits per sample, and each other value is taken as 16.
std::uint32_t ConvertRenderBits(std::int16_t srcColorFormat) {
    return srcColorFormat == 0 || srcColorFormat == 1 ? 8 : 16;
}

// One participant of the line work: a converter of its own (the SLICV
// converters keep state between the planes of a line) and a table whose
// plane buffers point into the batch.
struct PrintDataDumpRavoSGRaster::Worker {
    std::unique_ptr<DataConvert> convert;
    PrintTbl table{};
    std::vector<std::uint8_t> scratch; // two converted lines of every plane
    // Only the scan line buffer is the worker's own allocation. The plane buffers point into
    // scratch while a line is converted, and freeing them would pass free an address that malloc
    // did not return.
    ~Worker() { DumpUtilReleasePrintBuffer(&table.scanLineBuffer); }
};

PrintDataDumpRavoSGRaster::PrintDataDumpRavoSGRaster() {
    // Left edges of the blocks fall on multiples of 8 pixels.
    table_.whiteLineUnit = 8;
}

PrintDataDumpRavoSGRaster::~PrintDataDumpRavoSGRaster() {
    // Has to come before workers_ is cleared, as it also goes through the workers' buffers.
    ReleaseMemory();
    workers_.clear();
    threads_.reset();
    command_.reset();
    compress_.reset();
    dataConvert_.reset();
}

// A count of 0 leaves the choice to vrl::PixelThreadCount() when the workers are made.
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
    // Only the address is kept, so the job must outlive its use here. The same goes for the
    // document below, which is read again at each page start and for each block.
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

// Starts from defaults and fills in what the document fixes; without a document the defaults stay
// and the call still succeeds. It belongs before SetPrintParam, which derives the sample width
// from srcColorFormat.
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

// Admits the parameters of a band to table_, from which EntryDump works. Refused parameters leave
// the earlier ones in place. The pixel buffer is passed on by address and must stay valid until
// EntryDump returns.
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
        // The old converter gives up its previous-plane buffer before it is replaced.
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

// Makes one worker for each participant of the thread group, because SendBlock picks the worker by
// participant number. The threads are kept from page to page while the count is unchanged; the
// workers are rebuilt, since the document's formats may differ.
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
    // Factory comes first: it also refuses a missing document, and the lines below read doc_
    // without a test.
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

// Releasing the memory is more than tidying up. It sets allocatedWidth_ back to 0, and that makes
// the next page's first block allocate scan line and previous-plane buffers for the new workers
// that StartPage creates.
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

// Gives each worker its own view of the current band. Setup also fills in the plane count of the
// worker's table, and it has to be repeated for each band because the buffer address changes.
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
    // Must stand between Setup, which drops earlier measures, and the first GetWhiteLine, after
    // which lines count as consumed and PrepareMeasure declines.
    measureWhiteLines();
    for (;;) {
        const Result found = dataConvert_->GetWhiteLine(&table_);
        // This code means that the band has no further rectangle, so it ends the loop as a
        // success; a blank band sends no block at all.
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
        // The compressor is new for each block, which is why InitializeBlock initializes it even
        // when the buffers are already wide enough.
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
        // Terminated whether or not the block went out; a failed block then takes precedence over
        // the result of Terminate.
        const Result terminated = compress_->Terminate();
        if (!ok)
            return ResultOperationFailed;
        if (terminated != ResultSuccess)
            return terminated;
    }
}

// Measures the band's lines on several threads. With a single participant nothing is prepared, and
// the search measures each line as it gets there, with the same rectangles as the outcome.
void PrintDataDumpRavoSGRaster::measureWhiteLines() {
    WhiteLineBase* white = dataConvert_->whiteLine();
    if (white == nullptr || !threads_ || threads_->participants() < 2)
        return;
    const std::int32_t lines = white->PrepareMeasure();
    if (lines <= 0)
        return;
    // Pieces of lines long enough to pay for handing them out.
    constexpr std::int32_t kPiece = 64;
    // Rounded up: 130 lines make 3 pieces starting at 0, 64 and 128, and MeasureLines cuts the
    // last one to 2 lines. The pieces do not overlap, so they need no lock.
    const auto pieces = static_cast<std::uint32_t>((lines + kPiece - 1) / kPiece);
    threads_->run(pieces, [&](std::uint32_t k, unsigned) {
        white->MeasureLines(static_cast<std::int32_t>(k) * kPiece, kPiece);
    });
}

// Readies the buffers and the compressor for a block of this width. Buffers only grow within a
// page: after a block of 1000 pixels, one of 600 uses them as they are.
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
        // Three samples for each pixel, whatever the number of output planes: 1000 pixels of 16
        // bits take 6000 bytes. Each worker needs this much because MakeScanLine refuses a smaller
        // line buffer.
        const std::uint32_t scanBytes = bytesPerSample * width * 3;
        if (Result r = DumpUtilAllocPrintBuffer(&table_.scanLineBuffer,
                                                bytesPerSample * width * table_.planeCount, true);
            r != ResultSuccess)
            return r;
        for (std::uint32_t i = 0; i < table_.planeCount; ++i) {
            // The largest size of any plane so far. SendBlock spaces its planes by it, and each
            // converter's previous-plane buffer is made that large, so one size fits them all.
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
        // Set only when all allocations above have succeeded; after a failure the next block tries
        // them again.
        allocatedWidth_ = width;
    }
    // Sized by the largest plane seen, not by this block's width, so its output limit also covers
    // a narrower block.
    const Result init = compress_->Initialize(maxPlaneSize_, table_.planeCount);
    if (!grow)
        return init;
    if (init != ResultSuccess)
        return init;
    const std::uint32_t m = compress_->GetCompressMaxSize();
    for (std::uint32_t i = 0; i < table_.planeCount; ++i) {
        if (table_.rasterCapacity[i] < m) {
            std::free(table_.rasterLines.planes[i].data);
            // Pointer and capacity are cleared before the new allocation, so that a failure leaves
            // nothing that ReleaseMemory would free twice.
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

// Provides room for the given number of compressed lines and for the workers' scratch lines. The
// byte buffers only grow; with 64 lines, 4 planes and a capacity of 1000 bytes the batch is 256000
// bytes.
bool PrintDataDumpRavoSGRaster::ensureBatch(std::uint32_t lines) {
    const std::uint32_t planes = table_.planeCount;
    const std::uint32_t capacity = compress_->GetCompressMaxSize();
    const std::size_t slot = std::size_t{planes} * maxPlaneSize_;
    const std::size_t compressedSlot = std::size_t{planes} * capacity;
    const std::size_t compressedBytes = std::size_t{lines} * compressedSlot;
    try {
        if (batchCompressed_.size() < compressedBytes)
            batchCompressed_.resize(compressedBytes);
        // Each worker converts into two line slots in turn: the line and the
        // one before it.
        for (auto& w : workers_)
            if (w->scratch.size() < 2 * slot)
                w->scratch.resize(2 * slot);
        // One size for each plane of each line, set back to 0 so that none remains from the block
        // before.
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
    // The block is cut into chunks of a few lines, one chunk a piece of
    // work; the compressed lines of a chunk wait in one of `ring` slots until
    // they are handed to the builder, and a chunk takes its slot once the
    // chunk that had it before is handed over.
    constexpr std::uint32_t kChunk = 8;
    // 100 lines make 13 chunks, the last with 4 lines. With 4 participants the ring has min(13,
    // max(8, 8)) = 8 slots, so the batch holds 64 lines however tall the block is.
    const std::uint32_t chunks = (lines + kChunk - 1) / kChunk;
    const std::uint32_t ring = std::min(chunks, std::max(8u, 2 * participants));
    if (!ensureBatch(ring * kChunk))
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
        // Pointed anew for each line, since base alternates between the worker's two line slots.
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
            // The plane buffers belong to the worker's slots, not its table.
            t.planeBuffers[i] = PrintBuffer{};
        }
        return ok;
    };

    // The chunks reach the builder in order: whoever finishes the chunk that
    // is next, or finds it finished when its own is done, places it with
    // every finished chunk after it (the line commands and the room of the
    // plane bytes in the packets), one thread at a time, while the others go
    // on converting. The copies of the placed chunks' bytes into their
    // packets are taken by any thread that finishes a chunk or waits for a
    // slot, and the builder sends each packet once its bytes are all in.
    std::mutex sendMutex;
    // By slot: the chunk done there, plus 1; the chunk copied out of it,
    // plus 1; whether a chunk waits for it, and the signal that it is free.
    std::vector<std::uint32_t> chunkDone(ring, 0);
    // The plus 1 leaves 0 free for a slot that has had no chunk yet; otherwise chunk 0 would look
    // finished from the start. In a ring of 8, chunk 11 uses slot 3 and is recorded as 12.
    std::vector<std::uint32_t> chunkCopied(ring, 0);
    std::vector<std::uint8_t> slotWanted(ring, 0);
    std::vector<std::condition_variable> slotFree(ring);
    // Kept as a member so that the copy lists hold on to their memory from block to block.
    if (placed_.size() < ring)
        placed_.resize(ring);
    // Both counters change only with sendMutex held, and nextToCopy does not pass nextToSend: a
    // chunk's copies can be taken only after it has been placed.
    std::uint32_t nextToSend = 0; // chunks placed
    std::uint32_t nextToCopy = 0; // chunks whose copies are taken
    bool sending = false;
    auto lineAt = [&](std::uint32_t j) { return std::size_t{j % (ring * kChunk)}; };
    // With sendMutex held: the block fails, and every waiter hears of it.
    auto failAll = [&] {
        // Atomic because the conversion loop reads it without the mutex; the notifications reach
        // threads asleep on a slot, which then find it set.
        failed = true;
        for (auto& free : slotFree)
            free.notify_all();
    };
    // Runs without the mutex. The sending flag admits one thread at a time, and the lines go to
    // the command in ascending order.
    auto placeChunk = [&](std::uint32_t k) -> bool {
        std::vector<RasterCopy>& copies = placed_[k % ring];
        copies.clear();
        const std::uint32_t end = std::min(lines, (k + 1) * kChunk);
        for (std::uint32_t j = k * kChunk; j < end; ++j) {
            RasterLine line{};
            for (std::uint32_t i = 0; i < planes; ++i) {
                line.planes[i].size =
                    static_cast<std::uint32_t>(batchCompressedSize_[lineAt(j) * planes + i]);
                line.planes[i].data = batchCompressed_.data() + lineAt(j) * compressedSlot +
                                      i * std::size_t{compressCapacity_};
            }
            if (command_->PlaceRaster(line, &copies) != ResultSuccess)
                return false;
        }
        return true;
    };
    // Takes and makes the copies of placed chunks while there are any.
    auto copyPlaced = [&](std::unique_lock<std::mutex>& lock) {
        while (!failed && nextToCopy < nextToSend) {
            // Claimed with the lock held, so the copies of a chunk are made by a single thread;
            // the lock is then released for the copying itself.
            const std::uint32_t k = nextToCopy++;
            lock.unlock();
            // The list can be read unlocked: its slot goes to chunk k + ring, which does not start
            // until chunkCopied shows k + 1 below.
            const std::vector<RasterCopy>& copies = placed_[k % ring];
            const bool ok = command_->CopyRaster(copies.data(), copies.size()) == ResultSuccess;
            lock.lock();
            if (!ok)
                failAll();
            chunkCopied[k % ring] = k + 1;
            if (slotWanted[k % ring] != 0) {
                slotWanted[k % ring] = 0;
                slotFree[k % ring].notify_all();
            }
        }
    };
    auto finished = [&](std::uint32_t k) {
        std::unique_lock lock(sendMutex);
        chunkDone[k % ring] = k + 1;
        // If another thread is placing, this chunk is simply left to it. That thread checks
        // chunkDone again under the mutex before it clears the flag, so a chunk finished in the
        // meantime is not left behind.
        if (!sending) {
            sending = true;
            while (!failed && nextToSend < chunks &&
                   chunkDone[nextToSend % ring] == nextToSend + 1) {
                const std::uint32_t next = nextToSend;
                lock.unlock();
                const bool ok = placeChunk(next);
                lock.lock();
                if (!ok)
                    failAll();
                // Raised after the placing, so copyPlaced cannot see a list that is still being
                // filled.
                ++nextToSend;
            }
            sending = false;
        }
        copyPlaced(lock);
    };

    threads_->run(chunks, [&](std::uint32_t k, unsigned participant) {
        if (k >= ring) {
            // The slot is free once the chunk before in it is copied out;
            // waiting, the thread makes the copies that are there to make.
            // (Whoever places chunks makes the copies left after it, so a
            // waiter is woken only for its slot.)
            std::unique_lock lock(sendMutex);
            // The first chunks, as many as there are slots, find theirs unused. In a ring of 8,
            // chunk 11 waits until slot 3 shows 4, which means that chunk 3 has been copied out.
            while (!failed && chunkCopied[k % ring] != k - ring + 1) {
                if (nextToCopy < nextToSend) {
                    copyPlaced(lock);
                } else {
                    // Set under the same lock that wait() gives up, so the thread freeing the slot
                    // either has already recorded the copy or sees the request. The loop tests
                    // again after each wake-up.
                    slotWanted[k % ring] = 1;
                    slotFree[k % ring].wait(lock);
                }
            }
        }
        if (failed)
            return;
        Worker& w = *workers_[participant];
        const std::uint32_t begin = k * kChunk;
        const std::uint32_t end = std::min(lines, begin + kChunk);
        // Two slots, so that the line before is still intact while the next one is converted:
        // lines begin, begin + 2 and so on use slot 0, those between use slot 1.
        std::uint8_t* slots[2] = {w.scratch.data(), w.scratch.data() + slot};
        std::uint32_t used[kMaxPlanes] = {};
        auto fail = [&] {
            std::lock_guard lock(sendMutex);
            failAll();
        };
        // The line before the chunk: none for the block's first line, else
        // converted here once more (the same bytes as the chunk before makes).
        const std::uint8_t* previous = nullptr;
        if (begin > 0) {
            if (!convert(w, begin - 1, slots[1], nullptr))
                return fail();
            previous = slots[1];
        }
        for (std::uint32_t j = begin; j < end; ++j) {
            if (failed)
                return;
            std::uint8_t* base = slots[(j - begin) % 2];
            if (!convert(w, j, base, used))
                return fail();
            // Each plane line against the converted line before it.
            for (std::uint32_t i = 0; i < planes; ++i) {
                std::uint8_t* destination = batchCompressed_.data() + lineAt(j) * compressedSlot +
                                            i * std::size_t{compressCapacity_};
                // All participants share this one compressor and call it at the same time, so the
                // line before is handed in with each call instead of being remembered there.
                const std::int32_t n = compress_->CompressLineWith(
                    destination, previous != nullptr ? previous + i * planeSize : nullptr,
                    base + i * planeSize, planes, used[i], width);
                // Stored as returned; a negative count or one above the plane's room fails the
                // block before placeChunk gets to read it.
                batchCompressedSize_[lineAt(j) * planes + i] = n;
                if (n < 0 || static_cast<std::uint32_t>(n) > compressCapacity_)
                    return fail();
            }
            previous = base;
        }
        finished(k);
    });
    // Every copy is made once the threads are back; the packets still
    // waiting, if any, leave here.
    const bool placedAll = command_->EndPlacedRaster() == ResultSuccess;
    // The counters are read without the lock because run() has returned. A block counts as sent
    // only if each chunk was both placed and copied; EndRaster is left out otherwise.
    if (failed || !placedAll || nextToSend != chunks || nextToCopy != chunks)
        return false;
    return command_->EndRaster() == ResultSuccess;
}

void PrintDataDumpRavoSGRaster::ReleaseMemory() {
    // Width and plane size go back to 0 together with the buffers they describe, so that the next
    // InitializeBlock allocates again.
    allocatedWidth_ = 0;
    maxPlaneSize_ = 0;
    DumpUtilReleasePrintBuffer(&table_.scanLineBuffer);
    // These plane buffers are allocations of table_ itself, unlike those in the workers' tables,
    // which is why the loop over the workers releases just the scan line buffer.
    for (auto& b : table_.planeBuffers)
        DumpUtilReleasePrintBuffer(&b);
    for (std::uint32_t i = 0; i < kMaxPlanes; ++i) {
        std::free(table_.rasterLines.planes[i].data);
        table_.rasterLines.planes[i] = RasterLine::Plane{0, nullptr};
        table_.rasterCapacity[i] = 0;
    }
    for (auto& w : workers_)
        DumpUtilReleasePrintBuffer(&w->table.scanLineBuffer);
    batchCompressed_.clear();
    // clear() alone keeps the capacity; this asks for the memory to be given back as well.
    batchCompressed_.shrink_to_fit();
}

} // namespace dp::print
