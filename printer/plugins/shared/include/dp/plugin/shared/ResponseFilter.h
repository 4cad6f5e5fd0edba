// Response filters over the transport's response records: the result, the
// printer's refusal reason, the job id, any element's value under an
// attribute condition, parameter sets and the joined application data;
// CDataSizeFilter for data transfers. CRawFilter, which writes a response
// back as XML into a new file, is in RawFilter.h.
#pragma once

#include "dp/PicottInterface.h"
#include "dp/plugin/shared/PicottMng.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Search codes of the filters.
inline constexpr uint32_t kFilterFound = 30084;
inline constexpr uint32_t kFilterNotFound = 43;
inline constexpr uint32_t kFilterNoResponse = 7600123;

using ResponseParamSet = std::vector<std::pair<std::string, std::string>>;

class CResponseFilter {
public:
    CResponseFilter() = default;
    // Frees the own responses through the manager, the memorized parameter
    // set, and the manager when the filter owns it.
    virtual ~CResponseFilter();
    CResponseFilter(const CResponseFilter&) = delete;
    CResponseFilter& operator=(const CResponseFilter&) = delete;

    virtual uint32_t get(std::string* text);
    virtual uint32_t convert(const char* text);
    // 0 "OK", 1 "NG", 2 other text, 3 no "ravo:response".
    virtual uint32_t getResult();
    // The plug-in result of "ravo:response_detail"; 15 without one, 1 for an
    // unknown text.
    virtual uint32_t getDetailError();
    virtual const char* getDetailString();
    virtual const char* getJobId();
    // The text of the first element of that name (null: getDataName()) whose
    // attributes include attributeName = attributeValue when both are given.
    virtual const char* getValueOf(const char* name, const char* attributeName,
                                   const char* attributeValue);
    virtual const char* getDataName() const { return "ravo:response"; }
    virtual uint32_t freeResponse();
    virtual uint32_t linkResponse(_tagCmdSpec* responses, uint32_t count, CPicottMng* manager);
    // Forgets the responses without freeing them.
    virtual uint32_t unlinkResponse();
    // False when ownership is asked without a manager.
    virtual bool setOwnerOfSession(bool owner);
    virtual uint32_t validate();
    virtual void freeParamSet();
    // Takes a heap list (new) as the memorized parameter set.
    virtual void linkParamSet(ResponseParamSet* list);
    // 0, or 7 when out of memory.
    virtual uint32_t memorizeParamSet();
    virtual const ResponseParamSet* getMemorizedParamSet() const { return paramSet_; }
    virtual size_t retrieveParamSet(ResponseParamSet* out, uint32_t index) const;
    // The application data of all responses in order, malloc'ed (free with
    // free()); null for a null size or when out of memory.
    virtual uint8_t* getJoinedAppData(uint32_t* size) const;
    virtual void refer(const CResponseFilter* other);
    virtual uint32_t findFirstNode(const _tagXmlElemKeyValue** out, const char* name,
                                   const char* attributeName, const char* attributeValue);
    virtual const char* findFirstAttr(const _tagXmlElemKeyValue* e, const char* attributeName);
    virtual const _tagCmdSpec* getResponse(uint32_t index) const;
    virtual uint32_t getResponseCount() const;
    virtual uint32_t findNode(const _tagXmlElemKeyValue* start, const _tagXmlElemKeyValue** out,
                              const char* name, const char* attributeName,
                              const char* attributeValue);
    // Every element to its parent; the top-level parameters to null.
    virtual std::map<const _tagXmlElemKeyValue*, const _tagXmlElemKeyValue*>
    buildReverseNodeMap() const;

protected:
    CPicottMng* manager_ = nullptr;
    _tagCmdSpec* responses_ = nullptr; // owned: freed through the manager
    uint32_t responseCount_ = 0;
    ResponseParamSet* paramSet_ = nullptr;
    const _tagCmdSpec* referred_ = nullptr; // another filter's
    uint32_t referredCount_ = 0;
    bool ownerOfSession_ = false;
};

class CDataSizeFilter : public CResponseFilter {
public:
    // The value of "ravo:datasize": 0, 10 missing, 11 empty.
    uint32_t get(std::string* text) override;
};

namespace ravo_rules {
CDataSizeFilter* generateDataSizeFilter();
}
