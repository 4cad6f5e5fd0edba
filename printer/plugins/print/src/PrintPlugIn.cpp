// The exports of the printer-information plug-in: each runs one sequence
// with the printer and hands back a file, a decoded record or a value list.
#include "ResponsePrintFilter.h"

#include "dp/plugin/print/PrintPlugIn.h"
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/RawFilter.h"
#include "dp/plugin/shared/Sequence.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <unistd.h>

namespace print_plugin {

namespace {

constexpr char kPrintPlugInUnit[] = "pipsPrint";
#define LOG(level, code, ...) logging(kPrintPlugInUnit, __LINE__, level, code, __VA_ARGS__)

struct SFlagsAndNames {
    uint64_t flag;
    const char* name;
};

const SFlagsAndNames STATUS_FLAGS_AND_NAMES[3] = {
    {0x1, "ravo:status"}, {0x40, "vqz:eid_attribute"}, {0x80, "vqz:epd_attribute"}};
const SFlagsAndNames CAPABILITY_FLAGS_AND_NAMES[4] = {
    {0x200000000ull, "vqz:jobprogress_spec_01"},
    {0x400000000ull, "vqz:catalog_throughput"},
    {0x800000000ull, "ravo:dryingtime_between_pages"},
    {0x1000000000ull, "ravo:dryingtime_between_scans"}};

constexpr uint32_t kDefaultFirmwareMemory = 0xA00000;

// Runs one simple request of the operation with the printer; the responses
// (and the session) stay in the filter. 1 when no sequence can be made.
uint32_t startSimple(const _tagPipsConfig* record, uint32_t operation, CResponseFilter* filter) {
    std::unique_ptr<CSequence> sequence(CSequenceGenerator::generate(operation, nullptr, false));
    if (!sequence) {
        LOG(kLogError, 1, "failed to generate sequence.");
        return 1;
    }
    CSimpleRequest request("print", operation, sequence->getJobDescription(), RAVOSEQ_START);
    return sequence->startAll(&request, record, filter);
}

uint32_t rawDocument(const _tagPipsConfig* record, const char* path, uint32_t operation) {
    if (record == nullptr || path == nullptr) {
        LOG(kLogError, 6, "parameter error:%p %p", static_cast<const void*>(record),
            static_cast<const void*>(path));
        return 6;
    }
    CRawFilter filter;
    if (const uint32_t result = startSimple(record, operation, &filter); result != 0) {
        LOG(kLogError, result, "RAVO sequence startAll() failed.");
        return result;
    }
    if (const uint32_t result = filter.setup(); result != 0) {
        LOG(kLogError, result, "RawFilter setup() failed.");
        return result;
    }
    if (const uint32_t result = filter.write(path); result != 0) {
        LOG(kLogError, result, "RawFilter write(%s) failed.", path);
        return result;
    }
    return 0;
}

uint32_t doCommunication(const _tagPipsConfig* record, uint32_t operation,
                         CResponseFilter* filter) {
    if (operation != RAVOOP_GET_STATUS && operation != RAVOOP_GET_CAPABILITY) {
        LOG(kLogDebug, 1, "this method supports only GetStatus and GetCapability.");
        return 1;
    }
    return startSimple(record, operation, filter);
}

// The flags, list and count are not null.
uint32_t extractResponseStrings(CResponseFilter* filter, const SFlagsAndNames* table, size_t size,
                                uint64_t* flags, _tagPipsIString** list, uint32_t* count) {
    std::map<uint64_t, std::string> collected;
    for (size_t i = 0; i < size; ++i)
        if ((table[i].flag & *flags) != 0)
            if (const char* value = filter->getValueOf(table[i].name, nullptr, nullptr);
                value != nullptr)
                collected[table[i].flag] = value;
    *flags = 0;
    *list = nullptr;
    *count = 0;
    if (collected.empty())
        return 10;
    auto* out = new (std::nothrow) _tagPipsIString[collected.size()]();
    if (out == nullptr)
        return 7;
    uint64_t delivered = 0;
    uint32_t n = 0;
    for (const auto& [flag, value] : collected) {
        out[n].value = ::strdup(value.c_str());
        out[n].flag = flag;
        if (out[n].value == nullptr) {
            for (uint32_t i = 0; i < n; ++i)
                std::free(out[i].value);
            delete[] out;
            return 7;
        }
        delivered |= flag;
        ++n;
    }
    *list = out;
    *flags = delivered;
    *count = n;
    return 0;
}

// The export's strings of the operation's answer, by the table of flags and
// element names.
uint32_t receiveStrings(const char* exportName, const _tagPipsConfig* record, uint32_t operation,
                        const SFlagsAndNames* table, size_t size, uint64_t* flags,
                        _tagPipsIString** list, uint32_t* count) {
    if (record == nullptr || flags == nullptr || list == nullptr || count == nullptr) {
        LOG(kLogError, 6, "%s: invalid parameter.", exportName);
        return 6;
    }
    CResponseFilter filter;
    if (const uint32_t result = doCommunication(record, operation, &filter); result != 0) {
        LOG(kLogError, result, "failed to communicate with printer.");
        return result;
    }
    return extractResponseStrings(&filter, table, size, flags, list, count);
}

// One part of a decoded record: parsed when its output class's flag is asked
// for; the output class maps the parse result and sets the flag delivered.
template <typename Filter, typename Info> struct RecordPart {
    std::function<uint32_t(Filter&, Info*)> parse;
    std::unique_ptr<COutputInfoFilter> output;
    const char* failure;
};

// The asked-for parts in order; the first failure is logged and returned.
template <typename Filter, typename Info>
uint32_t fillRecord(Filter& filter, Info* info, uint32_t requested, uint32_t* flags,
                    std::type_identity_t<std::span<RecordPart<Filter, Info>>> parts) {
    for (RecordPart<Filter, Info>& part : parts) {
        if ((requested & part.output->get_flag()) == 0)
            continue;
        if (const uint32_t result = part.output->get_error(part.parse(filter, info), flags);
            result != 0) {
            LOG(kLogError, result, "%s", part.failure);
            return result;
        }
    }
    return 0;
}

// Whether every expected job id is among the answer's.
struct JobExpectation {
    const PPJobId* ids;
    uint32_t count;
};

uint32_t expectedJobDetailRespCallback(const char* text, uint32_t, void* user) {
    const auto* expectation = static_cast<const JobExpectation*>(user);
    if (text == nullptr || expectation == nullptr || expectation->ids == nullptr) {
        LOG(kLogError, 0, "Invalid Parameter.");
        return 0;
    }
    std::vector<std::string> pieces;
    admbase::split(text, ',', &pieces);
    if (expectation->count == 0)
        return 1;
    for (uint32_t i = 0; i < expectation->count; ++i) {
        const std::string id(expectation->ids[i], strnlen(expectation->ids[i], sizeof(PPJobId)));
        if (std::find(pieces.begin(), pieces.end(), id) == pieces.end())
            return 0;
    }
    return 1;
}

void releaseStatusParts(_tagPPStatusInfo* info) {
    std::free(info->status);
    info->status = nullptr;
    if (_tagPPStatusDetail* details = info->detailList; details != nullptr) {
        for (uint32_t i = 0; i < info->detailCount; ++i) {
            std::free(details[i].summary);
            if (char** colors = details[i].colors; colors != nullptr) {
                for (uint32_t c = 0; c < details[i].colorCount; ++c)
                    std::free(colors[c]);
                delete[] colors;
            }
        }
        delete[] details;
    }
    info->detailList = nullptr;
    info->detailCount = 0;
    if (_tagPPMarkerInfo* markers = info->markerList; markers != nullptr) {
        for (uint32_t i = 0; i < info->markerCount; ++i) {
            std::free(markers[i].model);
            std::free(markers[i].color);
            std::free(markers[i].icon);
            std::free(markers[i].tca);
        }
        delete[] markers;
    }
    info->markerList = nullptr;
    info->markerCount = 0;
    if (_tagPPInputbinStatus* bins = info->inputbinStatusList; bins != nullptr) {
        for (uint32_t i = 0; i < info->inputbinStatusCount; ++i) {
            std::free(bins[i].physicalInputbin);
            std::free(bins[i].detectionPosition);
            std::free(bins[i].detectedOrientation);
        }
        delete[] bins;
    }
    info->inputbinStatusList = nullptr;
    info->inputbinStatusCount = 0;
    releaseElementAttributePair(info->currentPaperType, info->currentPaperTypeCount);
    info->currentPaperType = nullptr;
    info->currentPaperTypeCount = 0;
    releaseElementAttributePair(info->currentCustomPaperType, info->currentCustomPaperTypeCount);
    info->currentCustomPaperType = nullptr;
    info->currentCustomPaperTypeCount = 0;
}

} // namespace

#pragma GCC visibility push(default)

} // namespace print_plugin

// The exports keep their plain C names and run on the plug-in's own code.
using namespace print_plugin;

extern "C" {

uint32_t PPGetCapabilityRaw(const _tagPipsConfig* record, const char* path) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetCapabilityRaw");
    return rawDocument(record, path, RAVOOP_GET_CAPABILITY);
}

uint32_t PPGetStatusRaw(const _tagPipsConfig* record, const char* path) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetStatusRaw");
    return rawDocument(record, path, RAVOOP_GET_STATUS);
}

uint32_t PPReleaseStatusInfo(_tagPPStatusInfo* info) {
    ExportTrace trace(kPrintPlugInUnit, "PPReleaseStatusInfo");
    if (info == nullptr)
        return 0;
    releaseStatusParts(info);
    delete info;
    return 0;
}

uint32_t PPGetStatusInfo(const _tagPipsConfig* record, _tagPPStatusInfo** out, uint32_t* flags) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetStatusInfo");
    if (record == nullptr || out == nullptr || flags == nullptr || *flags == 0) {
        LOG(kLogError, 6, "parameter error");
        return 6;
    }
    *out = new (std::nothrow) _tagPPStatusInfo();
    if (*out == nullptr) {
        LOG(kLogError, 7, "fail memory allocation");
        return 7;
    }
    CResponsePrintGetStatusFilter filter;
    uint32_t result = doCommunication(record, RAVOOP_GET_STATUS, &filter);
    if (result == 0) {
        LOG(kLogInfo, 0, "PPGetStatusInfo sequence start success (RequestFlag = %#x)", *flags);
        const uint32_t requested = *flags;
        *flags = 0;
        using Filter = CResponsePrintGetStatusFilter;
        RecordPart<Filter, _tagPPStatusInfo> parts[] = {
            {&Filter::get_status, std::make_unique<CStatusOutputInfo>(),
             "fail PP_GET_STATUS_STATUS"},
            {&Filter::get_status_detail_list, std::make_unique<CStatusDetailListOutputInfo>(),
             "fail PP_GET_STATUS_STATUSDETAILLIST"},
            {&Filter::get_marker_info, std::make_unique<CMarkerInfoOutputInfo>(),
             "fail PP_GET_STATUS_MARKERINFO"},
            {&Filter::get_current_paper_type, std::make_unique<CCurrentPaperTypeOutputInfo>(),
             "fail PP_GET_STATUS_CURRENTPAPERTYPE"},
            {&Filter::get_inputbin_status, std::make_unique<CInputBinStatusOutputInfo>(),
             "fail PP_GET_STATUS_INPUTBINSTATUS"},
            {&Filter::get_current_custom_paper_type,
             std::make_unique<CCurrentCustomPaperTypeOutputInfo>(),
             "fail PP_GET_STATUS_CURRENT_CUSTOM_PAPERTYPE"},
        };
        result = fillRecord(filter, *out, requested, flags, parts);
    }
    if (result != 0) {
        PPReleaseStatusInfo(*out);
        *out = nullptr;
        *flags = 0;
    }
    LOG(kLogInfo, result, "PPGetStatusInfo end (result = %lu, flag = %#x)",
        static_cast<unsigned long>(result), *flags);
    return result;
}

uint32_t PPReleaseCapabilityInfo(_tagPPCapabilityInfo* info) {
    ExportTrace trace(kPrintPlugInUnit, "PPReleaseCapabilityInfo");
    if (info == nullptr)
        return 0;
    releaseElementAttributePair(info->inputbinId, info->inputbinIdCount);
    releaseElementAttributePair(info->physicalInputbinId, info->physicalInputbinIdCount);
    releaseElementAttributePair(info->inputbinLogicalName, info->inputbinLogicalNameCount);
    releaseElementAttributePair(info->physicalInputbinLogicalName,
                                info->physicalInputbinLogicalNameCount);
    VALUE_LIST lists[4] = {info->rollMediaWidth, info->papersize, info->inputbin,
                           info->physicalInputbin};
    for (VALUE_LIST& list : lists)
        releaseValueList(&list);
    delete info;
    return 0;
}

uint32_t PPGetCapabilityInfo(const _tagPipsConfig* record, _tagPPCapabilityInfo** out,
                             uint32_t* flags) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetCapabilityInfo");
    if (record == nullptr || out == nullptr || flags == nullptr || *flags == 0) {
        LOG(kLogError, 6, "parameter error");
        return 6;
    }
    *out = new (std::nothrow) _tagPPCapabilityInfo();
    if (*out == nullptr) {
        LOG(kLogError, 7, "fail memory allocation");
        return 7;
    }
    CResponsePrintGetCapabilityFilter filter;
    uint32_t result = startSimple(record, RAVOOP_GET_CAPABILITY, &filter);
    if (result != 0) {
        LOG(kLogError, result, "fail sequence start");
    } else {
        LOG(kLogInfo, 0, "PPGetCapabilityInfo sequence start success (RequestFlag = %#x)", *flags);
        const uint32_t requested = *flags;
        *flags = 0;
        using Filter = CResponsePrintGetCapabilityFilter;
        const bool filterPapersizes = (requested & PP_GET_CAPABILITY_FILTER_PAPERSIZE) != 0;
        RecordPart<Filter, _tagPPCapabilityInfo> parts[] = {
            {&Filter::get_inputbin, std::make_unique<CInputbinOutputInfo>(),
             "fail PP_GET_CAPABILITY_BINCAP_INPUTBIN"},
            {&Filter::get_physical_inputbin, std::make_unique<CPhysicalInputbinOutputInfo>(),
             "fail PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBIN"},
            {&Filter::get_inputbin_logicalname, std::make_unique<CInputbinLogicalNameOutputInfo>(),
             "fail PP_GET_CAPABILITY_BINCAP_INPUTBIN_LOGICALNAME"},
            {&Filter::get_physical_inputbin_logicalname,
             std::make_unique<CPhysicalInputbinLogicalNameOutputInfo>(),
             "fail PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBIN_LOGICALNAME"},
            {&Filter::get_inputbin_id, std::make_unique<CInputbinIdOutputInfo>(),
             "fail PP_GET_CAPABILITY_BINCAP_INPUTBINID"},
            {&Filter::get_physical_inputbin_id, std::make_unique<CPhysicalInputbinIdOutputInfo>(),
             "fail PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBINID"},
            {&Filter::get_roll_media_width, std::make_unique<CRollMediaWidthOutputInfo>(),
             "fail PP_GET_CAPABILITY_MEDIACAP_SUPPORTROLLMEDIA"},
            {[filterPapersizes](Filter& f, _tagPPCapabilityInfo* info) {
                 return f.get_papersize(info, filterPapersizes);
             },
             std::make_unique<CPaperSizeOutputInfo>(),
             "fail PP_GET_CAPABILITY_MEDIACAP_SUPPORTPAPERSIZE"},
        };
        result = fillRecord(filter, *out, requested, flags, parts);
    }
    if (result != 0) {
        PPReleaseCapabilityInfo(*out);
        *out = nullptr;
        *flags = 0;
    }
    LOG(kLogInfo, result, "PPGeCapabilityInfo end (result = %lu, flag = %#x)",
        static_cast<unsigned long>(result), *flags);
    return result;
}

uint32_t PPGetPapersizeCap(const _tagPipsConfig* record, const char* papersize,
                           _tagPP_PAPERSIZE_CAP* out) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetPapersizeCap");
    if (record == nullptr || papersize == nullptr || out == nullptr || *papersize == '\0') {
        LOG(kLogError, 6, "Invalid Parameter.");
        return 6;
    }
    CResponsePrintGetCapabilityFilter filter;
    if (const uint32_t result = startSimple(record, RAVOOP_GET_CAPABILITY, &filter); result != 0) {
        LOG(kLogError, result, "fail sequence start");
        return result;
    }
    std::memset(out, 0, sizeof *out);
    using Filter = CResponsePrintGetCapabilityFilter;
    bool stored = false;
    _t_papercap p;
    auto apply = [&](uint32_t (Filter::*get)(const char*, _t_papercap*), auto store) -> uint32_t {
        const uint32_t r = (filter.*get)(papersize, &p);
        if (r == 0) {
            store();
            stored = true;
            return 0;
        }
        return r == 10 || r == 11 ? 0 : r;
    };
    auto sizeInto = [&](tagpipsSize* size) { return [&p, size] { *size = {p.width, p.height}; }; };
    tagpipsSize size{}, border{}, borderless{}, duplex{};
    tagPPMargin marginBorder{}, marginBorderless{};
    auto marginInto = [&](tagPPMargin* m) {
        return [&p, m] {
            for (int i = 0; i < 4; ++i)
                m->values[i] = p.margin[i];
        };
    };
    uint32_t r = apply(&Filter::get_papersize_size, sizeInto(&size));
    if (r == 0)
        r = apply(&Filter::get_printarea_border, sizeInto(&border));
    if (r == 0)
        r = apply(&Filter::get_printarea_borderless, sizeInto(&borderless));
    if (r == 0)
        r = apply(&Filter::get_printarea_duplex, sizeInto(&duplex));
    if (r == 0)
        r = apply(&Filter::get_margin_border, marginInto(&marginBorder));
    if (r == 0)
        r = apply(&Filter::get_margin_borderless, marginInto(&marginBorderless));
    if (r == 0)
        r = apply(&Filter::get_availableinputbin, [&] {
            const size_t n = std::min(p.raw.size(), sizeof out->availableInputbin - 1);
            std::memcpy(out->availableInputbin, p.raw.data(), n);
            out->availableInputbin[n] = '\0';
        });
    out->size = size;
    out->printAreaBorder = border;
    out->printAreaBorderless = borderless;
    out->printAreaDuplex = duplex;
    out->marginBorder = marginBorder;
    out->marginBorderless = marginBorderless;
    if (r != 0)
        return r;
    return stored ? 0 : 10;
}

uint32_t PPGetCustomPapersizeRange(const _tagPipsConfig* record, const char* inputbin,
                                   tagpipsSize* minimum, tagpipsSize* maximum) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetCustomPapersizeRange");
    if (record == nullptr || inputbin == nullptr || minimum == nullptr || maximum == nullptr ||
        *inputbin == '\0') {
        LOG(kLogError, 6, "Invalid Parameter.");
        return 6;
    }
    CResponsePrintGetCapabilityFilter filter;
    if (const uint32_t result = startSimple(record, RAVOOP_GET_CAPABILITY, &filter); result != 0) {
        LOG(kLogError, result, "fail sequence start");
        return result;
    }
    _t_papercap p;
    const uint32_t width = filter.get_papersize_custom_width(inputbin, &p);
    if (width != 0 && width != 10) {
        LOG(kLogError, width, "Failed to get_papersize_custom_width.");
        return width;
    }
    if (width == 0) {
        minimum->width = p.customMinWidth;
        maximum->width = p.customMaxWidth;
    }
    const uint32_t height = filter.get_papersize_custom_height(inputbin, &p);
    if (height != 0 && height != 10) {
        LOG(kLogError, height, "Failed to get_papersize_custom_height.");
        return height;
    }
    if (height == 0) {
        minimum->height = p.customMinHeight;
        maximum->height = p.customMaxHeight;
    }
    return width == 0 && height == 0 ? 0 : 10;
}

uint32_t PPGetCurrentPapersizeInfo(const _tagPipsConfig* record, const char* physicalInputbin,
                                   _tagPP_PAPERSIZE_INFO* out) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetCurrentPapersizeInfo");
    if (record == nullptr || physicalInputbin == nullptr || out == nullptr) {
        LOG(kLogError, 6, "parameter error");
        return 6;
    }
    out->name[0] = '\0';
    out->width = 0;
    out->height = 0;
    CResponseFilter filter;
    if (const uint32_t result = doCommunication(record, RAVOOP_GET_STATUS, &filter); result != 0)
        return result;
    const char* name =
        filter.getValueOf("ravo:currentpapersize", "physicalinputbin", physicalInputbin);
    const char* width =
        filter.getValueOf("ravo:current_papersize_width", "physicalinputbin", physicalInputbin);
    const char* height =
        filter.getValueOf("ravo:current_papersize_height", "physicalinputbin", physicalInputbin);
    if (name == nullptr && width == nullptr && height == nullptr) {
        LOG(kLogDebug, 10, "not found target tag.");
        return 10;
    }
    if (name != nullptr && width != nullptr && height != nullptr && *name == '\0' &&
        *width == '\0' && *height == '\0') {
        LOG(kLogDebug, 11, "all value empty.");
        return 11;
    }
    if (name != nullptr) {
        if (std::strlen(name) >= sizeof out->name) {
            LOG(kLogError, 1, "wcscpy_s() failed. papersize[%s]", name);
            return 1;
        }
        std::strcpy(out->name, name);
    }
    uint32_t value = 0;
    if (width != nullptr && *width != '\0') {
        if (!admbase::string10_to_uint32(width, &value)) {
            LOG(kLogError, 8, "string10_to_uint32() failed. papersize_width[%s]", width);
            return 8;
        }
        out->width = value;
    }
    if (height != nullptr && *height != '\0') {
        if (!admbase::string10_to_uint32(height, &value)) {
            LOG(kLogError, 8, "string10_to_uint32() failed. papersize_height[%s]", height);
            return 8;
        }
        out->height = value;
    }
    return 0;
}

uint32_t PPGetJobDetail(const _tagPipsConfig* record, uint32_t* count, const PPJobId* ids,
                        tagPPJOB_DETAIL* out, uint32_t flags) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetJobDetail");
    if (record == nullptr || count == nullptr || ids == nullptr || out == nullptr ||
        (flags & (PP_JOB_DETAIL_QUEUED | PP_JOB_DETAIL_COMPLETED)) == 0 || *count == 0) {
        LOG(kLogError, 6, "Invalid Parameter.");
        return 6;
    }
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(RAVOOP_GET_STATUS, nullptr, false));
    if (!sequence) {
        LOG(kLogError, 1, "failed to generate sequence.");
        return 1;
    }
    JobExpectation expectation{ids, *count};
    tagPIPS_PROGRESS_CALLBACK_INFO progress{expectedJobDetailRespCallback, &expectation, 100};
    CJobDetailFilter expected;
    sequence->setStartExpRespCallback(&progress, &expected);
    sequence->setMode(sequence->getMode() | kSeqModeTransport40);
    CSimpleRequest request("print", RAVOOP_GET_STATUS, sequence->getJobDescription(),
                           RAVOSEQ_START);
    for (uint32_t i = 0; i < *count; ++i) {
        const std::string id(ids[i], strnlen(ids[i], sizeof(PPJobId)));
        for (const auto& [flag, name] :
             {std::pair{PP_JOB_DETAIL_QUEUED, "ravo:jobinfo"},
              std::pair{PP_JOB_DETAIL_COMPLETED, "ravo:jobcompletion_info"}}) {
            if ((flags & flag) == 0)
                continue;
            node_t node(name, "");
            node.addAttr("jobID", id);
            if (!request.addParamAllowSameKey(node)) {
                LOG(kLogError, 1, "addParamAllowSameKey failed. (key=%s, %s=%s)", name, "jobID",
                    id.c_str());
                return 1;
            }
        }
    }
    auto filter = std::make_unique<CJobDetailFilter>();
    uint32_t result = sequence->startAll(&request, record, filter.get());
    sequence.reset();
    if (result == 2) {
        auto fallback = std::make_unique<CJobDetailFilter>();
        if (doCommunication(record, RAVOOP_GET_STATUS, fallback.get()) == 0) {
            filter = std::move(fallback);
            result = 0;
        }
    }
    if (result != 0) {
        LOG(kLogError, result, "startAll() failed.");
        return result;
    }
    std::vector<tagPPJOB_DETAIL> details;
    if ((flags & PP_JOB_DETAIL_QUEUED) != 0)
        if (const uint32_t r = filter->fetchJobDetail(&details, true); r != 0) {
            LOG(kLogError, r, "fetchQueuedJobDetail() failed.");
            return r;
        }
    if ((flags & PP_JOB_DETAIL_COMPLETED) != 0)
        if (const uint32_t r = filter->fetchJobDetail(&details, false); r != 0) {
            LOG(kLogError, r, "fetchCompletedJobDetail() failed.");
            return r;
        }
    uint32_t copied = 0;
    for (uint32_t i = 0; i < *count; ++i) {
        const std::string id(ids[i], strnlen(ids[i], sizeof(PPJobId)));
        for (const tagPPJOB_DETAIL& detail : details)
            if (::strcasecmp(detail.jobID, id.c_str()) == 0) {
                std::memcpy(&out[copied++], &detail, sizeof detail);
                break;
            }
    }
    *count = copied;
    return 0;
}

uint32_t PPGetQueuedJobId(const _tagPipsConfig* record, PPJobId* ids, uint32_t* count) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetQueuedJobId");
    if (record == nullptr || ids == nullptr || count == nullptr || *count == 0) {
        LOG(kLogError, 6, "Invalid Parameter.");
        return 6;
    }
    CJobIdListFilter filter;
    const uint32_t result = startSimple(record, RAVOOP_GET_JOB_ID_LIST, &filter);
    if (result == 2) {
        CJobIdListFilter fallback;
        const uint32_t status = doCommunication(record, RAVOOP_GET_STATUS, &fallback);
        if (status == 0)
            return fallback.get(ids, count);
        return result;
    }
    if (result != 0) {
        LOG(kLogError, result, "startAll() failed.");
        return result;
    }
    return filter.get(ids, count);
}

uint32_t PPUpdateFirmware(const _tagPipsConfig* record, const char* path,
                          tagPIPS_PROGRESS_CALLBACK_INFO* progress, const char* jobName,
                          uint32_t memorySize) {
    ExportTrace trace(kPrintPlugInUnit, "PPUpdateFirmware");
    if (record == nullptr || path == nullptr) {
        LOG(kLogError, 6, "Invalid Parameter.");
        return 6;
    }
    if (::access(path, R_OK) != 0) {
        LOG(kLogError, 31, "Failed to access read. (%s)", std::strerror(errno));
        return 31;
    }
    const uint32_t size = admbase::getFileSize(path);
    if (size == 0) {
        LOG(kLogError, 10, "Invalid file. size is 0");
        return 10;
    }
    LOG(kLogInfo, 0,
        "PPUpdateFirmware start (pFilePath = %s, pCallbackInfo = 0x%x, pJobName = %s, maxMemory = "
        "%u)",
        path, static_cast<unsigned>(reinterpret_cast<uintptr_t>(progress)),
        jobName != nullptr ? jobName : "NULL", memorySize);
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(RAVOOP_SEND_DATA, nullptr, false));
    if (!sequence) {
        LOG(kLogError, 1, "Failed to generate sequence.");
        return 1;
    }
    node_t name("ravo:jobname", jobName != nullptr ? jobName : "Firmware");
    name.setCData(true);
    sequence->addStartParam(node_t("ravo:job_execution_mode", "not_store"));
    sequence->addStartParam(node_t("ravo:job_execution_timing", "wait_script_end"));
    sequence->addStartParam(name);
    if (progress != nullptr)
        sequence->setBodySeqCallback(progress, nullptr);
    CSimpleRequest request("print", RAVOOP_SEND_DATA, sequence->getJobDescription(), RAVOSEQ_BODY);
    const uint32_t memory = memorySize != 0 ? memorySize : kDefaultFirmwareMemory;
    if (!request.setAppDataPath(path, memory)) {
        LOG(kLogError, 1, "Failed to setAppDataPath(pFilePath=%s, memSize=%u)", path, memory);
        return 1;
    }
    const std::string sizeText = std::to_string(size);
    for (const auto& [key, value] :
         {std::pair<const char*, const char*>{"ravo:format", "system_binary"},
          {"ravo:datasize", sizeText.c_str()},
          {"ravo:continue", "OFF"}})
        if (!request.addParam(key, value)) {
            LOG(kLogError, 1, "Failed to addParam(%s=%s)", key, value);
            return 1;
        }
    CResponseFilter filter;
    const uint32_t result = sequence->startAll(&request, record, &filter);
    LOG(kLogInfo, result, "PPUpdateFirmware end (result = %lu)",
        static_cast<unsigned long>(result));
    return result;
}

uint32_t PPGetStatuses(const _tagPipsConfig* record, uint64_t* flags, _tagPipsIString** list,
                       uint32_t* count) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetStatuses");
    return receiveStrings("PPGetStatuses", record, RAVOOP_GET_STATUS, STATUS_FLAGS_AND_NAMES, 3,
                          flags, list, count);
}

uint32_t PPGetCapabilities(const _tagPipsConfig* record, uint64_t* flags, _tagPipsIString** list,
                           uint32_t* count) {
    ExportTrace trace(kPrintPlugInUnit, "PPGetCapabilities");
    return receiveStrings("PPGetCapabilities", record, RAVOOP_GET_CAPABILITY,
                          CAPABILITY_FLAGS_AND_NAMES, 4, flags, list, count);
}

void PPReleaseIString(_tagPipsIString* list, uint32_t count) {
    ExportTrace trace(kPrintPlugInUnit, "PPReleaseIString");
    if (list != nullptr)
        for (uint32_t i = 0; i < count; ++i)
            std::free(list[i].value);
    delete[] list;
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
