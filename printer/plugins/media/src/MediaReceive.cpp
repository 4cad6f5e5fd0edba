// The receive exports: each asks the printer's "media" service for one kind
// of data and writes it to a file or hands it out as records.
#include "MediaReceive.h"

#include "DataDomain.h"
#include "FileIO.h"
#include "MediaExchange.h"
#include "MediaFilters.h"
#include "XmlpxdWrapper.h"

#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/RavoRequest.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace media {

namespace {

// Named apart from the constant in MediaQuality.cpp, since both unnamed namespaces become one in a
// unity compile. The parameter error helpers of the two sources differ in name for the same
// reason.
constexpr char kMediaReceiveUnit[] = "pipsMedia";
#define LOG(level, code, ...) logging(kMediaReceiveUnit, __LINE__, level, code, __VA_ARGS__)

// The filter's bytes come from malloc, so the default deleter of unique_ptr, which uses delete,
// would not match them.
struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};
using Bytes = std::unique_ptr<uint8_t, FreeDeleter>;

// The exchange's joined application data written whole to the path with the
// plain writer.
uint32_t writeAppData(CMediaApplicationDataFilter& filter, const char* path,
                      const char* filterMessage, const char* writeMessage) {
    // Plain variables take the result because get fills them through pointers. Bytes takes
    // ownership only after get has succeeded, as a failing get hands nothing out.
    uint8_t* raw = nullptr;
    uint64_t size = 0;
    if (const uint32_t result = filter.get(&raw, &size); result != 0) {
        // The message goes through "%s", so a percent sign in it would not be read as a format.
        LOG(kLogError, result, "%s", filterMessage);
        return result;
    }
    const Bytes data(raw);
    if (!CFileIO::WriteBinaryData(path, data.get(), size)) {
        LOG(kLogError, 3001, "%s", writeMessage);
        return 3001;
    }
    return 0;
}

// A ReceiveData exchange whose data is written to the path.
uint32_t receiveToFile(const _tagPipsConfig* config, const char* path, const ParamList& params,
                       const char* filterMessage, const char* writeMessage) {
    // A failed exchange is returned as it is, before the path is touched, so an existing file
    // there stays unchanged.
    CMediaApplicationDataFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_RESOURCE_RECEIVE_DATA, params, &filter);
        result != 0)
        return result;
    return writeAppData(filter, path, filterMessage, writeMessage);
}

// Ends the recursion of the template below: with one argument left both overloads match equally
// well, and the compiler prefers the plain function.
bool missing(const void* a) {
    return a == nullptr;
}
// Takes pointers of mixed types, since each converts to const void*. The test stops at the first
// null, so missing(config, path, mediaId) is true as soon as one of the three is null.
template <typename... T> bool missing(const void* a, T... rest) {
    return a == nullptr || missing(rest...);
}

uint32_t mediaReceiveParameterError() {
    LOG(kLogError, 6, "parameter error");
    return 6;
}

} // namespace

} // namespace media

// The exports keep their plain C names and run on the plug-in's own code.
using namespace media;

#pragma GCC visibility push(default)
extern "C" {

// Index 0 means the first HMI file the printer has: hmi1 to hmi4 are asked for in turn until one
// is delivered. Another index is asked for alone, without an upper limit, so 7 requests "hmi7".
uint32_t ReceiveHMIFile(const _tagPipsConfig* config, const char* path, const char* mediaId,
                        uint32_t index) {
    if (missing(config, path, mediaId))
        return mediaReceiveParameterError();
    const uint32_t first = index == 0 ? 1 : index;
    const uint32_t last = index == 0 ? 4 : index;
    uint32_t result = 1;
    for (uint32_t number = first; number <= last; ++number) {
        ParamList params = customMediaPair(mediaId);
        params.emplace_back("ravo:format", "hmi" + std::to_string(number));
        // Created anew in each round, so the answer and detail of a failed request do not carry
        // over into the next.
        CMediaApplicationDataFilter filter;
        result = exchange(config, RAVOOP_RESOURCE_RECEIVE_DATA, params, &filter);
        if (result != 0) {
            // Only a "not found" detail moves on to the next number; another failure ends the
            // search at once. If none of the four is found, the result of the last exchange is
            // returned.
            if (index == 0 && detailIsNotFound(&filter))
                continue;
            const char* detail = filter.getDetailString();
            LOG(kLogError, result, "fail sequence start detail=%s",
                detail != nullptr ? detail : "");
            break;
        }
        // The search ends after the first successful exchange, even when extracting or writing its
        // data fails. That failure is then the result.
        result = writeAppData(filter, path, "fail filter HMIFile", "fail write HMIFile");
        break;
    }
    LOG(kLogDebug, 0, "ReceiveHMIFile end (result = %lu)", static_cast<unsigned long>(result));
    return result;
}

// Returns 6 for a null argument before contacting the printer. After that, the file is written
// only if both the exchange and the extraction succeed, which also holds for the other exports
// built on receiveToFile.
uint32_t ReceiveHMNFile(const _tagPipsConfig* config, const char* path, const char* mediaId) {
    if (missing(config, path, mediaId))
        return mediaReceiveParameterError();
    ParamList params = customMediaPair(mediaId);
    params.emplace_back("ravo:format", "media_name");
    return receiveToFile(config, path, params, "fail filter HMNFile", "fail write HMNFile");
}

uint32_t ReceiveMiniPOP(const _tagPipsConfig* config, const char* path, const char* mediaId) {
    if (missing(config, path, mediaId))
        return mediaReceiveParameterError();
    ParamList params = customMediaPair(mediaId);
    params.emplace_back("ravo:format", "media_unique_block");
    return receiveToFile(config, path, params, "fail filter MiniPOP", "fail write MiniPOP");
}

uint32_t ReceiveMitFile(const _tagPipsConfig* config, const char* path, const char* mediaId) {
    if (missing(config, path, mediaId))
        return mediaReceiveParameterError();
    ParamList params = customMediaPair(mediaId);
    params.emplace_back("ravo:format", "mit");
    return receiveToFile(config, path, params, "fail filter MIT file", "fail write MIT file");
}

// The request carries no media id, because the format alone selects the data; the next two exports
// work the same way.
uint32_t ReceiveMitMapFile(const _tagPipsConfig* config, const char* path) {
    if (missing(config, path))
        return mediaReceiveParameterError();
    return receiveToFile(config, path, {{"ravo:format", "mit_map"}}, "fail filter MitMapFile",
                         "fail write MitMapFile");
}

uint32_t ReceiveLFAdjustResult(const _tagPipsConfig* config, const char* path) {
    if (missing(config, path))
        return mediaReceiveParameterError();
    return receiveToFile(config, path, {{"ravo:format", "lf_adjust"}}, "fail filter LFAdjustResult",
                         "fail write LFAdjustResult");
}

uint32_t ReceiveBaseMediaDistinctionResult(const _tagPipsConfig* config, const char* path) {
    if (missing(config, path))
        return mediaReceiveParameterError();
    return receiveToFile(config, path, {{"ravo:format", "auto_distinction"}},
                         "fail filter BaseMediaDistinctionResult", "fail write autoDistinction");
}

// One answer holds two results, which are split by CCalibrationTarget and written to two files.
// Unlike the plain receive exports, a failed write gives 3003 here rather than 3001.
uint32_t ReceiveCreateCalibTargetResult(const _tagPipsConfig* config, const char* targetPath,
                                        const char* inkSpectrumPath) {
    if (missing(config, targetPath, inkSpectrumPath))
        return mediaReceiveParameterError();
    CMediaApplicationDataFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_RESOURCE_RECEIVE_DATA,
                                         {{"ravo:format", "calibration_target"}}, &filter);
        result != 0)
        return result;
    uint8_t* raw = nullptr;
    uint64_t size = 0;
    if (const uint32_t result = filter.get(&raw, &size); result != 0) {
        LOG(kLogError, result, "fail filter CreateCalibTargetResult");
        return result;
    }
    // Declared before blob and thus destroyed after it, so the received bytes outlast the object
    // that read them.
    const Bytes data(raw);
    CCalibrationTarget blob;
    if (!blob.Read(data.get(), size)) {
        LOG(kLogError, 8, "fail read CreateCalibTargetResult");
        return 8;
    }
    uint64_t targetSize = 0;
    uint64_t inkSize = 0;
    // Both sections are fetched before the first write, so an answer lacking either one leaves
    // both files untouched.
    const unsigned char* target = blob.GetTargetData(&targetSize);
    if (target == nullptr) {
        LOG(kLogError, 8, "fail get CreateCalibTargetResult");
        return 8;
    }
    const unsigned char* ink = blob.GetInkSpectrumData(&inkSize);
    if (ink == nullptr) {
        LOG(kLogError, 8, "fail get InkSpectrum");
        return 8;
    }
    if (!CFileIO::WriteBinaryData(targetPath, target, targetSize)) {
        LOG(kLogError, 3003, "fail write CreateCalibTargetResult");
        return 3003;
    }
    // By now the target file is written. It stays in place when this second write fails.
    if (!CFileIO::WriteBinaryData(inkSpectrumPath, ink, inkSize)) {
        LOG(kLogError, 3003, "fail write InkSpectrum");
        return 3003;
    }
    return 0;
}

uint32_t ReceiveIccProfile(const _tagPipsConfig* config, const char* path, const char* mediaId,
                           const char* iccName) {
    if (missing(config, path, mediaId, iccName)) {
        // Prints the pointers themselves, so the log shows which of the four was null.
        LOG(kLogError, 6, "parameter error:%p %p %p %p", static_cast<const void*>(config),
            static_cast<const void*>(path), static_cast<const void*>(mediaId),
            static_cast<const void*>(iccName));
        return 6;
    }
    ParamList params = customMediaPair(mediaId);
    params.emplace_back("ravo:format", "icc_profile");
    params.emplace_back("ravo:icc_name", iccName);
    CMediaApplicationDataFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_RESOURCE_RECEIVE_DATA, params, &filter);
        result != 0) {
        LOG(kLogError, result, "RAVO sequence startAll() failed.");
        return result;
    }
    uint8_t* raw = nullptr;
    uint64_t size = 0;
    if (const uint32_t result = filter.get(&raw, &size); result != 0) {
        LOG(kLogError, result, "MediaApplicationDataFilter get() failed.");
        return result;
    }
    const Bytes data(raw);
    // Uses the filter's own writer instead of CFileIO, so the error code is whatever that writer
    // returns, not a fixed 3001.
    const uint32_t result = filter.write(path, data.get(), size);
    if (result != 0)
        LOG(kLogError, result, "MediaApplicationDataFilter write(%s) failed.", path);
    return result;
}

// Requests the header as a capability rather than as received data, parses the XML text and saves
// it through the XML library. What lands in the file is therefore the library's output of the
// parsed document, and text that cannot be parsed gives 8 without a save.
uint32_t ReceivePopHeader(const _tagPipsConfig* config, const char* path, bool tempBuffer) {
    if (missing(config, path))
        return mediaReceiveParameterError();
    CMediaPopHeaderFilter filter;
    const ParamList params = {{"ravo:format", "pop_header"},
                              {"ravo:temp_buffer", tempBuffer ? "ON" : "OFF"}};
    if (uint32_t result = exchange(config, RAVOOP_GET_CAPABILITY, params, &filter); result != 0) {
        // Replaces the exchange's own code, so a caller can tell a header the printer does not
        // have, 3009, from a failed communication.
        if (detailIsNotFound(&filter))
            result = 3009;
        const char* detail = filter.getDetailString();
        if (detail != nullptr)
            LOG(kLogError, result, "fail sequence start detail=%s", detail);
        else
            LOG(kLogError, result, "fail sequence start");
        return result;
    }
    char* text = nullptr;
    uint64_t size = 0;
    if (const uint32_t result = filter.get(&text, &size); result != 0) {
        LOG(kLogError, result, "fail filter PopHeader");
        return result;
    }
    // The text comes from array new, so it needs the array form of unique_ptr and not Bytes, which
    // would call free.
    const std::unique_ptr<char[]> xml(text);
    CXmlpxdWrapper xmlpxd;
    if (!xmlpxd.Initialize()) {
        LOG(kLogError, 1, "fail xmlparser initiallize");
        return 1;
    }
    unsigned int status = 0;
    void* document = xmlpxd.XdCreateDocByBin(reinterpret_cast<const unsigned char*>(xml.get()),
                                             size, 0, &status);
    // A document can come back together with an error status. It is then unusable but still has to
    // be deleted.
    if (document == nullptr || status != 0) {
        if (document != nullptr)
            xmlpxd.XdDeleteDoc(document);
        LOG(kLogError, 8, "fail xmlparser createDoc");
        return 8;
    }
    const unsigned int saved = xmlpxd.XdSave(document, path);
    // Deleted before the save result is tested, so the document is released on both outcomes.
    xmlpxd.XdDeleteDoc(document);
    if (saved != 0) {
        LOG(kLogError, 3001, "fail xmlparser xdsave ");
        return 3001;
    }
    return 0;
}

uint32_t ReceiveCalibrationInfo(const _tagPipsConfig* config, calibrationInfo** records,
                                uint32_t* count) {
    if (missing(config, records, count))
        return mediaReceiveParameterError();
    CMediaCalibrationInfoFilter filter;
    if (const uint32_t result =
            exchange(config, RAVOOP_GET_STATUS, {{"ravo:calibration_info", ""}}, &filter);
        result != 0)
        return result;
    // Local variables receive the list, so the caller's records and count are set only on success.
    // The count is narrowed from 64 to 32 bits when handed over.
    calibrationInfo* list = nullptr;
    uint64_t n = 0;
    if (const uint32_t result = filter.get(&list, &n); result != 0) {
        LOG(kLogError, result, "fail filter CalibrationInfo");
        return result;
    }
    *records = list;
    *count = static_cast<uint32_t>(n);
    return 0;
}

// Pass the list with the count that ReceiveCalibrationInfo gave for it. Null is answered with 6
// instead of being ignored as free would.
uint32_t ReleaseCalibrationInfo(calibrationInfo* records, uint32_t count) {
    if (records == nullptr)
        return mediaReceiveParameterError();
    releaseCalibrationInfo(records, count);
    return 0;
}

// Sends the capability request without parameters; the filter picks the group out of the general
// answer. The conversion group and operation format exports use the same request with a different
// filter.
uint32_t ReceiveCalibrationLinkGroup(const _tagPipsConfig* config, uint32_t* group) {
    if (missing(config, group))
        return mediaReceiveParameterError();
    CMediaCalibrationGroupFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_GET_CAPABILITY, {}, &filter); result != 0)
        return result;
    const uint32_t result = filter.get(group);
    if (result != 0)
        LOG(kLogError, result, "fail filter CalibrationLinkGroup");
    return result;
}

uint32_t ReceiveConversionGroup(const _tagPipsConfig* config, uint32_t* group) {
    if (missing(config, group)) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    CMediaConversionGroupFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_GET_CAPABILITY, {}, &filter); result != 0) {
        LOG(kLogError, result, "startAll() failed.");
        return result;
    }
    const uint32_t result = filter.get(group);
    if (result != 0)
        LOG(kLogError, result, "get() failed.");
    return result;
}

uint32_t ReceiveMitFormatVersion(const _tagPipsConfig* config, char* buffer, uint32_t* size) {
    if (missing(config, buffer, size))
        return mediaReceiveParameterError();
    // The smallest buffer accepted is 8 bytes. A smaller one fails with 9 before the printer is
    // contacted, and size then tells the caller what to provide. A null buffer is a parameter
    // error here, not a way to ask for the size.
    if (*size < 8) {
        *size = 8;
        LOG(kLogError, 9, "fail memory insufficient");
        return 9;
    }
    CMediaMitFormatVersionFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_GET_CAPABILITY, {}, &filter); result != 0)
        return result;
    const uint32_t result = filter.get(buffer, size);
    if (result != 0)
        LOG(kLogError, result, "fail filter MitFormatVersion");
    return result;
}

uint32_t ReceiveCapMediaInfo(const _tagPipsConfig* config, capmediainfo** records,
                             uint32_t* count) {
    if (missing(config, records, count))
        return mediaReceiveParameterError();
    CMediaCapMediaInfoFilter filter;
    if (const uint32_t result =
            exchange(config, RAVOOP_GET_CAPABILITY, {{"ravo:format", "media_info"}}, &filter);
        result != 0)
        return result;
    capmediainfo* list = nullptr;
    uint64_t n = 0;
    // An extraction failure is passed on without a log entry of its own, and the caller's outputs
    // keep their values.
    if (const uint32_t result = filter.get(&list, &n); result != 0)
        return result;
    *records = list;
    *count = static_cast<uint32_t>(n);
    return 0;
}

uint32_t ReleaseCapMediaInfo(capmediainfo* records, uint32_t count) {
    if (records == nullptr)
        return mediaReceiveParameterError();
    releaseCapMediaInfo(records, count);
    return 0;
}

uint32_t GetAvailableOperationFormat(const _tagPipsConfig* config,
                                     _tagOPERATION_FORMAT_CAP** records, uint32_t* count) {
    if (missing(config, records, count))
        return mediaReceiveParameterError();
    CMediaOperationFormatFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_GET_CAPABILITY, {}, &filter); result != 0)
        return result;
    // The caller's pointers go straight to the filter, with no local copy in between as in
    // ReceiveCapMediaInfo.
    const uint32_t result = filter.get(records, count);
    if (result != 0)
        LOG(kLogError, result, "fail filter AvailableOperationFormat");
    return result;
}

void ReleaseAvailableOperationFormat(_tagOPERATION_FORMAT_CAP* records, uint32_t count) {
    if (records == nullptr) {
        LOG(kLogError, 6, "invalid parameter.");
        return;
    }
    releaseOperationFormats(records, count);
}

// General form of the receive exports: the caller names the format and may add parameter pairs.
// pairs may be null as long as pairCount is 0.
uint32_t pmdReceiveData(const _tagPipsConfig* config, const char* format,
                        const PMD_PARAM_PAIR* pairs, uint64_t pairCount, const char* path) {
    if (missing(config, format, path) || (pairs == nullptr && pairCount != 0)) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    ParamList params = {{"ravo:format", format}};
    for (uint64_t i = 0; i < pairCount; ++i) {
        // The pairs are checked while the request is built, so a null name or value in a later one
        // still stops the call before anything is sent.
        if (pairs[i].name == nullptr || pairs[i].value == nullptr) {
            LOG(kLogError, 6, "invalid additional parameter. %p=%p",
                static_cast<const void*>(pairs[i].name), static_cast<const void*>(pairs[i].value));
            return 6;
        }
        // Pairs are appended behind the format in the given order. A pair that is itself named
        // "ravo:format" does not replace the first entry but adds a second one.
        params.emplace_back(pairs[i].name, pairs[i].value);
    }
    CMediaApplicationDataFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_RESOURCE_RECEIVE_DATA, params, &filter);
        result != 0) {
        LOG(kLogError, result, "failed to communicate with printer.");
        return result;
    }
    uint32_t size = 0;
    // Takes the joined data directly instead of through get, which lets the code below tell
    // missing data, result 1, from data of length zero, result 10. In neither case is the file
    // written.
    const Bytes data(filter.getJoinedAppData(&size));
    if (!data) {
        LOG(kLogError, 1, "failed to get application data.");
        return 1;
    }
    if (size == 0) {
        LOG(kLogError, 10, "application data not available. format[%s]", format);
        return 10;
    }
    const uint32_t result = filter.write(path, data.get(), size);
    if (result != 0)
        LOG(kLogError, result, "failed to write file. path[%s] dataSize[%u]", path, size);
    return result;
}

// Meant to be called twice: first with a null buffer to learn the size, then with a buffer of that
// size. Each call is an exchange of its own, so the value may have grown in between, and a second
// 9 with a new size is possible.
uint32_t pmdQueryCapability(const _tagPipsConfig* config, const char* name, char* buffer,
                            uint64_t* size) {
    if (missing(config, name)) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    CResponseFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_GET_CAPABILITY, {}, &filter); result != 0) {
        LOG(kLogError, result, "error occurred in RAVO communication.");
        return result;
    }
    const char* value = filter.getValueOf(name, nullptr, nullptr);
    // An unknown name gives 10 without a log entry, and size is not touched.
    if (value == nullptr)
        return 10;
    // Includes the NUL: for the value "abc" the caller needs 4 bytes.
    const uint64_t needed = std::strlen(value) + 1;
    // Tested before size, so a null buffer gives 9 even when size is null too; the length is then
    // simply not reported.
    if (buffer == nullptr) {
        if (size != nullptr)
            *size = needed;
        return 9;
    }
    if (size == nullptr) {
        LOG(kLogError, 6, "invalid parameter. buffer is supplied but size of it is not supplied.");
        return 6;
    }
    if (*size < needed) {
        *size = needed;
        return 9;
    }
    // The value was obtained from the local filter, so it is copied out before the filter is
    // destroyed on return. size keeps the capacity the caller passed in, not the length of the
    // value.
    std::memcpy(buffer, value, needed);
    return 0;
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
