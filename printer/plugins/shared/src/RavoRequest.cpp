// The operation table, node_t and its ordering rules, and the request classes.
#include "dp/plugin/shared/RavoRequest.h"

#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/RavoXmlFiles.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <random>

namespace {

constexpr char kRavoRequestUnit[] = "Request";
constexpr uint32_t kLargestHostJobId = 99999999;

char* heapCopy(const char* text) {
    if (text == nullptr)
        return nullptr;
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    return copy;
}

bool copyInto(char* destination, size_t size, const char* text) {
    const size_t length = std::strlen(text);
    if (length >= size)
        return false;
    std::memcpy(destination, text, length + 1);
    return true;
}

const RAVO_OP_STRING* rowOf(uint32_t type) {
    for (const auto& row : RAVO_OP_STRINGS)
        if (row.type == type)
            return &row;
    return nullptr;
}

} // namespace

const RAVO_OP_STRING RAVO_OP_STRINGS[26] = {
    {1, true, RAVOOP_GET_CAPABILITY, "GetCapability", "GetCapability", "GetCapability"},
    {1, true, RAVOOP_GET_STATUS, "GetStatus", "GetStatus", "GetStatus"},
    {1, true, RAVOOP_RESOURCE_RECEIVE_DATA, "StartResource", "ReceiveData", "EndResource"},
    {1, true, RAVOOP_RESOURCE_SEND_DATA, "StartResource", "SendData", "EndResource"},
    {3, false, RAVOOP_JOB_RECEIVE_DATA, "StartJob", "ReceiveData", "EndJob"},
    {3, false, RAVOOP_JOB_SEND_DATA, "StartJob", "SendData", "EndJob"},
    {1, true, RAVOOP_CHECK_DATA, "StartJob", "CheckData", "EndJob"},
    {2, true, RAVOOP_DELETE_DATA, "StartJob", "DeleteData", "EndJob"},
    {2, true, RAVOOP_MODE_SHIFT, "StartJob", "ModeShift", "EndJob"},
    {2, false, RAVOOP_SEND_DATA, "StartJob", "SendData", "EndJob"},
    {2, false, RAVOOP_JOB_SET_CONFIGURATION, "StartJob", "SetConfiguration", "EndJob"},
    {2, true, RAVOOP_SET_JOB_CONFIGURATION, "StartJob", "SetJobConfiguration", "EndJob"},
    {2, true, RAVOOP_UPDATE_DATA, "StartJob", "UpdateData", "EndJob"},
    {2, true, RAVOOP_VENDOR_CMD, "StartJob", "VendorCmd", "EndJob"},
    {1, true, RAVOOP_CANCEL_JOB, "CancelJob", "CancelJob", "CancelJob"},
    {1, true, RAVOOP_CLEANING, "Cleaning", "Cleaning", "Cleaning"},
    {1, true, RAVOOP_GET_CONFIGURATION, "GetConfiguration", "GetConfiguration", "GetConfiguration"},
    {1, true, RAVOOP_GET_JOB_ID_LIST, "GetJobIDList", "GetJobIDList", "GetJobIDList"},
    {1, true, RAVOOP_INSTRUCT_HELD_JOB, "InstructHeldJob", "InstructHeldJob", "InstructHeldJob"},
    {1, true, RAVOOP_POWER_OFF, "PowerOff", "PowerOff", "PowerOff"},
    {1, true, RAVOOP_POWER_ON, "PowerOn", "PowerOn", "PowerOn"},
    {1, true, RAVOOP_ROLLER_CLEANING, "RollerCleaning", "RollerCleaning", "RollerCleaning"},
    {1, true, RAVOOP_SET_CONFIGURATION_JOB, "StartJob", "SetConfiguration", "EndJob"},
    {1, true, RAVOOP_TEST_PRINT, "StartJob", "TestPrint", "EndJob"},
    {3, false, RAVOOP_SET_CONFIGURATION, "SetConfiguration", "SetConfiguration",
     "SetConfiguration"},
    {1, true, RAVOOP_REMOVE_PAPER, "RemovePaper", "RemovePaper", "RemovePaper"},
};

const uint32_t RESERVED_JOBIDS[1] = {12345678};

const char* const KNOWN_TAGS_ORDER[21] = {
    "ravo:jobID",
    "ravo:bidi",
    "ravo:poweronmode",
    "vqz:ijoperation",
    "vqz:ijmode",
    "ravo:job_description",
    "ravo:format",
    "ravo:datasize",
    "ravo:datawidth",
    "ravo:datalength",
    "ravo:papersize",
    "ravo:papertype",
    "ravo:custom_papertype",
    "ravo:icc_name",
    "ravo:borderlessprint",
    "vqz:selfPLIagreement",
    "vqz:nextpage",
    "ravo:type",
    "ravo:inkgroup",
    "ravo:inputbin",
    nullptr,
};

uint32_t bidiSettingOf(uint32_t type) {
    switch (type) {
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
        return 1;
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 14:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        return 0;
    default:
        return 2;
    }
}

E_RAVOOP_TYPE findOperationType(const char* name, uint32_t kind) {
    if (name == nullptr)
        return RAVOOP_UNKNOWN;
    for (const auto& row : RAVO_OP_STRINGS) {
        if (std::strcmp(row.body, name) != 0)
            continue;
        if (kind == 0 ? row.byName : row.kind == kind)
            return row.type;
    }
    return RAVOOP_UNKNOWN;
}

uint32_t RepresentativeOperationStep(uint32_t type) {
    const RAVO_OP_STRING* row = rowOf(type);
    if (row == nullptr)
        return RAVOSEQ_END;
    return std::strcmp(row->start, "StartJob") == 0 || std::strcmp(row->start, "StartResource") == 0
               ? RAVOSEQ_BODY
               : RAVOSEQ_START;
}

// ---------------------------------------------------------------- node_t

void node_t::addAttr(const RavoNameValue& attribute) {
    addAttr(attribute.first, attribute.second);
}

void node_t::addAttr(const std::string& name, const std::string& value) {
    attributes_.insert_or_assign(name, value);
}

void node_t::addChild(const node_t& child) {
    children_.push_back(child);
}

void node_t::setCData(bool cdata) {
    cdata_ = cdata;
}

RavoNameValue node_t::getAttr(size_t index) const {
    auto it = attributes_.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(std::min(index, attributes_.size())));
    return it == attributes_.end() ? RavoNameValue() : RavoNameValue(it->first, it->second);
}

int findOrderIndex(const char* name) {
    if (name == nullptr)
        return -1;
    for (int i = 0; KNOWN_TAGS_ORDER[i] != nullptr; ++i)
        if (std::strcmp(KNOWN_TAGS_ORDER[i], name) == 0)
            return i;
    return -1;
}

node_list::const_iterator findNamed(const char* name, const node_list& list) {
    if (name == nullptr)
        return list.end();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->getName() == name)
            return it;
    return list.end();
}

namespace ravo_rules {

bool add_node(node_list* list, const node_t& node, bool replace, bool allowSameKey) {
    if (list == nullptr || node.getName().empty())
        return false;
    if (!allowSameKey) {
        for (auto it = list->begin(); it != list->end();) {
            if (it->getName() != node.getName()) {
                ++it;
                continue;
            }
            if (!replace)
                return false;
            it = list->erase(it);
        }
    }
    const int index = findOrderIndex(node.getName().c_str());
    if (index < 0) {
        list->push_back(node);
        return true;
    }
    auto position = list->begin(); // the front unless an earlier known name is present
    for (int k = index - 1; k >= 0; --k) {
        const auto found = findNamed(KNOWN_TAGS_ORDER[k], *list);
        if (found != list->end()) {
            position = list->begin() + (found - list->cbegin()) + 1;
            break;
        }
    }
    list->insert(position, node);
    return true;
}

} // namespace ravo_rules

// ---------------------------------------------------------------- records

bool XmlElemKeyValue_from(const node_t& node, _tagXmlElemKeyValue* record) {
    if (record == nullptr)
        return false;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    record->name = heapCopy(node.getName().c_str());
    record->value = heapCopy(node.getValue().c_str());
    record->cdata = node.isCData() ? 1 : 0;
    bool ok = record->name != nullptr && record->value != nullptr;
    if (ok && node.getChildCount() > 0) {
        auto* children = new (std::nothrow) _tagXmlElemKeyValue[node.getChildCount()]();
        record->children = children;
        ok = children != nullptr;
        for (size_t i = 0; ok && i < node.getChildCount(); ++i) {
            ok = XmlElemKeyValue_from(node.getChild(i), &children[i]);
            record->childCount = static_cast<uint32_t>(ok ? i + 1 : i);
        }
    }
    if (ok && node.getAttrCount() > 0) {
        auto* attributes = new (std::nothrow) _tagXmlElemKeyValue[node.getAttrCount()]();
        record->attributes = attributes;
        ok = attributes != nullptr;
        for (size_t i = 0; ok && i < node.getAttrCount(); ++i) {
            const RavoNameValue attribute = node.getAttr(i);
            attributes[i].name = heapCopy(attribute.first.c_str());
            attributes[i].value = heapCopy(attribute.second.c_str());
            record->attributeCount = static_cast<uint32_t>(i + 1);
            ok = attributes[i].name != nullptr && attributes[i].value != nullptr;
        }
    }
    if (!ok)
        cleanup_XmlElemKeyValue(record);
    return ok;
}

void cleanup_XmlElemKeyValue(_tagXmlElemKeyValue* record) {
    if (record == nullptr)
        return;
    delete[] record->name;
    delete[] record->value;
    _tagXmlElemKeyValue* children = record->children;
    if (children != nullptr) {
        for (uint32_t i = 0; i < record->childCount; ++i)
            cleanup_XmlElemKeyValue(&children[i]);
        delete[] children;
    }
    _tagXmlElemKeyValue* attributes = record->attributes;
    if (attributes != nullptr) {
        for (uint32_t i = 0; i < record->attributeCount; ++i) {
            delete[] attributes[i].name;
            delete[] attributes[i].value;
        }
        delete[] attributes;
    }
    std::memset(static_cast<void*>(record), 0, sizeof *record);
}

cmdspec_autoptr::cmdspec_autoptr() {
    std::memset(static_cast<void*>(&spec_), 0, sizeof spec_);
}

cmdspec_autoptr::~cmdspec_autoptr() {
    // The application data belongs to the request.
    spec_.appData = nullptr;
    spec_.appDataSize = 0;
    _tagXmlElemKeyValue* params = spec_.params;
    if (params != nullptr) {
        for (uint32_t i = 0; i < spec_.paramCount; ++i)
            cleanup_XmlElemKeyValue(&params[i]);
        delete[] params;
    }
}

// ---------------------------------------------------------------- CRequest

CRequest::CRequest(const char* serviceType, uint32_t operationType, const char* jobDescription,
                   uint32_t step)
    : serviceType_(heapCopy(serviceType))
    , operationType_(operationType)
    , step_(step)
    , jobDescription_(jobDescription) {
    if (jobDescription != nullptr && *jobDescription != '\0') {
        node_t description("ravo:job_description", jobDescription);
        description.setCData(true);
        addParam(description);
    }
    initializeHostJobId();
}

CRequest::~CRequest() {
    delete[] serviceType_;
    delete[] appData_;
    delete[] appDataPath_;
}

bool CRequest::validJobId(uint32_t id) const {
    return id > 100 && id != RESERVED_JOBIDS[0];
}

void CRequest::initializeHostJobId() {
    std::random_device source;
    std::uniform_int_distribution<uint32_t> draw(0, kLargestHostJobId);
    do {
        hostJobId_ = draw(source);
    } while (!validJobId(hostJobId_));
}

void CRequest::refreshHostJobId() {
    // Stays within eight digits: past the largest id it starts again from 0.
    do {
        hostJobId_ = hostJobId_ >= kLargestHostJobId ? 0 : hostJobId_ + 1;
    } while (!validJobId(hostJobId_));
}

_tagCmdSpec* CRequest::get(cmdspec_autoptr& owner) {
    return get(owner.subst());
}

const char* CRequest::getOperationString() const {
    const RAVO_OP_STRING* row = rowOf(operationType_);
    if (row == nullptr)
        return "";
    return step_ == RAVOSEQ_END ? row->end : step_ == RAVOSEQ_BODY ? row->body : row->start;
}

const char* CRequest::getService() const {
    return serviceType_ != nullptr ? serviceType_ : "";
}

bool CRequest::addParam(const char* name, const char* value) {
    if (name == nullptr)
        return false;
    return addParam(node_t(name, value != nullptr ? value : ""));
}

bool CRequest::addParam(const node_t& node) {
    return ravo_rules::add_node(&params_, node, true, false);
}

bool CRequest::addParam(const node_list& list) {
    if (list.empty())
        return false;
    for (const auto& node : list)
        addParam(node);
    return true;
}

bool CRequest::addParamAllowSameKey(const node_t& node) {
    return ravo_rules::add_node(&params_, node, true, true);
}

bool CRequest::addAuthParam(const node_t& node) {
    return ravo_rules::add_node(&authParams_, node, true, false);
}

bool CRequest::copyAppData(const uint8_t* data, uint32_t size) {
    delete[] appData_;
    appData_ = nullptr;
    appDataSize_ = 0;
    if (data == nullptr || size == 0)
        return true;
    appData_ = new (std::nothrow) uint8_t[size];
    if (appData_ == nullptr)
        return false;
    std::memcpy(appData_, data, size);
    appDataSize_ = size;
    return true;
}

bool CRequest::setAppDataPath(const char* path, uint32_t memorySize) {
    delete[] appDataPath_;
    appDataPath_ = nullptr;
    if (path != nullptr) {
        appDataPath_ = heapCopy(path);
        if (appDataPath_ == nullptr) {
            logging(kRavoRequestUnit, __LINE__, kLogError, 0, "setAppDataPath failed : no memory.");
            return false;
        }
    }
    memorySize_ = memorySize == 0 ? 1 : memorySize;
    return true;
}

void CRequest::addTail(CRequest* request) {
    if (request == nullptr)
        return;
    CRequest* last = this;
    while (last->getNext() != nullptr)
        last = last->getNext();
    last->next_ = request;
    request->hostJobId_ = last->hostJobId_;
}

uint32_t CRequest::addAuthData(const std::vector<RavoNameValue>&, const char*, void*) {
    return 0;
}

bool CRequest::addChallengeDataQuery() {
    return true;
}

uint32_t CRequest::addEncryptedDataParam(const char*, const std::vector<RavoNameValue>&,
                                         const char*, void*) {
    return 0;
}

bool CRequest::setJobId(const char* id) {
    if (id == nullptr || *id == '\0')
        return false;
    return addParam("ravo:jobID", id);
}

std::string CRequest::getJobId() const {
    const auto found = findNamed("ravo:jobID", params_);
    if (found != params_.end())
        return found->getValue();
    if (getBidiSetting() == 1) {
        char text[16];
        std::snprintf(text, sizeof text, "%08u", hostJobId_);
        return text;
    }
    return std::string();
}

void CRequest::setStep(uint32_t step) {
    step_ = step;
}

size_t CRequest::findParam(const char* name) const {
    const auto found = findNamed(name, params_);
    return static_cast<size_t>(found - params_.begin());
}

uint32_t CRequest::setParamSet(_tagCmdSpec* record) {
    node_list params = params_;
    const uint32_t bidi = getBidiSetting();
    if (step_ == RAVOSEQ_START) {
        if (bidi == 0)
            ravo_rules::add_node(&params, node_t("ravo:bidi", "1"), true, false);
        else if (bidi == 1)
            ravo_rules::add_node(&params, node_t("ravo:bidi", "0"), true, false);
        for (const auto& auth : authParams_)
            ravo_rules::add_node(&params, auth, true, false);
    }
    if (bidi == 1) {
        char text[16];
        std::snprintf(text, sizeof text, "%08u", hostJobId_);
        ravo_rules::add_node(&params, node_t("ravo:jobID", text), false, false);
    }
    record->params = nullptr;
    record->paramCount = 0;
    if (params.empty())
        return 0;
    auto* records = new (std::nothrow) _tagXmlElemKeyValue[params.size()]();
    if (records == nullptr)
        return 7;
    for (size_t i = 0; i < params.size(); ++i) {
        if (!XmlElemKeyValue_from(params[i], &records[i])) {
            for (size_t j = 0; j < i; ++j)
                cleanup_XmlElemKeyValue(&records[j]);
            delete[] records;
            return 7;
        }
    }
    record->params = records;
    record->paramCount = static_cast<uint32_t>(params.size());
    return 0;
}

_tagCmdSpec* CRequest::fill(_tagCmdSpec* record) {
    if (record == nullptr)
        return nullptr;
    if (!copyInto(record->serviceType, sizeof record->serviceType, getService())) {
        logging(kRavoRequestUnit, __LINE__, kLogError, 0,
                "failed to copy service-type in request command.");
        return nullptr;
    }
    if (!copyInto(record->operation, sizeof record->operation, getOperationString())) {
        logging(kRavoRequestUnit, __LINE__, kLogError, 0,
                "failed to copy operation in request command.");
        return nullptr;
    }
    if (setParamSet(record) != 0) {
        logging(kRavoRequestUnit, __LINE__, kLogError, 0,
                "failed to set param-set in request command.");
        return nullptr;
    }
    record->appData = appData_;
    record->appDataSize = appDataSize_;
    record->appDataPath[0] = '\0';
    record->memorySize = 0;
    if (appDataPath_ != nullptr) {
        if (!copyInto(record->appDataPath, sizeof record->appDataPath, appDataPath_)) {
            logging(kRavoRequestUnit, __LINE__, kLogError, static_cast<uint32_t>(-1),
                    "failed to copy AppDataPath in request command.");
            return nullptr;
        }
        record->memorySize = memorySize_;
    }
    return record;
}

CSimpleRequest::CSimpleRequest(const char* serviceType, uint32_t operationType,
                               const char* jobDescription, uint32_t step)
    : CRequest(serviceType, operationType, jobDescription, step) {}

CRequest* CSimpleRequest::ThinReplication() const {
    auto* copy =
        new (std::nothrow) CSimpleRequest(serviceType_, operationType_, jobDescription_, step_);
    if (copy == nullptr)
        return nullptr;
    const std::string id = getJobId();
    if (!id.empty())
        copy->setJobId(id.c_str());
    return copy;
}

_tagCmdSpec* CSimpleRequest::get(_tagCmdSpec* record) {
    return fill(record);
}

CRawRequest::CRawRequest(const char* serviceType, uint32_t operationType, const char*,
                         uint32_t step)
    : CSimpleRequest(serviceType, operationType, nullptr, step) {}

uint32_t CRawRequest::read(const char* path) {
    return readRavoXml(path, &params_);
}
