// The command builder: the RAVO documents of a job, the SGRaster sequences
// and raster bytes gathered into packets, and the channel that hands them to
// the write function.
#include "dp/rasterprint/Command.h"

#include "dp/rasterprint/ComDumpParamToRAVOParam.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <new>
#include <vector>

namespace dp::print {

namespace {

// The one is built as a 64-bit value before the shift, because the masks use bits above 31
// (SendSetConfiguration tests 32 and 33) and a plain int shift could not reach them. The bit
// number must stay below 64.
bool hasBit(std::uint64_t mask, unsigned bit) {
    return (mask & (std::uint64_t{1} << bit)) != 0;
}

// Copies at most max characters of a NUL-terminated text of at most
// sourceSize bytes; the destination holds max + 1.
void copyText(char* destination, std::size_t max, const char* source, std::size_t sourceSize) {
    // strnlen stops at sourceSize, so a source field filled to its last byte without a NUL is not
    // read past its end. Longer text is cut to max bytes, not characters in a multibyte encoding,
    // and the terminator is added in either case.
    std::size_t n = strnlen(source, sourceSize);
    if (n > max)
        n = max;
    std::memcpy(destination, source, n);
    destination[n] = '\0';
}

// Translates one COMDUMP value into its RAVO or SGL counterpart and widens it to the 32-bit field
// of the parameter block. When there is no translation, *out keeps its old value and the caller
// gives up before sending anything.
template <class Out, class In> bool convert(In in, std::uint32_t* out) {
    Out value{};
    if (!ComDumpParamToRAVOParam(in, &value))
        return false;
    *out = static_cast<std::uint32_t>(value);
    return true;
}

} // namespace

// ================================================================ buffers

CmdBufBase::~CmdBufBase() {
    releaseBuffers();
}

// The channel memory comes from calloc and needs free. The packet area only points into the memory
// of current_, so it is cleared but not freed. The write function, its user data and total_ stay
// as they are. No thread may still be copying into a frame when this runs.
void CmdBufBase::releaseBuffers() {
    std::free(channel_.memory);
    channel_ = Area{};
    packet_ = Area{};
    current_.reset();
    closed_.clear();
    spare_.clear();
    placing_ = sending_ = false;
    placedResult_ = ResultSuccess;
}

// Starts a fresh stream: old buffers go and the byte count returns to zero. Both arguments must be
// non-null, and a rejected call leaves the existing stream untouched. The buffers themselves are
// made later by CreateCmdBuffer.
Result CmdBufBase::Initialize(void* userData, ComdmpWriteFunction write) {
    if (userData == nullptr || write == nullptr)
        return ResultInvalidArgument;
    releaseBuffers();
    userData_ = userData;
    write_ = write;
    total_ = 0;
    return ResultSuccess;
}

// Makes the first frame and the channel. A frame's memory is headRoom_ bytes followed by the
// packet, so that a document can be placed right in front of the packet bytes. For a packet of
// 1000 and a channel of 1200, headRoom_ is 200 and packet_.memory starts at offset 200. Existing
// buffers are refused and not replaced, since they may hold unsent bytes.
Result CmdBufBase::CreateCmdBuffer(std::uint32_t packetSize, std::uint32_t channelSize) {
    if (packetSize == 0 || packetSize > channelSize)
        return ResultInvalidArgument;
    if (current_ || channel_.memory != nullptr)
        return ResultObjectMissing;
    // The document of a packet that fills the channel has the room left.
    headRoom_ = channelSize - packetSize;
    try {
        current_ = std::make_unique<Frame>();
        current_->memory.resize(std::size_t{headRoom_} + packetSize);
    } catch (const std::bad_alloc&) {
        current_.reset();
        return ResultOutOfMemory;
    }
    // If this allocation fails the frame is dropped again, so a failed call leaves neither buffer
    // behind and may be repeated.
    channel_.memory = static_cast<std::uint8_t*>(std::calloc(channelSize, 1));
    if (channel_.memory == nullptr) {
        current_.reset();
        return ResultOutOfMemory;
    }
    // Serials go up by one for each frame taken into use. frameOf depends on this, because it
    // turns a serial into a queue position by subtraction.
    current_->serial = nextSerial_++;
    packet_.memory = current_->memory.data() + headRoom_;
    packet_.capacity = packetSize;
    channel_.capacity = channelSize;
    return ResultSuccess;
}

// Hands everything held in the channel to the write function in one call. An empty channel counts
// as success without a write. held is cleared only after a complete write, so after a failure the
// bytes are still in the channel.
Result CmdBufBase::SubFlushCmdStream() {
    if (channel_.held == 0)
        return ResultSuccess;
    if (write_ == nullptr)
        return ResultOperationFailed;
    std::uint32_t written = 0;
    if (!write_(userData_, channel_.memory, channel_.held, &written))
        return ResultOperationFailed;
    // Counted before the length check, so total_ also includes the bytes of a short write.
    // SendEndJob reports this total as the job data size.
    total_ += written;
    // A writer that takes fewer bytes than it was given has lost the rest
    // of the stream.
    if (written != channel_.held)
        return ResultOperationFailed;
    channel_.held = 0;
    return ResultSuccess;
}

// Appends to the channel and writes it out each time it becomes full. With capacity 100, 90 held
// and 250 bytes arriving, 10 complete the first write, two full pieces of 100 follow, and 40 stay
// held until the next call or flush.
Result CmdBufBase::WriteChannelStream(const std::uint8_t* data, std::uint64_t size) {
    if (channel_.memory == nullptr)
        return ResultObjectMissing;
    if (size == 0)
        return ResultSuccess;
    const std::uint32_t room = channel_.capacity - channel_.held;
    // Strictly less: data that fits exactly takes the path below and is flushed at once. The
    // channel is therefore never left full after a successful call, and room is at least 1 on the
    // next one.
    if (size < room) {
        std::memcpy(channel_.memory + channel_.held, data, size);
        channel_.held += static_cast<std::uint32_t>(size);
        return ResultSuccess;
    }
    std::memcpy(channel_.memory + channel_.held, data, room);
    channel_.held += room;
    if (Result r = SubFlushCmdStream(); r != ResultSuccess)
        return r;
    data += room;
    size -= room;
    // The channel is empty at the start of each round, because a full piece has just been flushed,
    // so pieces are copied to its beginning. Only the last piece can be shorter than the capacity,
    // and it stays held.
    while (size > 0) {
        const std::uint32_t piece =
            size < channel_.capacity ? static_cast<std::uint32_t>(size) : channel_.capacity;
        std::memcpy(channel_.memory, data, piece);
        channel_.held = piece;
        if (piece == channel_.capacity) {
            if (Result r = SubFlushCmdStream(); r != ResultSuccess)
                return r;
        }
        data += piece;
        size -= piece;
    }
    return ResultSuccess;
}

// Appends sequence or raster bytes to the packet and sends the packet when it is full. As in
// WriteChannelStream, an exact fit is sent at once, so the packet always has room left after a
// successful call.
Result CmdBufBase::WriteSendPacket(const std::uint8_t* data, std::uint64_t size) {
    if (packet_.memory == nullptr)
        return ResultObjectMissing;
    // While packets wait for their copies, these bytes must take their place in the same frames. A
    // null list makes PlaceSendPacket copy them immediately, so the caller may reuse its memory on
    // return.
    if (placing_)
        return PlaceSendPacket(data, size, nullptr);
    const std::uint32_t room = packet_.capacity - packet_.held;
    if (size < room) {
        if (size != 0)
            std::memcpy(packet_.memory + packet_.held, data, size);
        packet_.held += static_cast<std::uint32_t>(size);
        return ResultSuccess;
    }
    std::memcpy(packet_.memory + packet_.held, data, room);
    packet_.held += room;
    // The packet that was already partly filled goes out together with anything the channel holds.
    // The full packets in the loop below go through the channel instead, which writes them out as
    // it fills.
    if (Result r = LocalFlushChannel(); r != ResultSuccess)
        return r;
    data += room;
    size -= room;
    while (size > 0) {
        const std::uint32_t piece =
            size < packet_.capacity ? static_cast<std::uint32_t>(size) : packet_.capacity;
        std::memcpy(packet_.memory, data, piece);
        packet_.held = piece;
        if (piece == packet_.capacity) {
            if (Result r = LocalFlushSendPacket(false); r != ResultSuccess)
                return r;
        }
        data += piece;
        size -= piece;
    }
    return ResultSuccess;
}

// Puts only the document into the channel, stating the current packet length, which may be zero.
// The packet bytes must follow it directly, as LocalFlushSendPacket does.
Result CmdBufBase::SetSendPacketHeaderData(bool last) {
    std::vector<char> document;
    if (Result r = MakeSendPacketHeader(last, packet_.held, &document); r != ResultSuccess)
        return r;
    return WriteChannelStream(reinterpret_cast<const std::uint8_t*>(document.data()),
                              document.size());
}

// Moves document and packet into the channel without forcing a write at the end, unlike
// SendPacketNow. A document shorter than headRoom_ leaves the channel partly filled, and sendFrame
// then has to use the channel for the next packet to keep the byte order.
Result CmdBufBase::LocalFlushSendPacket(bool last) {
    if (packet_.held == 0)
        return ResultSuccess;
    if (Result r = SetSendPacketHeaderData(last); r != ResultSuccess)
        return r;
    if (Result r = WriteChannelStream(packet_.memory, packet_.held); r != ResultSuccess)
        return r;
    packet_.held = 0;
    return ResultSuccess;
}

Result CmdBufBase::LocalFlushChannel() {
    return SendPacketNow(false);
}

// Sends the current packet and leaves nothing waiting in the channel. It looks neither at the
// pending count nor at closed_, so placed copies have to be finished with EndPlacing first. On
// failure packet_.held keeps its value.
Result CmdBufBase::SendPacketNow(bool last) {
    // With no packet bytes there is no document to make, but a document or earlier packet may
    // still sit in the channel, so that is flushed.
    if (packet_.held == 0 || !current_)
        return SubFlushCmdStream();
    if (Result r = MakeSendPacketHeader(last, packet_.held, &current_->document);
        r != ResultSuccess)
        return r;
    current_->held = packet_.held;
    const Result r = sendFrame(*current_);
    if (r == ResultSuccess)
        packet_.held = 0;
    return r;
}

// Writes one frame, document first. It touches channel_ and total_ without taking the lock, so two
// calls must not overlap; during placing, sending_ sees to that.
Result CmdBufBase::sendFrame(Frame& frame) {
    const std::vector<char>& document = frame.document;
    // The direct write is possible only when the channel is empty, since held bytes are older and
    // must go first, and when the document fits into the head room.
    if (channel_.held == 0 && document.size() <= headRoom_) {
        // The document before the packet, and both in one write: the bytes
        // and the write the channel would have made.
        std::uint8_t* start = frame.memory.data() + headRoom_ - document.size();
        // The document is aligned to end where the packet begins. With headRoom_ 200 and a
        // document of 180 bytes it starts at offset 20 and ends at 200, so both parts are
        // contiguous without moving the packet.
        std::memcpy(start, document.data(), document.size());
        const auto size = static_cast<std::uint32_t>(document.size() + frame.held);
        if (write_ == nullptr)
            return ResultOperationFailed;
        std::uint32_t written = 0;
        if (!write_(userData_, start, size, &written))
            return ResultOperationFailed;
        total_ += written;
        return written == size ? ResultSuccess : ResultOperationFailed;
    }
    // The slower path appends document and packet behind the bytes already held, in stream order,
    // and then flushes so that nothing of this frame is left behind.
    if (Result r = WriteChannelStream(reinterpret_cast<const std::uint8_t*>(document.data()),
                                      document.size());
        r != ResultSuccess)
        return r;
    if (Result r = WriteChannelStream(frame.memory.data() + headRoom_, frame.held);
        r != ResultSuccess)
        return r;
    return SubFlushCmdStream();
}

// Reserves space in the packets for bytes that are copied later, possibly by other threads. With a
// list, each piece becomes a RasterCopy and its source must stay valid until CopyPlaced has
// handled it; without one, the bytes are copied here. packet_ is changed outside the lock, so only
// one thread may place at a time.
Result CmdBufBase::PlaceSendPacket(const std::uint8_t* data, std::uint64_t size,
                                   std::vector<RasterCopy>* copies) {
    if (packet_.memory == nullptr || !current_)
        return ResultObjectMissing;
    if (!placing_) {
        // The packets wait for their copies from here on; the channel only
        // takes them, in order.
        std::lock_guard lock(placedMutex_);
        placing_ = true;
        placedResult_ = ResultSuccess;
    }
    while (size > 0) {
        const std::uint32_t room = packet_.capacity - packet_.held;
        // A block may cross packets. With capacity 100, 90 held and 30 bytes arriving, 10 bytes
        // complete this frame and 20 go to the next one, giving two copies with different serials.
        const std::uint32_t piece = size < room ? static_cast<std::uint32_t>(size) : room;
        std::uint8_t* destination = packet_.memory + packet_.held;
        if (copies != nullptr) {
            // pending counts bytes still to be copied and keeps the frame from being sent. It is
            // raised before the copy is listed, and lowered again if the list cannot grow, so it
            // always matches the listed copies. Relaxed order is enough because the frame is
            // queued later under the mutex.
            current_->pending.fetch_add(piece, std::memory_order_relaxed);
            try {
                copies->push_back(RasterCopy{destination, data, piece, current_->serial});
            } catch (const std::bad_alloc&) {
                current_->pending.fetch_sub(piece, std::memory_order_relaxed);
                return ResultOutOfMemory;
            }
        } else {
            std::memcpy(destination, data, piece);
        }
        packet_.held += piece;
        data += piece;
        size -= piece;
        if (packet_.held == packet_.capacity) {
            if (Result r = closeFrame(); r != ResultSuccess)
                return r;
        }
    }
    return ResultSuccess;
}

// Queues the full current frame and puts an empty one in its place. It may be queued with copies
// still outstanding; sendReady holds it back until they are done.
Result CmdBufBase::closeFrame() {
    // The document as it would have been made now, when the packet filled.
    if (Result r = MakeSendPacketHeader(false, packet_.held, &current_->document);
        r != ResultSuccess)
        return r;
    // The length is stored in the frame because packet_.held starts again at zero for its
    // successor.
    current_->held = packet_.held;
    std::unique_ptr<Frame> next;
    {
        // Frames that have been sent are reused, so the number allocated follows how many wait at
        // once and not the length of the job. The lock is needed because a copying thread may be
        // returning a frame in sendReady.
        std::lock_guard lock(placedMutex_);
        if (!spare_.empty()) {
            next = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    if (!next) {
        try {
            next = std::make_unique<Frame>();
            next->memory.resize(std::size_t{headRoom_} + packet_.capacity);
        } catch (const std::bad_alloc&) {
            return ResultOutOfMemory;
        }
    }
    // A reused frame gets a new serial too. The number is taken only once a frame is at hand, so a
    // failed allocation leaves no gap in the sequence.
    next->serial = nextSerial_++;
    next->held = 0;
    next->pending.store(0, std::memory_order_relaxed);
    // Queueing the old frame and installing the new one happen under one lock, since CopyPlaced
    // looks up both closed_ and current_ from other threads and must find each open serial in one
    // of them.
    std::unique_lock lock(placedMutex_);
    closed_.push_back(std::move(current_));
    current_ = std::move(next);
    packet_.memory = current_->memory.data() + headRoom_;
    packet_.held = 0;
    sendReady(lock);
    // Also reports a failure met earlier by a copying thread, so that the placing side stops
    // instead of queueing more frames.
    return placedResult_;
}

// Finds a frame that is still open or queued; the caller holds placedMutex_. closed_ is in serial
// order without gaps, so the position is a difference: with serial 7 in front, serial 9 is
// closed_[2]. A serial before the front has already left the queue and gives null.
CmdBufBase::Frame* CmdBufBase::frameOf(std::uint64_t serial) {
    if (current_ && current_->serial == serial)
        return current_.get();
    if (closed_.empty() || serial < closed_.front()->serial)
        return nullptr;
    const std::uint64_t at = serial - closed_.front()->serial;
    return at < closed_.size() ? closed_[at].get() : nullptr;
}

// Sends frames from the front for as long as they are complete. A finished frame behind an
// unfinished one waits, which keeps the stream in order. The lock is held on entry and on return
// but released during each write.
void CmdBufBase::sendReady(std::unique_lock<std::mutex>& lock) {
    // Another thread is already sending. It checks the front again after every write, with the
    // lock held, so a frame completed meanwhile is picked up by that thread and this one need not
    // wait.
    if (sending_)
        return;
    sending_ = true;
    // The acquire load pairs with the release in CopyPlaced, so a count of zero means that the
    // copied bytes are visible to the sending thread as well. After the first error no further
    // frame is sent.
    while (placedResult_ == ResultSuccess && !closed_.empty() &&
           closed_.front()->pending.load(std::memory_order_acquire) == 0) {
        std::unique_ptr<Frame> frame = std::move(closed_.front());
        closed_.pop_front();
        // The frame has left the queue, so the slow write can run without the lock while other
        // threads go on copying and queueing.
        lock.unlock();
        const Result r = sendFrame(*frame);
        lock.lock();
        if (r != ResultSuccess)
            placedResult_ = r;
        spare_.push_back(std::move(frame));
    }
    sending_ = false;
}

// Carries out copies listed by PlaceSendPacket. The memcpy calls run without the lock, so several
// threads can work on different copies at once, even within one frame. Each copy must be passed
// exactly once, because its size is taken off the frame's pending count.
Result CmdBufBase::CopyPlaced(const RasterCopy* copies, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(copies[i].destination, copies[i].source, copies[i].size);
    std::unique_lock lock(placedMutex_);
    for (std::size_t i = 0; i < count; ++i) {
        Frame* frame = frameOf(copies[i].packet);
        // An unknown serial fails the whole placed stream, but the loop goes on so that the other
        // copies are still counted off.
        if (frame == nullptr) {
            placedResult_ = ResultOperationFailed;
            continue;
        }
        // Done after the copying and never before it: once the count reaches zero the frame may be
        // written and then reused.
        frame->pending.fetch_sub(copies[i].size, std::memory_order_release);
    }
    sendReady(lock);
    return placedResult_;
}

// Ends deferred copying. Every CopyPlaced call must have returned before this one, because a frame
// that is still queued or a pending count that is not zero is reported as a failure. The error
// state is reset for the next round, so the result is available only here.
Result CmdBufBase::EndPlacing() {
    std::unique_lock lock(placedMutex_);
    if (!placing_)
        return ResultSuccess;
    sendReady(lock);
    Result r = placedResult_;
    if (r == ResultSuccess &&
        (!closed_.empty() || (current_ && current_->pending.load(std::memory_order_acquire) != 0)))
        r = ResultOperationFailed;
    // What could not be sent is dropped with the failed stream.
    while (!closed_.empty()) {
        spare_.push_back(std::move(closed_.front()));
        closed_.pop_front();
    }
    // The partly filled current frame stays in use with its bytes. From here WriteSendPacket
    // copies straight into it again, and SendPacketNow may send it.
    placing_ = false;
    placedResult_ = ResultSuccess;
    return r;
}

// Needs the RAVO handle to be set beforehand. The values are a template for all packets:
// MakeSendPacketHeader overwrites the data size, the continue flag and the page end count each
// time.
Result CmdBufRavo::setSendParam(const tagRavoSendParam& param) {
    if (ravo_ == nullptr)
        return ResultInvalidArgument;
    send_ = param;
    return ResultSuccess;
}

// Asks the library for the document length by passing no buffer, and makes the channel that much
// larger than a packet. One document and one full packet then fill the channel exactly. A later
// document that comes out longer no longer fits the head room and goes through the channel.
Result CmdBufRavo::CreateCmdBuffer() {
    if (ravo_ == nullptr)
        return ResultInvalidArgument;
    std::uint32_t size = 0;
    RAVOLibSendData(ravo_, &send_, nullptr, &size);
    if (size == 0)
        return ResultOperationFailed;
    return CmdBufBase::CreateCmdBuffer(kSendPacketSize, kSendPacketSize + size);
}

// Makes the document that announces held bytes of packet data, first asking for the length and
// then filling the buffer. It changes send_ and the page end count, so it belongs to the thread
// that fills the packets and is not called from sendReady.
Result CmdBufRavo::MakeSendPacketHeader(bool last, std::uint32_t held,
                                        std::vector<char>* document) {
    if (ravo_ == nullptr)
        return ResultOperationFailed;
    send_.dataSize = held;
    send_.continueData = last ? 0 : 1;
    send_.pageEndCount = pendingPageEnds_;
    std::uint32_t size = 0;
    RAVOLibSendData(ravo_, &send_, nullptr, &size);
    if (size == 0)
        return ResultOperationFailed;
    try {
        document->resize(size);
    } catch (const std::bad_alloc&) {
        return ResultOutOfMemory;
    }
    if (!RAVOLibSendData(ravo_, &send_, document->data(), &size))
        return ResultOperationFailed;
    // The fill call also gets size by address, so the document is trimmed to the value it leaves
    // there.
    document->resize(size);
    // Cleared only once the document exists, so each page end is reported in one document, and a
    // failure before this point keeps the count.
    pendingPageEnds_ = 0;
    return ResultSuccess;
}

// =============================================================== provider

CmdSvcProviderIS::CmdSvcProviderIS() = default;

// The SGL buffer goes before its handle, and buffer_ goes before ravo_, because the command buffer
// keeps a copy of that handle.
CmdSvcProviderIS::~CmdSvcProviderIS() {
    releaseSgl();
    buffer_.reset();
    if (ravo_ != nullptr)
        RAVOLibTerminate(ravo_);
}

void CmdSvcProviderIS::releaseSgl() {
    if (sgl_ != nullptr) {
        if (sglBuffer_ != nullptr)
            SGLibReleaseBuffer(sgl_, sglBuffer_);
        SGLibTerminate(sgl_);
    }
    sgl_ = nullptr;
    sglBuffer_ = nullptr;
}

// Makes a new command buffer and resets the page counters. ravo_ may still be null here;
// SetCmdJobParam passes the real handle on later.
Result CmdSvcProviderIS::Initialize(void* userData, ComdmpWriteFunction write) {
    buffer_ = std::make_unique<CmdBufRavo>(ravo_);
    copiesForImpressions_ = 1;
    pagesInJob_ = pagesInDoc_ = pagesWithoutRaster_ = 0;
    rasterEnded_ = false;
    return buffer_->Initialize(userData, write);
}

// Opens the RAVO library for the job and prepares the send parameters. Only the address of job is
// kept, and SendEndJob still reads it, so the object must live until the job has ended.
Result CmdSvcProviderIS::SetCmdJobParam(const ComdmpInfoJob& job) {
    job_ = &job;
    // Any failure closes the library and removes the handle from the buffer as well, which would
    // otherwise go on using a terminated handle. With job_ null, the later job calls fail too.
    auto fail = [this](Result r) {
        job_ = nullptr;
        if (ravo_ != nullptr)
            RAVOLibTerminate(ravo_);
        ravo_ = nullptr;
        if (buffer_)
            buffer_->setRavoHandle(nullptr);
        return r;
    };
    if (job.copies == 0)
        return fail(ResultOperationFailed);
    jobId_ = job.jobId;
    if (ravo_ != nullptr)
        RAVOLibTerminate(ravo_);
    tagRavoInitParam init{};
    ravo_ = RAVOLibInitialize(&init);
    if (ravo_ == nullptr)
        return fail(ResultOperationFailed);
    tagRavoSendParam send{};
    send.mask = job.sendMask;
    if (hasBit(send.mask, 0))
        send.jobId = job.jobId;
    if (hasBit(send.mask, 1) &&
        !convert<tagRavoSendFormat>(static_cast<COMDUMP_SEND_FORMAT>(job.sendFormat), &send.format))
        return fail(ResultOperationFailed);
    if (!buffer_)
        return fail(ResultInvalidArgument);
    // The new handle has to be in place before setSendParam, which refuses to work without one.
    buffer_->setRavoHandle(ravo_);
    if (Result r = buffer_->setSendParam(send); r != ResultSuccess)
        return fail(r);
    return ResultSuccess;
}

Result CmdSvcProviderIS::CreateCmdBuffer() {
    if (!buffer_)
        return ResultObjectMissing;
    return buffer_->CreateCmdBuffer();
}

// Prepares the SGL library for one document, replacing that of the previous one. The address of
// doc is kept and read again for every raster line and page, so the object must outlive the
// document and, because of impressionCount, the end of the job.
Result CmdSvcProviderIS::SetCmdDocParam(const ComdmpInfoDoc& doc) {
    if (job_ == nullptr)
        return ResultOperationFailed;
    doc_ = &doc;
    // With unitHdd the job's copies multiply the impressions counted at the end; otherwise each
    // page counts once.
    copiesForImpressions_ = job_->unitHdd ? job_->copies : 1;
    // Leaves no half-made state: with doc_ and sgl_ both null, StartPage, the raster calls and the
    // sequences all return an error.
    auto fail = [this](Result r) {
        doc_ = nullptr;
        releaseSgl();
        return r;
    };
    releaseSgl();
    std::uint32_t bits = 0;
    switch (doc.dstColorFormat) {
    case COMDUMP_COLORFORMAT_8BIT:
        bits = 8;
        break;
    case COMDUMP_COLORFORMAT_10BIT:
        bits = 10;
        break;
    case COMDUMP_COLORFORMAT_12BIT:
        bits = 12;
        break;
    case COMDUMP_COLORFORMAT_16BIT:
        bits = 16;
        break;
    default:
        return fail(ResultOperationFailed);
    }
    tagSglInitParam init{};
    if (!convert<tagSglCompress>(static_cast<COMDUMP_COMPRESS>(doc.compressType), &init.dataMode))
        return fail(ResultOperationFailed);
    init.resolution = static_cast<std::int32_t>(doc.resolution);
    init.colorKind = 0;
    init.endPageFeed = doc.forcePaperOut;
    init.rasterStartLeft = 0;
    init.bitsPerPlane[0] = init.bitsPerPlane[1] = init.bitsPerPlane[2] = bits;
    init.extraPlane = 0;
    sgl_ = SGLibInitialize(&init);
    if (sgl_ == nullptr)
        return fail(ResultOperationFailed);
    sglBuffer_ = SGLibAllocBuffer(sgl_);
    if (sglBuffer_ == nullptr)
        return fail(ResultOutOfMemory);
    return ResultSuccess;
}

// Shared way for all documents outside the packets: the first call gives the length, the second
// fills the buffer, and the length it leaves is what is sent. The document goes directly to the
// channel, so packet bytes still held would end up behind it.
template <class Param, class Call> Result CmdSvcProviderIS::sendDocument(Param* param, Call call) {
    if (ravo_ == nullptr)
        return ResultOperationFailed;
    std::uint32_t size = 0;
    call(ravo_, param, nullptr, &size);
    if (size == 0)
        return ResultOperationFailed;
    std::vector<char> document(size);
    if (!call(ravo_, param, document.data(), &size))
        return ResultOperationFailed;
    return UtilCMDRAVOSend(document.data(), size);
}

Result CmdSvcProviderIS::UtilCMDRAVOSend(const char* document, std::uint32_t length) {
    if (!buffer_)
        return ResultObjectMissing;
    if (Result r =
            buffer_->WriteChannelStream(reinterpret_cast<const std::uint8_t*>(document), length);
        r != ResultSuccess)
        return r;
    // Flushed at once so that the document does not wait for the channel to fill. It also leaves
    // the channel empty, which allows the next packet to take the direct write in sendFrame.
    return buffer_->SubFlushCmdStream();
}

// Fills only the fields whose mask bit is set; the others stay zero. A value that cannot be
// translated ends the call before anything is written.
Result CmdSvcProviderIS::SendStartJob() {
    if (job_ == nullptr)
        return ResultOperationFailed;
    const ComdmpInfoJob& job = *job_;
    tagRavoStartJobParam p{};
    std::vector<tagRavoAccountItem> accounts;
    p.mask = job.startJobMask;
    p.jobId = job.jobId;
    p.bidi = job.bidi;
    // The fields for bits 2 to 4 are read only with unitHdd. Otherwise they remain zero, while the
    // mask is passed on unchanged.
    if (job.unitHdd) {
        if (hasBit(p.mask, 2) &&
            !convert<tagRavoJobExecutionMode>(
                static_cast<COMDUMP_JOB_EXE_MODE>(job.jobExecutionMode), &p.jobExecutionMode))
            return ResultOperationFailed;
        if (hasBit(p.mask, 3) &&
            !convert<tagRavoJobTiming>(static_cast<COMDUMP_JOB_EXE_TIMING>(job.jobExecutionTiming),
                                       &p.jobExecutionTiming))
            return ResultOperationFailed;
        if (hasBit(p.mask, 4))
            p.boxNumber = job.hddBoxNumber;
    }
    if (hasBit(p.mask, 5))
        copyText(p.jobName, RAVO_JOBNAME_MAX, job.jobName, sizeof job.jobName);
    if (hasBit(p.mask, 6))
        copyText(p.userName, RAVO_USERNAME_MAX, job.userName, sizeof job.userName);
    if (hasBit(p.mask, 7))
        copyText(p.computerName, RAVO_COMPUTERNAME_MAX, job.computerName, sizeof job.computerName);
    if (hasBit(p.mask, 8))
        copyText(p.jobDescription, RAVO_JOBDESCRIPTION_MAX, job.jobDescription,
                 sizeof job.jobDescription);
    if (hasBit(p.mask, 9))
        p.jobKey1 = job.jobCreatorId;
    if (hasBit(p.mask, 11)) {
        // The items live in a vector declared at function level because p points into it until
        // sendDocument returns. resize makes them empty, and they stay so when accountInfo is
        // null.
        accounts.resize(job.accountInfoCount);
        for (std::size_t i = 0; i < accounts.size() && job.accountInfo != nullptr; ++i) {
            copyText(accounts[i].name, RAVO_ACCOUNT_TEXT_MAX, job.accountInfo[i].name,
                     sizeof job.accountInfo[i].name);
            copyText(accounts[i].value, RAVO_ACCOUNT_TEXT_MAX, job.accountInfo[i].value,
                     sizeof job.accountInfo[i].value);
        }
        p.accountItemCount = job.accountInfoCount;
        p.accountItems = accounts.empty() ? nullptr : accounts.data();
    }
    if (hasBit(p.mask, 12) &&
        !convert<tagRavoHostEnvironment>(static_cast<COMDUMP_HOST_ENVIRONMENT>(job.hostEnvironment),
                                         &p.hostEnvironment))
        return ResultOperationFailed;
    return sendDocument(&p, RAVOLibStartJob);
}

Result CmdSvcProviderIS::SendSetJobConfiguration() {
    if (job_ == nullptr)
        return ResultOperationFailed;
    const ComdmpInfoJob& job = *job_;
    tagRavoJobConfigParam p{};
    p.mask = job.jobConfigMask;
    p.jobId = job.jobId;
    if (hasBit(p.mask, 1))
        p.copies = static_cast<std::uint16_t>(job.copies);
    if (hasBit(p.mask, 4)) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        p.dateTime.second = static_cast<std::uint32_t>(local.tm_sec);
        p.dateTime.minute = static_cast<std::uint32_t>(local.tm_min);
        p.dateTime.hour = static_cast<std::uint32_t>(local.tm_hour);
        p.dateTime.day = static_cast<std::uint32_t>(local.tm_mday);
        // tm counts months from 0 and years from 1900, so 0 and 124 become month 1 and year 2024.
        // The day of the week and the day of the year are passed on as tm has them, both counted
        // from 0.
        p.dateTime.month = static_cast<std::uint32_t>(local.tm_mon + 1);
        p.dateTime.year = static_cast<std::uint32_t>(local.tm_year + 1900);
        p.dateTime.weekDay = local.tm_wday;
        p.dateTime.yearDay = local.tm_yday;
        p.dateTime.isDaylightSaving = local.tm_isdst;
    }
    if (hasBit(p.mask, 5) && !convert<tagRavoPaperSizeDetection>(
                                 static_cast<COMDUMP_PAPER_SIZE_DETECTION>(job.paperSizeDetection),
                                 &p.paperSizeDetection))
        return ResultOperationFailed;
    return sendDocument(&p, RAVOLibSetJobConfiguration);
}

// Translates the document settings into one configuration document, guided by configMask. The
// checks run in bit order and the first value without a translation aborts, so a partial
// configuration is never sent.
Result CmdSvcProviderIS::SendSetConfiguration() {
    if (doc_ == nullptr)
        return ResultOperationFailed;
    const ComdmpInfoDoc& d = *doc_;
    tagRavoConfigParam p{};
    p.mask = d.configMask;
    const std::uint64_t m = p.mask;
    if (hasBit(m, 0))
        p.jobId = jobId_;
    if (hasBit(m, 3) &&
        !convert<tagRavoInputbin>(static_cast<COMDUMP_INPUTBIN>(d.inputBin), &p.inputBin))
        return ResultOperationFailed;
    if (hasBit(m, 4))
        copyText(p.paperType, RAVO_PAPERTYPE_MAX, d.mediaName, sizeof d.mediaName);
    if (hasBit(m, 5))
        copyText(p.customPaperType, RAVO_PAPERTYPE_MAX, d.customMediaName,
                 sizeof d.customMediaName);
    if (hasBit(m, 6) && !convert<tagRavoPrintquality>(
                            static_cast<COMDUMP_PRINTQUALITY>(d.printQuality), &p.printQuality))
        return ResultOperationFailed;
    if (hasBit(m, 7) && !convert<tagRavoPrintPurpose>(
                            static_cast<COMDUMP_PRINT_PURPOSE>(d.printPurpose), &p.printPurpose))
        return ResultOperationFailed;
    if (hasBit(m, 8))
        p.colorMode = d.colorMode ? RAVO_PRINTCOLOR_COLOR : RAVO_PRINTCOLOR_MONOCHROME;
    // A monochrome document gets the fixed intent, whatever colorIntent holds, so an unsuitable
    // value there does not make the call fail.
    if (hasBit(m, 9)) {
        if (d.colorMode) {
            if (!convert<tagRavoColorIntent>(static_cast<COMDUMP_COLOR_INTENT>(d.colorIntent),
                                             &p.colorIntent))
                return ResultOperationFailed;
        } else {
            p.colorIntent = 3; // "mono"
        }
    }
    // The source array has a fixed order, and kSlot says where each entry goes in the RAVO array;
    // the last three keep their positions. Only the low byte is kept and read as signed: -5 gives
    // 251 after the mask and -5 again after the cast.
    if (hasBit(m, 10)) {
        static constexpr unsigned kSlot[10] = {RAVO_COLOR_ADJUSTMENT_CYAN,
                                               RAVO_COLOR_ADJUSTMENT_MAGENTA,
                                               RAVO_COLOR_ADJUSTMENT_YELLOW,
                                               RAVO_COLOR_ADJUSTMENT_BRIGHTNESS,
                                               RAVO_COLOR_ADJUSTMENT_CONTRAST,
                                               RAVO_COLOR_ADJUSTMENT_TONE_X,
                                               RAVO_COLOR_ADJUSTMENT_TONE_Y,
                                               7,
                                               8,
                                               9};
        for (unsigned i = 0; i < 10; ++i)
            p.colorAdjustment[kSlot[i]] = static_cast<std::int8_t>(d.colorAdjustment[i] & 0xFF);
    }
    if (hasBit(m, 11)) {
        if (!convert<tagRavoPapersize>(static_cast<COMDUMP_PAPERSIZE>(d.paperId), &p.paperSize))
            return ResultOperationFailed;
        // The width and height matter only for a user-defined size. For the others they stay zero
        // and the size code says everything.
        if (p.paperSize == RAVO_PAPERSIZE_USERDEFINITIONSIZE) {
            p.customPaperWidth = static_cast<std::uint32_t>(d.paperSizeMm100.width);
            p.customPaperHeight = static_cast<std::uint32_t>(d.paperSizeMm100.height);
        }
    }
    if (hasBit(m, 12))
        p.paperOrient = d.paperOrientation;
    if (hasBit(m, 15))
        p.printAreaLeft = d.marginMm100.left;
    if (hasBit(m, 16))
        p.printAreaTop = d.marginMm100.top;
    if (hasBit(m, 17))
        p.printAreaWidth = static_cast<std::uint32_t>(d.printAreaMm100.width);
    if (hasBit(m, 18))
        p.printAreaHeight = static_cast<std::uint32_t>(d.printAreaMm100.height);
    if (hasBit(m, 19))
        p.rollFit = d.rollFit;
    if (hasBit(m, 20))
        p.borderless = d.borderless;
    if (hasBit(m, 21) &&
        !convert<tagRavoPrinthead>(static_cast<COMDUMP_PRINTHEAD>(d.printHeadWay), &p.printHeadWay))
        return ResultOperationFailed;
    if (hasBit(m, 22) &&
        !convert<tagRavoDryingtimePages>(static_cast<COMDUMP_DRYINGTIME_PAGES>(d.pageDryTime),
                                         &p.dryingTimePages))
        return ResultOperationFailed;
    if (hasBit(m, 23) &&
        !convert<tagRavoDryingtimeScans>(static_cast<COMDUMP_DRYINGTIME_SCANS>(d.scanDryTime),
                                         &p.dryingTimeScans))
        return ResultOperationFailed;
    if (hasBit(m, 24) &&
        !convert<tagRavoRollMargin>(static_cast<COMDUMP_ROLL_MARGIN>(d.rollTopMargin),
                                    &p.rollPaperTopMargin))
        return ResultOperationFailed;
    if (hasBit(m, 25) && !convert<tagRavoCuttingType>(
                             static_cast<COMDUMP_CUTTING_TYPE>(d.cuttingType), &p.cuttingType))
        return ResultOperationFailed;
    if (hasBit(m, 26) &&
        !convert<tagRavoCutspeed>(static_cast<COMDUMP_CUTSPEED>(d.cutSpeed), &p.cutSpeed))
        return ResultOperationFailed;
    if (hasBit(m, 27) && !convert<tagRavoCalibration>(
                             static_cast<COMDUMP_CALIBRATION>(d.calibration), &p.calibration))
        return ResultOperationFailed;
    if (hasBit(m, 28))
        p.paperSave = d.savePaper ? 1 : 2;
    if (hasBit(m, 29))
        p.bannerPrint = d.bannerPrint;
    if (hasBit(m, 30))
        p.mediaCenter = d.centering ? 1 : 2;
    if (hasBit(m, 31) &&
        !convert<tagRavoPapergap>(static_cast<COMDUMP_PAPERGAP>(d.paperGap), &p.paperGap))
        return ResultOperationFailed;
    if (hasBit(m, 32) &&
        !convert<tagRavoClearcoat>(static_cast<COMDUMP_CLEARCOAT>(d.clearCoat), &p.clearCoat))
        return ResultOperationFailed;
    if (hasBit(m, 33))
        p.grayscaleThrough = d.grayscaleThrough;
    return sendDocument(&p, RAVOLibSetConfiguration);
}

Result CmdSvcProviderIS::SendPageConfiguration() {
    // The per-page configuration carries no parameters: nothing is sent.
    return ResultSuccess;
}

Result CmdSvcProviderIS::SendPageVendorCommand() {
    tagRavoVendorParam p{};
    p.mask = 0b1011;
    p.jobId = jobId_;
    p.ijOperation = 0;
    p.printPreparation = 0;
    return sendDocument(&p, RAVOLibVendorCmd);
}

// Counts the printed sides for the end of the job. With 5 pages, 2 of them without raster, and 3
// copies on a unitHdd job, the result is (5 - 2) * 3 = 9, or 15 when forcePaperOut makes empty
// pages count. A banner counts one per copy, whatever its pages. The settings of the last document
// apply to all pages of the job.
std::uint32_t CmdSvcProviderIS::impressionCount() const {
    if (doc_ != nullptr && doc_->bannerPrint)
        return job_ != nullptr ? job_->copies : 0;
    std::uint32_t pages = pagesInJob_;
    if (doc_ == nullptr || !doc_->forcePaperOut)
        pages -= pagesWithoutRaster_;
    if (copiesForImpressions_ >= 2)
        pages *= copiesForImpressions_;
    return pages;
}

Result CmdSvcProviderIS::SendEndJob() {
    if (job_ == nullptr || !buffer_)
        return ResultOperationFailed;
    tagRavoEndJobParam p{};
    p.mask = job_->endJobMask;
    p.jobId = job_->jobId;
    if (hasBit(p.mask, 1))
        p.impressionCount = impressionCount();
    // Read before this document is written, so the reported size does not include the end job
    // document itself.
    if (hasBit(p.mask, 2))
        p.jobDataSize = buffer_->totalWritten();
    return sendDocument(&p, RAVOLibEndJob);
}

// Lets the SGL library build one sequence in sglBuffer_ and appends it to the packet. Without
// flush it stays there and shares a packet with what follows; with flush the packet is sent.
Result CmdSvcProviderIS::UtilCMDSGRCommand(CIS_SGRLIB_CALLFUNC_ID command, bool flush,
                                           const DumpPoint* point) {
    // The range check matters because the switch has no default: an unknown command would
    // otherwise send whatever the buffer still held from the call before.
    if (sgl_ == nullptr || sglBuffer_ == nullptr || command > CIS_SGRLIB_NULL_DATA)
        return ResultOperationFailed;
    if (!buffer_)
        return ResultOperationFailed;
    std::uint32_t error = SGL_OK;
    switch (command) {
    case CIS_SGRLIB_START_DOC:
        error = SGLibStartDoc(sgl_, sglBuffer_);
        break;
    case CIS_SGRLIB_RESET:
        error = SGLibReset(sgl_, sglBuffer_);
        break;
    case CIS_SGRLIB_START_PAGE:
        error = SGLibStartPage(sgl_, sglBuffer_);
        break;
    case CIS_SGRLIB_START_BLOCK:
        if (point == nullptr)
            return ResultOperationFailed;
        error = SGLibStartBlock(sgl_, sglBuffer_, point->x, point->y);
        break;
    case CIS_SGRLIB_END_BLOCK:
        error = SGLibEndBlock(sgl_, sglBuffer_);
        break;
    case CIS_SGRLIB_END_PAGE:
        error = SGLibEndPage(sgl_, sglBuffer_);
        break;
    case CIS_SGRLIB_END_DOC:
        error = SGLibEndDoc(sgl_, sglBuffer_);
        break;
    case CIS_SGRLIB_NULL_DATA:
        error = SGLibNullData(sgl_, sglBuffer_);
        break;
    }
    if (error != SGL_OK)
        return ResultOperationFailed;
    // The bytes of this sequence are not written. With flush, an empty packet leads to a document
    // announcing zero bytes, and LocalFlushChannel then only empties the channel. If packet bytes
    // are held, they are sent in the usual way and no extra document is made.
    if (command == CIS_SGRLIB_NULL_DATA) {
        if (!flush)
            return ResultSuccess;
        if (buffer_->packetHeld() == 0) {
            if (Result r = buffer_->SetSendPacketHeaderData(false); r != ResultSuccess)
                return r;
        }
        return buffer_->LocalFlushChannel();
    }
    if (Result r = buffer_->WriteSendPacket(sglBuffer_->data, sglBuffer_->length);
        r != ResultSuccess)
        return r;
    if (!flush)
        return ResultSuccess;
    // Of these commands only the end of a document is passed as last, which sets continueData to 0
    // in the packet's document.
    return buffer_->SendPacketNow(command == CIS_SGRLIB_END_DOC);
}

// Sends one raster line, plane by plane, each plane as its SGL command followed by its data. All
// bytes are copied or written before the call returns, so the caller may reuse the line.
Result CmdSvcProviderIS::TransferRaster(const RasterLine& line) {
    if (doc_ == nullptr)
        return ResultObjectMissing;
    if (sgl_ == nullptr || sglBuffer_ == nullptr)
        return ResultOperationFailed;
    // The SLICV compression with dstColorFormat of at least 1 uses six planes, everything else
    // three. The same number must come back in count, or the commands would not match the data.
    const std::uint32_t planes =
        doc_->compressType == COMDUMP_COMPRESS_SLICV && doc_->dstColorFormat >= 1 ? 6 : 3;
    // The library needs the sizes of all planes before it builds the commands, so they are set
    // before the first byte is written.
    for (std::uint32_t i = 0; i < planes; ++i)
        sglBuffer_->entries[i].size = line.planes[i].size;
    if (SGLibRasterData(sgl_, sglBuffer_) != SGL_OK || sglBuffer_->count != planes)
        return ResultOperationFailed;
    if (!buffer_)
        return ResultOperationFailed;
    for (std::uint32_t i = 0; i < planes; ++i) {
        const tagSglRasterEntry& entry = sglBuffer_->entries[i];
        if (Result r = buffer_->WriteSendPacket(
                reinterpret_cast<const std::uint8_t*>(entry.command), entry.size);
            r != ResultSuccess)
            return r;
        // An empty plane still sends its command, which keeps the planes in step; only the data is
        // left out.
        if (line.planes[i].size > 0) {
            if (Result r = buffer_->WriteSendPacket(line.planes[i].data, line.planes[i].size);
                r != ResultSuccess)
                return r;
        }
    }
    return ResultSuccess;
}

// Same byte order as TransferRaster, but the plane data is only listed in copies. The line's
// memory must therefore stay unchanged until CopyRaster has processed the list.
Result CmdSvcProviderIS::PlaceRaster(const RasterLine& line, std::vector<RasterCopy>* copies) {
    if (doc_ == nullptr)
        return ResultObjectMissing;
    if (sgl_ == nullptr || sglBuffer_ == nullptr || copies == nullptr)
        return ResultOperationFailed;
    const std::uint32_t planes =
        doc_->compressType == COMDUMP_COMPRESS_SLICV && doc_->dstColorFormat >= 1 ? 6 : 3;
    for (std::uint32_t i = 0; i < planes; ++i)
        sglBuffer_->entries[i].size = line.planes[i].size;
    if (SGLibRasterData(sgl_, sglBuffer_) != SGL_OK || sglBuffer_->count != planes)
        return ResultOperationFailed;
    if (!buffer_)
        return ResultOperationFailed;
    for (std::uint32_t i = 0; i < planes; ++i) {
        const tagSglRasterEntry& entry = sglBuffer_->entries[i];
        // The command is copied immediately because sglBuffer_ is shared and the next line builds
        // its commands there again.
        if (Result r = buffer_->PlaceSendPacket(
                reinterpret_cast<const std::uint8_t*>(entry.command), entry.size, nullptr);
            r != ResultSuccess)
            return r;
        if (line.planes[i].size > 0) {
            if (Result r =
                    buffer_->PlaceSendPacket(line.planes[i].data, line.planes[i].size, copies);
                r != ResultSuccess)
                return r;
        }
    }
    return ResultSuccess;
}

// Opens a page. Every page has its own start and end of an SGL document, so from the second page
// on the previous one is closed here, and EndDoc closes the last. The counters go up first, so a
// page that fails later on is still counted.
Result CmdSvcProviderIS::StartPage() {
    ++pagesInJob_;
    ++pagesInDoc_;
    rasterEnded_ = false;
    if (doc_ == nullptr)
        return ResultOperationFailed;
    if (pagesInDoc_ >= 2) {
        // Flushed so that the closing sequence is written before the vendor command, which
        // bypasses the packet and would otherwise overtake it.
        if (Result r = UtilCMDSGRCommand(CIS_SGRLIB_END_DOC, true); r != ResultSuccess)
            return r;
    }
    if (Result r = SendPageConfiguration(); r != ResultSuccess)
        return r;
    if (hasBit(doc_->pageVendorMask, 3)) {
        if (Result r = SendPageVendorCommand(); r != ResultSuccess)
            return r;
    }
    // Not flushed: the start and the reset that follows are gathered before the packet is sent.
    if (Result r = UtilCMDSGRCommand(CIS_SGRLIB_START_DOC, false); r != ResultSuccess)
        return r;
    if (Result r = UtilCMDSGRCommand(CIS_SGRLIB_RESET, true); r != ResultSuccess)
        return r;
    return UtilCMDSGRCommand(CIS_SGRLIB_START_PAGE, true);
}

// Marks the page as having raster only when the end of the block was accepted. EndPage reads the
// mark, so this call must come before it.
Result CmdSvcProviderIS::EndRaster() {
    const Result r = UtilCMDSGRCommand(CIS_SGRLIB_END_BLOCK, false);
    if (r == ResultSuccess)
        rasterEnded_ = true;
    return r;
}

Result CmdSvcProviderIS::EndPage() {
    if (!buffer_)
        return ResultObjectMissing;
    // Counted before the sequence is added, so that the packet sent for it already reports the
    // page end in its document.
    buffer_->addPendingPageEnd();
    if (!rasterEnded_)
        ++pagesWithoutRaster_;
    return UtilCMDSGRCommand(CIS_SGRLIB_END_PAGE, true);
}

Result CmdSvcProviderIS::EndDoc() {
    if (pagesInJob_ == 0)
        return ResultOperationFailed;
    return UtilCMDSGRCommand(CIS_SGRLIB_END_DOC, true);
}

// The remaining packet must go out before the end job document. This keeps the stream in order and
// lets the reported data size include that packet.
Result CmdSvcProviderIS::EndJob() {
    if (pagesInJob_ == 0)
        return ResultOperationFailed;
    if (!buffer_)
        return ResultObjectMissing;
    if (Result r = buffer_->LocalFlushChannel(); r != ResultSuccess)
        return r;
    return SendEndJob();
}

// ================================================================ command

CommandIS::~CommandIS() = default;

// A repeated call succeeds without effect and keeps the first write function. If the provider
// refuses, for example because userData is null, it is dropped, and the other calls return
// ResultObjectMissing.
Result CommandIS::Initialize(void* userData, ComdmpWriteFunction write) {
    if (initialized_)
        return ResultSuccess;
    if (write == nullptr)
        return ResultInvalidArgument;
    provider_ = std::make_unique<CmdSvcProviderIS>();
    if (Result r = provider_->Initialize(userData, write); r != ResultSuccess) {
        provider_.reset();
        return r;
    }
    initialized_ = true;
    return ResultSuccess;
}

// The order is fixed: the job parameters open the library, the buffer size depends on a document
// made with them, and the first documents need that buffer. The job object must stay alive until
// EndJob.
Result CommandIS::StartJob(const ComdmpInfoJob& job) {
    if (!provider_)
        return ResultObjectMissing;
    jobId_ = job.jobId;
    if (Result r = provider_->SetCmdJobParam(job); r != ResultSuccess)
        return r;
    if (Result r = provider_->CreateCmdBuffer(); r != ResultSuccess)
        return r;
    if (Result r = provider_->SendStartJob(); r != ResultSuccess)
        return r;
    return provider_->SendSetJobConfiguration();
}

// The document parameters come first because the configuration is built from them. The doc object
// has to stay alive for the pages that follow.
Result CommandIS::StartDoc(const ComdmpInfoDoc& doc) {
    if (!provider_)
        return ResultObjectMissing;
    if (Result r = provider_->SetCmdDocParam(doc); r != ResultSuccess)
        return r;
    documentStarted_ = true;
    provider_->resetDocumentPages();
    return provider_->SendSetConfiguration();
}

Result CommandIS::StartPage() {
    return provider_ ? provider_->StartPage() : ResultObjectMissing;
}

// Not flushed, so the start of the block shares a packet with the first raster lines.
Result CommandIS::StartRaster(const DumpPoint& point) {
    return provider_ ? provider_->UtilCMDSGRCommand(CIS_SGRLIB_START_BLOCK, false, &point)
                     : ResultObjectMissing;
}

// The unnamed flag has no effect here; packets are sent when they fill or when a later sequence
// flushes them.
Result CommandIS::TransferRaster(const RasterLine& line, bool) {
    return provider_ ? provider_->TransferRaster(line) : ResultObjectMissing;
}

Result CommandIS::PlaceRaster(const RasterLine& line, std::vector<RasterCopy>* copies) {
    return provider_ ? provider_->PlaceRaster(line, copies) : ResultObjectMissing;
}

// May be called from several threads, each with its own part of the list. The thread that
// completes the frame at the front also does the writing, so the write function can run on any of
// them.
Result CommandIS::CopyRaster(const RasterCopy* copies, std::size_t count) {
    if (!provider_ || provider_->buffer() == nullptr)
        return ResultObjectMissing;
    return provider_->buffer()->CopyPlaced(copies, count);
}

// Has to come after the last CopyRaster and before EndPage, whose flush sends the current packet
// without checking for outstanding copies.
Result CommandIS::EndPlacedRaster() {
    if (!provider_ || provider_->buffer() == nullptr)
        return ResultObjectMissing;
    return provider_->buffer()->EndPlacing();
}

Result CommandIS::EndRaster() {
    return provider_ ? provider_->EndRaster() : ResultObjectMissing;
}

Result CommandIS::EndPage() {
    return provider_ ? provider_->EndPage() : ResultObjectMissing;
}

// Closes the last page's SGL document. It fails when the job has had no page, as there is then
// nothing to close.
Result CommandIS::EndDoc() {
    return provider_ ? provider_->EndDoc() : ResultObjectMissing;
}

Result CommandIS::EndJob() {
    return provider_ ? provider_->EndJob() : ResultObjectMissing;
}

} // namespace dp::print
