#include "dp/plugin/shared/PicottMng.h"

#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/NamedLock.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

constexpr char kPicottMngUnit[] = "PicottMng";
constexpr char kMappingUnit[] = "PipicoErrCodeMapping";

} // namespace

CPicottMng::~CPicottMng() {
    if (m_hpicott != nullptr)
        Terminate();
    if (m_dllHandle != nullptr)
        ::dlclose(m_dllHandle);
}

void* CPicottMng::loadComponent() {
    char_t path[1024];
    if (!admbase::getLibPath(DP_PICOTT_FILE, path, sizeof path)) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "getLibPath() failed.");
        return nullptr;
    }
    void* lock = nullptr;
    if (!admbase::takeStandardLock(admbase::kLockPicott, &lock))
        return nullptr;
    void* module = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "LoadLibrary(%s) failed.", path);
    admbase::multi_thread_unlock(lock);
    return module;
}

void* CPicottMng::function(const char* name) const {
    return m_dllHandle != nullptr ? ::dlsym(m_dllHandle, name) : nullptr;
}

bool CPicottMng::Initialize(const _tagConnectInfo* connectInfo, uint32_t portType,
                            const char* serviceType, const char* operation) {
    logging(kPicottMngUnit, __LINE__, kLogDebug, 0, "CPicottMng::Initialize(conninfo %#08X %s %s)",
            portType, serviceType != nullptr ? serviceType : "",
            operation != nullptr ? operation : "");
    if (m_hpicott != nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "CPicottMng::Initialize called more than once.");
        return true;
    }
    if (m_dllHandle != nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "CPicottMng::Initialize unexpected status.");
    } else {
        m_dllHandle = loadComponent();
        if (m_dllHandle == nullptr) {
            logging(kPicottMngUnit, __LINE__, kLogError, 0, "LoadLibrary() failed. name[%s]",
                    DP_PICOTT_FILE);
            return false;
        }
    }
    auto initialize = reinterpret_cast<dp::picott::InitializeFunction>(function("Initialize"));
    if (initialize == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "GetProcAddress(DLL_FUNC_INITIALIZE) failed.");
        return false;
    }
    m_hpicott = initialize(connectInfo, portType, serviceType, operation);
    if (m_hpicott == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "pInitialize() failed.");
        return false;
    }
    return true;
}

void CPicottMng::Terminate() {
    if (m_dllHandle == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "m_dllHandle is NULL.");
        return;
    }
    auto terminate = reinterpret_cast<dp::picott::TerminateFunction>(function("Terminate"));
    if (terminate == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "GetProcAddress(DLL_FUNC_TERMINATE) failed.");
        return;
    }
    terminate(m_hpicott);
    m_hpicott = nullptr;
}

uint32_t CPicottMng::SendCommand(const _tagConnectInfo* connectInfo,
                                 const _tagCommRetry* connectRetry, const _tagCommRetry* usbRetry,
                                 uint32_t attempt, uint32_t timeout, const _tagCmdSpec* command,
                                 const _tagXmlNameSpace* nameSpaces, uint32_t nameSpaceCount,
                                 _tagCmdSpec** responses, uint32_t* responseCount,
                                 const tagPICOTT_CALLBACK_INFO* callbacks, uint32_t callbackCount) {
    if (m_hpicott == nullptr || m_dllHandle == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "Initialize not called:hpicott=%p, hdll=%p.", m_hpicott, m_dllHandle);
        return 1;
    }
    _tagCommRetry retry{};
    if (usbRetry != nullptr)
        retry = *usbRetry;
    retry.word0 = (attempt & 63u) | (timeout << 6) | (retry.word0 & 0xFFFF0000u);
    auto send = reinterpret_cast<dp::picott::SendCommandFunction>(function("SendCommand"));
    if (send == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "failed to get procaddress for SendCommand.");
        return 1;
    }
    return send(connectInfo, connectRetry, &retry, command, nameSpaces, nameSpaceCount, responses,
                responseCount, &m_bidi, m_hpicott, callbacks, callbackCount);
}

void CPicottMng::FreeCommandResponse(_tagCmdSpec* responses, uint32_t count) {
    if (responses == nullptr)
        return;
    if (m_dllHandle == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "dll handle is lost.");
        return;
    }
    auto release =
        reinterpret_cast<dp::picott::FreeCommandResponseFunction>(function("freeCommandResponse"));
    if (release == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0,
                "failed to get procaddress for freeCommandResponse.");
        return;
    }
    release(responses, count);
}

uint32_t CPicottMng::CreateXMLfromCmdSpec(const _tagCmdSpec* command, char* buffer,
                                          uint32_t bufferSize, uint32_t* neededSize,
                                          const _tagXmlNameSpace* nameSpaces,
                                          uint32_t nameSpaceCount) {
    void* module = loadComponent();
    if (module == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "dll load error.");
        return 1;
    }
    auto create = reinterpret_cast<dp::picott::CreateXMLfromCmdSpecFunction>(
        ::dlsym(module, "CreateXMLfromCmdSpec"));
    uint32_t result = 1;
    if (create == nullptr)
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "CreateXMLfromCmdSpec was not loaded.");
    else
        result = create(command, buffer, bufferSize, neededSize, nameSpaces, nameSpaceCount);
    ::dlclose(module);
    return result;
}

// ---------------------------------------------------------------- readers

const char* CPicottMng::GetFirstElementValue(const _tagCmdSpec* response, const char* name,
                                             bool* found) {
    const _tagXmlElemKeyValue* element = GetFirstXmlElemKeyValue(response, name);
    if (found != nullptr)
        *found = element != nullptr;
    return element != nullptr && element->value != nullptr ? element->value : "";
}

const _tagXmlElemKeyValue* CPicottMng::GetFirstXmlElemKeyValue(const _tagCmdSpec* response,
                                                               const char* name) {
    if (response == nullptr || name == nullptr || response->params == nullptr)
        return nullptr;
    CPipicoKeyValueParser parser;
    for (uint32_t i = 0; i < response->paramCount; ++i) {
        const auto matches = parser.GetElement(&response->params[i], name);
        if (!matches.empty())
            return matches.front();
    }
    return nullptr;
}

CPipicoKeyValueParser::ElementList CPicottMng::GetXmlElemKeyValueList(const _tagCmdSpec* response,
                                                                      const char* name) {
    CPipicoKeyValueParser::ElementList all;
    if (response == nullptr || name == nullptr || response->params == nullptr)
        return all;
    // The parameters as the children of a nameless root.
    _tagXmlElemKeyValue root{};
    root.children = response->params;
    root.childCount = response->paramCount;
    return CPipicoKeyValueParser().GetElement(&root, name);
}

uint32_t CPicottMng::AllocAndCopyMemory(const char* source, char** out) {
    if (source == nullptr || out == nullptr)
        return kPipicoInvalid;
    *out = ::strdup(source);
    if (*out == nullptr) {
        logging(kPicottMngUnit, __LINE__, kLogError, 0, "_ustrdup() failed. pSrc[%s]", source);
        return kPipicoNoMemory;
    }
    return kPipicoOk;
}

namespace {

const _tagXmlElemKeyValue* firstMatch(const char* name, const _tagXmlElemKeyValue* e,
                                      bool attribute) {
    CPipicoKeyValueParser parser;
    const auto matches = attribute ? parser.GetAttribute(e, name) : parser.GetElement(e, name);
    return matches.empty() ? nullptr : matches.front();
}

} // namespace

uint32_t CPicottMng::GetFirstElementOrFirstAttributeValueAllocAndCopyMemory(
    const char* name, const _tagXmlElemKeyValue* e, char** out, bool attribute, bool required) {
    if (name == nullptr || e == nullptr || out == nullptr)
        return kPipicoInvalid;
    *out = nullptr; // never the caller's old pointer, which a reader may free
    const _tagXmlElemKeyValue* match = firstMatch(name, e, attribute);
    uint32_t result = kPipicoNotFound;
    if (match != nullptr) {
        result = AllocAndCopyMemory(match->value != nullptr ? match->value : "", out);
        if (result == kPipicoOk && **out == '\0')
            result = kPipicoEmpty;
    }
    if (required && (result == kPipicoNotFound || result == kPipicoEmpty))
        result = kPipicoRequired;
    return result;
}

uint32_t CPicottMng::allocAndSetNodeValue(const char* name, const _tagXmlElemKeyValue* e,
                                          char** out, bool attribute, bool required) {
    uint32_t result =
        GetFirstElementOrFirstAttributeValueAllocAndCopyMemory(name, e, out, attribute, required);
    if (result != kPipicoOk && result != kPipicoNotFound && result != kPipicoEmpty &&
        out != nullptr) {
        std::free(*out);
        *out = nullptr;
    }
    if (required && (result == kPipicoNotFound || result == kPipicoEmpty))
        result = kPipicoRequired;
    logging(kPicottMngUnit, __LINE__, kLogInfo, result, "%s = %s", name != nullptr ? name : "",
            out != nullptr && *out != nullptr ? *out : "is NULL");
    return result;
}

uint32_t CPicottMng::SetKeyNumericalValue(const char* name, const _tagXmlElemKeyValue* e,
                                          uint32_t* out, uint32_t dataType, bool attribute,
                                          bool required) {
    if (e == nullptr || name == nullptr || out == nullptr)
        return kPipicoInvalid;
    const _tagXmlElemKeyValue* match = firstMatch(name, e, attribute);
    if (match == nullptr) {
        logging(kPicottMngUnit, __LINE__, required ? kLogError : kLogDebug, 0,
                "Key is not found. Key[%s]", name);
        return required ? kPipicoRequired : kPipicoNotFound;
    }
    const char* text = match->value != nullptr ? match->value : "";
    uint32_t result = kPipicoOk;
    if (*text == '\0') {
        result = kPipicoEmpty;
    } else {
        bool converted = false;
        switch (dataType) {
        case kPipicoDecimalSigned: {
            int32_t value = 0;
            converted = admbase::string10_to_int32(text, &value);
            if (converted)
                std::memcpy(out, &value, sizeof value);
            else
                logging(kPicottMngUnit, __LINE__, kLogError, 0,
                        "string10_to_int32() failed. keyValue[%s]", text);
            break;
        }
        case kPipicoDecimalUnsigned:
            converted = admbase::string10_to_uint32(text, out);
            if (!converted)
                logging(kPicottMngUnit, __LINE__, kLogError, 0,
                        "string10_to_uint32() failed. keyValue[%s]", text);
            break;
        case kPipicoHexSigned: {
            int32_t value = 0;
            converted = admbase::string16_to_int32(text, &value);
            if (converted)
                std::memcpy(out, &value, sizeof value);
            else
                logging(kPicottMngUnit, __LINE__, kLogError, 0,
                        "string16_to_int32() failed. keyValue[%s]", text);
            break;
        }
        case kPipicoHexUnsigned:
            converted = admbase::string16_to_uint32(text, out);
            if (!converted)
                logging(kPicottMngUnit, __LINE__, kLogError, 0,
                        "string16_to_uint32() failed. keyValue[%s]", text);
            break;
        default:
            logging(kPicottMngUnit, __LINE__, kLogError, 0, "Illegal dataType. dataType[%d]",
                    static_cast<int>(dataType));
            return kPipicoInvalid;
        }
        result = converted ? kPipicoOk : kPipicoRequired;
    }
    if (required && (result > kPipicoInvalid || result == kPipicoNotFound))
        result = kPipicoRequired;
    return result;
}

uint32_t CPicottMng::setNumericalNodeValue(const char* name, const _tagXmlElemKeyValue* e,
                                           uint32_t* out, uint32_t dataType, bool attribute,
                                           bool required) {
    uint32_t result = SetKeyNumericalValue(name, e, out, dataType, attribute, required);
    if (result == kPipicoNotFound || result == kPipicoEmpty) {
        result = required ? kPipicoRequired : kPipicoOk;
        if (dataType <= kPipicoHexUnsigned && out != nullptr)
            *out = 0;
    }
    if (dataType <= kPipicoHexUnsigned) {
        long shown = 0;
        if (out != nullptr)
            shown = dataType == kPipicoDecimalSigned || dataType == kPipicoHexSigned
                        ? static_cast<long>(static_cast<int32_t>(*out))
                        : static_cast<long>(*out);
        logging(kPicottMngUnit, __LINE__, kLogInfo, result, "%s = %ld", name != nullptr ? name : "",
                shown);
    }
    return result;
}

// ---------------------------------------------------------------- mapping

namespace pipico {

uint32_t errorCodeConvertPicott2Pips(uint32_t code, bool* known) {
    static constexpr uint32_t kTable[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 27, 30, 32, 36};
    const bool inRange = code < sizeof kTable / sizeof kTable[0];
    if (known != nullptr)
        *known = inRange;
    if (!inRange) {
        logging(kMappingUnit, __LINE__, kLogError, code, "Illegal picottErrorCode. [%d]",
                static_cast<int>(code));
        return 1;
    }
    return kTable[code];
}

uint32_t errorCodeConvertPipico2Pips(uint32_t code, bool* known) {
    static constexpr uint32_t kTable[] = {0, 2, 7, 10, 8, 6, 11};
    const bool inRange = code < sizeof kTable / sizeof kTable[0];
    if (known != nullptr)
        *known = inRange;
    if (!inRange) {
        logging(kMappingUnit, __LINE__, kLogError, code, "Illegal pipicoErrorCode. [%d]",
                static_cast<int>(code));
        return 1;
    }
    return kTable[code];
}

} // namespace pipico
