/*
 * Turns parsed command responses into records, texts and numbers that the caller can keep. The
 * filters find their elements through getNodeSet, getValueOf or the responses themselves, then
 * copy the values out, so the results don't point into the response tree. Result codes belong to
 * each filter: a null argument gives 1 in some and 6 in others, so a code means something only
 * together with the filter that returned it. Lists of records go back through the release function
 * beside their filter, which must keep to the same allocator, delete[] or free.
 */
#include "MediaFilters.h"

#include "dp/RavoNamespace.h"
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/PicottMng.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

namespace media {

namespace {

constexpr char kMediaFiltersUnit[] = "MediaFilter";
// A macro and not a function, so that __LINE__ gives the line of the call. At least a format text
// must follow the code.
#define LOG(level, code, ...) logging(kMediaFiltersUnit, __LINE__, level, code, __VA_ARGS__)

// A zero-filled array-new copy of a text; null when memory runs out.
char* newText(const char* text) {
    // A null text is copied as an empty one, so a null result can only mean that memory ran out.
    // The callers rely on this for optional values.
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    char* copy = new (std::nothrow) char[length + 1]();
    if (copy != nullptr && length > 0)
        std::memcpy(copy, text, length);
    return copy;
}

// The counterpart of newText for records that are released with free; the two kinds of copy must
// not be mixed.
char* mallocText(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
    }
    return copy;
}

// The first element of that name at or below e; its text ("" when it has
// none), or null when there is none.
const char* elementValue(const _tagXmlElemKeyValue* e, const char* name) {
    // Only the list is temporary. The returned text belongs to the response tree, so it must be
    // copied before the responses go away.
    const auto found = CPipicoKeyValueParser().GetElement(e, name);
    if (found.empty())
        return nullptr;
    return found.front()->value != nullptr ? found.front()->value : "";
}

// e's own attribute of that name (any letter case).
const char* attributeValue(const _tagXmlElemKeyValue* e, const char* name) {
    // Looks at e alone and not at elements below it, unlike elementValue. An attribute without a
    // value gives "", and null is kept for a missing one.
    for (uint32_t i = 0; e->attributes != nullptr && i < e->attributeCount; ++i)
        if (e->attributes[i].name != nullptr && ::strcasecmp(e->attributes[i].name, name) == 0)
            return e->attributes[i].value != nullptr ? e->attributes[i].value : "";
    return nullptr;
}

// For log lines only: it keeps a null pointer from reaching a %s.
const char* shown(const char* value) {
    return value != nullptr ? value : "not found";
}

} // namespace

// Gathers matches from all responses in order, response by response and parameter by parameter.
// The result separates having no response at all from having responses without the element; some
// callers give these different codes. The pointers in out are borrowed from the responses and must
// not be freed.
NodeSetOutcome CMediaResponseFilter::getNodeSet(const char* name,
                                                std::vector<const _tagXmlElemKeyValue*>* out) {
    // A null name stands for the filter's own data name.
    if (name == nullptr)
        name = getDataName();
    out->clear();
    if (getResponse(0) == nullptr)
        return NodeSetOutcome::NoResponse;
    CPipicoKeyValueParser parser;
    for (uint32_t r = 0; r < getResponseCount(); ++r) {
        const _tagCmdSpec* response = getResponse(r);
        for (uint32_t i = 0; response->params != nullptr && i < response->paramCount; ++i)
            for (const _tagXmlElemKeyValue* e : parser.GetElement(&response->params[i], name))
                out->push_back(e);
    }
    LOG(kLogDebug, 0, "element %s : num = %u", name, static_cast<unsigned>(out->size()));
    return out->empty() ? NodeSetOutcome::NotFound : NodeSetOutcome::Found;
}

// Also fits a list that was filled only in part: its array was zeroed when made, so fields not yet
// reached are null and delete[] ignores them.
void releaseCalibrationInfo(calibrationInfo* records, uint64_t count) {
    for (uint64_t i = 0; records != nullptr && i < count; ++i) {
        delete[] records[i].customMediaType;
        delete[] records[i].executedMedia;
        delete[] records[i].appliedMedia;
        delete[] records[i].latestDateTime;
    }
    delete[] records;
}

// Makes one record for each element found. It returns 10 both without responses and without
// matches, 7 when memory runs out and 8 for a bad level. records and count are written only on
// success.
uint32_t CMediaCalibrationInfoFilter::get(calibrationInfo** records, uint64_t* count) {
    if (records == nullptr || count == nullptr)
        return 1;
    std::vector<const _tagXmlElemKeyValue*> found;
    if (getNodeSet("ravo:calibration_info", &found) != NodeSetOutcome::Found)
        return 10;
    auto* list = new (std::nothrow) calibrationInfo[found.size()]();
    if (list == nullptr)
        return 7;
    uint32_t result = 0;
    for (size_t i = 0; i < found.size() && result == 0; ++i) {
        const _tagXmlElemKeyValue* e = found[i];
        const auto index = static_cast<unsigned>(i);
        const char* latest = elementValue(e, "ravo:latest_datetime");
        const char* level = elementValue(e, "ravo:level");
        const char* type = attributeValue(e, "type");
        LOG(kLogDebug, 0, "(%u)%s = %s", index, "ravo:latest_datetime", shown(latest));
        LOG(kLogDebug, 0, "(%u)%s = %s", index, "ravo:level", shown(level));
        LOG(kLogDebug, 0, "(%u)%s = %s", index, "type", shown(type));
        // A missing type counts as not common, so such a record gets kind 1.
        const bool common = type != nullptr && ::strcasecmp(type, "common") == 0;
        const char* executed = nullptr;
        const char* applied = nullptr;
        const char* custom = nullptr;
        // The two kinds carry different fields. Those not read here stay null and end up as empty
        // texts in the record, so a kind 0 record has "" for appliedMedia and customMediaType.
        if (common) {
            executed = elementValue(e, "ravo:executed_media");
        } else {
            applied = elementValue(e, "ravo:applied_media");
            custom = attributeValue(e, "custom_papertype");
        }
        calibrationInfo& record = list[i];
        record.kind = common ? 0 : 1;
        if ((record.latestDateTime = newText(latest)) == nullptr) {
            result = 7;
            break;
        }
        // A missing or empty level is accepted and leaves the zero from the allocation; only a
        // text that fails to convert ends the whole call with 8.
        if (level != nullptr && *level != '\0' &&
            !admbase::string10_to_uint32(level, &record.level)) {
            LOG(kLogError, 8, "(%u)%s = %s", index, "ravo:level", level);
            result = 8;
            break;
        }
        if ((record.executedMedia = newText(executed)) == nullptr ||
            (record.appliedMedia = newText(applied)) == nullptr ||
            (record.customMediaType = newText(custom)) == nullptr)
            result = 7;
    }
    if (result != 0) {
        // Passes the full size, not the number filled so far, which the zeroed array allows.
        releaseCalibrationInfo(list, found.size());
        return result;
    }
    *records = list;
    *count = found.size();
    return 0;
}

void releaseCapMediaInfo(capmediainfo* records, uint64_t count) {
    for (uint64_t i = 0; records != nullptr && i < count; ++i) {
        delete[] records[i].paperType;
        delete[] records[i].customPaperType;
        delete[] records[i].calibrationSupport;
        delete[] records[i].targetDateTime;
        delete[] records[i].inkRank;
    }
    delete[] records;
}

// Works like the calibration filter but with its own codes: 6 for a null argument, 10 when nothing
// is found and 1 when memory runs out. Missing values become empty texts and are not errors.
uint32_t CMediaCapMediaInfoFilter::get(capmediainfo** records, uint64_t* count) {
    if (records == nullptr || count == nullptr)
        return 6;
    std::vector<const _tagXmlElemKeyValue*> found;
    if (getNodeSet("ravo:media_info", &found) != NodeSetOutcome::Found) {
        LOG(kLogError, 10, "%s = %s", "ravo:media_info", "not found");
        return 10;
    }
    auto* list = new (std::nothrow) capmediainfo[found.size()]();
    if (list == nullptr)
        return 1;
    for (size_t i = 0; i < found.size(); ++i) {
        const _tagXmlElemKeyValue* e = found[i];
        const char* values[5] = {
            attributeValue(e, "papertype"), attributeValue(e, "custom_papertype"),
            elementValue(e, "ravo:calibration_support"), elementValue(e, "ravo:target_datetime"),
            elementValue(e, "ravo:ink_rank")};
        // Must keep the order of values above, because the loop pairs them by index: values[2]
        // goes to calibrationSupport, values[4] to inkRank.
        char** fields[5] = {&list[i].paperType, &list[i].customPaperType,
                            &list[i].calibrationSupport, &list[i].targetDateTime, &list[i].inkRank};
        for (int f = 0; f < 5; ++f) {
            if ((*fields[f] = newText(values[f])) == nullptr) {
                releaseCapMediaInfo(list, found.size());
                return 1;
            }
        }
    }
    *records = list;
    *count = found.size();
    return 0;
}

// Finds the job by its description, compared as a whole and in any letter case. status is written
// only when the result is 0.
uint32_t CMediaJobCompletionFilter::get(const char* jobDescription, std::string* status) {
    if (jobDescription == nullptr || status == nullptr)
        return 6;
    std::vector<const _tagXmlElemKeyValue*> found;
    switch (getNodeSet("ravo:jobcompletion_info", &found)) {
    case NodeSetOutcome::NoResponse:
        return 1;
    case NodeSetOutcome::NotFound:
        LOG(kLogDebug, 10, "%s = %s", "ravo:jobcompletion_info", "not found");
        return 10;
    case NodeSetOutcome::Found:
        break;
    }
    for (const _tagXmlElemKeyValue* e : found) {
        const char* description = elementValue(e, "ravo:job_description");
        // An entry without a description can't be matched and is skipped.
        if (description == nullptr || ::strcasecmp(description, jobDescription) != 0)
            continue;
        LOG(kLogDebug, 0, "%s = %s", "ravo:job_description", description);
        const char* text = elementValue(e, "ravo:jobcompletion_status");
        // The first entry with the right description decides: without a status element the answer
        // is 11, and later entries are not tried. An empty status element still succeeds, with an
        // empty text.
        if (text == nullptr)
            return 11;
        LOG(kLogDebug, 0, "%s = %s", "ravo:jobcompletion_status", text);
        *status = text;
        return 0;
    }
    return 10;
}

// Joins the application data of all responses into one block from malloc, which the caller frees
// with free. The first pass adds up the sizes and the second copies: sizes 3, 0 and 5 give a block
// of 8, with copies at offsets 0 and 3.
uint32_t CMediaApplicationDataFilter::get(uint8_t** data, uint64_t* size) {
    if (data == nullptr || size == nullptr)
        return 1;
    const uint32_t count = getResponseCount();
    if (getResponse(0) == nullptr || count == 0)
        return 8;
    uint64_t total = 0;
    // A response without data adds nothing, whatever size it states. The copy loop below skips it
    // too, so offset ends at total.
    for (uint32_t i = 0; i < count; ++i)
        total += getResponse(i)->appData != nullptr ? getResponse(i)->appDataSize : 0;
    if (total == 0)
        return 10;
    auto* joined = static_cast<uint8_t*>(std::malloc(total));
    if (joined == nullptr)
        return 1;
    uint64_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const _tagCmdSpec* response = getResponse(i);
        if (response->appData != nullptr && response->appDataSize > 0) {
            std::memcpy(joined + offset, response->appData, response->appDataSize);
            offset += response->appDataSize;
        }
    }
    *data = joined;
    *size = total;
    return 0;
}

// Writes the first response back out as XML text; any further responses are ignored. The text
// comes from array new, so the caller gives it back with delete[].
uint32_t CMediaPopHeaderFilter::get(char** text, uint64_t* size) {
    if (text == nullptr || size == nullptr)
        return 1;
    if (responses_ == nullptr || responseCount_ == 0)
        return 8;
    // nameSpace is built from these copies, which live until the function returns and so cover
    // both CreateXMLfromCmdSpec calls.
    std::unique_ptr<char, decltype(&std::free)> prefix(::strdup(dp::kRavoVendorPrefix), &std::free);
    std::unique_ptr<char, decltype(&std::free)> uri(::strdup(dp::kRavoVendorNamespace), &std::free);
    if (!prefix || !uri)
        return 1;
    const _tagXmlNameSpace nameSpace{prefix.get(), uri.get()};
    std::unique_ptr<CPicottMng> temporary;
    // Uses the manager it was given or else a temporary one, which temporary owns and deletes on
    // every return.
    CPicottMng* transport = manager_;
    if (transport == nullptr) {
        temporary = std::make_unique<CPicottMng>();
        transport = temporary.get();
    }
    uint32_t needed = 0;
    // The first call has no buffer and only learns the size in needed; the second fills a buffer
    // of that size.
    uint32_t code =
        transport->CreateXMLfromCmdSpec(&responses_[0], nullptr, 0, &needed, &nameSpace, 1);
    if (code != 0)
        return pipico::errorCodeConvertPicott2Pips(code, nullptr);
    // One zeroed byte more than needed, so the text is ended even if the second call uses all the
    // room it was told of.
    char* buffer = new (std::nothrow) char[needed + 1]();
    if (buffer == nullptr)
        return 1;
    if ((code = transport->CreateXMLfromCmdSpec(&responses_[0], buffer, needed, &needed, &nameSpace,
                                                1)) != 0) {
        delete[] buffer;
        return pipico::errorCodeConvertPicott2Pips(code, nullptr);
    }
    *text = buffer;
    *size = ::strnlen(buffer, needed);
    return 0;
}

// Result 10 means the element is missing and 11 that it is empty. A text that doesn't convert
// gives 1, the same code as a null argument.
uint32_t CMediaCalibrationGroupFilter::get(uint32_t* group) {
    if (group == nullptr)
        return 1;
    const char* value = getValueOf("ravo:calibration_group", nullptr, nullptr);
    if (value == nullptr) {
        LOG(kLogError, 10, "%s = %s", "ravo:calibration_group", "not found");
        return 10;
    }
    if (*value == '\0')
        return 11;
    return admbase::string10_to_uint32(value, group) ? 0 : 1;
}

// The same steps as for the calibration group, but a null argument gives 6 here, so 1 is left for
// a failed conversion alone.
uint32_t CMediaConversionGroupFilter::get(uint32_t* group) {
    if (group == nullptr) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    const char* name = "ravo:media_conversion_group";
    const char* value = getValueOf(name, nullptr, nullptr);
    if (value == nullptr) {
        LOG(kLogError, 10, "[%s] is not found.", name);
        return 10;
    }
    if (*value == '\0') {
        LOG(kLogError, 11, "value of [%s] is empty.", name);
        return 11;
    }
    if (!admbase::string10_to_uint32(value, group)) {
        LOG(kLogError, 1, "admbase::string10_to_uint32() failed.");
        return 1;
    }
    return 0;
}

// size is the room in buffer on entry and is changed only when that is too small. buffer may not
// be null, even to ask for the size.
uint32_t CMediaMitFormatVersionFilter::get(char* buffer, uint32_t* size) {
    if (buffer == nullptr || size == nullptr)
        return 6;
    const char* value = getValueOf("ravo:mit_format_version", nullptr, nullptr);
    if (value == nullptr)
        return 10;
    if (*value == '\0')
        return 11;
    const size_t length = std::strlen(value);
    // Strictly less, to leave room for the end mark: a value of 4 characters fits a size of 5,
    // while a size of 4 returns 9 and sets size to 5 for the next try.
    if (length < *size) {
        std::memcpy(buffer, value, length + 1);
        return 0;
    }
    *size = static_cast<uint32_t>(length + 1);
    return 9;
}

// Everything here comes from malloc or calloc, so it goes back with free. formatCount covers just
// the texts that were copied, which lets a half-filled record be released too.
void releaseOperationFormats(_tagOPERATION_FORMAT_CAP* records, uint32_t count) {
    for (uint32_t i = 0; records != nullptr && i < count; ++i) {
        std::free(records[i].operation);
        for (uint32_t f = 0; records[i].formats != nullptr && f < records[i].formatCount; ++f)
            std::free(records[i].formats[f]);
        std::free(static_cast<void*>(records[i].formats));
    }
    std::free(records);
}

// Reads the first response only and makes at most one record per parameter: the parameter's own
// name becomes the operation, and the comma-separated text of its first matching element becomes
// the formats.
uint32_t CMediaOperationFormatFilter::get(_tagOPERATION_FORMAT_CAP** records, uint32_t* count) {
    if (records == nullptr || count == nullptr)
        return 1;
    constexpr char kName[] = "ravo:support_data_format";
    const _tagCmdSpec* response = getResponse(0);
    if (response == nullptr || response->params == nullptr || response->paramCount == 0) {
        LOG(kLogError, 10, "%s not found", kName);
        return 10;
    }
    CPipicoKeyValueParser parser;
    size_t total = 0;
    // An upper bound for the records, since a parameter with several matches still fills one slot.
    // Parameters with 2, 0 and 1 matches reserve 3 slots and fill 2, and the caller is told 2.
    for (uint32_t i = 0; i < response->paramCount; ++i)
        total += parser.GetElementCount(&response->params[i], kName);
    if (total == 0) {
        LOG(kLogError, 10, "%s not found", kName);
        return 10;
    }
    // calloc zeroes the records, so formats and formatCount start as null and 0, as the release
    // function and the counting below need.
    auto* list = static_cast<_tagOPERATION_FORMAT_CAP*>(
        std::calloc(total, sizeof(_tagOPERATION_FORMAT_CAP)));
    if (list == nullptr) {
        LOG(kLogError, 7, "fail memory allocation");
        return 7;
    }
    uint32_t filled = 0;
    uint32_t result = 0;
    for (uint32_t i = 0; i < response->paramCount && result == 0; ++i) {
        const _tagXmlElemKeyValue* e = &response->params[i];
        const auto holders = parser.GetElement(e, kName);
        if (holders.empty())
            continue;
        // Counted before it is filled, so that if a later step fails the release below includes
        // this record as well.
        _tagOPERATION_FORMAT_CAP& record = list[filled++];
        if ((record.operation = mallocText(e->name != nullptr ? e->name : "")) == nullptr) {
            result = 7;
            break;
        }
        const char* text = holders.front()->value != nullptr ? holders.front()->value : "";
        std::vector<std::string> pieces;
        admbase::split(text, ',', &pieces);
        if (pieces.empty()) {
            LOG(kLogError, 11, "%s is no value", text);
            result = 11;
            break;
        }
        record.formats = static_cast<char**>(std::calloc(pieces.size(), sizeof(char*)));
        if (record.formats == nullptr) {
            LOG(kLogError, 7, "fail memory allocation");
            result = 7;
            break;
        }
        for (const std::string& piece : pieces) {
            if ((record.formats[record.formatCount] = mallocText(piece)) == nullptr) {
                result = 7;
                // Leaves only the inner loop; the test of result in the outer loop then ends the
                // work.
                break;
            }
            // Raised only after a successful copy, so it is both the next free index and the
            // number of texts to free.
            ++record.formatCount;
        }
    }
    if (result != 0) {
        // From here on a failure also clears the caller's outputs, while the earlier returns leave
        // them untouched.
        releaseOperationFormats(list, filled);
        *records = nullptr;
        *count = 0;
        return result;
    }
    *records = list;
    *count = filled;
    return 0;
}

} // namespace media

// The next source of a unity compile defines its own.
#undef LOG
