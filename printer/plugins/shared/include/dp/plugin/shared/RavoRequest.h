// RAVO requests: the operation table, the parameter element node_t with the
// ordering rules of ravo_rules, the request classes with their job-id rules,
// and the conversion into the transport's _tagCmdSpec. The RAVO command files,
// read and written through the XML component "qzwbclxmlpxd.plugin", are in
// RavoXmlFiles.h.
#pragma once

#include "dp/PicottInterface.h"
#include "dp/XmlpxdInterface.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

enum E_RAVOOP_TYPE : uint32_t {
    RAVOOP_GET_CAPABILITY = 0,
    RAVOOP_GET_STATUS = 1,
    RAVOOP_RESOURCE_RECEIVE_DATA = 2,
    RAVOOP_JOB_RECEIVE_DATA = 3,
    RAVOOP_JOB_SEND_DATA = 4,
    RAVOOP_CHECK_DATA = 5,
    RAVOOP_DELETE_DATA = 6,
    RAVOOP_MODE_SHIFT = 7,
    RAVOOP_SEND_DATA = 8,
    RAVOOP_JOB_SET_CONFIGURATION = 9,
    RAVOOP_SET_JOB_CONFIGURATION = 10,
    RAVOOP_UPDATE_DATA = 11,
    RAVOOP_VENDOR_CMD = 12,
    RAVOOP_CANCEL_JOB = 13,
    RAVOOP_CLEANING = 14,
    RAVOOP_GET_CONFIGURATION = 15,
    RAVOOP_GET_JOB_ID_LIST = 16,
    RAVOOP_INSTRUCT_HELD_JOB = 17,
    RAVOOP_POWER_OFF = 18,
    RAVOOP_POWER_ON = 19,
    RAVOOP_ROLLER_CLEANING = 20,
    RAVOOP_SET_CONFIGURATION_JOB = 21,
    RAVOOP_TEST_PRINT = 22,
    RAVOOP_RESOURCE_SEND_DATA = 23,
    RAVOOP_SET_CONFIGURATION = 24,
    RAVOOP_UNKNOWN = 25,
    RAVOOP_REMOVE_PAPER = 26,
};

enum E_RAVOSEQ_STEP : uint32_t { RAVOSEQ_START = 0, RAVOSEQ_BODY = 1, RAVOSEQ_END = 2 };

struct RAVO_OP_STRING {
    uint32_t kind;
    bool byName;
    E_RAVOOP_TYPE type;
    const char* start;
    const char* body;
    const char* end;
};
extern const RAVO_OP_STRING RAVO_OP_STRINGS[26];
// Only the first entry is consulted.
extern const uint32_t RESERVED_JOBIDS[1];
// The order of the known parameter elements, ending with null.
extern const char* const KNOWN_TAGS_ORDER[21];

// 0, 1 or 2: whether an operation type sends "ravo:bidi" = "1" (0), "ravo:bidi"
// = "0" and "ravo:jobID" (1), or neither (2).
uint32_t bidiSettingOf(uint32_t operationType);
// The type whose body name is name (see the table's kinds); 25 when none.
E_RAVOOP_TYPE findOperationType(const char* name, uint32_t kind);
uint32_t RepresentativeOperationStep(uint32_t operationType);

using RavoNameValue = std::pair<std::string, std::string>;

// One parameter element: name, value, attributes sorted by name, children in
// order, the CDATA flag.
class node_t : private RavoNameValue {
public:
    node_t() = default;
    node_t(std::string name, std::string value)
        : RavoNameValue(std::move(name), std::move(value)) {}
    virtual ~node_t() = default;
    node_t(const node_t&) = default;
    node_t& operator=(const node_t&) = default;

    // A second attribute of a name replaces the first.
    virtual void addAttr(const RavoNameValue& attribute);
    virtual void addAttr(const std::string& name, const std::string& value);
    virtual void addChild(const node_t& child);
    virtual void setCData(bool cdata);
    virtual const std::string& getName() const { return first; }
    virtual const std::string& getValue() const { return second; }
    virtual size_t getChildCount() const { return children_.size(); }
    virtual const node_t& getChild(size_t index) const { return children_.at(index); }
    virtual size_t getAttrCount() const { return attributes_.size(); }
    virtual RavoNameValue getAttr(size_t index) const;
    virtual bool isCData() const { return cdata_; }

private:
    std::map<std::string, std::string> attributes_;
    std::vector<node_t> children_;
    bool cdata_ = false;
};

using node_list = std::vector<node_t>;

namespace ravo_rules {
// Places node in list by KNOWN_TAGS_ORDER. Without allowSameKey a node of
// the same name already there refuses (false), or is removed with replace.
bool add_node(node_list* list, const node_t& node, bool replace, bool allowSameKey);
} // namespace ravo_rules
int findOrderIndex(const char* name);
node_list::const_iterator findNamed(const char* name, const node_list& list);

// The record filled from a node (texts and arrays with new[]); false on
// failure, with nothing left allocated.
bool XmlElemKeyValue_from(const node_t& node, _tagXmlElemKeyValue* record);
void cleanup_XmlElemKeyValue(_tagXmlElemKeyValue* record);

// Owns one zero-filled _tagCmdSpec and the parameter records put in it; the
// application data stays its request's.
class cmdspec_autoptr {
public:
    cmdspec_autoptr();
    virtual ~cmdspec_autoptr();
    cmdspec_autoptr(const cmdspec_autoptr&) = delete;
    cmdspec_autoptr& operator=(const cmdspec_autoptr&) = delete;
    virtual _tagCmdSpec* subst() { return &spec_; }
    operator const _tagCmdSpec&() const { return spec_; }

private:
    _tagCmdSpec spec_;
};

class CRequest;
class CResponseFilter;

class CResponseChecker {
public:
    virtual ~CResponseChecker() = default;
    virtual uint32_t check(CResponseFilter* filter, CRequest* request) = 0;
};

class CRequest {
public:
    CRequest(const char* serviceType, uint32_t operationType, const char* jobDescription,
             uint32_t step);
    virtual ~CRequest();
    CRequest(const CRequest&) = delete;
    CRequest& operator=(const CRequest&) = delete;

    // A new request of the same service, type, job description and step with
    // the job id only; owned by the caller.
    virtual CRequest* ThinReplication() const = 0;
    virtual _tagCmdSpec* get(_tagCmdSpec* record) = 0;
    virtual _tagCmdSpec* get(cmdspec_autoptr& owner);
    virtual const char* getOperationString() const;
    virtual const char* getService() const;
    virtual bool addParam(const char* name, const char* value);
    virtual bool addParam(const node_t& node);
    virtual bool addParam(const node_list& list);
    virtual bool addParamAllowSameKey(const node_t& node);
    virtual bool addAuthParam(const node_t& node);
    virtual bool copyAppData(const uint8_t* data, uint32_t size);
    // memorySize 0 counts as 1.
    virtual bool setAppDataPath(const char* path, uint32_t memorySize);
    virtual void addTail(CRequest* request);
    // Extension hooks without effect here.
    virtual uint32_t addAuthData(const std::vector<RavoNameValue>& params, const char* password,
                                 void* decodeFunction);
    virtual bool addChallengeDataQuery();
    virtual bool setJobId(const char* id);
    // "ravo:jobID" when set; else the host job id in eight digits for
    // operations of bidirectional setting 1; else "".
    virtual std::string getJobId() const;
    virtual void refreshHostJobId();
    virtual void setStep(uint32_t step);
    virtual uint32_t getOperation() const { return operationType_; }
    virtual CRequest* getNext() const { return next_; }
    virtual void setPreCheck(bool preCheck) { preCheck_ = preCheck; }
    virtual bool isPreCheck() const { return preCheck_; }
    virtual void setChecker(CResponseChecker* checker) { checker_ = checker; }
    virtual CResponseChecker* getChecker() const { return checker_; }
    virtual uint32_t addEncryptedDataParam(const char* format,
                                           const std::vector<RavoNameValue>& params,
                                           const char* key, void* encryptFunction);
    virtual const char* getFormat() const { return ""; }
    // 0, or 7 when out of memory.
    virtual uint32_t setParamSet(_tagCmdSpec* record);
    virtual uint32_t getBidiSetting() const { return bidiSettingOf(operationType_); }
    // The index of the first parameter of that name, or the parameter count.
    virtual size_t findParam(const char* name) const;
    virtual void initializeHostJobId();
    virtual bool validJobId(uint32_t id) const;

    uint32_t getStep() const { return step_; }
    uint32_t getHostJobId() const { return hostJobId_; }
    const node_list& getParams() const { return params_; }
    const char* getJobDescription() const { return jobDescription_; }

protected:
    // Fills the record's texts, parameters and application data; null on failure.
    _tagCmdSpec* fill(_tagCmdSpec* record);

    char* serviceType_ = nullptr;
    uint32_t operationType_;
    uint32_t step_;
    node_list params_;
    node_list authParams_;
    uint8_t* appData_ = nullptr;
    uint32_t appDataSize_ = 0;
    char* appDataPath_ = nullptr;
    uint32_t memorySize_ = 0;
    const char* jobDescription_; // the caller's
    uint32_t hostJobId_ = 0;
    CRequest* next_ = nullptr;            // not owned
    CResponseChecker* checker_ = nullptr; // not owned
    bool preCheck_ = false;
};

class CSimpleRequest : public CRequest {
public:
    CSimpleRequest(const char* serviceType, uint32_t operationType, const char* jobDescription,
                   uint32_t step);
    CRequest* ThinReplication() const override;
    _tagCmdSpec* get(_tagCmdSpec* record) override;
    using CRequest::get;
};

class CRawRequest : public CSimpleRequest {
public:
    // The job description is ignored.
    CRawRequest(const char* serviceType, uint32_t operationType, const char* jobDescription,
                uint32_t step);
    // Reads the parameter set of a RAVO command file into the parameters; 0 or 1.
    virtual uint32_t read(const char* path);
};
