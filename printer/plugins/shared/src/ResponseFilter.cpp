/*
 * Holds the responses of a command and answers questions about them: the result, the detail error,
 * the job ID or the value of a named element. linkResponse() stores the responses together with
 * the manager that must free them, and the lookups then run through getValueOf(), findFirstNode()
 * and findNode(). A filter can instead refer to the responses of another filter, which it reads
 * but never frees. The strings returned by the lookups point into the linked responses, so they
 * end with the next link or free. The filter deletes the manager only after
 * setOwnerOfSession(true).
 */
#include "dp/plugin/shared/ResponseFilter.h"

#include "dp/plugin/shared/Logging.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>

namespace {

constexpr char kResponseFilterUnit[] = "ResponseFilter";

struct DetailCode {
    const char* text;
    uint32_t result;
};

// Searched from the top without regard to case, and the first match wins. The row with the empty
// text catches a detail element that is present but empty, giving 15 just as a missing one does.
constexpr DetailCode RESDETAIL_PIPS_MAP[] = {
    {"", 15},
    {"ParameterError", 16},
    {"NotSupportService", 25},
    {"NotSupportOperation", 25},
    {"NotStart", 1},
    {"IllegalJobID", 23},
    {"IllegalOperation", 1},
    {"AuthenticationError", 17},
    {"AuthenticationSettingRequired", 18},
    {"OutOfRange", 19},
    {"Suspended", 20},
    {"DeviceUseOtherJob", 21},
    {"AlreadyStart", 1},
    {"Wakeup", 22},
    {"Suspended", 20},
    {"Initializing", 28},
    {"ShuttingDown", 29},
};

// Enters each child with e as its parent, then descends. The depth limit bounds the recursion;
// nodes below it get no entry.
void mapParents(const _tagXmlElemKeyValue* e, int depth,
                std::map<const _tagXmlElemKeyValue*, const _tagXmlElemKeyValue*>* map) {
    const _tagXmlElemKeyValue* children = e->children;
    if (depth > 256 || children == nullptr)
        return;
    for (uint32_t i = 0; i < e->childCount; ++i) {
        (*map)[&children[i]] = e;
        mapParents(&children[i], depth + 1, map);
    }
}

} // namespace

// The responses go first, because freeing them needs the manager that may be deleted afterwards.
CResponseFilter::~CResponseFilter() {
    freeResponse();
    freeParamSet();
    if (ownerOfSession_)
        delete manager_;
}

// The base versions of these three do nothing and report success, and get() leaves the text as it
// was. CDataSizeFilter supplies its own get().
uint32_t CResponseFilter::get(std::string*) {
    return 0;
}
uint32_t CResponseFilter::convert(const char*) {
    return 0;
}
uint32_t CResponseFilter::validate() {
    return 0;
}

// Returns 0 for OK, 1 for NG, 2 for some other text and 3 when there is no response element.
// CUnitSeq::sendRequest() switches on these numbers, and 3 is not always an error there.
uint32_t CResponseFilter::getResult() {
    const char* response = getValueOf("ravo:response", nullptr, nullptr);
    if (response == nullptr)
        return 3;
    if (::strcasecmp(response, "OK") == 0)
        return 0;
    if (::strcasecmp(response, "NG") == 0)
        return 1;
    return 2;
}

const char* CResponseFilter::getDetailString() {
    return getValueOf("ravo:response_detail", nullptr, nullptr);
}

// Without a detail element the result is 15, the value CUnitSeq::addAuthData() waits for. A text
// that is not in the table gives 1, while Suspended gives 20.
uint32_t CResponseFilter::getDetailError() {
    const char* detail = getDetailString();
    if (detail == nullptr)
        return 15;
    for (const auto& row : RESDETAIL_PIPS_MAP)
        if (::strcasecmp(row.text, detail) == 0)
            return row.result;
    return 1;
}

const char* CResponseFilter::getJobId() {
    return getValueOf("ravo:jobID", nullptr, nullptr);
}

// Null means that no element matched, while an element without a value gives an empty string.
// Callers rely on the difference: CDataSizeFilter::get() returns 10 for the one and 11 for the
// other.
const char* CResponseFilter::getValueOf(const char* name, const char* attributeName,
                                        const char* attributeValue) {
    const _tagXmlElemKeyValue* found = nullptr;
    if (findFirstNode(&found, name, attributeName, attributeValue) != kFilterFound ||
        found == nullptr)
        return nullptr;
    return found->value != nullptr ? found->value : "";
}

uint32_t CResponseFilter::findFirstNode(const _tagXmlElemKeyValue** out, const char* name,
                                        const char* attributeName, const char* attributeValue) {
    if (getResponse(0) == nullptr)
        return kFilterNoResponse;
    const uint32_t count = getResponseCount();
    if (count == 0)
        return kFilterNotFound;
    // Responses are searched in order and, within each, the top-level parameters in order, so the
    // first hit wins. On a miss *out is not touched.
    for (uint32_t r = 0; r < count; ++r) {
        const _tagCmdSpec* response = getResponse(r);
        const _tagXmlElemKeyValue* params = response != nullptr ? response->params : nullptr;
        for (uint32_t i = 0; params != nullptr && i < response->paramCount; ++i)
            if (findNode(&params[i], out, name, attributeName, attributeValue) == kFilterFound)
                return kFilterFound;
    }
    return kFilterNotFound;
}

uint32_t CResponseFilter::findNode(const _tagXmlElemKeyValue* start,
                                   const _tagXmlElemKeyValue** out, const char* name,
                                   const char* attributeName, const char* attributeValue) {
    if (start == nullptr)
        return kFilterNotFound;
    // A null name stands for the filter's own data name.
    if (name == nullptr)
        name = getDataName();
    CPipicoKeyValueParser parser;
    for (const _tagXmlElemKeyValue* candidate : parser.GetElement(start, name)) {
        // The attribute test applies only when both a name and a value are given; with either one
        // null, the first element of that name is a hit. The value is compared with case, unlike
        // the result texts.
        bool hit = attributeName == nullptr || attributeValue == nullptr;
        if (!hit)
            for (const _tagXmlElemKeyValue* attribute :
                 parser.GetAttribute(candidate, attributeName))
                if (attribute->value != nullptr &&
                    std::strcmp(attribute->value, attributeValue) == 0) {
                    hit = true;
                    break;
                }
        if (hit) {
            if (out != nullptr)
                *out = candidate;
            return kFilterFound;
        }
    }
    return kFilterNotFound;
}

const char* CResponseFilter::findFirstAttr(const _tagXmlElemKeyValue* e,
                                           const char* attributeName) {
    const auto found = CPipicoKeyValueParser().GetAttribute(e, attributeName);
    if (found.empty())
        return nullptr;
    return found.front()->value != nullptr ? found.front()->value : "";
}

// Takes over the responses, with a set order: free the old ones, then delete an old manager that
// the filter owned, then store the new pair. A new manager is not owned until setOwnerOfSession()
// says so, while linking the same manager again keeps the ownership as it is.
uint32_t CResponseFilter::linkResponse(_tagCmdSpec* responses, uint32_t count,
                                       CPicottMng* manager) {
    // The previous responses go back to the component that made them: the
    // stored manager's, or the new one's when none was stored.
    if (manager_ == nullptr)
        manager_ = manager;
    freeResponse();
    if (ownerOfSession_ && manager_ != manager) {
        delete manager_;
        ownerOfSession_ = false;
    }
    manager_ = manager;
    responses_ = responses;
    responseCount_ = count;
    return 0;
}

// Lets go of the responses without freeing them. The callbacks in Sequence.cpp need this, since
// they link a response only to read it and must leave it to the transport. A manager that is owned
// is still deleted.
uint32_t CResponseFilter::unlinkResponse() {
    if (ownerOfSession_) {
        delete manager_;
        ownerOfSession_ = false;
    }
    manager_ = nullptr;
    responses_ = nullptr;
    responseCount_ = 0;
    return 0;
}

uint32_t CResponseFilter::freeResponse() {
    if (responses_ != nullptr) {
        // Only a manager can free responses, so without one they are logged and the pointers
        // cleared.
        if (manager_ != nullptr)
            manager_->FreeCommandResponse(responses_, responseCount_);
        else
            logging(kResponseFilterUnit, __LINE__, kLogError, 0,
                    "responses without a transport are dropped.");
    }
    responses_ = nullptr;
    responseCount_ = 0;
    return 0;
}

// Refuses ownership when no manager is stored. CUnitSeq::startAll() gives up its own pointer only
// on true, so the manager has one owner at a time.
bool CResponseFilter::setOwnerOfSession(bool owner) {
    if (owner && manager_ == nullptr)
        return false;
    ownerOfSession_ = owner;
    return true;
}

void CResponseFilter::freeParamSet() {
    delete paramSet_;
    paramSet_ = nullptr;
}

// The filter takes ownership of the list and deletes the one it held before.
void CResponseFilter::linkParamSet(ResponseParamSet* list) {
    freeParamSet();
    paramSet_ = list;
}

uint32_t CResponseFilter::memorizeParamSet() {
    auto* list = new (std::nothrow) ResponseParamSet;
    if (list == nullptr)
        return 7;
    // Takes the parameters of the first response. An empty list is stored as well, replacing the
    // previous one.
    retrieveParamSet(list, 0);
    linkParamSet(list);
    return 0;
}

// Appends the top-level parameters only, without their children, and returns how many were added.
// A 0 can mean no such response as well as one without parameters.
size_t CResponseFilter::retrieveParamSet(ResponseParamSet* out, uint32_t index) const {
    const _tagCmdSpec* response = getResponse(index);
    if (out == nullptr || response == nullptr || response->params == nullptr)
        return 0;
    const _tagXmlElemKeyValue* params = response->params;
    for (uint32_t i = 0; i < response->paramCount; ++i)
        out->emplace_back(params[i].name != nullptr ? params[i].name : "",
                          params[i].value != nullptr ? params[i].value : "");
    return response->paramCount;
}

// Joins the data of all responses into one block from malloc(), which the caller must release with
// free(). Null is returned on a null size, too much data or no memory, and *size is then left
// unset. No data at all gives a valid block and a size of 0.
uint8_t* CResponseFilter::getJoinedAppData(uint32_t* size) const {
    if (size == nullptr)
        return nullptr;
    // Summed in 64 bits because the result must fit the 32-bit size: two parts of 3000000000 bytes
    // make 6000000000, which is above 4294967295 and gives null.
    uint64_t total = 0;
    const uint32_t count = getResponseCount();
    for (uint32_t i = 0; i < count; ++i)
        total += getResponse(i)->appDataSize;
    if (total > UINT32_MAX)
        return nullptr;
    auto* joined = static_cast<uint8_t*>(std::malloc(total > 0 ? total : 1));
    if (joined == nullptr)
        return nullptr;
    size_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const _tagCmdSpec* response = getResponse(i);
        // A response that states a size but has no data is skipped, and offset counts just what
        // was copied, so the data stays without gaps.
        if (response->appData != nullptr && response->appDataSize > 0) {
            std::memcpy(joined + offset, response->appData, response->appDataSize);
            offset += response->appDataSize;
        }
    }
    *size = static_cast<uint32_t>(offset);
    return joined;
}

// Borrows the other filter's own responses, which must stay linked there for as long as they are
// read here. Null ends the reference.
void CResponseFilter::refer(const CResponseFilter* other) {
    referred_ = other != nullptr ? other->responses_ : nullptr;
    referredCount_ = other != nullptr ? other->responseCount_ : 0;
}

// Own responses come before referred ones. An index below getResponseCount() gives a response from
// one set, which is why the loops in this file can use the result without a null test.
const _tagCmdSpec* CResponseFilter::getResponse(uint32_t index) const {
    if (responses_ != nullptr && index < responseCount_)
        return &responses_[index];
    if (referred_ != nullptr && index < referredCount_)
        return &referred_[index];
    return nullptr;
}

uint32_t CResponseFilter::getResponseCount() const {
    if (responses_ != nullptr)
        return responseCount_;
    return referred_ != nullptr ? referredCount_ : 0;
}

// Maps each element to its parent, and top-level parameters to null. For a parameter A with a
// child B the map holds A to null and B to A. The keys are addresses inside the responses and are
// void once those are freed.
std::map<const _tagXmlElemKeyValue*, const _tagXmlElemKeyValue*>
CResponseFilter::buildReverseNodeMap() const {
    std::map<const _tagXmlElemKeyValue*, const _tagXmlElemKeyValue*> map;
    for (uint32_t r = 0; r < getResponseCount(); ++r) {
        const _tagCmdSpec* response = getResponse(r);
        const _tagXmlElemKeyValue* params = response->params;
        for (uint32_t i = 0; params != nullptr && i < response->paramCount; ++i) {
            map[&params[i]] = nullptr;
            mapParents(&params[i], 0, &map);
        }
    }
    return map;
}

uint32_t CDataSizeFilter::get(std::string* text) {
    const char* value = getValueOf("ravo:datasize", nullptr, nullptr);
    if (value == nullptr)
        return 10;
    if (*value == '\0')
        return 11;
    // A null text is allowed, for a caller that only wants to know whether there is a size.
    if (text != nullptr)
        *text = value;
    return 0;
}

namespace ravo_rules {
CDataSizeFilter* generateDataSizeFilter() {
    // The caller owns the filter; null means no memory.
    return new (std::nothrow) CDataSizeFilter;
}
} // namespace ravo_rules
