// The command builder: turns one print job, given as its job and document
// records and the raster lines of the band dump, into the byte stream the
// printer receives: RAVO documents for the start, configuration and end of
// the job and between them the SGRaster print data cut into packets of at
// most 65,536 bytes, each announced by a SendData document. The stream leaves
// through one write function. One thread at a time, but for the copies of
// placed raster lines (PlaceRaster, CopyRaster), which several threads make
// at once.
#pragma once

#include "dp/commands/RAVOLib.h"
#include "dp/commands/SGLib.h"
#include "dp/rasterprint/ComdmpInfo.h"
#include "dp/rasterprint/PrintDumpTypes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace dp::print {

class Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual Result Initialize(void* userData, ComdmpWriteFunction write) = 0;
    virtual Result StartJob(const ComdmpInfoJob& job) = 0;
    virtual Result StartDoc(const ComdmpInfoDoc& doc) = 0;
    virtual Result StartPage() = 0;
    virtual Result StartRaster(const DumpPoint& point) = 0;
    virtual Result TransferRaster(const RasterLine& line, bool lastBand) = 0;
    // The lines of a raster block in two steps, so that several threads can
    // copy their plane bytes. PlaceRaster, for the lines in order and one at
    // a time, writes a line's commands as TransferRaster does and reserves
    // the room of its plane bytes in the packets, adding the copies still to
    // make to *copies. CopyRaster, from any thread and beside other calls of
    // it and of PlaceRaster, makes copies and sends every packet whose bytes
    // are all in, in order. EndPlacedRaster, once every copy is made, goes
    // back to TransferRaster's way. The stream holds the bytes TransferRaster
    // would have written; each full packet leaves in one write with its
    // SendData document.
    virtual Result PlaceRaster(const RasterLine& line, std::vector<RasterCopy>* copies) = 0;
    virtual Result CopyRaster(const RasterCopy* copies, std::size_t count) = 0;
    virtual Result EndPlacedRaster() = 0;
    virtual Result EndRaster() = 0;
    virtual Result EndPage() = 0;
    virtual Result EndDoc() = 0;
    virtual Result EndJob() = 0;

protected:
    std::uint32_t jobId_ = 0;
};

// The bytes of a packet and of the channel, the size of a full packet.
inline constexpr std::uint32_t kSendPacketSize = 65536;

// The two output buffers: the channel, which gathers documents and finished
// packets for the write function, and the send packet, which gathers
// SGRaster bytes. A packet lies in a frame with room for its SendData
// document before it: a filled packet whose document fits leaves from there
// in one write when the channel is empty, as it would through the channel.
class CmdBufBase {
public:
    CmdBufBase() = default;
    virtual ~CmdBufBase();
    CmdBufBase(const CmdBufBase&) = delete;
    CmdBufBase& operator=(const CmdBufBase&) = delete;

    Result Initialize(void* userData, ComdmpWriteFunction write);
    virtual Result CreateCmdBuffer() = 0;
    // The document that announces the packet of `held` bytes.
    virtual Result MakeSendPacketHeader(bool last, std::uint32_t held,
                                        std::vector<char>* document) = 0;
    // Puts the document that announces the packet into the channel.
    Result SetSendPacketHeaderData(bool last);

    Result CreateCmdBuffer(std::uint32_t packetSize, std::uint32_t channelSize);
    // Documents and finished packets into the channel.
    Result WriteChannelStream(const std::uint8_t* data, std::uint64_t size);
    // Hands the channel's bytes to the write function.
    Result SubFlushCmdStream();
    // SGRaster bytes into the packet.
    Result WriteSendPacket(const std::uint8_t* data, std::uint64_t size);
    // Announces the packet and moves it into the channel.
    Result LocalFlushSendPacket(bool last);
    // Closes the packet and hands the channel on.
    Result LocalFlushChannel();
    // Announces the packet and hands it on with the channel.
    Result SendPacketNow(bool last);

    // SGRaster bytes placed in the packets: with copies, only their room is
    // taken and the copies to make are added; without, they are copied at
    // once. Filled packets wait until their bytes are all in.
    Result PlaceSendPacket(const std::uint8_t* data, std::uint64_t size,
                           std::vector<RasterCopy>* copies);
    // Makes the copies and sends the packets that are complete, in order.
    Result CopyPlaced(const RasterCopy* copies, std::size_t count);
    // Back to WriteSendPacket's way once every copy is made; fails when a
    // copy is missing or a write failed.
    Result EndPlacing();

    std::uint64_t totalWritten() const { return total_; }
    std::uint32_t packetHeld() const { return packet_.held; }
    bool buffersMade() const { return packet_.memory != nullptr; }

protected:
    struct Area {
        std::uint8_t* memory = nullptr;
        std::uint32_t capacity = 0;
        std::uint32_t held = 0;
    };
    // A packet with room for its document before it.
    struct Frame {
        std::vector<std::uint8_t> memory;
        std::vector<char> document;
        std::uint32_t held = 0;
        std::uint64_t serial = 0;
        // Placed bytes not copied yet.
        std::atomic<std::uint64_t> pending{0};
    };
    void releaseBuffers();
    // The current packet's frame is full: it waits for its copies, a new
    // frame takes the packet.
    Result closeFrame();
    // Sends the waiting frames whose bytes are all in, in order; one thread
    // at a time, the others leave it to the one sending.
    void sendReady(std::unique_lock<std::mutex>& lock);
    Result sendFrame(Frame& frame);
    Frame* frameOf(std::uint64_t serial);

    void* userData_ = nullptr;
    ComdmpWriteFunction write_ = nullptr;
    Area channel_;
    std::uint64_t total_ = 0;
    Area packet_;
    std::uint32_t headRoom_ = 0;
    std::unique_ptr<Frame> current_;
    std::uint64_t nextSerial_ = 0;

    std::mutex placedMutex_;
    bool placing_ = false;
    bool sending_ = false;
    Result placedResult_ = ResultSuccess;
    std::deque<std::unique_ptr<Frame>> closed_;
    std::vector<std::unique_ptr<Frame>> spare_;
};

class CmdBufRavo final : public CmdBufBase {
public:
    explicit CmdBufRavo(tagRavoHandle* ravo = nullptr)
        : ravo_(ravo) {}

    using CmdBufBase::CreateCmdBuffer;
    Result CreateCmdBuffer() override;
    Result MakeSendPacketHeader(bool last, std::uint32_t held,
                                std::vector<char>* document) override;

    void setRavoHandle(tagRavoHandle* ravo) { ravo_ = ravo; }
    // Keeps a copy of the job's SendData record; 100008 without a handle.
    Result setSendParam(const tagRavoSendParam& param);
    void addPendingPageEnd() { ++pendingPageEnds_; }

private:
    tagRavoHandle* ravo_;
    tagRavoSendParam send_{};
    std::uint32_t pendingPageEnds_ = 0;
};

enum CIS_SGRLIB_CALLFUNC_ID : std::uint32_t {
    CIS_SGRLIB_START_DOC = 0,
    CIS_SGRLIB_RESET = 1,
    CIS_SGRLIB_START_PAGE = 2,
    CIS_SGRLIB_START_BLOCK = 3,
    CIS_SGRLIB_END_BLOCK = 4,
    CIS_SGRLIB_END_PAGE = 5,
    CIS_SGRLIB_END_DOC = 6,
    CIS_SGRLIB_NULL_DATA = 7,
};

// Keeps the job state and the two libraries' handles and fills their
// parameter records from the job and document records.
class CmdSvcProviderIS {
public:
    CmdSvcProviderIS();
    ~CmdSvcProviderIS();
    CmdSvcProviderIS(const CmdSvcProviderIS&) = delete;
    CmdSvcProviderIS& operator=(const CmdSvcProviderIS&) = delete;

    Result Initialize(void* userData, ComdmpWriteFunction write);
    Result SetCmdJobParam(const ComdmpInfoJob& job);
    Result SetCmdDocParam(const ComdmpInfoDoc& doc);
    Result CreateCmdBuffer();

    Result SendStartJob();
    Result SendSetJobConfiguration();
    Result SendSetConfiguration();
    Result SendPageConfiguration();
    Result SendPageVendorCommand();
    Result SendEndJob();

    Result UtilCMDRAVOSend(const char* document, std::uint32_t length);
    Result UtilCMDSGRCommand(CIS_SGRLIB_CALLFUNC_ID command, bool flush,
                             const DumpPoint* point = nullptr);
    Result TransferRaster(const RasterLine& line);
    Result PlaceRaster(const RasterLine& line, std::vector<RasterCopy>* copies);

    Result StartPage();
    Result EndRaster();
    Result EndPage();
    Result EndDoc();
    Result EndJob();

    void resetDocumentPages() { pagesInDoc_ = 0; }
    CmdBufRavo* buffer() { return buffer_.get(); }

    // Impression count of the EndJob document.
    std::uint32_t impressionCount() const;

private:
    void releaseSgl();
    template <class Param, class Call> Result sendDocument(Param* param, Call call);

    std::unique_ptr<CmdBufRavo> buffer_;
    const ComdmpInfoJob* job_ = nullptr;
    const ComdmpInfoDoc* doc_ = nullptr;
    std::uint32_t jobId_ = 0;
    std::uint32_t copiesForImpressions_ = 1;
    std::uint32_t pagesInJob_ = 0;
    std::uint32_t pagesInDoc_ = 0;
    std::uint32_t pagesWithoutRaster_ = 0;
    bool rasterEnded_ = false;
    tagRavoHandle* ravo_ = nullptr;
    tagSglHandle* sgl_ = nullptr;
    tagSglCmdBuffer* sglBuffer_ = nullptr;
};

// The RAVO and SGRaster command sequence.
class CommandIS final : public Command {
public:
    CommandIS() = default;
    ~CommandIS() override;

    Result Initialize(void* userData, ComdmpWriteFunction write) override;
    Result StartJob(const ComdmpInfoJob& job) override;
    Result StartDoc(const ComdmpInfoDoc& doc) override;
    Result StartPage() override;
    Result StartRaster(const DumpPoint& point) override;
    Result TransferRaster(const RasterLine& line, bool lastBand) override;
    Result PlaceRaster(const RasterLine& line, std::vector<RasterCopy>* copies) override;
    Result CopyRaster(const RasterCopy* copies, std::size_t count) override;
    Result EndPlacedRaster() override;
    Result EndRaster() override;
    Result EndPage() override;
    Result EndDoc() override;
    Result EndJob() override;

    CmdSvcProviderIS* provider() { return provider_.get(); }

private:
    bool initialized_ = false;
    bool documentStarted_ = false;
    std::unique_ptr<CmdSvcProviderIS> provider_;
};

} // namespace dp::print
