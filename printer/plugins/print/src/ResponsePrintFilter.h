// The parsers of the printer-information plug-in: status, capability,
// paper-size, job id and job-detail answers into the records of
// dp/plugin/print/PrintPlugIn.h, and the output-flag classes that say which parts
// of a record were filled.
#pragma once

#include "dp/plugin/print/PrintPlugIn.h"
#include "dp/plugin/shared/ResponseFilter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace print_plugin {

// Parser results.
inline constexpr uint32_t kParseOk = 0;
inline constexpr uint32_t kParseFailed = 1;
inline constexpr uint32_t kParseInvalid = 6;
inline constexpr uint32_t kParseNoMemory = 7;
inline constexpr uint32_t kParseBadValue = 8;
inline constexpr uint32_t kParseTooSmall = 9;
inline constexpr uint32_t kParseNotFound = 10;
inline constexpr uint32_t kParseEmpty = 11;

uint32_t generate_VALUE_LIST(const std::vector<std::string>& pieces, VALUE_LIST* list);
// first, NUL, second, NUL, NUL in one malloc'ed text.
uint32_t join_strings(const char* first, const char* second, char** out);
uint32_t getSeparatedValue(const char* text, uint32_t index, char separator, uint32_t* out);
uint32_t getSeparatedSignedValue(const char* text, uint32_t index, char separator, int32_t* out);

// Frees one part of a record and clears its pointer and count.
void releaseElementAttributePair(ELEMENT_ATTRIBUTE_PAIR* array, uint32_t count);
void releaseValueList(VALUE_LIST* list);

class CSimpleElementFilter : public CResponseFilter {
public:
    // The elements named name that carry exactly one attribute, named
    // attribute, as (text, attribute value) pairs.
    virtual uint32_t get_element_attribute_1pair(const char* name, const char* attribute,
                                                 ELEMENT_ATTRIBUTE_PAIR** out, uint32_t* count,
                                                 bool required);
    virtual uint32_t get_separated_value(const char* name, char separator, VALUE_LIST* list);
    virtual uint32_t get_csv_value(const char* name, const char* attributeName,
                                   const char* attributeValue, char separator,
                                   std::vector<std::string>* list);
};

class CResponsePrintGetStatusFilter : public CSimpleElementFilter {
public:
    virtual uint32_t get_status(_tagPPStatusInfo* info);
    virtual uint32_t get_status_detail_list(_tagPPStatusInfo* info);
    virtual uint32_t get_marker_info(_tagPPStatusInfo* info);
    virtual uint32_t get_current_paper_type(_tagPPStatusInfo* info);
    virtual uint32_t get_inputbin_status(_tagPPStatusInfo* info);
    virtual uint32_t get_current_custom_paper_type(_tagPPStatusInfo* info);

private:
    // The container's item elements; 10 when it is missing, blank or has none.
    uint32_t items(const char* container, const char* item,
                   CPipicoKeyValueParser::ElementList* out);
};

// The working record of the paper-size readers.
struct _t_papercap {
    std::string keyword;
    std::string raw;
    uint32_t width = 0, height = 0;
    uint32_t customMinWidth = 0, customMinHeight = 0, customMaxWidth = 0, customMaxHeight = 0;
    int32_t margin[4] = {};
};

class CResponsePrintGetCapabilityFilter : public CSimpleElementFilter {
public:
    virtual uint32_t get_inputbin(_tagPPCapabilityInfo* info);
    virtual uint32_t get_physical_inputbin(_tagPPCapabilityInfo* info);
    virtual uint32_t get_inputbin_logicalname(_tagPPCapabilityInfo* info);
    virtual uint32_t get_physical_inputbin_logicalname(_tagPPCapabilityInfo* info);
    virtual uint32_t get_inputbin_id(_tagPPCapabilityInfo* info);
    virtual uint32_t get_physical_inputbin_id(_tagPPCapabilityInfo* info);
    virtual uint32_t get_roll_media_width(_tagPPCapabilityInfo* info);
    // With filter set, only the sizes a manual bin takes when the printer has a roll bin.
    virtual uint32_t get_papersize(_tagPPCapabilityInfo* info, bool filter);
    virtual uint32_t get_papercap(const char* keyword, const char* element, const char* attribute,
                                  _t_papercap* p);
    virtual uint32_t get_papersize_size(const char* keyword, _t_papercap* p);
    virtual uint32_t get_printarea_border(const char* keyword, _t_papercap* p);
    virtual uint32_t get_printarea_borderless(const char* keyword, _t_papercap* p);
    virtual uint32_t get_printarea_duplex(const char* keyword, _t_papercap* p);
    virtual uint32_t get_margin_border(const char* keyword, _t_papercap* p);
    virtual uint32_t get_margin_borderless(const char* keyword, _t_papercap* p);
    virtual uint32_t get_papersize_custom_width(const char* inputbin, _t_papercap* p);
    virtual uint32_t get_papersize_custom_height(const char* inputbin, _t_papercap* p);
    virtual uint32_t get_availableinputbin(const char* keyword, _t_papercap* p);

private:
    uint32_t sizePair(const char* keyword, const char* element, _t_papercap* p);
    uint32_t margins(const char* keyword, const char* element, _t_papercap* p);
    uint32_t customRange(const char* inputbin, const char* element, uint32_t* minimum,
                         uint32_t* maximum, _t_papercap* p);
};

class CJobIdListFilter : public CResponseFilter {
public:
    // The "jobID" of every "ravo:jobinfo"; 9 with the count needed when
    // they do not fit in *count slots.
    virtual uint32_t get(PPJobId* slots, uint32_t* count);
    using CResponseFilter::get;
};

class CJobDetailFilter : public CResponseFilter {
public:
    // The job ids of the answer, sorted and joined with ','.
    uint32_t get(std::string* text) override;
    virtual uint32_t fetchJobDetail(std::vector<tagPPJOB_DETAIL>* list, bool queued);
    virtual uint32_t updateQueuedJobDetail(const _tagXmlElemKeyValue* element, const char* id,
                                           tagPPJOB_DETAIL* record);
    virtual uint32_t updateCompletedJobDetail(const _tagXmlElemKeyValue* element, const char* id,
                                              tagPPJOB_DETAIL* record);
    virtual bool nodeValueOf(const _tagXmlElemKeyValue* element, const char* name,
                             char* destination, size_t size);
};

// Which parts of a record were filled.
class COutputInfoFilter {
public:
    virtual ~COutputInfoFilter() = default;
    // 10 or 11 leave the bit; another failure clears it and is returned; 0 sets it.
    virtual uint32_t get_error(uint32_t result, uint32_t* request);
    virtual uint32_t get_flag() const = 0;
};

class COutputInfoFilterNoValue : public COutputInfoFilter {
public:
    // 0 or 11 set the bit; 10 leaves it; another failure is returned.
    uint32_t get_error(uint32_t result, uint32_t* request) override;
};

#define MQT_OUTPUT_INFO(name, base, bit)                                                           \
    class name : public base {                                                                     \
    public:                                                                                        \
        uint32_t get_flag() const override { return bit; }                                         \
    };
MQT_OUTPUT_INFO(CStatusOutputInfo, COutputInfoFilter, PP_GET_STATUS_STATUS)
MQT_OUTPUT_INFO(CStatusDetailListOutputInfo, COutputInfoFilter, PP_GET_STATUS_STATUSDETAILLIST)
MQT_OUTPUT_INFO(CMarkerInfoOutputInfo, COutputInfoFilter, PP_GET_STATUS_MARKERINFO)
MQT_OUTPUT_INFO(CCurrentPaperTypeOutputInfo, COutputInfoFilterNoValue,
                PP_GET_STATUS_CURRENTPAPERTYPE)
MQT_OUTPUT_INFO(CInputBinStatusOutputInfo, COutputInfoFilter, PP_GET_STATUS_INPUTBINSTATUS)
MQT_OUTPUT_INFO(CCurrentCustomPaperTypeOutputInfo, COutputInfoFilterNoValue,
                PP_GET_STATUS_CURRENT_CUSTOM_PAPERTYPE)
MQT_OUTPUT_INFO(CInputbinOutputInfo, COutputInfoFilter, PP_GET_CAPABILITY_BINCAP_INPUTBIN)
MQT_OUTPUT_INFO(CPhysicalInputbinOutputInfo, COutputInfoFilter,
                PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBIN)
MQT_OUTPUT_INFO(CInputbinLogicalNameOutputInfo, COutputInfoFilterNoValue,
                PP_GET_CAPABILITY_BINCAP_INPUTBIN_LOGICALNAME)
MQT_OUTPUT_INFO(CPhysicalInputbinLogicalNameOutputInfo, COutputInfoFilterNoValue,
                PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBIN_LOGICALNAME)
MQT_OUTPUT_INFO(CInputbinIdOutputInfo, COutputInfoFilterNoValue,
                PP_GET_CAPABILITY_BINCAP_INPUTBINID)
MQT_OUTPUT_INFO(CPhysicalInputbinIdOutputInfo, COutputInfoFilterNoValue,
                PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBINID)
MQT_OUTPUT_INFO(CRollMediaWidthOutputInfo, COutputInfoFilter,
                PP_GET_CAPABILITY_MEDIACAP_SUPPORTROLLMEDIA)
MQT_OUTPUT_INFO(CPaperSizeOutputInfo, COutputInfoFilter,
                PP_GET_CAPABILITY_MEDIACAP_SUPPORTPAPERSIZE)
#undef MQT_OUTPUT_INFO

} // namespace print_plugin
