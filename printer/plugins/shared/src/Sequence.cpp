/*
 * Runs a command exchange with a printer as a sequence: an optional status check, a start request,
 * the job configuration, the body requests and an end request. CUnitSeq::startAll() repeats the
 * whole sequence on timeouts, fullSequence() sets the order, and derived classes replace single
 * steps, for instance to add authentication or encryption. The requests all go out through
 * sendRequest(), which converts the port settings, sends the command, links the responses to a
 * filter and turns the outcome into one result code. The session belongs to the sequence until
 * startAll() hands it to the caller's filter, so a sequence normally serves for one start.
 * getSimpleRavoDataStrings() uses all this to fetch named values.
 */
#include "dp/plugin/shared/Sequence.h"

#include "dp/RavoNamespace.h"
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/NameResolver.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <strings.h>
#include <thread>

namespace {

constexpr char kSequenceUnit[] = "Sequence";
// A macro and not a function, so that __LINE__ gives the line of the log call.
#define LOG(level, code, ...) logging(kSequenceUnit, __LINE__, level, code, __VA_ARGS__)

void sleepMs(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool nonEmpty(const char* text) {
    return text != nullptr && *text != '\0';
}

// The name space every command carries, as heap copies for the call.
struct NameSpaceCopy {
    _tagXmlNameSpace nameSpace{};
    bool ok = false;
    NameSpaceCopy() {
        // Either copy can fail, so users must test ok first. The destructor frees both in any
        // case, as free() accepts null.
        nameSpace.prefix = ::strdup(dp::kRavoVendorPrefix);
        nameSpace.uri = ::strdup(dp::kRavoVendorNamespace);
        ok = nameSpace.prefix != nullptr && nameSpace.uri != nullptr;
    }
    ~NameSpaceCopy() {
        std::free(nameSpace.prefix);
        std::free(nameSpace.uri);
    }
    // A copied object would free the same two strings a second time.
    NameSpaceCopy(const NameSpaceCopy&) = delete;
    NameSpaceCopy& operator=(const NameSpaceCopy&) = delete;
};

} // namespace

// ---------------------------------------------------------------- free functions

bool ConnectionNeedsExclusiveControl(uint32_t portWord) {
    // The lower 16 bits hold the port type and the upper ones hold switches. Types 3 and 5 need
    // the control unless the switch turns it off.
    const uint32_t type = portWord & 0xFFFF;
    return (portWord & kPortNoExclusiveControl) == 0 && (type == 3 || type == 5);
}

// These two results make startAll() try again, and make fullSequence() leave out the end request.
bool timeout_error(uint32_t code) {
    return code == 4 || code == 32;
}

bool retry_interval(uint32_t milliseconds) {
    sleepMs(milliseconds);
    LOG(kLogDebug, 0, "[[RETRY]] by timeout");
    return true;
}

// Fills the connection data from the record. startAll() calls it once and sendRequest() again for
// each request, so a DNSSD name is resolved anew every time. The two retry structures are written
// only on success. A null record gives 1, which callers use as their null test.
uint32_t convertCommConfig(const _tagPipsConfig* record, _tagConnectInfo* connectInfo,
                           _tagCommRetry* connectRetry, _tagCommRetry* usbRetry) {
    if (record == nullptr || connectInfo == nullptr || connectRetry == nullptr ||
        usbRetry == nullptr) {
        LOG(kLogError, 1, "invalid parameter.");
        return 1;
    }
    // Cleared first, so fields that are not set below are zero.
    std::memset(connectInfo, 0, sizeof *connectInfo);
    const uint32_t portType = static_cast<uint32_t>(record->portType) & 0xFFFF;
    connectInfo->kind = portType;
    // The length is bounded by the array, so a port name that fills it without a terminator is
    // still read correctly.
    const std::string name(record->portName, strnlen(record->portName, sizeof record->portName));
    if (portType == PD_PORT_TYPE_DNSSD) {
        std::unique_ptr<CNameResolver> resolver(generateResolver(name.c_str()));
        if (!resolver) {
            LOG(kLogError, 1, "generateResolver() returned null in ravoseq.");
            return 1;
        }
        ipaddr_list addresses;
        const uint32_t code =
            resolver->resolve(name.c_str(), kResolveV4 | kResolveV6 | kResolveSingle, &addresses);
        // Resolver errors get sequence codes of their own, so a caller can tell a temporary
        // failure from an unknown name.
        if (code != kResolveOk) {
            LOG(kLogError, code, "could not resolve IP address from bonjour name(%s).",
                name.c_str());
            return code == kResolveTryAgain   ? kSeqResolveTryAgain
                   : code == kResolveNotFound ? kSeqResolveNotFound
                                              : kSeqResolveFailed;
        }
        // A successful call with an empty list counts as not found; this also protects front()
        // below.
        if (addresses.empty()) {
            LOG(kLogError, 0,
                "IP address resolution was successful but retreived no address from bonjour "
                "name(%s).",
                name.c_str());
            return kSeqResolveNotFound;
        }
        const ipaddr_t& first = addresses.front();
        // The comparison is >= because the terminator needs a place too: an array of N bytes takes
        // at most N - 1 characters.
        if (first.address.size() >= sizeof connectInfo->address) {
            LOG(kLogError, 1, "failed to copy str(%s)", first.address.c_str());
            return 1;
        }
        std::memcpy(connectInfo->address, first.address.c_str(), first.address.size() + 1);
        // The DNSSD type stored above is replaced by the kind of the address that was found, 1 for
        // V4 or 2 for V6.
        if (first.family == kFamilyV4)
            connectInfo->kind = 1;
        else if (first.family == kFamilyV6)
            connectInfo->kind = 2;
        else {
            LOG(kLogError, 1, "illegal address family(%d)", static_cast<int>(first.family));
            return 1;
        }
        connectInfo->interfaceIndex = first.port;
    } else {
        if (name.size() >= sizeof connectInfo->address) {
            LOG(kLogError, 1, "failed to copy str(%s)", name.c_str());
            return 1;
        }
        std::memcpy(connectInfo->address, name.c_str(), name.size() + 1);
        connectInfo->interfaceIndex = static_cast<uint32_t>(record->nicIndex);
    }
    connectInfo->cancelCallback = reinterpret_cast<void*>(record->cancelCallback);
    connectInfo->cancelCallbackParam = record->cancelParam;
    connectInfo->locationId = record->locationId;
    *connectRetry = {record->connectRetryCount, record->connectRetryInterval};
    *usbRetry = {record->usbRetryCount, record->usbRetryInterval};
    return 0;
}

// Reads the data size from a response while the command is running. A missing or empty size is
// stored as 0 and counts as success; text that is no decimal number gives 0xFFFFFFFF.
uint32_t datasizeResponseCallback(_tagCmdSpec* response, void* filter, void* size) {
    if (response == nullptr || filter == nullptr || size == nullptr)
        return 0xFFFFFFFF;
    auto* dataSize = static_cast<CDataSizeFilter*>(filter);
    auto* out = static_cast<uint32_t*>(size);
    // The response is only borrowed: it is linked without a manager and unlinked straight after
    // reading, so the filter never tries to free it.
    dataSize->linkResponse(response, 1, nullptr);
    std::string text;
    const uint32_t found = dataSize->get(&text);
    dataSize->unlinkResponse();
    if (found != 0 || text.empty()) {
        *out = 0;
        return 0;
    }
    return admbase::string10_to_uint32(text.c_str(), out) ? 0 : 0xFFFFFFFF;
}

// Reports the state of a running job to the user's function, then waits. The response may be null
// here: it is then linked with a count of 0, and the function is still called. A null progress
// ends the call at once.
uint32_t waitResponseCallback_including_void_read(_tagCmdSpec* response, void* filter,
                                                  void* progress) {
    auto* info = static_cast<tagPIPS_PROGRESS_CALLBACK_INFO*>(progress);
    if (info == nullptr)
        return 0;
    if (info->function != nullptr) {
        std::string text;
        uint32_t value = 0;
        if (auto* responseFilter = static_cast<CResponseFilter*>(filter);
            responseFilter != nullptr) {
            responseFilter->linkResponse(response, response != nullptr ? 1 : 0, nullptr);
            responseFilter->get(&text);
            value = responseFilter->convert(text.c_str());
            responseFilter->unlinkResponse();
        }
        // A value other than 0 from the user's function is returned without the wait. The text is
        // a local string, so the pointer is good only during that call.
        if (const uint32_t stop = info->function(text.c_str(), value, info->user); stop != 0)
            return stop;
    }
    // Waits at least 100 ms, so an interval of 0 or 50 does not turn into rapid polling; 500 stays
    // 500.
    sleepMs(std::max<uint32_t>(info->interval, 100));
    return 0;
}

// The variant that passes over null responses: no report and no wait, just 0.
uint32_t waitResponseCallback(_tagCmdSpec* response, void* filter, void* progress) {
    if (response == nullptr || progress == nullptr)
        return 0;
    return waitResponseCallback_including_void_read(response, filter, progress);
}

// Counts its own calls, not bytes, and hands the count to the user's function with a null text.
// Without a counter the value is 0. The interval has no lower limit here, unlike in the wait
// callbacks.
uint32_t senddataProgressCallback(_tagCmdSpec*, void* counter, void* progress) {
    auto* info = static_cast<tagPIPS_PROGRESS_CALLBACK_INFO*>(progress);
    if (info == nullptr)
        return 0;
    auto* sent = static_cast<uint32_t*>(counter);
    if (sent != nullptr)
        ++*sent;
    if (info->function != nullptr) {
        if (const uint32_t stop = info->function(nullptr, sent != nullptr ? *sent : 0, info->user);
            stop != 0)
            return stop;
    }
    sleepMs(info->interval);
    return 0;
}

// ---------------------------------------------------------------- CSequence

CSequence::CSequence(const char* param, bool makeGuid)
    : param_(param) {
    // If no GUID can be made, the description is left as an empty string.
    if (makeGuid && !admbase::generateGUID(jobDescription_, sizeof jobDescription_))
        jobDescription_[0] = '\0';
    readFixedJobDescription();
    // May be null when memory is short; startAll() tests for that instead of the constructor
    // reporting it.
    manager_ = new (std::nothrow) CPicottMng;
}

CSequence::~CSequence() {
    // Null after startAll() has handed the session to the filter, so it is not deleted twice.
    delete manager_;
}

bool CSequence::addStartParam(const node_t& node) {
    return ravo_rules::add_node(&startParams_, node, true, false);
}

// Replaces an earlier configuration. It is sent later by CJobSeq::setjobconfSequence(), once a job
// ID is known.
bool CSequence::setJobConf(const node_list& configuration) {
    jobConf_ = configuration;
    return true;
}

// ---------------------------------------------------------------- CUnitSeq

tagPICOTT_CALLBACK_INFO CUnitSeq::waitEntry(const CallbackPair& pair, uint32_t kind) const {
    // The expected-start entry keeps the plain callback even in the void-read mode, so null
    // responses are not reported for it.
    const bool voidRead =
        (mode_ & kSeqModeWaitIncludingVoidRead) != 0 && kind != dp::picott::kCallbackExpectedStart;
    return {voidRead ? waitResponseCallback_including_void_read : waitResponseCallback, pair.filter,
            pair.progress, kind};
}

// The array must have room for two entries. Callers pass null instead of the array when the count
// is 0.
uint32_t CUnitSeq::startEntries(tagPICOTT_CALLBACK_INFO* entries) const {
    uint32_t count = 0;
    if (startResp_.set())
        entries[count++] = waitEntry(startResp_, dp::picott::kCallbackWait);
    if (startExpResp_.set())
        entries[count++] = waitEntry(startExpResp_, dp::picott::kCallbackExpectedStart);
    return count;
}

// Runs the sequence, repeats it on timeouts and then passes the session to the filter. The filter
// needs the manager to free the last responses, so it must be able to outlive this object.
uint32_t CUnitSeq::startAll(CRequest* request, const _tagPipsConfig* record,
                            CResponseFilter* filter) {
    uint32_t retries = record != nullptr ? record->connectRetryCount : 0;
    uint32_t interval = 1000;
    if (record != nullptr && record->optionalRetryCount > 0 && record->optionalRetries != nullptr) {
        // The first optional entry overrides the defaults. Its upper 16 bits are the retry count
        // and the lower 16 the timeout that sendRequest() reads: 0x0003001E means 3 retries and a
        // timeout of 30. A count or interval of 0 keeps the default.
        const _tagPipsOptionalRetry first = record->optionalRetries[0];
        if ((first.countAndTimeout >> 16) != 0)
            retries = first.countAndTimeout >> 16;
        if (first.interval != 0)
            interval = first.interval;
    }
    // Null after an earlier start handed the session over, or when the constructor got no memory.
    if (manager_ == nullptr) {
        LOG(kLogError, 1,
            "session is null:this sequence may be already used. sequence can not be re-used.");
        return 1;
    }
    if (request == nullptr || filter == nullptr)
        return 1;
    _tagConnectInfo connect{};
    _tagCommRetry connectRetry{}, usbRetry{};
    // Also turns a null record away, which is why record can be used without a test below.
    if (const uint32_t converted = convertCommConfig(record, &connect, &connectRetry, &usbRetry);
        converted != 0)
        return converted;
    if (!manager_->Initialize(&connect, static_cast<uint32_t>(record->portType),
                              request->getService(), request->getOperationString())) {
        LOG(kLogError, 1, "Initialize() failed.");
        return 1;
    }
    uint32_t result = 0;
    // The first run is attempt 0, so a retry count of 3 allows up to four runs. Results other than
    // a timeout end the loop at once.
    for (uint32_t attempt = 0;; ++attempt) {
        result = fullSequence(request, record, filter, attempt);
        if (!timeout_error(result) || attempt >= retries)
            break;
        retry_interval(interval);
    }
    // Done for failed sequences too. If no response was ever linked, the filter has no manager and
    // refuses, and the session stays with this object.
    if (filter->setOwnerOfSession(true))
        manager_ = nullptr;
    return result;
}

// Sets the order of the steps: check, start, job configuration, body, end. A start that yields no
// job ID from the printer or the request ends the sequence there with 0.
uint32_t CUnitSeq::fullSequence(CRequest* request, const _tagPipsConfig* record,
                                CResponseFilter* filter, uint32_t attempt) {
    if (request == nullptr)
        return 1;
    // Only for repeated runs, and before any request of the new run is sent.
    if (attempt > 0)
        request->refreshHostJobId();
    if (const uint32_t blocked = PreCheck(record, request, attempt); blocked != 0) {
        LOG(kLogDebug, blocked, "PreCheck blocked process.");
        return blocked;
    }
    // The result is judged only after the configuration step, which therefore also runs after a
    // failed start if an ID is known.
    const uint32_t start = startSequence(request, record, filter, attempt);
    // The printer's ID takes precedence over the request's own. It is kept as a string because
    // later requests link new responses to the filter, which frees the one the pointer leads into.
    std::string jobId;
    if (const char* printerId = filter->getJobId(); nonEmpty(printerId))
        jobId = printerId;
    else
        jobId = request->getJobId();
    const char* id = jobId.empty() ? nullptr : jobId.c_str();
    if (const uint32_t conf = setjobconfSequence(record, attempt, id, request->getService());
        conf != 0)
        LOG(kLogError, conf, "CUnitSeq::fullSequence failed at setjobconf, ignoring.");
    if (start != 0) {
        LOG(kLogError, start, "CUnitSeq::fullSequence failed at start-request.");
        return start;
    }
    if (id == nullptr)
        return 0;
    // Starts as a failure: if the ID cannot be set, the body is skipped but the end request still
    // goes out.
    uint32_t body = 1;
    if (request->setJobId(id))
        body = bodySequence(request, record, filter, attempt, id);
    // A timeout returns without an end request, so startAll() can begin a new run.
    if (timeout_error(body)) {
        LOG(kLogError, body, "CUnitSeq::fullSequence failed at body-request.");
        return body;
    }
    // Sent even when the body failed, so the job that was started is also ended.
    CSimpleRequest endRequest(request->getService(), request->getOperation(), jobDescription_,
                              RAVOSEQ_END);
    uint32_t end = 1;
    if (endRequest.setJobId(id)) {
        // The end response goes to a filter of its own, so the caller's filter keeps the response
        // of the body.
        CResponseFilter discarded;
        end = endSequence(&endRequest, record, &discarded, attempt, id);
    }
    // A body error wins over an end error, since it came first.
    if (body != 0) {
        LOG(kLogError, body, "CUnitSeq::fullSequence failed at body-request.");
        return body;
    }
    if (end != 0) {
        LOG(kLogError, end, "CUnitSeq::fullSequence failed at end-request.");
        return end;
    }
    return 0;
}

// Decides whether the sequence may begin: 0 lets it go on, 2 means the printer is in a state other
// than idle or sleep, and other values are errors of the check itself.
uint32_t CUnitSeq::PreCheck(const _tagPipsConfig* record, CRequest* request, uint32_t attempt) {
    const char* service = request->getService();
    const uint32_t operation = request->getOperation();
    // Two commands skip the check. A print status query would only ask the same thing first,
    // though it is checked in the transport 40 mode; a maintenance cancel must get through while
    // the printer is busy.
    if (service != nullptr &&
        ((::strcasecmp(service, "print") == 0 && operation == RAVOOP_GET_STATUS &&
          (mode_ & kSeqModeTransport40) == 0) ||
         (::strcasecmp(service, "maintenance") == 0 && operation == RAVOOP_CANCEL_JOB))) {
        LOG(kLogDebug, 0, "PreCheck through by serv/op: %s/%u", service, operation);
        return 0;
    }
    const uint32_t portWord = record != nullptr ? static_cast<uint32_t>(record->portType) : 0;
    if (record != nullptr) {
        const bool exclusive = ConnectionNeedsExclusiveControl(portWord);
        // Two separate mode bits switch the check on, one for ports with exclusive control and one
        // for the others.
        const bool check = exclusive ? (mode_ & kSeqModePreCheckExclusive) != 0
                                     : (mode_ & kSeqModePreCheckOther) != 0;
        if (!check) {
            LOG(kLogDebug, 0, "PreCheck through by conntype/mode: %d/%#x",
                static_cast<int>(portWord), mode_);
            return 0;
        }
        if ((portWord & kPortSkipPreCheck) != 0) {
            LOG(kLogDebug, 0, "PreCheck through by override switch");
            return 0;
        }
    }
    // A GUID is 36 characters long, plus the terminator. The status query uses its own instead of
    // the job's.
    char guid[37] = {};
    admbase::generateGUID(guid, sizeof guid);
    CSimpleRequest status("print", RAVOOP_GET_STATUS, guid, RAVOSEQ_START);
    // Keeps sendRequest() from setting the transport 40 bit for this query.
    status.setPreCheck(true);
    // This filter borrows the session: it frees its responses through the manager on leaving, but
    // does not own the manager, so the sequence can go on with it.
    CResponseFilter filter;
    if (const uint32_t sent = sendRequest(&status, record, &filter, attempt, nullptr, 0);
        sent != 0) {
        if ((portWord & kPortIgnorePreCheckFailure) != 0 ||
            (mode_ & kSeqModeIgnorePreCheckFailure) != 0) {
            LOG(kLogDebug, sent, "PreCheck failed with code %d, but ignored by mode-setting.",
                static_cast<int>(sent));
            return 0;
        }
        return sent;
    }
    // Stricter than sendRequest(), which also returns 0 for an expected missing response. Here
    // that case has the result 3 and fails the check.
    if (filter.getResult() != 0) {
        LOG(kLogError, 1, "received non-OK response in PreCheck.");
        return 1;
    }
    const char* state = filter.getValueOf("ravo:status", nullptr, nullptr);
    if (state == nullptr) {
        LOG(kLogError, 1, "status not found in response, in PreCheck.");
        return 1;
    }
    if (::strcasecmp(state, "idle") == 0 || ::strcasecmp(state, "sleep") == 0)
        return 0;
    LOG(kLogInfo, 2, "PreCheck blocks farther process: status=%s", state);
    return 2;
}

// Sends one command and reduces the outcome to one code, 0 for success. The steps are port
// conversion, transport bits, command building, sending, linking and judging the response, and
// last the request's own checker. The filter must be one whose old responses may go, because
// linking frees them.
uint32_t CUnitSeq::sendRequest(CRequest* request, const _tagPipsConfig* record,
                               CResponseFilter* filter, uint32_t attempt,
                               const tagPICOTT_CALLBACK_INFO* entries, uint32_t count) {
    if (request == nullptr || filter == nullptr || manager_ == nullptr)
        return 1;
    _tagConnectInfo connect{};
    _tagCommRetry connectRetry{}, usbRetry{};
    if (const uint32_t converted = convertCommConfig(record, &connect, &connectRetry, &usbRetry);
        converted != 0)
        return converted;
    // The lower half of the word comes from the record and the upper half carries transport bits:
    // a value of 5 with both modes on becomes 0x30005. Masking first keeps stray upper bits of the
    // record out.
    usbRetry.word0 &= 0xFFFF;
    if ((mode_ & kSeqModeTransport20) != 0)
        usbRetry.word0 |= 0x10000;
    if ((mode_ & kSeqModeTransport40) != 0 && !request->isPreCheck())
        usbRetry.word0 |= 0x20000;
    // Stays 0 when the record has no optional entry; otherwise the lower half of the first entry.
    uint32_t timeout = 0;
    if (record->optionalRetryCount > 0 && record->optionalRetries != nullptr)
        timeout = record->optionalRetries[0].countAndTimeout & 0xFFFF;
    NameSpaceCopy nameSpace;
    if (!nameSpace.ok)
        return 7;
    const char* operation = request->getOperationString();
    const char* service = request->getService() != nullptr ? request->getService() : "";
    LOG(kLogDebug, 0, "[START] %s/%s", operation, service);
    cmdspec_autoptr spec;
    if (request->get(spec) == nullptr)
        return 1;
    _tagCmdSpec* responses = nullptr;
    uint32_t responseCount = 0;
    const uint32_t code =
        manager_->SendCommand(&connect, &connectRetry, &usbRetry, attempt, timeout, spec.subst(),
                              &nameSpace.nameSpace, 1, &responses, &responseCount, entries, count);
    LOG(kLogDebug, 0, "[END] %s/%s", operation, service);
    // Returns before linking, so after a transport error the filter keeps its earlier responses. A
    // code that maps to 0 is logged, and the responses are then handled as usual.
    if (code != 0) {
        LOG(kLogError, code, "CPicottMng::SendCommand failed.");
        if (const uint32_t mapped = pipico::errorCodeConvertPicott2Pips(code, nullptr); mapped != 0)
            return mapped;
    }
    // From here the filter has to free the responses, and strings taken from it earlier are no
    // longer valid.
    filter->linkResponse(responses, responseCount, manager_);
    switch (filter->getResult()) {
    case 0:
        LOG(kLogDebug, 0, "[RESULT] OK");
        break;
    case 1: {
        const char* detail = filter->getDetailString();
        LOG(kLogDebug, 0, "[RESULT] NG:%s", detail != nullptr ? detail : "");
        // An NG answer is turned into the code of its detail text, for example 25 for
        // NotSupportOperation.
        return filter->getDetailError();
    }
    case 3:
        // No response is an error only on a connection that can answer. With bidi off it is
        // expected and counts as success.
        if (manager_->IsBidiOn() != 0) {
            LOG(kLogDebug, 8, "[RESULT] no response:%s", "unexpected");
            return 8;
        }
        LOG(kLogDebug, 0, "[RESULT] no response:%s", "expected");
        break;
    default:
        LOG(kLogDebug, 8, "[RESULT] unknown");
        return 8;
    }
    // Reached for an OK answer or an expected missing one, and its verdict becomes the result.
    if (CResponseChecker* checker = request->getChecker(); checker != nullptr)
        return checker->check(filter, request);
    return 0;
}

uint32_t CUnitSeq::startSequence(CRequest* request, const _tagPipsConfig* record,
                                 CResponseFilter* filter, uint32_t attempt) {
    tagPICOTT_CALLBACK_INFO entries[2];
    const uint32_t count = startEntries(entries);
    return sendRequest(request, record, filter, attempt, count > 0 ? entries : nullptr, count);
}

// The base versions of body, end and job configuration send nothing and succeed, so a sequence
// that does not replace them consists of the start request.
uint32_t CUnitSeq::bodySequence(CRequest*, const _tagPipsConfig*, CResponseFilter*, uint32_t,
                                const char*) {
    return 0;
}

uint32_t CUnitSeq::endSequence(CRequest*, const _tagPipsConfig*, CResponseFilter*, uint32_t,
                               const char*) {
    return 0;
}

uint32_t CUnitSeq::setjobconfSequence(const _tagPipsConfig*, uint32_t, const char*, const char*) {
    return 0;
}

// Asks the printer for challenge data and adds the answer, worked out from the sequence's param
// and decode function, to the request. It must run before the real start request, which carries
// the result.
uint32_t CUnitSeq::addAuthData(CRequest* request, const _tagPipsConfig* record,
                               CResponseFilter* filter, uint32_t attempt) {
    if (request == nullptr)
        return 1;
    // The query goes out on a copy, so the caller's request does not pick up the challenge
    // question.
    std::unique_ptr<CRequest> copy(request->ThinReplication());
    if (!copy)
        return 7;
    copy->setStep(RAVOSEQ_START);
    if (!copy->addChallengeDataQuery()) {
        LOG(kLogError, 1, "CUnitSeq failed.");
        return 1;
    }
    tagPICOTT_CALLBACK_INFO entries[2];
    const uint32_t count = startEntries(entries);
    const uint32_t result =
        sendRequest(copy.get(), record, filter, attempt, count > 0 ? entries : nullptr, count);
    // The expected answer: NG with a missing, empty or ParameterError-free detail is what
    // getDetailError() reports as 15. The challenge is read from the parameters of the first
    // response.
    if (result == 15) {
        copy.reset();
        ResponseParamSet params;
        filter->retrieveParamSet(&params, 0);
        std::vector<RavoNameValue> list(params.begin(), params.end());
        return request->addAuthData(list, param_, decodeFunction_);
    }
    // An OK means the printer accepted the start without authentication. The job is ended again
    // and the sequence fails with 1.
    if (result == 0) {
        LOG(kLogError, 1, "CUnitSeq received unexpected response.");
        CSimpleRequest end(request->getService(), request->getOperation(), jobDescription_,
                           RAVOSEQ_END);
        const char* jobId = filter->getJobId();
        if (nonEmpty(jobId))
            end.setJobId(jobId);
        // A separate filter, because jobId still points into the response held by the caller's
        // filter.
        CResponseFilter discarded;
        endSequence(&end, record, &discarded, attempt, jobId);
        return 1;
    }
    // Other codes pass through unchanged, so a timeout here still leads to a retry in startAll().
    return result;
}

// ---------------------------------------------------------------- authenticated and job sequences

uint32_t CSimpleAuthSeq::startSequence(CRequest* request, const _tagPipsConfig* record,
                                       CResponseFilter* filter, uint32_t attempt) {
    // Authentication data goes into the request first; if that fails, no start request is sent.
    if (const uint32_t auth = CUnitSeq::addAuthData(request, record, filter, attempt); auth != 0)
        return auth;
    return CUnitSeq::startSequence(request, record, filter, attempt);
}

uint32_t CJobAuthSeq::startSequence(CRequest* request, const _tagPipsConfig* record,
                                    CResponseFilter* filter, uint32_t attempt) {
    if (const uint32_t auth = CUnitSeq::addAuthData(request, record, filter, attempt); auth != 0)
        return auth;
    return CJobSeq::startSequence(request, record, filter, attempt);
}

uint32_t CJobAuthWithEncryptSeq::startSequence(CRequest* request, const _tagPipsConfig* record,
                                               CResponseFilter* filter, uint32_t attempt) {
    if (const uint32_t auth = CUnitSeq::addAuthData(request, record, filter, attempt); auth != 0)
        return auth;
    return CJobSeq::startSequence(request, record, filter, attempt);
}

// Sends the start parameters on a copy of the request, so they do not end up in the body requests
// that follow.
uint32_t CJobSeq::startSequence(CRequest* request, const _tagPipsConfig* record,
                                CResponseFilter* filter, uint32_t attempt) {
    if (request == nullptr || record == nullptr || filter == nullptr)
        return 1;
    std::unique_ptr<CRequest> copy(request->ThinReplication());
    if (!copy)
        return 7;
    copy->setStep(RAVOSEQ_START);
    if (!startParams_.empty())
        copy->addParam(startParams_);
    tagPICOTT_CALLBACK_INFO entries[2];
    const uint32_t count = startEntries(entries);
    const uint32_t result =
        sendRequest(copy.get(), record, filter, attempt, count > 0 ? entries : nullptr, count);
    copy.reset();
    if (result != 0)
        return result;
    // Stores the printer's ID in the original request, since the copy that was sent is gone.
    if (const char* jobId = filter->getJobId(); nonEmpty(jobId) && !request->setJobId(jobId))
        return 1;
    // Keeps the parameters of the start response with the filter; a lack of memory here makes the
    // start fail with 7.
    return filter->memorizeParamSet();
}

// Sends the request and those chained to it, one after another with the same callback entries, and
// stops at the first failure.
uint32_t CJobSeq::bodyChain(CRequest* request, const _tagPipsConfig* record,
                            CResponseFilter* filter, uint32_t attempt, bool encrypt) {
    std::unique_ptr<CDataSizeFilter> dataSize(ravo_rules::generateDataSizeFilter());
    if (!dataSize) {
        LOG(kLogError, 1, "generateDataSizeFilter returned NULL.");
        return 1;
    }
    uint32_t size = 0;
    // Starts at 0 for the whole chain, so the progress count runs on from one request to the next.
    uint32_t sent = 0;
    tagPICOTT_CALLBACK_INFO entries[3];
    uint32_t count = 0;
    // The entries point to local variables, which is fine because they are used only by the sends
    // below. The data size entry is always there; the other two depend on what was set, so three
    // places are enough.
    entries[count++] = {datasizeResponseCallback, dataSize.get(), &size,
                        dp::picott::kCallbackDataSize};
    if (body_.set())
        entries[count++] = {senddataProgressCallback, &sent, body_.progress,
                            dp::picott::kCallbackSendProgress};
    if (bodyResp_.set())
        entries[count++] = waitEntry(bodyResp_, dp::picott::kCallbackWait);
    if (request == nullptr)
        return 1;
    // Taken before the loop, while the filter still holds the start response. The first send
    // replaces that response, yet the later requests need the same parameters.
    ResponseParamSet startParams;
    if (encrypt)
        filter->retrieveParamSet(&startParams, 0);
    const std::vector<RavoNameValue> params(startParams.begin(), startParams.end());
    for (CRequest* step = request; step != nullptr; step = step->getNext()) {
        if (encrypt) {
            // Adds the encryption parameters before the request is sent, separately for each
            // request because the format can differ. A non-zero result stops the chain.
            if (const uint32_t hook = step->addEncryptedDataParam(step->getFormat(), params,
                                                                  encryptKey_, encryptFunction_);
                hook != 0)
                return hook;
        }
        if (const uint32_t result = sendRequest(step, record, filter, attempt, entries, count);
            result != 0)
            return result;
    }
    return 0;
}

uint32_t CJobSeq::bodySequence(CRequest* request, const _tagPipsConfig* record,
                               CResponseFilter* filter, uint32_t attempt, const char*) {
    return bodyChain(request, record, filter, attempt, false);
}

uint32_t CJobWithEncryptSeq::bodySequence(CRequest* request, const _tagPipsConfig* record,
                                          CResponseFilter* filter, uint32_t attempt, const char*) {
    return bodyChain(request, record, filter, attempt, true);
}

uint32_t CJobSeq::endSequence(CRequest* request, const _tagPipsConfig* record,
                              CResponseFilter* filter, uint32_t attempt, const char*) {
    // The wait entry depends on progress alone, as the wait callbacks cope with a null filter.
    if (end_.progress != nullptr) {
        const tagPICOTT_CALLBACK_INFO entry = waitEntry(end_, dp::picott::kCallbackWait);
        return sendRequest(request, record, filter, attempt, &entry, 1);
    }
    return sendRequest(request, record, filter, attempt, nullptr, 0);
}

// Without a job ID or a stored configuration there is nothing to do, which counts as success.
// Failures give 1, and fullSequence() logs them and goes on.
uint32_t CJobSeq::setjobconfSequence(const _tagPipsConfig* record, uint32_t attempt,
                                     const char* jobId, const char* service) {
    if (!nonEmpty(jobId) || jobConf_.empty())
        return 0;
    if (record == nullptr || service == nullptr) {
        LOG(kLogError, 1, "pDevInfo and/or pService is NULL.");
        return 1;
    }
    CSimpleRequest request(service, RAVOOP_SET_JOB_CONFIGURATION, jobDescription_, RAVOSEQ_BODY);
    if (!request.setJobId(jobId)) {
        LOG(kLogError, 1, "setJobId failed.");
        return 1;
    }
    if (!request.addParam(jobConf_)) {
        LOG(kLogError, 1, "addParam failed.");
        return 1;
    }
    CResponseFilter filter;
    const uint32_t result = sendRequest(&request, record, &filter, attempt, nullptr, 0);
    // The filter is asked again because sendRequest() also returns 0 when a missing response is
    // expected; here that is a failure.
    if (result != 0 || filter.getResult() != 0) {
        LOG(kLogError, 1, "received non-OK response in SetJobConfigurationResponse.");
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- generator

CSequence* CSequenceGenerator::generate(uint32_t operationType, const char* param, bool makeGuid) {
    // Param is the switch for authentication: null or empty gives the plain variant of a sequence.
    // The caller owns the object, and null means no memory.
    const bool auth = nonEmpty(param);
    switch (operationType) {
    case 0:
        return new (std::nothrow) CSimpleSeq(param, makeGuid);
    case 1:
        // The cast gives both branches of the conditional a common type, since the two classes are
        // siblings to the compiler.
        return auth ? static_cast<CSequence*>(new (std::nothrow) CSimpleAuthSeq(param, makeGuid))
                    : new (std::nothrow) CSimpleSeq(param, makeGuid);
    case 2:
    case 3:
        return auth ? static_cast<CSequence*>(new (std::nothrow) CJobAuthSeq(param, makeGuid))
                    : new (std::nothrow) CJobSeq(param, makeGuid);
    case 4:
    case 5:
    case 23:
        return auth ? static_cast<CSequence*>(new (std::nothrow)
                                                  CJobAuthWithEncryptSeq(param, makeGuid))
                    : new (std::nothrow) CJobWithEncryptSeq(param, makeGuid);
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 21:
    case 22:
        // These types get the plain job sequence even when param is given.
        return new (std::nothrow) CJobSeq(param, makeGuid);
    default:
        return new (std::nothrow) CSimpleSeq(param, makeGuid);
    }
}

// ---------------------------------------------------------------- value query

namespace {

// Looks up the wanted names and builds a list of those that were found. Missing names are no
// error: the flags show which values were delivered. If none is found the result is 0 and the
// outputs keep what the caller set.
uint32_t retrieveRavoValues(CResponseFilter* filter, const std::map<uint64_t, std::string>& wanted,
                            uint64_t* flags, _tagPipsIString** list, uint32_t* count) {
    std::vector<std::pair<uint64_t, const char*>> values;
    for (const auto& [flag, name] : wanted)
        if (const char* value = filter->getValueOf(name.c_str(), nullptr, nullptr);
            value != nullptr)
            values.emplace_back(flag, value);
    if (values.empty())
        return 0;
    // The trailing parentheses set the entries to zero. The caller has to free each value with
    // free() and the list with delete[].
    auto* out = new (std::nothrow) _tagPipsIString[values.size()]();
    if (out == nullptr)
        return 7;
    uint64_t delivered = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        out[i].value = ::strdup(values[i].second);
        out[i].flag = values[i].first;
        if (out[i].value == nullptr) {
            // Releases the copies made before the failing one, so the caller gets either a whole
            // list or none.
            for (size_t j = 0; j < i; ++j)
                std::free(out[j].value);
            delete[] out;
            return 7;
        }
        // Joins the bits of the delivered values, so flags 1 and 4 are reported as 5.
        delivered |= values[i].first;
    }
    *list = out;
    *flags = delivered;
    *count = static_cast<uint32_t>(values.size());
    return 0;
}

} // namespace

// On entry *flags holds the bits of the wanted values, on return those of the delivered ones. The
// list and count are cleared early, so they are defined after later failures too.
uint32_t getSimpleRavoDataStrings(const _tagPipsConfig* record, const char* service,
                                  uint32_t operationType, const _tagPipsIString* table,
                                  size_t tableSize, uint64_t* flags, _tagPipsIString** list,
                                  uint32_t* count, const char* param, bool makeGuid) {
    constexpr char kQueryUnit[] = "common_api_for_service_libs";
    if (flags == nullptr || list == nullptr || count == nullptr)
        return 6;
    *list = nullptr;
    *count = 0;
    if (table == nullptr || tableSize == 0) {
        *flags = 0;
        return 6;
    }
    // Keyed by flag, so the list comes out in rising order of flags, and the last name counts if a
    // flag is repeated. With *flags at 5 and table flags 1, 2 and 4, the entries for 1 and 4 are
    // taken.
    std::map<uint64_t, std::string> wanted;
    for (size_t i = 0; i < tableSize; ++i)
        if ((table[i].flag & *flags) != 0 && table[i].value != nullptr)
            wanted[table[i].flag] = table[i].value;
    *flags = 0;
    // Nothing in the table was asked for, so the call fails before any contact with the printer.
    if (wanted.empty())
        return 6;
    // Declared before the request and the filter, so it is destroyed after them and the filter can
    // still free responses through a session it does not own.
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(operationType, param, makeGuid));
    if (!sequence) {
        logging(kQueryUnit, __LINE__, kLogError, 1, "failed to generate CSequence.");
        return 1;
    }
    CSimpleRequest request(service, operationType, sequence->getJobDescription(), RAVOSEQ_START);
    CResponseFilter filter;
    if (const uint32_t result = sequence->startAll(&request, record, &filter); result != 0) {
        logging(kQueryUnit, __LINE__, kLogError, result, "failed to start ravo sequence.");
        return result;
    }
    // The values are duplicated while the filter still holds the responses they point into.
    return retrieveRavoValues(&filter, wanted, flags, list, count);
}

// The next source of a unity compile defines its own.
#undef LOG
