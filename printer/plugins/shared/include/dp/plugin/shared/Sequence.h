// The RAVO sequence engine: one exchange with a printer as a pre-check that
// the printer is free, a start command, for job operations a body and an end
// command around the job id, optional job configuration, retries on
// time-out and progress callbacks while the transport waits. The responses
// stay in the caller's response filter, which also takes over the session.
#pragma once

#include "dp/PicottInterface.h"
#include "dp/PipsConfig.h"
#include "dp/plugin/shared/PicottMng.h"
#include "dp/plugin/shared/RavoRequest.h"
#include "dp/plugin/shared/ResponseFilter.h"

#include <cstddef>
#include <cstdint>

extern "C" {
#pragma pack(push, 4)
// The caller's progress record: function(text, value, user) returns non-zero
// to stop; interval in milliseconds.
struct tagPIPS_PROGRESS_CALLBACK_INFO {
    uint32_t (*function)(const char* text, uint32_t value, void* user);
    void* user;
    uint32_t interval;
};
// One value of a value query: a heap text (free()) and its flag.
struct _tagPipsIString {
    char* value;
    uint64_t flag;
};
#pragma pack(pop)
}
static_assert(sizeof(tagPIPS_PROGRESS_CALLBACK_INFO) == 20);
static_assert(offsetof(tagPIPS_PROGRESS_CALLBACK_INFO, user) == 8);
static_assert(offsetof(tagPIPS_PROGRESS_CALLBACK_INFO, interval) == 16);
static_assert(sizeof(_tagPipsIString) == 16);

// Mode bits of a sequence.
inline constexpr uint32_t kSeqModePreCheckExclusive = 0x1;
inline constexpr uint32_t kSeqModePreCheckOther = 0x2;
inline constexpr uint32_t kSeqModeIgnorePreCheckFailure = 0x8;
inline constexpr uint32_t kSeqModeWaitIncludingVoidRead = 0x10;
inline constexpr uint32_t kSeqModeTransport20 = 0x20;
inline constexpr uint32_t kSeqModeTransport40 = 0x40;

// Port word bits above the port type.
inline constexpr uint32_t kPortIgnorePreCheckFailure = 0x10000;
inline constexpr uint32_t kPortSkipPreCheck = 0x20000;
inline constexpr uint32_t kPortNoExclusiveControl = 0x40000;

// Name-resolution failures of a DNS-SD port.
inline constexpr uint32_t kSeqResolveNotFound = 65573;
inline constexpr uint32_t kSeqResolveTryAgain = 65574;
inline constexpr uint32_t kSeqResolveFailed = 65575;

bool ConnectionNeedsExclusiveControl(uint32_t portWord);
bool timeout_error(uint32_t code);
bool retry_interval(uint32_t milliseconds);
// The transport's records from the connection record; 0, 1 or a
// name-resolution code.
uint32_t convertCommConfig(const _tagPipsConfig* record, _tagConnectInfo* connectInfo,
                           _tagCommRetry* connectRetry, _tagCommRetry* usbRetry);

// The transport's callbacks.
uint32_t datasizeResponseCallback(_tagCmdSpec* response, void* filter, void* size);
uint32_t waitResponseCallback(_tagCmdSpec* response, void* filter, void* progress);
uint32_t waitResponseCallback_including_void_read(_tagCmdSpec* response, void* filter,
                                                  void* progress);
uint32_t senddataProgressCallback(_tagCmdSpec* response, void* counter, void* progress);

class CSequence {
public:
    CSequence(const char* param, bool makeGuid);
    virtual ~CSequence();
    CSequence(const CSequence&) = delete;
    CSequence& operator=(const CSequence&) = delete;

    // One call per sequence object: the plug-in result.
    virtual uint32_t startAll(CRequest* request, const _tagPipsConfig* record,
                              CResponseFilter* filter) = 0;
    virtual void setPasswordDecodeLogic(void* function) { decodeFunction_ = function; }
    virtual void setEncryptDataLogic(void* function, const char* key) {
        encryptFunction_ = function;
        encryptKey_ = key;
    }
    virtual void setParam(const char* param) { param_ = param; }
    virtual const char* getParam() const { return param_; }
    virtual const char* getJobDescription() const { return jobDescription_; }
    virtual bool addStartParam(const node_t& node);
    virtual void setEndSeqCallback(tagPIPS_PROGRESS_CALLBACK_INFO* p, CResponseFilter* f) {
        end_ = {p, f};
    }
    virtual void setBodySeqCallback(tagPIPS_PROGRESS_CALLBACK_INFO* p, CResponseFilter* f) {
        body_ = {p, f};
    }
    virtual void setBodyRespCallback(tagPIPS_PROGRESS_CALLBACK_INFO* p, CResponseFilter* f) {
        bodyResp_ = {p, f};
    }
    virtual void setStartRespCallback(tagPIPS_PROGRESS_CALLBACK_INFO* p, CResponseFilter* f) {
        startResp_ = {p, f};
    }
    virtual void setStartExpRespCallback(tagPIPS_PROGRESS_CALLBACK_INFO* p, CResponseFilter* f) {
        startExpResp_ = {p, f};
    }
    virtual bool setJobConf(const node_list& configuration);
    virtual void setMode(uint32_t mode) { mode_ = mode; }
    virtual uint32_t getMode() const { return mode_; }
    virtual uint32_t readFixedJobDescription() { return 0; }

protected:
    struct CallbackPair {
        tagPIPS_PROGRESS_CALLBACK_INFO* progress = nullptr;
        CResponseFilter* filter = nullptr;
        bool set() const { return progress != nullptr || filter != nullptr; }
    };

    CPicottMng* manager_ = nullptr;
    const char* param_ = nullptr;
    char jobDescription_[37] = {};
    void* decodeFunction_ = nullptr;
    void* encryptFunction_ = nullptr;
    const char* encryptKey_ = nullptr;
    node_list startParams_;
    CallbackPair end_, body_, bodyResp_, startResp_, startExpResp_;
    node_list jobConf_;
    uint32_t mode_ = 1;
};

class CUnitSeq : public CSequence {
public:
    using CSequence::CSequence;
    uint32_t startAll(CRequest* request, const _tagPipsConfig* record,
                      CResponseFilter* filter) override;
    virtual uint32_t fullSequence(CRequest* request, const _tagPipsConfig* record,
                                  CResponseFilter* filter, uint32_t attempt);
    virtual uint32_t PreCheck(const _tagPipsConfig* record, CRequest* request, uint32_t attempt);
    virtual uint32_t startSequence(CRequest* request, const _tagPipsConfig* record,
                                   CResponseFilter* filter, uint32_t attempt);
    virtual uint32_t bodySequence(CRequest* request, const _tagPipsConfig* record,
                                  CResponseFilter* filter, uint32_t attempt, const char* jobId);
    virtual uint32_t endSequence(CRequest* request, const _tagPipsConfig* record,
                                 CResponseFilter* filter, uint32_t attempt, const char* jobId);
    virtual uint32_t setjobconfSequence(const _tagPipsConfig* record, uint32_t attempt,
                                        const char* jobId, const char* service);
    virtual uint32_t sendRequest(CRequest* request, const _tagPipsConfig* record,
                                 CResponseFilter* filter, uint32_t attempt,
                                 const tagPICOTT_CALLBACK_INFO* entries, uint32_t count);
    virtual uint32_t addAuthData(CRequest* request, const _tagPipsConfig* record,
                                 CResponseFilter* filter, uint32_t attempt);

protected:
    // The start callbacks' entries: start-response, then start-expected-response.
    uint32_t startEntries(tagPICOTT_CALLBACK_INFO* entries) const;
    // The response-wait entry of a pair, chosen by mode bit 0x10.
    tagPICOTT_CALLBACK_INFO waitEntry(const CallbackPair& pair, uint32_t kind) const;
};

class CSimpleSeq : public CUnitSeq {
public:
    using CUnitSeq::CUnitSeq;
    uint32_t addAuthData(CRequest*, const _tagPipsConfig*, CResponseFilter*, uint32_t) override {
        return 0;
    }
};

class CSimpleAuthSeq : public CSimpleSeq {
public:
    using CSimpleSeq::CSimpleSeq;
    uint32_t startSequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                           uint32_t attempt) override;
};

class CJobSeq : public CUnitSeq {
public:
    using CUnitSeq::CUnitSeq;
    uint32_t startSequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                           uint32_t attempt) override;
    uint32_t bodySequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                          uint32_t attempt, const char* jobId) override;
    uint32_t endSequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                         uint32_t attempt, const char* jobId) override;
    uint32_t setjobconfSequence(const _tagPipsConfig* record, uint32_t attempt, const char* jobId,
                                const char* service) override;
    uint32_t addAuthData(CRequest*, const _tagPipsConfig*, CResponseFilter*, uint32_t) override {
        return 0;
    }

protected:
    // The body chain; with encrypt, each request's encryption hook first.
    uint32_t bodyChain(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                       uint32_t attempt, bool encrypt);
};

class CJobAuthSeq : public CJobSeq {
public:
    using CJobSeq::CJobSeq;
    uint32_t startSequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                           uint32_t attempt) override;
};

class CJobWithEncryptSeq : public CJobSeq {
public:
    using CJobSeq::CJobSeq;
    uint32_t bodySequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                          uint32_t attempt, const char* jobId) override;
};

class CJobAuthWithEncryptSeq : public CJobWithEncryptSeq {
public:
    using CJobWithEncryptSeq::CJobWithEncryptSeq;
    uint32_t startSequence(CRequest* request, const _tagPipsConfig* record, CResponseFilter* filter,
                           uint32_t attempt) override;
};

class CSequenceGenerator {
public:
    // A new sequence of the class the operation type and parameter ask for;
    // null when out of memory. The caller deletes it.
    static CSequence* generate(uint32_t operationType, const char* param, bool makeGuid);
};

// The value query by flags: the table names an element per flag; the
// values of the wanted flags come back as a list (release each text with
// free() and the list with delete[]). 0, 6 (nothing wanted), 7, or the
// sequence's code.
uint32_t getSimpleRavoDataStrings(const _tagPipsConfig* record, const char* service,
                                  uint32_t operationType, const _tagPipsIString* table,
                                  size_t tableSize, uint64_t* flags, _tagPipsIString** list,
                                  uint32_t* count, const char* param, bool makeGuid);
