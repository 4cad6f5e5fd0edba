// The send exports: media data written into the printer as one RAVO job on
// the "media" service, then its completion polled.
#include "MediaSend.h"

#include "FileIO.h"
#include "JobCompletion.h"
#include "MediaExchange.h"

#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/Sequence.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace media {

namespace {

constexpr char kMediaSendUnit[] = "pipsMedia";
// A macro rather than a function, so that __LINE__ gives the line of the call. The format string
// is the first of the variadic arguments, so each use needs at least a message after the code.
#define LOG(level, code, ...) logging(kMediaSendUnit, __LINE__, level, code, __VA_ARGS__)

// Together with the interval below this sets the fixed wait: 900 polls at 2000 ms come to
// 1,800,000 ms, or about 30 minutes.
constexpr uint32_t kPolls = 900;
constexpr uint32_t kIntervalMs = 2000;
// Bit 24 of the flags argument of pmdSendData. It is tested with a mask, so other bits may be set
// beside it without effect on the test.
constexpr uint32_t kNoWaitFlag = 0x1000000;

// Returns the code it logs, so an export can reject its arguments in a single return statement.
uint32_t mediaSendParameterError() {
    LOG(kLogError, 6, "parameter error");
    return 6;
}

// The job sequence of a send, with its GUID job description and start parameters.
std::unique_ptr<CSequence> sendSequence() {
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(RAVOOP_SEND_DATA, nullptr, true));
    if (!sequence)
        return nullptr;
    // The name is built as a variable, unlike the other two parameters, because setCData has to be
    // applied before the node is handed to addStartParam.
    node_t name("ravo:jobname", "Media data transfer");
    name.setCData(true);
    // The first parameter that fails ends the chain, and the unique_ptr then destroys the
    // half-prepared sequence. Callers therefore get either a fully prepared sequence or null.
    if (!sequence->addStartParam(node_t("ravo:job_execution_mode", "not_store")) ||
        !sequence->addStartParam(node_t("ravo:job_execution_timing", "wait_script_end")) ||
        !sequence->addStartParam(name))
        return nullptr;
    return sequence;
}

// Reads in two passes: a call with a null buffer obtains the size, then a second call fills the
// vector. The text in what serves the log messages alone. On failure the vector may already have
// been resized, so its content counts only after a true result.
bool readWhole(const char* path, std::vector<uint8_t>* bytes, const char* what) {
    uint32_t size = 0;
    if (!CFileIO::ReadBinaryData(path, nullptr, &size)) {
        LOG(kLogError, 1, "fail get size %s", what);
        return false;
    }
    // The vector must have its full length before the second read, because that call writes
    // through the raw data pointer and cannot grow it.
    bytes->assign(size, 0);
    if (!CFileIO::ReadBinaryData(path, bytes->data(), &size)) {
        LOG(kLogError, 1, "fail read %s", what);
        return false;
    }
    return true;
}

// Collects the requests of one job and starts them together. Requests are added in the order they
// should run, each later one hooked to the first, and run then hands over that first request. At
// least one request must be added before run, since it takes the front of the vector. Nothing here
// waits for the job; that is a separate step after run returns 0.
class Job {
public:
    explicit Job(CSequence* sequence)
        : sequence_(sequence) {}

    // Each request carries the sequence's job description, which ties all of them to the same job.
    // The returned pointer stays valid while the Job lives: growing the vector moves the
    // unique_ptrs, not the requests they own.
    CSimpleRequest* add(uint32_t operation) {
        requests_.push_back(std::make_unique<CSimpleRequest>(
            "media", operation, sequence_->getJobDescription(), RAVOSEQ_BODY));
        // The first request is the head and must not be attached to itself. For a non-temporary
        // sendMedia the head is the media_unique_block request, and the pop_header and update
        // requests become its tail.
        if (requests_.size() > 1)
            requests_.front()->addTail(requests_.back().get());
        return requests_.back().get();
    }
    // A data request of the format with the payload in memory.
    bool addData(const char* format, const std::vector<uint8_t>& payload, const ParamList& extra) {
        // The request joins the chain before its parameters and payload are set. After a false
        // result an incomplete request remains in the job, so callers give up the whole job
        // instead of running it.
        CSimpleRequest* request = add(RAVOOP_SEND_DATA);
        ParamList params = {{"ravo:format", format},
                            {"ravo:datasize", std::to_string(payload.size())},
                            {"ravo:continue", "OFF"}};
        // Extras are appended after the three standard parameters, and a repeated name would be
        // kept twice. The map in pmdSendData behaves differently: there a repeated name replaces
        // the earlier value.
        params.insert(params.end(), extra.begin(), extra.end());
        for (const auto& [name, value] : params)
            if (!request->addParam(name.c_str(), value.c_str())) {
                LOG(kLogError, 1, "fail addParam (%s = %s)", name.c_str(), value.c_str());
                return false;
            }
        // The cast loses nothing, because the payloads passed in here come from readWhole, which
        // measures them in 32 bits.
        if (!request->copyAppData(payload.data(), static_cast<uint32_t>(payload.size()))) {
            LOG(kLogError, 1, "fail copyAppData %s(size = %u)", format,
                static_cast<unsigned>(payload.size()));
            return false;
        }
        return true;
    }
    // A data request whose payload is the whole file. The file is read here
    // rather than attached by path: the engine's send from a path gets no
    // answer to the data request on the command channel.
    bool addFile(const char* format, const char* path, const ParamList& extra, const char* what) {
        std::vector<uint8_t> payload;
        // The read comes first, so a file that cannot be read adds no request to the job.
        return readWhole(path, &payload, what) && addData(format, payload, extra);
    }
    uint32_t run(const _tagPipsConfig* config) {
        CResponseFilter filter;
        // The engine's result code is passed on unchanged, and the exports return it to their
        // caller in turn. A caller may therefore see codes other than those set in this code.
        const uint32_t result = sequence_->startAll(requests_.front().get(), config, &filter);
        if (result != 0)
            LOG(kLogError, result, "fail sequence start");
        return result;
    }

private:
    // Borrowed, not owned. In each function that makes a Job, the sequence is declared before it
    // and is therefore destroyed after it; keep that order.
    CSequence* sequence_;
    std::vector<std::unique_ptr<CSimpleRequest>> requests_;
};

// The fixed wait: 0 only for a reported success.
uint32_t waitForSuccess(const _tagPipsConfig* config, const char* jobDescription) {
    // Starting from unknown means that a wait which never writes a status cannot be mistaken for a
    // success.
    uint32_t status = kJobStatusUnknown;
    const uint32_t waited =
        CJobCompletion(config, jobDescription).Wait(&status, kPolls, kIntervalMs);
    // Both checks are needed: a wait result of 0 says that the monitoring ended normally, while
    // the job itself may still have ended in error or been cancelled. All those outcomes become 1
    // here; SendMediaDataList keeps them apart.
    if (waited == 0 && status == kJobStatusSuccess)
        return 0;
    LOG(kLogError, 1, "fail jobCompletion (retWaitJob = %u, jobStatus = %u", waited, status);
    return 1;
}

// Shared by SendMediaData and SendTempMediaData. Both files are read before any request is built,
// and the job starts after all requests are in place, so a local failure returns before anything
// is started on the printer.
uint32_t sendMedia(const _tagPipsConfig* config, const char* miniPopPath, const char* popHeaderPath,
                   const char* mediaId, bool temporary) {
    if (config == nullptr || miniPopPath == nullptr || popHeaderPath == nullptr ||
        mediaId == nullptr)
        return mediaSendParameterError();
    const std::unique_ptr<CSequence> sequence = sendSequence();
    if (!sequence) {
        LOG(kLogError, 1, "fail generate sequence");
        return 1;
    }
    std::vector<uint8_t> miniPop;
    std::vector<uint8_t> popHeader;
    if (!readWhole(miniPopPath, &miniPop, "miniPOP") ||
        !readWhole(popHeaderPath, &popHeader, "popHeader"))
        return 1;
    Job job(sequence.get());
    if (!job.addData("media_unique_block", miniPop, customMediaPair(mediaId)) ||
        !job.addData("pop_header", popHeader, {}))
        return 1;
    // The update request goes last, after the data it follows. A temporary send leaves it out and
    // so runs two requests instead of three.
    if (!temporary)
        job.add(RAVOOP_UPDATE_DATA);
    // If the start fails there is no job to wait for, so its code is returned at once.
    if (const uint32_t result = job.run(config); result != 0)
        return result;
    const uint32_t result = waitForSuccess(config, sequence->getJobDescription());
    LOG(kLogDebug, result, "SendMediaData end (result = %lu)", static_cast<unsigned long>(result));
    return result;
}

// Relies on its callers, SendPopHeader and DeleteMedia, to have rejected null arguments. Unlike
// sendMedia it has no temporary form: the update request is part of each run.
uint32_t sendPopHeader(const _tagPipsConfig* config, const char* popHeaderPath) {
    const std::unique_ptr<CSequence> sequence = sendSequence();
    if (!sequence) {
        LOG(kLogError, 1, "fail generate sequence");
        return 1;
    }
    std::vector<uint8_t> popHeader;
    if (!readWhole(popHeaderPath, &popHeader, "popHeader"))
        return 1;
    Job job(sequence.get());
    if (!job.addData("pop_header", popHeader, {}))
        return 1;
    job.add(RAVOOP_UPDATE_DATA);
    if (const uint32_t result = job.run(config); result != 0)
        return result;
    return waitForSuccess(config, sequence->getJobDescription());
}

// The poll count and interval of the configurable wait. Every retry entry
// holds the count in the high half of word 0 and the interval in
// milliseconds in word 1, as the engine reads the first entry.
void configuredWait(const _tagPipsConfig* config, uint32_t* polls, uint32_t* intervalMs) {
    *polls = kPolls;
    *intervalMs = kIntervalMs;
    // The wait is taken from the entry at index 1, so at least two entries must exist. With a null
    // array or fewer entries the defaults of 900 polls and 2000 ms stay.
    if (config->optionalRetries != nullptr && config->optionalRetryCount >= 2) {
        // For example, countAndTimeout 0x000A0005 gives 10 polls, the low half 5 being dropped by
        // the shift. A high half of 0 gives a count of 0, not the default.
        const _tagPipsOptionalRetry& entry = config->optionalRetries[1];
        *polls = entry.countAndTimeout >> 16;
        *intervalMs = entry.interval;
    }
}

} // namespace

} // namespace media

// The exports keep their plain C names and run on the plug-in's own code.
using namespace media;

#pragma GCC visibility push(default)
extern "C" {

uint32_t SendMediaData(const _tagPipsConfig* config, const char* miniPopPath,
                       const char* popHeaderPath, const char* mediaId) {
    return sendMedia(config, miniPopPath, popHeaderPath, mediaId, false);
}

uint32_t SendTempMediaData(const _tagPipsConfig* config, const char* miniPopPath,
                           const char* popHeaderPath, const char* mediaId) {
    return sendMedia(config, miniPopPath, popHeaderPath, mediaId, true);
}

uint32_t SendPopHeader(const _tagPipsConfig* config, const char* popHeaderPath) {
    if (config == nullptr || popHeaderPath == nullptr)
        return mediaSendParameterError();
    return sendPopHeader(config, popHeaderPath);
}

// What reaches the printer is the pop header file followed by an update request, the same as for
// SendPopHeader. deleteType and mediaId are checked and logged but not sent, so the content of the
// header file alone has to express the deletion.
uint32_t DeleteMedia(const _tagPipsConfig* config, uint32_t deleteType, const char* mediaId,
                     const char* popHeaderPath) {
    if (config == nullptr || mediaId == nullptr || popHeaderPath == nullptr || deleteType > 1)
        return mediaSendParameterError();
    LOG(kLogDebug, 0, "DeleteMedia sequence start success (deleteType = %d, PaperType = %s)",
        static_cast<int>(deleteType), mediaId);
    const uint32_t result = sendPopHeader(config, popHeaderPath);
    LOG(kLogDebug, result, "DeleteMedia end (result = %lu)", static_cast<unsigned long>(result));
    return result;
}

// Sends the whole list as one job with three requests per item: two items make a chain of six. The
// job starts after the loop, so a bad last item means that none of the list is sent. Unlike the
// other sends, this one uses the configurable wait and reports separate codes for time-out,
// abandoned monitoring, error and cancellation.
uint32_t SendMediaDataList(const _tagPipsConfig* config, const MEDIA_DATA_LIST_ITEM* items,
                           uint32_t count) {
    if (config == nullptr || items == nullptr || count == 0)
        return mediaSendParameterError();
    const std::unique_ptr<CSequence> sequence = sendSequence();
    if (!sequence) {
        LOG(kLogError, 1, "fail generate sequence");
        return 1;
    }
    Job job(sequence.get());
    for (uint32_t i = 0; i < count; ++i) {
        const MEDIA_DATA_LIST_ITEM& item = items[i];
        // Checked item by item, so files of earlier items may already have been read when 6 is
        // returned; the job and its sequence are then simply destroyed.
        if (item.mediaId == nullptr || item.popHeaderPath == nullptr || item.miniPopPath == nullptr)
            return mediaSendParameterError();
        if (!job.addFile("media_unique_block", item.miniPopPath, customMediaPair(item.mediaId),
                         "miniPOP")) {
            LOG(kLogError, 1, "Failed to generate SendMiniPopRequest");
            return 1;
        }
        if (!job.addFile("pop_header", item.popHeaderPath, {}, "popHeader")) {
            LOG(kLogError, 1, "Failed to generate SendPopHeaderRequest");
            return 1;
        }
        // Each item gets its own update directly after its two data requests, rather than one
        // update at the end of the list.
        job.add(RAVOOP_UPDATE_DATA);
    }
    if (const uint32_t result = job.run(config); result != 0)
        return result;
    uint32_t polls = 0;
    uint32_t intervalMs = 0;
    configuredWait(config, &polls, &intervalMs);
    uint32_t status = kJobStatusUnknown;
    const uint32_t waited =
        CJobCompletion(config, sequence->getJobDescription()).Wait(&status, polls, intervalMs);
    // A wait result of 4 means the polls ran out and becomes 42. Any other nonzero result becomes
    // 43, so this test has to come before the general one.
    if (waited == 4) {
        LOG(kLogError, 42, "job did not complete in specified time-out period");
        return 42;
    }
    if (waited != 0) {
        LOG(kLogError, 43, "job monitoring was abandoned before time-out comes");
        return 43;
    }
    // Reached only after a wait result of 0, when the status can be relied on to tell how the job
    // ended.
    switch (status) {
    case kJobStatusSuccess:
        return 0;
    case kJobStatusError:
        return 40;
    case kJobStatusCancelled:
        return 41;
    default:
        LOG(kLogError, 1, "job successfully completed but unknown status retreived (%u)", status);
        return 1;
    }
}

uint32_t pmdSendData(const _tagPipsConfig* config, const char* format, const uint8_t* data,
                     uint64_t size, const PMD_PARAM_PAIR* pairs, uint64_t pairCount,
                     uint32_t flags) {
    // The size arrives as 64 bits but copyAppData is given 32, so larger values are refused here,
    // which makes the later cast lossless. A null pairs pointer is accepted when pairCount is 0,
    // while data must be non-null even for size 0.
    if (config == nullptr || format == nullptr || data == nullptr || size > UINT32_MAX ||
        (pairs == nullptr && pairCount != 0)) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    const std::unique_ptr<CSequence> sequence = sendSequence();
    if (!sequence) {
        LOG(kLogError, 1, "failed to generate sequence.");
        return 1;
    }
    // A map, so that a caller's pair replaces a default of the same name: a pair ravo:continue=ON
    // removes the OFF set here. Parameters are then added in name order, not in the order the
    // caller gave.
    std::map<std::string, std::string> params = {
        {"ravo:format", format}, {"ravo:datasize", std::to_string(size)}, {"ravo:continue", "OFF"}};
    for (uint64_t i = 0; i < pairCount; ++i) {
        if (pairs[i].name == nullptr || pairs[i].value == nullptr) {
            LOG(kLogError, 6, "invalid additional parameter. %p=%p",
                static_cast<const void*>(pairs[i].name), static_cast<const void*>(pairs[i].value));
            return 6;
        }
        // Assignment through the index overwrites, so the last of several pairs with the same name
        // wins.
        params[pairs[i].name] = pairs[i].value;
    }
    Job job(sequence.get());
    CSimpleRequest* request = job.add(RAVOOP_SEND_DATA);
    for (const auto& [name, value] : params)
        if (!request->addParam(name.c_str(), value.c_str())) {
            LOG(kLogError, 1, "failed to add parameter. [%s : %s]", name.c_str(), value.c_str());
            return 1;
        }
    if (!request->copyAppData(data, static_cast<uint32_t>(size))) {
        LOG(kLogError, 1, "failed to copy application data. size[%u]", static_cast<unsigned>(size));
        return 1;
    }
    if (const uint32_t result = job.run(config); result != 0) {
        LOG(kLogError, result, "failed to communicate with printer.");
        return result;
    }
    // With the flag set, 0 means that the sequence started without error; how the job ended is not
    // reported. Without it the call blocks for the fixed wait.
    if ((flags & kNoWaitFlag) != 0)
        return 0;
    uint32_t status = kJobStatusUnknown;
    const uint32_t waited =
        CJobCompletion(config, sequence->getJobDescription()).Wait(&status, kPolls, kIntervalMs);
    if (waited == 0 && status == kJobStatusSuccess)
        return 0;
    LOG(kLogError, 1, "failed to wait job-completion(jobStatus = %u", status);
    return 1;
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
