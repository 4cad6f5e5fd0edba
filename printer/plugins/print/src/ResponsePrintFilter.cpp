#include "ResponsePrintFilter.h"

#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/PicottMng.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <strings.h>
#include <type_traits>

namespace print_plugin {

namespace {

constexpr char kResponsePrintFilterUnit[] = "ResponsePrintFilter";
#define LOG(level, code, ...) logging(kResponsePrintFilterUnit, __LINE__, level, code, __VA_ARGS__)

uint32_t converted(uint32_t readerCode) {
    return pipico::errorCodeConvertPipico2Pips(readerCode, nullptr);
}

using ElementList = CPipicoKeyValueParser::ElementList;

// A text reader that is not required: 0, 3 and 6 go on; another code ends
// the getter with its converted code.
bool readText(const char* name, const _tagXmlElemKeyValue* e, char** out, bool attribute,
              uint32_t* failure) {
    const uint32_t code = CPicottMng::allocAndSetNodeValue(name, e, out, attribute, false);
    if (code == kPipicoOk || code == kPipicoNotFound || code == kPipicoEmpty)
        return true;
    *failure = converted(code);
    return false;
}

bool readNumber(const char* name, const _tagXmlElemKeyValue* e, uint32_t type, bool attribute,
                uint32_t* out, uint32_t* failure) {
    const uint32_t code = CPicottMng::setNumericalNodeValue(name, e, out, type, attribute, false);
    if (code == kPipicoOk)
        return true;
    *failure = converted(code);
    return false;
}

} // namespace

// ---------------------------------------------------------------- free functions

uint32_t generate_VALUE_LIST(const std::vector<std::string>& pieces, VALUE_LIST* list) {
    if (list == nullptr)
        return kParseInvalid;
    if (pieces.empty())
        return kParseBadValue;
    auto* values = new (std::nothrow) char*[pieces.size()]();
    list->values = values;
    if (values == nullptr)
        return kParseNoMemory;
    list->count = static_cast<uint32_t>(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        values[i] = ::strdup(pieces[i].c_str());
        if (values[i] == nullptr)
            return kParseNoMemory;
    }
    return pieces.front().empty() ? kParseEmpty : kParseOk;
}

uint32_t join_strings(const char* first, const char* second, char** out) {
    if (out == nullptr)
        return kParseFailed;
    const size_t a = first != nullptr ? std::strlen(first) : 0;
    const size_t b = second != nullptr ? std::strlen(second) : 0;
    char* text = static_cast<char*>(std::calloc(a + b + 3, 1));
    if (text == nullptr)
        return kParseNoMemory;
    if (a > 0)
        std::memcpy(text, first, a);
    if (b > 0)
        std::memcpy(text + a + 1, second, b);
    *out = text;
    return kParseOk;
}

namespace {

template <typename T>
uint32_t separatedValue(const char* text, uint32_t index, char separator, T* out) {
    if (text == nullptr || out == nullptr) {
        LOG(kLogError, kParseInvalid, "Invalid Parameter");
        return kParseInvalid;
    }
    std::vector<std::string> pieces;
    admbase::split(text, separator, &pieces);
    if (index >= pieces.size()) {
        LOG(kLogError, kParseBadValue, "Failed to separate value. (%s) %u", text, index);
        return kParseBadValue;
    }
    bool ok;
    if constexpr (std::is_same_v<T, int32_t>)
        ok = admbase::string10_to_int32(pieces[index].c_str(), out);
    else
        ok = admbase::string10_to_uint32(pieces[index].c_str(), out);
    if (!ok) {
        LOG(kLogError, kParseBadValue, "Failed to string10_to_int32 (%s)", pieces[index].c_str());
        return kParseBadValue;
    }
    return kParseOk;
}

} // namespace

uint32_t getSeparatedValue(const char* text, uint32_t index, char separator, uint32_t* out) {
    return separatedValue(text, index, separator, out);
}

uint32_t getSeparatedSignedValue(const char* text, uint32_t index, char separator, int32_t* out) {
    return separatedValue(text, index, separator, out);
}

void releaseElementAttributePair(ELEMENT_ATTRIBUTE_PAIR* array, uint32_t count) {
    if (array == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        std::free(array[i].element);
        std::free(array[i].attribute);
    }
    delete[] array;
}

void releaseValueList(VALUE_LIST* list) {
    if (list == nullptr)
        return;
    char** values = list->values;
    if (values != nullptr) {
        for (uint32_t i = 0; i < list->count; ++i)
            std::free(values[i]);
        delete[] values;
    }
    list->values = nullptr;
    list->count = 0;
}

// ---------------------------------------------------------------- CSimpleElementFilter

uint32_t CSimpleElementFilter::get_element_attribute_1pair(const char* name, const char* attribute,
                                                           ELEMENT_ATTRIBUTE_PAIR** out,
                                                           uint32_t* count, bool required) {
    if (name == nullptr || attribute == nullptr || out == nullptr || count == nullptr)
        return kParseFailed;
    ElementList kept;
    for (const _tagXmlElemKeyValue* e : CPicottMng::GetXmlElemKeyValueList(getResponse(0), name)) {
        if (e->attributeCount == 1 && e->attributes != nullptr &&
            e->attributes[0].name != nullptr && std::strcmp(e->attributes[0].name, attribute) == 0)
            kept.push_back(e);
    }
    LOG(kLogInfo, 0, "element %s : attribute %s pair num = %u", name, attribute,
        static_cast<unsigned>(kept.size()));
    if (kept.empty())
        return kParseNotFound;
    auto* pairs = new (std::nothrow) ELEMENT_ATTRIBUTE_PAIR[kept.size()]();
    *out = pairs;
    if (pairs == nullptr)
        return kParseNoMemory;
    *count = static_cast<uint32_t>(kept.size());
    bool empty = false;
    for (size_t i = 0; i < kept.size(); ++i) {
        char* text = nullptr;
        uint32_t code = CPicottMng::AllocAndCopyMemory(kept[i]->value, &text);
        pairs[i].element = text;
        if (code == kPipicoNoMemory)
            return kParseNoMemory;
        if (code != kPipicoOk && required)
            return converted(code);
        if (text == nullptr || *text == '\0')
            empty = true;
        char* value = nullptr;
        code = CPicottMng::GetFirstElementOrFirstAttributeValueAllocAndCopyMemory(
            attribute, kept[i], &value, true, false);
        pairs[i].attribute = value;
        if (code == kPipicoEmpty)
            empty = true;
        else if (code == kPipicoNoMemory)
            return kParseNoMemory;
        else if (code != kPipicoOk && required)
            return converted(code);
    }
    return empty ? kParseEmpty : kParseOk;
}

uint32_t CSimpleElementFilter::get_separated_value(const char* name, char separator,
                                                   VALUE_LIST* list) {
    if (list == nullptr)
        return kParseInvalid;
    if (name == nullptr || separator == '\0')
        return kParseFailed;
    const char* value = getValueOf(name, nullptr, nullptr);
    if (value == nullptr) {
        LOG(kLogInfo, kParseNotFound, "%s = not found", name);
        return kParseNotFound;
    }
    std::vector<std::string> pieces;
    admbase::split(value, separator, &pieces);
    return generate_VALUE_LIST(pieces, list);
}

uint32_t CSimpleElementFilter::get_csv_value(const char* name, const char* attributeName,
                                             const char* attributeValue, char separator,
                                             std::vector<std::string>* list) {
    if (name == nullptr || list == nullptr)
        return kParseFailed;
    list->clear();
    const char* value = getValueOf(name, attributeName, attributeValue);
    if (value == nullptr)
        return kParseNotFound;
    admbase::split(value, separator, list);
    return list->empty() ? kParseBadValue : kParseOk;
}

// ---------------------------------------------------------------- status

uint32_t CResponsePrintGetStatusFilter::get_status(_tagPPStatusInfo* info) {
    const char* value = getValueOf("ravo:status", nullptr, nullptr);
    if (value == nullptr)
        return kParseBadValue;
    if (*value == '\0')
        return kParseEmpty;
    info->status = ::strdup(value);
    return info->status != nullptr ? kParseOk : kParseNoMemory;
}

uint32_t CResponsePrintGetStatusFilter::items(const char* container, const char* item,
                                              ElementList* out) {
    const _tagXmlElemKeyValue* found = nullptr;
    const uint32_t search = findFirstNode(&found, container, nullptr, nullptr);
    if (search == kFilterNotFound || (search == kFilterFound && found == nullptr)) {
        LOG(kLogInfo, kParseNotFound, "%s = %s", container, "not found");
        return kParseNotFound;
    }
    if (search != kFilterFound)
        return kParseFailed;
    CPipicoKeyValueParser parser;
    if (parser.IsBlankNode(found)) {
        LOG(kLogInfo, kParseNotFound, "%s is blank", container);
        return kParseNotFound;
    }
    *out = parser.GetElement(found, item);
    if (out->empty()) {
        LOG(kLogInfo, kParseNotFound, "%s = %s", item, "not found");
        return kParseNotFound;
    }
    return kParseOk;
}

uint32_t CResponsePrintGetStatusFilter::get_status_detail_list(_tagPPStatusInfo* info) {
    ElementList list;
    if (const uint32_t found = items("ravo:status_detail_list", "ravo:item", &list);
        found != kParseOk)
        return found;
    auto* records = new (std::nothrow) _tagPPStatusDetail[list.size()]();
    if (records == nullptr)
        return kParseNoMemory;
    info->detailList = records;
    info->detailCount = static_cast<uint32_t>(list.size());
    CPipicoKeyValueParser parser;
    for (size_t i = 0; i < list.size(); ++i) {
        const _tagXmlElemKeyValue* item = list[i];
        _tagPPStatusDetail& r = records[i];
        uint32_t failure = 0;
        char* summary = nullptr;
        const bool ok = readText("ravo:summary", item, &summary, false, &failure);
        r.summary = summary;
        uint32_t id = 0, severity = 0, errorCode = 0, suffix = 0;
        if (!ok || !readNumber("id", item, kPipicoDecimalUnsigned, true, &id, &failure) ||
            !readNumber("ravo:severity", item, kPipicoHexUnsigned, false, &severity, &failure) ||
            !readNumber("ravo:error_code", item, kPipicoHexUnsigned, false, &errorCode, &failure) ||
            !readNumber("ravo:suffix_code", item, kPipicoDecimalUnsigned, false, &suffix, &failure))
            return failure;
        r.id = id;
        r.severity = severity;
        r.errorCode = errorCode;
        r.suffixCode = suffix;
        const ElementList additional = parser.GetElement(item, "ravo:additional_info");
        LOG(kLogInfo, 0, "(%u)%s num = %d", static_cast<unsigned>(i), "ravo:additional_info",
            static_cast<int>(additional.size()));
        if (additional.empty())
            continue;
        const ElementList colors = parser.GetElement(additional.front(), "ravo:color");
        LOG(kLogInfo, 0, "(%u)%s num = %d", static_cast<unsigned>(i), "ravo:color",
            static_cast<int>(colors.size()));
        if (colors.empty())
            continue;
        auto* texts = new (std::nothrow) char*[colors.size()]();
        if (texts == nullptr)
            return kParseNoMemory;
        r.colors = texts;
        r.colorCount = static_cast<uint32_t>(colors.size());
        for (size_t c = 0; c < colors.size(); ++c) {
            if (colors[c]->value == nullptr)
                continue;
            if (CPicottMng::AllocAndCopyMemory(colors[c]->value, &texts[c]) == kPipicoNoMemory)
                return kParseNoMemory;
        }
    }
    return kParseOk;
}

uint32_t CResponsePrintGetStatusFilter::get_marker_info(_tagPPStatusInfo* info) {
    ElementList list;
    if (const uint32_t found = items("ravo:marker_info", "ravo:ink", &list); found != kParseOk)
        return found;
    auto* records = new (std::nothrow) _tagPPMarkerInfo[list.size()]();
    if (records == nullptr)
        return kParseNoMemory;
    info->markerList = records;
    info->markerCount = static_cast<uint32_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const _tagXmlElemKeyValue* ink = list[i];
        _tagPPMarkerInfo& r = records[i];
        uint32_t failure = 0;
        char *model = nullptr, *color = nullptr, *icon = nullptr, *tca = nullptr;
        const bool texts = readText("ravo:model", ink, &model, false, &failure) &&
                           readText("ravo:color", ink, &color, false, &failure) &&
                           readText("ravo:icon", ink, &icon, false, &failure) &&
                           readText("vqz:tca", ink, &tca, false, &failure);
        r.model = model;
        r.color = color;
        r.icon = icon;
        r.tca = tca;
        uint32_t capacity = 0, level = 0, order = 0;
        if (!texts ||
            !readNumber("ravo:capacity", ink, kPipicoDecimalUnsigned, false, &capacity, &failure) ||
            !readNumber("ravo:level", ink, kPipicoDecimalSigned, false, &level, &failure) ||
            !readNumber("ravo:order", ink, kPipicoDecimalUnsigned, false, &order, &failure))
            return failure;
        r.capacity = capacity;
        r.level = static_cast<int32_t>(level);
        r.order = order;
    }
    return kParseOk;
}

uint32_t CResponsePrintGetStatusFilter::get_current_paper_type(_tagPPStatusInfo* info) {
    ELEMENT_ATTRIBUTE_PAIR* pairs = nullptr;
    uint32_t count = 0;
    const uint32_t result = get_element_attribute_1pair("ravo:currentpapertype", "physicalinputbin",
                                                        &pairs, &count, false);
    info->currentPaperType = pairs;
    info->currentPaperTypeCount = count;
    return result;
}

uint32_t CResponsePrintGetStatusFilter::get_current_custom_paper_type(_tagPPStatusInfo* info) {
    ELEMENT_ATTRIBUTE_PAIR* pairs = nullptr;
    uint32_t count = 0;
    const uint32_t result = get_element_attribute_1pair("ravo:current_custom_papertype",
                                                        "physicalinputbin", &pairs, &count, false);
    info->currentCustomPaperType = pairs;
    info->currentCustomPaperTypeCount = count;
    return result;
}

uint32_t CResponsePrintGetStatusFilter::get_inputbin_status(_tagPPStatusInfo* info) {
    ElementList list;
    if (const uint32_t found = items("ravo:inputbin_status", "ravo:item", &list); found != kParseOk)
        return found;
    auto* records = new (std::nothrow) _tagPPInputbinStatus[list.size()]();
    if (records == nullptr)
        return kParseNoMemory;
    info->inputbinStatusList = records;
    info->inputbinStatusCount = static_cast<uint32_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const _tagXmlElemKeyValue* item = list[i];
        _tagPPInputbinStatus& r = records[i];
        uint32_t failure = 0;
        char* bin = nullptr;
        const bool ok = readText("physicalinputbin", item, &bin, true, &failure);
        r.physicalInputbin = bin;
        if (!ok)
            return failure;
        const _tagXmlElemKeyValue* detection = nullptr;
        const _tagXmlElemKeyValue* position = nullptr;
        findNode(item, &detection, "ravo:detection", nullptr, nullptr);
        findNode(item, &position, "ravo:position", nullptr, nullptr);
        char* joined = nullptr;
        if (join_strings(detection != nullptr ? detection->value : nullptr,
                         position != nullptr ? position->value : nullptr, &joined) != kParseOk) {
            LOG(kLogError, kParseNoMemory, "memory shortage.");
            return kParseNoMemory;
        }
        r.detectionPosition = joined;
        char* orientation = nullptr;
        const bool oriented =
            readText("ravo:detected_orientation", item, &orientation, false, &failure);
        r.detectedOrientation = orientation;
        uint32_t percent = 0, length = 0;
        if (!oriented ||
            !readNumber("ravo:linger_percent", item, kPipicoDecimalUnsigned, false, &percent,
                        &failure) ||
            !readNumber("ravo:linger_length", item, kPipicoDecimalUnsigned, false, &length,
                        &failure))
            return failure;
        r.lingerPercent = percent;
        r.lingerLength = length;
    }
    return kParseOk;
}

// ---------------------------------------------------------------- capability

uint32_t CResponsePrintGetCapabilityFilter::get_inputbin(_tagPPCapabilityInfo* info) {
    VALUE_LIST list{};
    const uint32_t result = get_separated_value("ravo:inputbin", ',', &list);
    info->inputbin = list;
    return result;
}

uint32_t CResponsePrintGetCapabilityFilter::get_physical_inputbin(_tagPPCapabilityInfo* info) {
    VALUE_LIST list{};
    const uint32_t result = get_separated_value("ravo:physicalinputbin", ',', &list);
    info->physicalInputbin = list;
    return result;
}

uint32_t CResponsePrintGetCapabilityFilter::get_roll_media_width(_tagPPCapabilityInfo* info) {
    VALUE_LIST list{};
    const uint32_t result = get_separated_value("ravo:roll_media_width", ',', &list);
    info->rollMediaWidth = list;
    return result;
}

#define MQT_PAIRS(method, element, attribute, field, countField)                                   \
    uint32_t CResponsePrintGetCapabilityFilter::method(_tagPPCapabilityInfo* info) {               \
        ELEMENT_ATTRIBUTE_PAIR* pairs = nullptr;                                                   \
        uint32_t count = 0;                                                                        \
        const uint32_t result =                                                                    \
            get_element_attribute_1pair(element, attribute, &pairs, &count, true);                 \
        info->field = pairs;                                                                       \
        info->countField = count;                                                                  \
        return result;                                                                             \
    }
MQT_PAIRS(get_inputbin_id, "ravo:inputbinid", "inputbin", inputbinId, inputbinIdCount)
MQT_PAIRS(get_physical_inputbin_id, "ravo:physicalinputbinid", "physicalinputbin",
          physicalInputbinId, physicalInputbinIdCount)
MQT_PAIRS(get_inputbin_logicalname, "ravo:inputbin_logical_name", "inputbin", inputbinLogicalName,
          inputbinLogicalNameCount)
MQT_PAIRS(get_physical_inputbin_logicalname, "ravo:inputbin_logical_name", "physicalinputbin",
          physicalInputbinLogicalName, physicalInputbinLogicalNameCount)
#undef MQT_PAIRS

uint32_t CResponsePrintGetCapabilityFilter::get_papersize(_tagPPCapabilityInfo* info, bool filter) {
    if (!filter) {
        VALUE_LIST list{};
        const uint32_t result = get_separated_value("ravo:papersize", ',', &list);
        info->papersize = list;
        return result;
    }
    std::vector<std::string> keywords, bins;
    if (const uint32_t r = get_csv_value("ravo:papersize", nullptr, nullptr, ',', &keywords);
        r != kParseOk)
        return r;
    if (const uint32_t r = get_csv_value("ravo:inputbin", nullptr, nullptr, ',', &bins);
        r != kParseOk)
        return r;
    std::set<std::string> manual;
    bool roll = false;
    for (const std::string& bin : bins) {
        const char* logical = getValueOf("ravo:inputbin_logical_name", "inputbin", bin.c_str());
        if (logical == nullptr)
            continue;
        if (::strncasecmp(logical, "manual_", 7) == 0)
            manual.insert(bin);
        if (::strncasecmp(logical, "roll_", 5) == 0)
            roll = true;
    }
    std::vector<std::string> kept;
    if (!roll) {
        kept = keywords;
    } else {
        for (const std::string& keyword : keywords) {
            std::vector<std::string> available;
            if (const uint32_t r = get_csv_value("ravo:availableinputbin", "papersize",
                                                 keyword.c_str(), ',', &available);
                r != kParseOk)
                return r;
            for (const std::string& bin : available)
                if (manual.count(bin) != 0) {
                    kept.push_back(keyword);
                    break;
                }
        }
    }
    VALUE_LIST list{};
    const uint32_t result = generate_VALUE_LIST(kept, &list);
    info->papersize = list;
    return result;
}

uint32_t CResponsePrintGetCapabilityFilter::get_papercap(const char* keyword, const char* element,
                                                         const char* attribute, _t_papercap* p) {
    if (keyword == nullptr || element == nullptr || attribute == nullptr || p == nullptr) {
        LOG(kLogError, kParseFailed, "Invalid parameter.");
        return kParseFailed;
    }
    ELEMENT_ATTRIBUTE_PAIR* pairs = nullptr;
    uint32_t count = 0;
    uint32_t result = get_element_attribute_1pair(element, attribute, &pairs, &count, true);
    if (result == kParseOk || result == kParseEmpty) {
        result = kParseNotFound;
        for (uint32_t i = 0; i < count; ++i) {
            if (pairs[i].attribute != nullptr && std::strcmp(pairs[i].attribute, keyword) == 0) {
                p->raw = pairs[i].element != nullptr ? pairs[i].element : "";
                p->keyword = keyword;
                result = kParseOk;
                break;
            }
        }
    }
    releaseElementAttributePair(pairs, count);
    return result;
}

uint32_t CResponsePrintGetCapabilityFilter::sizePair(const char* keyword, const char* element,
                                                     _t_papercap* p) {
    if (const uint32_t r = get_papercap(keyword, element, "papersize", p); r != kParseOk)
        return r;
    // An element without numbers is an empty item, not a bad one.
    if (p->raw.empty())
        return kParseEmpty;
    if (const uint32_t r = getSeparatedValue(p->raw.c_str(), 0, ',', &p->width); r != kParseOk)
        return r;
    return getSeparatedValue(p->raw.c_str(), 1, ',', &p->height);
}

uint32_t CResponsePrintGetCapabilityFilter::margins(const char* keyword, const char* element,
                                                    _t_papercap* p) {
    if (const uint32_t r = get_papercap(keyword, element, "papersize", p); r != kParseOk)
        return r;
    // An element without numbers is an empty item, not a bad one.
    if (p->raw.empty())
        return kParseEmpty;
    int32_t pieces[4] = {};
    for (uint32_t i = 0; i < 4; ++i)
        if (const uint32_t r = getSeparatedSignedValue(p->raw.c_str(), i, ',', &pieces[i]);
            r != kParseOk)
            return r;
    p->margin[0] = pieces[1];
    p->margin[1] = pieces[0];
    p->margin[2] = pieces[3];
    p->margin[3] = pieces[2];
    return kParseOk;
}

uint32_t CResponsePrintGetCapabilityFilter::customRange(const char* inputbin, const char* element,
                                                        uint32_t* minimum, uint32_t* maximum,
                                                        _t_papercap* p) {
    if (const uint32_t r = get_papercap(inputbin, element, "inputbin", p); r != kParseOk)
        return r;
    // An element without numbers is an empty item, not a bad one.
    if (p->raw.empty())
        return kParseEmpty;
    if (const uint32_t r = getSeparatedValue(p->raw.c_str(), 0, ':', minimum); r != kParseOk)
        return r;
    return getSeparatedValue(p->raw.c_str(), 1, ':', maximum);
}

uint32_t CResponsePrintGetCapabilityFilter::get_papersize_size(const char* k, _t_papercap* p) {
    return sizePair(k, "ravo:papersize_size", p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_printarea_border(const char* k, _t_papercap* p) {
    return sizePair(k, "ravo:printarea_border", p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_printarea_borderless(const char* k,
                                                                     _t_papercap* p) {
    return sizePair(k, "ravo:printarea_borderless", p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_printarea_duplex(const char* k, _t_papercap* p) {
    return sizePair(k, "ravo:printarea_duplex", p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_margin_border(const char* k, _t_papercap* p) {
    return margins(k, "ravo:margin_border", p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_margin_borderless(const char* k, _t_papercap* p) {
    return margins(k, "ravo:margin_borderless", p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_papersize_custom_width(const char* bin,
                                                                       _t_papercap* p) {
    return customRange(bin, "ravo:papersize_custom_width", &p->customMinWidth, &p->customMaxWidth,
                       p);
}
uint32_t CResponsePrintGetCapabilityFilter::get_papersize_custom_height(const char* bin,
                                                                        _t_papercap* p) {
    return customRange(bin, "ravo:papersize_custom_height", &p->customMinHeight,
                       &p->customMaxHeight, p);
}

uint32_t CResponsePrintGetCapabilityFilter::get_availableinputbin(const char* keyword,
                                                                  _t_papercap* p) {
    return get_papercap(keyword, "ravo:availableinputbin", "papersize", p);
}

// ---------------------------------------------------------------- job ids and details

uint32_t CJobIdListFilter::get(PPJobId* slots, uint32_t* count) {
    if (slots == nullptr || count == nullptr) {
        LOG(kLogError, kParseInvalid, "Invalid Parameter.");
        return kParseInvalid;
    }
    std::vector<std::string> ids;
    for (const _tagXmlElemKeyValue* e :
         CPicottMng::GetXmlElemKeyValueList(getResponse(0), "ravo:jobinfo"))
        if (const char* id = findFirstAttr(e, "jobID"); id != nullptr)
            ids.emplace_back(id);
    if (ids.size() > *count) {
        *count = static_cast<uint32_t>(ids.size());
        return kParseTooSmall;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].size() >= sizeof(PPJobId)) {
            LOG(kLogError, kParseFailed, "failed to copy string.");
            return kParseFailed;
        }
        std::memcpy(slots[i], ids[i].c_str(), ids[i].size() + 1);
    }
    *count = static_cast<uint32_t>(ids.size());
    return kParseOk;
}

uint32_t CJobDetailFilter::get(std::string* text) {
    if (text == nullptr) {
        LOG(kLogError, kParseInvalid, "Invalid Parameter.");
        return kParseInvalid;
    }
    std::set<std::string> ids;
    for (const char* name : {"ravo:jobinfo", "ravo:jobcompletion_info"})
        for (const _tagXmlElemKeyValue* e :
             CPicottMng::GetXmlElemKeyValueList(getResponse(0), name))
            if (const char* id = findFirstAttr(e, "jobID"); id != nullptr)
                ids.insert(id);
    text->clear();
    for (const std::string& id : ids) {
        if (!text->empty())
            *text += ',';
        *text += id;
    }
    return kParseOk;
}

bool CJobDetailFilter::nodeValueOf(const _tagXmlElemKeyValue* element, const char* name,
                                   char* destination, size_t size) {
    if (element == nullptr || name == nullptr || destination == nullptr || size == 0) {
        LOG(kLogError, 0, "Invalid Parameter.");
        return false;
    }
    const _tagXmlElemKeyValue* found = nullptr;
    if (findNode(element, &found, name, nullptr, nullptr) != kFilterFound || found == nullptr ||
        found->value == nullptr)
        return true;
    const size_t length = std::strlen(found->value);
    if (length >= size) {
        LOG(kLogError, 0, "failed to copy string.");
        return false;
    }
    std::memcpy(destination, found->value, length + 1);
    return true;
}

uint32_t CJobDetailFilter::updateQueuedJobDetail(const _tagXmlElemKeyValue* element, const char* id,
                                                 tagPPJOB_DETAIL* r) {
    if (element == nullptr || id == nullptr || r == nullptr)
        return kParseInvalid;
    if (std::strlen(id) >= sizeof r->jobID) {
        LOG(kLogError, kParseFailed, "failed to copy string.");
        return kParseFailed;
    }
    std::strcpy(r->jobID, id);
    const _tagXmlElemKeyValue* detail = nullptr;
    findNode(element, &detail, "ravo:jobprogress_detail", nullptr, nullptr);
    struct Text {
        const char* name;
        char* field;
        size_t size;
    };
    const Text texts[] = {
        {"ravo:jobname", r->jobname, sizeof r->jobname},
        {"ravo:username", r->username, sizeof r->username},
        {"ravo:computername", r->computername, sizeof r->computername},
        {"ravo:job_description", r->jobDescription, sizeof r->jobDescription},
        {"ravo:inputbin", r->inputbin, sizeof r->inputbin},
        {"ravo:papertype", r->papertype, sizeof r->papertype},
        {"ravo:custom_papertype", r->customPapertype, sizeof r->customPapertype},
        {"ravo:hostselected_paper_type", r->hostselectedPaperType, sizeof r->hostselectedPaperType},
        {"ravo:papersize", r->papersize, sizeof r->papersize},
        {"ravo:paper_orient", r->paperOrient, sizeof r->paperOrient},
        {"ravo:printquality", r->printquality, sizeof r->printquality},
        {"ravo:print_purpose", r->printPurpose, sizeof r->printPurpose},
        {"ravo:jobprogress", r->jobprogress, sizeof r->jobprogress},
        {"ravo:sheet_status", r->sheetStatus, sizeof r->sheetStatus},
        {"ravo:print_start_datetime", r->printStartDatetime, sizeof r->printStartDatetime},
        {"ravo:inputbin_logical_name", r->inputbinLogicalName, sizeof r->inputbinLogicalName},
    };
    for (const Text& t : texts)
        if (!nodeValueOf(element, t.name, t.field, t.size)) {
            LOG(kLogError, kParseFailed, "nodeValueOf() failed. [%s]", t.name);
            return kParseFailed;
        }
    if (detail != nullptr) {
        if (!nodeValueOf(detail, "ravo:state", r->state, sizeof r->state)) {
            LOG(kLogError, kParseFailed, "nodeValueOf() failed. [%s]", "ravo:state");
            return kParseFailed;
        }
        if (!nodeValueOf(detail, "ravo:reason", r->reason, sizeof r->reason)) {
            LOG(kLogError, kParseFailed, "nodeValueOf() failed. [%s]", "ravo:reason");
            return kParseFailed;
        }
    }
    const char* const numbers[] = {"ravo:impression_num",
                                   "ravo:jobcopies",
                                   "ravo:job_datasize",
                                   "ravo:papersize_custom_width",
                                   "ravo:papersize_custom_height",
                                   "ravo:complete_impression",
                                   "ravo:estimate_time_page"};
    uint32_t values[7] = {};
    for (size_t i = 0; i < 7; ++i) {
        const uint32_t code = CPicottMng::setNumericalNodeValue(
            numbers[i], element, &values[i], kPipicoDecimalUnsigned, false, false);
        if (code != kPipicoOk) {
            LOG(kLogError, code, "setNumericalNodeValue() failed. [%s]", numbers[i]);
            return converted(code);
        }
    }
    r->impressionNum = values[0];
    r->jobcopies = values[1];
    r->jobDatasize = values[2];
    r->papersizeCustomWidth = values[3];
    r->papersizeCustomHeight = values[4];
    r->completeImpression = values[5];
    r->estimateTimePage = values[6];
    return kParseOk;
}

uint32_t CJobDetailFilter::updateCompletedJobDetail(const _tagXmlElemKeyValue* element,
                                                    const char* id, tagPPJOB_DETAIL* r) {
    if (element == nullptr || id == nullptr || r == nullptr) {
        LOG(kLogError, kParseInvalid, "Invalid Parameter.");
        return kParseInvalid;
    }
    if (std::strlen(id) >= sizeof r->jobID) {
        LOG(kLogError, kParseFailed, "failed to copy string.");
        return kParseFailed;
    }
    std::strcpy(r->jobID, id);
    if (!nodeValueOf(element, "ravo:jobcompletion_status", r->jobprogress, sizeof r->jobprogress)) {
        LOG(kLogError, kParseFailed, "nodeValueOf() failed. [%s]", "ravo:jobcompletion_status");
        return kParseFailed;
    }
    return kParseOk;
}

uint32_t CJobDetailFilter::fetchJobDetail(std::vector<tagPPJOB_DETAIL>* list, bool queued) {
    if (list == nullptr) {
        LOG(kLogError, kParseInvalid, "Invalid Parameter.");
        return kParseInvalid;
    }
    const char* name = queued ? "ravo:jobinfo" : "ravo:jobcompletion_info";
    for (const _tagXmlElemKeyValue* e : CPicottMng::GetXmlElemKeyValueList(getResponse(0), name)) {
        const char* id = findFirstAttr(e, "jobID");
        if (id == nullptr)
            continue;
        tagPPJOB_DETAIL* record = nullptr;
        for (tagPPJOB_DETAIL& existing : *list)
            if (::strcasecmp(existing.jobID, id) == 0) {
                record = &existing;
                break;
            }
        if (record == nullptr) {
            list->emplace_back();
            std::memset(&list->back(), 0, sizeof(tagPPJOB_DETAIL));
            record = &list->back();
        }
        const uint32_t result =
            queued ? updateQueuedJobDetail(e, id, record) : updateCompletedJobDetail(e, id, record);
        if (result != kParseOk)
            return result;
    }
    return kParseOk;
}

// ---------------------------------------------------------------- output flags

uint32_t COutputInfoFilter::get_error(uint32_t result, uint32_t* request) {
    if (result == kParseNotFound || result == kParseEmpty)
        return 0;
    if (result != 0) {
        *request &= ~get_flag();
        return result;
    }
    *request |= get_flag();
    return 0;
}

uint32_t COutputInfoFilterNoValue::get_error(uint32_t result, uint32_t* request) {
    if (result == 0 || result == kParseEmpty) {
        *request |= get_flag();
        return 0;
    }
    if (result == kParseNotFound)
        return 0;
    return result;
}

} // namespace print_plugin

// The next source of a unity compile defines its own.
#undef LOG
