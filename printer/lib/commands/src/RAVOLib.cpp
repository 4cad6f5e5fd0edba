// Handles, the buffer protocol and the document envelope of the RAVO command
// library, with the elements of every command but SetConfiguration.
#include "dp/commands/RAVOLib.h"

#include "RAVOConfiguration.h"
#include "RAVOLibSub.h"
#include "RavoWriter.h"
#include "dp/RavoNamespace.h"

#include <atomic>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace ravolib;

namespace {

std::atomic<std::int32_t> g_lastErrorNoInstance{0};

void setProcessError(std::int32_t code) {
    g_lastErrorNoInstance.store(code, std::memory_order_relaxed);
}

void* defaultAllocate(void*, std::size_t size) {
    return std::malloc(size);
}
void defaultFree(void*, void* block) {
    std::free(block);
}

// Command numbers; error codes derive from them.
enum class Command : int {
    StartJob = 1,
    SetJobConfiguration = 2,
    SetConfiguration = 3,
    VendorCmd = 4,
    SendData = 5,
    EndJob = 6,
    CancelJob = 7,
    GetStatus = 8,
    GetJobIDList = 9,
    GetCapability = 10,
};

std::int32_t base(Command c) {
    return -100 * (static_cast<int>(c) + 1);
}
std::int32_t checkCode(Command c) {
    return base(c) - 1;
}
std::int32_t noWorkBufferCode(Command c) {
    return base(c) - 2;
}
std::int32_t noFitCode(Command c) {
    return base(c) - 3;
}

constexpr std::int32_t kErrorNullArgument = -1;
constexpr std::int32_t kErrorBufferTooSmall = -4;

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kRootCommon =
    "<cmd xmlns:ravo=\"" DP_RAVO_NAMESPACE_BASE "/ns/cmd/2008/07/common/\">";
constexpr std::string_view kRootVendor =
    "<cmd xmlns:ravo=\"" DP_RAVO_NAMESPACE_BASE
    "/ns/cmd/2008/07/common/\" xmlns:vqz=\"" DP_RAVO_NAMESPACE_BASE "/ns/cmd/2008/07/tenzo/\">";
constexpr std::string_view kOperationStart = "<ravo:contents><ravo:operation>";
constexpr std::string_view kOperationEnd =
    "</ravo:operation><ravo:param_set servicetype=\"print\">";
constexpr std::string_view kContentsEnd = "</ravo:param_set></ravo:contents>";
constexpr std::string_view kRootEnd = "</cmd>";

struct CommandInfo {
    std::string_view operation;
    bool vendorNamespace;
    bool reservesJobId;
};

CommandInfo info(Command c) {
    switch (c) {
    case Command::StartJob:
        return {"StartJob", true, true};
    case Command::SetJobConfiguration:
        return {"SetJobConfiguration", false, true};
    case Command::SetConfiguration:
        return {"SetConfiguration", false, true};
    case Command::VendorCmd:
        return {"VendorCmd", true, true};
    case Command::SendData:
        return {"SendData", false, true};
    case Command::EndJob:
        return {"EndJob", false, true};
    case Command::CancelJob:
        return {"CancelJob", false, true};
    case Command::GetStatus:
        return {"GetStatus", false, false};
    case Command::GetJobIDList:
        return {"GetJobIDList", false, false};
    case Command::GetCapability:
        return {"GetCapability", false, false};
    }
    assert(false && "unknown command");
    return {};
}

std::string_view root(Command c) {
    return info(c).vendorNamespace ? kRootVendor : kRootCommon;
}

std::size_t headerLength(Command c) {
    return kDeclaration.size() + root(c).size();
}

std::size_t emptyDocumentLength(Command c) {
    return headerLength(c) + kOperationStart.size() + info(c).operation.size() +
           kOperationEnd.size() + kContentsEnd.size() + kRootEnd.size();
}

template <std::size_t N>
std::uint64_t sumReserved(std::uint64_t mask, const std::uint32_t (&lengths)[N]) {
    std::uint64_t sum = 0;
    for (std::size_t bit = 0; bit < N; ++bit) {
        if (mask & (std::uint64_t{1} << bit))
            sum += lengths[bit];
    }
    return sum;
}

bool hasBit(std::uint64_t mask, unsigned bit) {
    return (mask & (std::uint64_t{1} << bit)) != 0;
}

// Lists longer than the checks allow are refused after sizing; their
// reservation is bounded so the estimate cannot overflow.
std::uint32_t boundedCount(std::uint32_t count) {
    return count > RAVO_LIST_MAX ? RAVO_LIST_MAX + 1 : count;
}

constexpr std::uint64_t kJobDataSizeMax = std::numeric_limits<std::uint32_t>::max();

// ---- StartJob --------------------------------------------------------------

// Bit 11 (account items) is reserved per item, below.
constexpr std::uint32_t kStartJobReserved[] = {33,  25,  61, 70, 26, 296, 171,
                                               115, 121, 31, 27, 0,  59};
constexpr std::uint32_t kAccountInfoReserved = 39;
constexpr std::uint32_t kAccountItemReserved = 187;

// Replaces every "]]>" by "]]?" within the first limit characters, so no
// text can close its CDATA section; the length stays.
template <std::size_t N> void cleanText(char (&field)[N], std::size_t limit) {
    std::size_t length = fieldLength(field);
    if (length > limit)
        length = limit;
    for (std::size_t i = 0; i + 2 < length; ++i) {
        if (field[i] == ']' && field[i + 1] == ']' && field[i + 2] == '>')
            field[i + 2] = '?';
    }
}

std::uint64_t reserved(const tagRavoStartJobParam& p) {
    std::uint64_t sum = sumReserved(p.mask, kStartJobReserved);
    if (hasBit(p.mask, 11)) {
        std::uint32_t count = boundedCount(p.accountItemCount);
        sum += kAccountInfoReserved + std::uint64_t{kAccountItemReserved} * count;
        // Names are written as attribute text; their character references
        // take room of their own.
        if (p.accountItems != nullptr && p.accountItemCount <= RAVO_LIST_MAX) {
            for (std::uint32_t i = 0; i < count; ++i) {
                std::string_view name(p.accountItems[i].name, fieldLength(p.accountItems[i].name));
                sum += escapedLength(name, true) - name.size();
            }
        }
    }
    return sum;
}

std::int32_t check(tagRavoStartJobParam& p) {
    constexpr std::int32_t refused = -201;
    if (p.jobId > kJobIdMax || (p.mask & 0x1FFF) == 0)
        return refused;
    cleanText(p.jobName, RAVO_JOBNAME_MAX);
    cleanText(p.userName, RAVO_USERNAME_MAX);
    cleanText(p.computerName, RAVO_COMPUTERNAME_MAX);
    cleanText(p.jobDescription, RAVO_JOBDESCRIPTION_MAX);
    if (hasBit(p.mask, 5) && fieldLength(p.jobName) > RAVO_JOBNAME_MAX)
        return refused;
    if (hasBit(p.mask, 6) && fieldLength(p.userName) > RAVO_USERNAME_MAX)
        return refused;
    if (hasBit(p.mask, 7) && fieldLength(p.computerName) > RAVO_COMPUTERNAME_MAX)
        return refused;
    if (hasBit(p.mask, 8) && fieldLength(p.jobDescription) > RAVO_JOBDESCRIPTION_MAX)
        return refused;
    if (hasBit(p.mask, 11)) {
        if (p.accountItemCount == 0 || p.accountItemCount > RAVO_LIST_MAX ||
            p.accountItems == nullptr)
            return refused;
        for (std::uint32_t i = 0; i < p.accountItemCount; ++i) {
            tagRavoAccountItem& item = p.accountItems[i];
            if (fieldLength(item.name) > RAVO_ACCOUNT_TEXT_MAX ||
                fieldLength(item.value) > RAVO_ACCOUNT_TEXT_MAX)
                return refused;
            cleanText(item.value, RAVO_ACCOUNT_TEXT_MAX);
        }
    }
    return 0;
}

template <std::size_t N> std::string_view text(const char (&field)[N]) {
    return std::string_view(field, fieldLength(field));
}

bool writeElements(RavoWriter& w, tagRavoStartJobParam& p, std::size_t) {
    if (hasBit(p.mask, 0))
        w.elementJobId("ravo:jobID", p.jobId);
    if (hasBit(p.mask, 1))
        w.element("ravo:bidi", p.bidi != 0 ? "1" : "0");
    if (hasBit(p.mask, 2))
        w.elementKeyword("ravo:job_execution_mode", RAVOParamToRAVOStr_JobExecutionMode,
                         p.jobExecutionMode, "not_store");
    if (hasBit(p.mask, 3))
        w.elementKeyword("ravo:job_execution_timing", RAVOParamToRAVOStr_JobExecutionTiming,
                         p.jobExecutionTiming, "immediate");
    if (hasBit(p.mask, 4))
        w.elementUnsigned("ravo:box", p.boxNumber);
    if (hasBit(p.mask, 5))
        w.elementCdata("ravo:jobname", text(p.jobName));
    if (hasBit(p.mask, 6))
        w.elementCdata("ravo:username", text(p.userName));
    if (hasBit(p.mask, 7))
        w.elementCdata("ravo:computername", text(p.computerName));
    if (hasBit(p.mask, 8))
        w.elementCdata("ravo:job_description", text(p.jobDescription));
    if (hasBit(p.mask, 9)) {
        w.startTag("vqz:jkey1");
        w.putHex(p.jobKey1, 8);
        w.endTag("vqz:jkey1");
    }
    if (hasBit(p.mask, 10)) {
        w.startTag("vqz:jkey2");
        w.putHex(p.jobKey2, 4);
        w.endTag("vqz:jkey2");
    }
    if (hasBit(p.mask, 11)) {
        w.startTag("ravo:account_info");
        for (std::uint32_t i = 0; i < p.accountItemCount; ++i) {
            const tagRavoAccountItem& item = p.accountItems[i];
            w.put("<ravo:account_item name=\"");
            w.putEscaped(text(item.name), true);
            w.put("\"><![CDATA[");
            w.put(text(item.value));
            w.put("]]></ravo:account_item>");
        }
        w.endTag("ravo:account_info");
    }
    if (hasBit(p.mask, 12))
        w.elementKeyword("vqz:host_environment", RAVOParamToRAVOStr_HostEnvironment,
                         p.hostEnvironment, "other");
    return w.ok();
}

void afterWrite(tagRavoStartJobParam&) {}

// ---- SetJobConfiguration ---------------------------------------------------

constexpr std::uint32_t kJobConfigReserved[] = {33, 38, 48, 46, 45, 59};

std::uint64_t reserved(const tagRavoJobConfigParam& p) {
    return sumReserved(p.mask, kJobConfigReserved);
}

std::int32_t check(const tagRavoJobConfigParam& p) {
    constexpr std::int32_t refused = -301;
    if (p.jobId > kJobIdMax || (p.mask & 0x3F) == 0)
        return refused;
    if (hasBit(p.mask, 4)) {
        const tagRavoDateTime& t = p.dateTime;
        if (t.year > 9999 || t.month > 99 || t.day > 99 || t.hour > 99 || t.minute > 99 ||
            t.second > 99)
            return refused;
    }
    return 0;
}

bool writeElements(RavoWriter& w, const tagRavoJobConfigParam& p, std::size_t) {
    if (hasBit(p.mask, 0))
        w.elementJobId("ravo:jobID", p.jobId);
    if (hasBit(p.mask, 1))
        w.elementUnsigned("ravo:jobcopies", p.copies);
    if (hasBit(p.mask, 2))
        w.elementKeyword("ravo:mismatch_mode", RAVOParamToRAVOStr_MismatchMode, p.mismatchMode,
                         "none");
    if (hasBit(p.mask, 3))
        w.elementOnOff("ravo:mediadetection", p.mediaDetection);
    if (hasBit(p.mask, 4)) {
        // Fourteen digits: year, month, day, hour, minute, second.
        const tagRavoDateTime& t = p.dateTime;
        const std::uint32_t parts[] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
        char digits[14];
        std::size_t at = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            std::uint32_t value = parts[i];
            unsigned width = i == 0 ? 4 : 2;
            for (unsigned d = width; d-- > 0;) {
                digits[at + d] = static_cast<char>('0' + value % 10);
                value /= 10;
            }
            at += width;
        }
        w.element("ravo:datetime", std::string_view(digits, sizeof digits));
    }
    if (hasBit(p.mask, 5))
        w.elementKeyword("ravo:paper_size_detection", RAVOParamToRAVOStr_PaperSizeDetection,
                         p.paperSizeDetection, "auto");
    return w.ok();
}

void afterWrite(const tagRavoJobConfigParam&) {}

// ---- SetConfiguration ------------------------------------------------------

std::uint64_t reserved(const tagRavoConfigParam& p) {
    return configReservedLength(p);
}
std::int32_t check(const tagRavoConfigParam& p) {
    return configCheck(p);
}
bool writeElements(RavoWriter& w, const tagRavoConfigParam& p, std::size_t) {
    return configWriteElements(w, p);
}
void afterWrite(const tagRavoConfigParam&) {}

// ---- VendorCmd -------------------------------------------------------------

constexpr std::uint32_t kVendorReserved[] = {33, 57, 34, 57};

std::uint64_t reserved(const tagRavoVendorParam& p) {
    return sumReserved(p.mask, kVendorReserved);
}

std::int32_t check(const tagRavoVendorParam& p) {
    return p.jobId > kJobIdMax || (p.mask & 0xF) == 0 ? -501 : 0;
}

bool writeElements(RavoWriter& w, const tagRavoVendorParam& p, std::size_t) {
    if (hasBit(p.mask, 0))
        w.elementJobId("ravo:jobID", p.jobId);
    if (hasBit(p.mask, 1))
        w.elementKeyword("vqz:ijoperation", RAVOParamToRAVOStr_IJOperation, p.ijOperation,
                         "SetPageConfiguration");
    if (hasBit(p.mask, 2))
        w.elementOnOff("vqz:nextpage", p.nextPage);
    if (hasBit(p.mask, 3))
        w.elementKeyword("vqz:printpreparation", RAVOParamToRAVOStr_PrintPreparation,
                         p.printPreparation, "manualfeed");
    return w.ok();
}

void afterWrite(const tagRavoVendorParam&) {}

// ---- SendData --------------------------------------------------------------

constexpr std::uint32_t kSendReserved[] = {33, 37, 41, 43, 45, 34, 35, 49};

std::uint64_t reserved(const tagRavoSendParam& p) {
    return sumReserved(p.mask, kSendReserved);
}

std::int32_t check(const tagRavoSendParam& p) {
    return p.jobId > kJobIdMax || (p.mask & 0xFF) == 0 ? -601 : 0;
}

bool writeElements(RavoWriter& w, const tagRavoSendParam& p, std::size_t) {
    if (hasBit(p.mask, 0))
        w.elementJobId("ravo:jobID", p.jobId);
    if (hasBit(p.mask, 1))
        w.elementKeyword("ravo:format", RAVOParamToRAVOStr_SendFormat, p.format, "none");
    if (hasBit(p.mask, 2))
        w.elementUnsigned("ravo:datasize", p.dataSize);
    if (hasBit(p.mask, 3))
        w.elementUnsigned("ravo:datawidth", p.dataWidth);
    if (hasBit(p.mask, 4))
        w.elementUnsigned("ravo:datalength", p.dataLength);
    if (hasBit(p.mask, 5))
        w.elementOnOff("ravo:continue", p.continueData);
    // The driver information element holds the page end count.
    if (hasBit(p.mask, 6))
        w.startTag("ravo:driverinfo");
    if (hasBit(p.mask, 7))
        w.elementUnsigned("ravo:page_end_num", p.pageEndCount);
    if (hasBit(p.mask, 6))
        w.endTag("ravo:driverinfo");
    return w.ok();
}

void afterWrite(const tagRavoSendParam&) {}

// ---- EndJob ----------------------------------------------------------------

constexpr std::uint32_t kEndJobReserved[] = {33, 53, 49};

std::uint64_t reserved(const tagRavoEndJobParam& p) {
    return sumReserved(p.mask, kEndJobReserved);
}

std::int32_t check(tagRavoEndJobParam& p) {
    if (p.jobId > kJobIdMax || (p.mask & 0x7) == 0)
        return -701;
    if (p.jobDataSize > kJobDataSizeMax)
        p.jobDataSize = kJobDataSizeMax;
    return 0;
}

// The total job data size: the bytes sent before (S) plus this document.
// written is what the work buffer holds so far (from <ravo:contents> up to
// the impression count); the rest of the document is the header, the
// element's own tags (39), the closing tags (39) and the digits of the value,
// first taken as those of S and then corrected.
std::uint64_t totalJobDataSize(std::uint64_t sent, std::size_t written, std::size_t header) {
    if (sent >= kJobDataSizeMax)
        return kJobDataSizeMax;
    constexpr std::uint64_t kFixedTags = 39 + 39;
    unsigned sentDigits = digitCount(sent);
    std::uint64_t total = sent + written + sentDigits + header + kFixedTags;
    total += digitCount(total) - sentDigits;
    return total > kJobDataSizeMax ? kJobDataSizeMax : total;
}

bool writeElements(RavoWriter& w, tagRavoEndJobParam& p, std::size_t header) {
    if (hasBit(p.mask, 0))
        w.elementJobId("ravo:jobID", p.jobId);
    if (hasBit(p.mask, 1))
        w.elementUnsigned("ravo:impression_num", p.impressionCount);
    if (hasBit(p.mask, 2)) {
        p.jobDataSize = totalJobDataSize(p.jobDataSize, w.length(), header);
        w.elementUnsigned("ravo:job_datasize", p.jobDataSize);
    }
    return w.ok();
}

void afterWrite(tagRavoEndJobParam& p) {
    check(p);
}

// ---- CancelJob -------------------------------------------------------------

constexpr std::uint32_t kCancelReserved[] = {33};

std::uint64_t reserved(const tagRavoCancelJobParam& p) {
    return sumReserved(p.mask, kCancelReserved);
}

std::int32_t check(const tagRavoCancelJobParam& p) {
    return p.jobId > kJobIdMax || !hasBit(p.mask, 0) ? -801 : 0;
}

bool writeElements(RavoWriter& w, const tagRavoCancelJobParam& p, std::size_t) {
    if (hasBit(p.mask, 0))
        w.elementJobId("ravo:jobID", p.jobId);
    return w.ok();
}

void afterWrite(const tagRavoCancelJobParam&) {}

// ---- GetStatus -------------------------------------------------------------

// Bits 4 and 5 list jobs and are reserved per job, below.
constexpr std::uint32_t kGetStatusReserved[] = {31, 45, 27, 41, 0,  0,  55, 47, 51, 45,
                                                47, 63, 47, 61, 63, 37, 31, 19, 19};
constexpr std::string_view kGetStatusItems[] = {
    "ravo:response",
    "ravo:response_detail",
    "ravo:status",
    "ravo:status_detail",
    "ravo:jobinfo",
    "ravo:jobcompletion_info",
    "ravo:current_support_code",
    "ravo:installed_option",
    "ravo:status_detail_list",
    "ravo:inputbin_status",
    "ravo:currentpapertype",
    "ravo:current_custom_papertype",
    "ravo:currentpapersize",
    "ravo:current_papersize_width",
    "ravo:current_papersize_height",
    "ravo:marker_info",
    "ravo:wasteink",
    "vqz:rrf",
    "vqz:eid",
};
constexpr std::uint32_t kJobInfoReserved = 46;
constexpr std::uint32_t kJobCompletionReserved = 68;

std::uint64_t reserved(const tagRavoGetStatusParam& p) {
    if (p.mask & RAVO_GETSTATUS_NOTHING)
        return 0;
    std::uint64_t sum = sumReserved(p.mask, kGetStatusReserved);
    if (hasBit(p.mask, 4))
        sum += std::uint64_t{kJobInfoReserved} * boundedCount(p.jobInfoCount);
    if (hasBit(p.mask, 5))
        sum += std::uint64_t{kJobCompletionReserved} * boundedCount(p.jobCompletionCount);
    return sum;
}

bool validJobList(std::uint32_t count, const std::uint32_t* ids) {
    if (count == 0 || count > RAVO_LIST_MAX || ids == nullptr)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (ids[i] > kJobIdMax)
            return false;
    }
    return true;
}

std::int32_t check(const tagRavoGetStatusParam& p) {
    constexpr std::int32_t refused = -901;
    // Asking for nothing reads no list.
    if (p.mask & RAVO_GETSTATUS_NOTHING)
        return 0;
    if ((p.mask & 0x7FFFF) == 0)
        return refused;
    if (hasBit(p.mask, 4) && !validJobList(p.jobInfoCount, p.jobInfoIds))
        return refused;
    if (hasBit(p.mask, 5) && !validJobList(p.jobCompletionCount, p.jobCompletionIds))
        return refused;
    return 0;
}

void writeJobList(RavoWriter& w, std::string_view tag, std::uint32_t count,
                  const std::uint32_t* ids) {
    for (std::uint32_t i = 0; i < count; ++i) {
        w.put("<");
        w.put(tag);
        w.put(" jobID=\"");
        w.putJobId(ids[i]);
        w.put("\">");
        w.endTag(tag);
    }
}

bool writeElements(RavoWriter& w, const tagRavoGetStatusParam& p, std::size_t) {
    if (p.mask & RAVO_GETSTATUS_NOTHING)
        return true;
    for (unsigned bit = 0; bit < std::size(kGetStatusItems); ++bit) {
        if (!hasBit(p.mask, bit))
            continue;
        if (bit == 4)
            writeJobList(w, kGetStatusItems[bit], p.jobInfoCount, p.jobInfoIds);
        else if (bit == 5)
            writeJobList(w, kGetStatusItems[bit], p.jobCompletionCount, p.jobCompletionIds);
        else
            w.emptyElement(kGetStatusItems[bit]);
    }
    return w.ok();
}

void afterWrite(const tagRavoGetStatusParam&) {}

// ---- GetJobIDList, GetCapability -------------------------------------------

struct NoParam {};
std::uint64_t reserved(const NoParam&) {
    return 0;
}
std::int32_t check(const NoParam&) {
    return 0;
}
bool writeElements(RavoWriter&, const NoParam&, std::size_t) {
    return true;
}
void afterWrite(const NoParam&) {}

// ---- Envelope --------------------------------------------------------------

// The writer: header into the output, the contents through a cleared work
// buffer of `need` bytes, then the closing root tag. Returns the document's
// length or a negative error code.
template <class Param>
std::int64_t createCommand(tagRavoHandle* h, Command c, Param& p, char* out, std::size_t need) {
    std::string_view rootTag = root(c);
    std::size_t header = kDeclaration.size() + rootTag.size();
    std::memcpy(out, kDeclaration.data(), kDeclaration.size());
    std::memcpy(out + kDeclaration.size(), rootTag.data(), rootTag.size());

    char* work = static_cast<char*>(h->allocate(h->userData, need));
    if (work == nullptr)
        return noWorkBufferCode(c);
    std::memset(work, 0, need);
    RavoWriter w(work, need);
    w.put(kOperationStart);
    w.put(info(c).operation);
    w.put(kOperationEnd);
    bool elements = writeElements(w, p, header);
    w.put(kContentsEnd);
    if (!elements || !w.ok()) {
        h->release(h->userData, work);
        return noFitCode(c);
    }
    std::size_t length = header + w.length() + kRootEnd.size();
    if (length + 1 > need) {
        h->release(h->userData, work);
        return kErrorBufferTooSmall;
    }
    std::memcpy(out + header, work, w.length());
    h->release(h->userData, work);
    std::memcpy(out + header + w.length(), kRootEnd.data(), kRootEnd.size());
    out[length] = '\0';
    return static_cast<std::int64_t>(length);
}

// The buffer protocol shared by every document call.
template <class Param>
bool runDocument(tagRavoHandle* h, Command c, Param* p, char* buffer, std::uint32_t* size) {
    if (h == nullptr) {
        setProcessError(kErrorNullArgument);
        return false;
    }
    if (size == nullptr) {
        h->lastError = kErrorNullArgument;
        return false;
    }
    if (p == nullptr) {
        h->lastError = checkCode(c);
        return false;
    }
    std::uint64_t need = emptyDocumentLength(c) +
                         (info(c).reservesJobId ? kJobIdElementLength : 0) + reserved(*p) + 1;
    // The list bounds keep every estimate far below 32 bits.
    assert(need <= std::numeric_limits<std::uint32_t>::max() && "estimate fits 32 bits");
    if (buffer == nullptr) {
        *size = static_cast<std::uint32_t>(need);
        h->lastError = kErrorNullArgument;
        return false;
    }
    if (*size < need) {
        *size = static_cast<std::uint32_t>(need);
        h->lastError = kErrorBufferTooSmall;
        return false;
    }
    if (std::int32_t refused = check(*p); refused != 0) {
        h->lastError = refused;
        return false;
    }
    std::int64_t length = createCommand(h, c, *p, buffer, static_cast<std::size_t>(need));
    if (length < 0) {
        h->lastError = static_cast<std::int32_t>(length);
        return false;
    }
    *size = static_cast<std::uint32_t>(length);
    afterWrite(*p);
    return true;
}

} // namespace

tagRavoHandle* RAVOLibInitialize(const tagRavoInitParam* param) {
    if (param == nullptr) {
        setProcessError(kErrorNullArgument);
        return nullptr;
    }
    RAVOLibAllocateProc allocate = param->allocate;
    RAVOLibFreeProc release = param->release;
    void* userData = param->userData;
    std::int32_t status = 0;
    if ((allocate == nullptr) != (release == nullptr)) {
        // Half a pair cannot be trusted: both defaults, with a warning.
        status = 1;
        allocate = nullptr;
        release = nullptr;
    }
    if (allocate == nullptr) {
        allocate = defaultAllocate;
        release = defaultFree;
        userData = nullptr;
    }
    auto* handle = static_cast<tagRavoHandle*>(allocate(userData, sizeof(tagRavoHandle)));
    if (handle == nullptr) {
        setProcessError(-2);
        return nullptr;
    }
    handle->allocate = allocate;
    handle->release = release;
    handle->userData = userData;
    handle->lastError = 0;
    setProcessError(status);
    return handle;
}

bool RAVOLibTerminate(tagRavoHandle* handle) {
    if (handle == nullptr) {
        setProcessError(-10000);
        return false;
    }
    if (handle->release == nullptr) {
        handle->lastError = -3;
        setProcessError(-3);
        return false;
    }
    RAVOLibFreeProc release = handle->release;
    release(handle->userData, handle);
    return true;
}

bool RAVOLibUtilInitializeParam(tagRavoInitParam* param) {
    if (param == nullptr) {
        setProcessError(-10100);
        return false;
    }
    *param = tagRavoInitParam{};
    return true;
}

std::int32_t RAVOLibUtilGetLastError(const tagRavoHandle* handle) {
    return handle == nullptr ? -10200 : handle->lastError;
}

std::int32_t RAVOLibUtilGetLastErrorNoInstance() {
    return g_lastErrorNoInstance.load(std::memory_order_relaxed);
}

bool RAVOLibStartJob(tagRavoHandle* handle, tagRavoStartJobParam* param, char* buffer,
                     std::uint32_t* size) {
    return runDocument(handle, Command::StartJob, param, buffer, size);
}

bool RAVOLibSetJobConfiguration(tagRavoHandle* handle, const tagRavoJobConfigParam* param,
                                char* buffer, std::uint32_t* size) {
    return runDocument(handle, Command::SetJobConfiguration, param, buffer, size);
}

bool RAVOLibSetConfiguration(tagRavoHandle* handle, const tagRavoConfigParam* param, char* buffer,
                             std::uint32_t* size) {
    return runDocument(handle, Command::SetConfiguration, param, buffer, size);
}

bool RAVOLibVendorCmd(tagRavoHandle* handle, const tagRavoVendorParam* param, char* buffer,
                      std::uint32_t* size) {
    return runDocument(handle, Command::VendorCmd, param, buffer, size);
}

bool RAVOLibSendData(tagRavoHandle* handle, const tagRavoSendParam* param, char* buffer,
                     std::uint32_t* size) {
    return runDocument(handle, Command::SendData, param, buffer, size);
}

bool RAVOLibEndJob(tagRavoHandle* handle, tagRavoEndJobParam* param, char* buffer,
                   std::uint32_t* size) {
    return runDocument(handle, Command::EndJob, param, buffer, size);
}

bool RAVOLibCancelJob(tagRavoHandle* handle, const tagRavoCancelJobParam* param, char* buffer,
                      std::uint32_t* size) {
    return runDocument(handle, Command::CancelJob, param, buffer, size);
}

bool RAVOLibGetStatus(tagRavoHandle* handle, const tagRavoGetStatusParam* param, char* buffer,
                      std::uint32_t* size) {
    return runDocument(handle, Command::GetStatus, param, buffer, size);
}

bool RAVOLibGetJobIDList(tagRavoHandle* handle, char* buffer, std::uint32_t* size) {
    NoParam none;
    return runDocument(handle, Command::GetJobIDList, &none, buffer, size);
}

bool RAVOLibGetCapability(tagRavoHandle* handle, char* buffer, std::uint32_t* size) {
    NoParam none;
    return runDocument(handle, Command::GetCapability, &none, buffer, size);
}
