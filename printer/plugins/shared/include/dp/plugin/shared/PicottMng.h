// The binding to the command transport component "qzwbclpicott.plugin":
// CPicottMng loads it (under the named lock "picott") and drives one
// session; pipico maps its codes and the value readers' codes to plug-in
// result codes. The element trees that cross to it are searched and built by
// CPipicoKeyValueParser (PipicoKeyValueParser.h).
#pragma once

#include "dp/PicottInterface.h"
#include "dp/plugin/shared/PipicoKeyValueParser.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Codes of the value readers.
enum PipicoReaderCode : uint32_t {
    kPipicoOk = 0,
    kPipicoNoMemory = 2,
    kPipicoNotFound = 3,
    kPipicoRequired = 4, // a required item missing, or not convertible
    kPipicoInvalid = 5,  // an invalid parameter or data type
    kPipicoEmpty = 6,
};

// Data types of SetKeyNumericalValue.
enum PipicoNumberType : uint32_t {
    kPipicoDecimalSigned = 0,
    kPipicoDecimalUnsigned = 1,
    kPipicoHexSigned = 2,
    kPipicoHexUnsigned = 3,
};

class CPicottMng {
public:
    CPicottMng() = default;
    virtual ~CPicottMng();
    CPicottMng(const CPicottMng&) = delete;
    CPicottMng& operator=(const CPicottMng&) = delete;

    // Loads the component once and opens the session; true when one is open
    // (also when it already was).
    virtual bool Initialize(const _tagConnectInfo* connectInfo, uint32_t portType,
                            const char* serviceType, const char* operation);
    virtual void Terminate();

    // usbRetry's word 0 is rebuilt from attempt, timeout and the caller's two
    // flag bits. The transport's code comes back unchanged.
    uint32_t SendCommand(const _tagConnectInfo* connectInfo, const _tagCommRetry* connectRetry,
                         const _tagCommRetry* usbRetry, uint32_t attempt, uint32_t timeout,
                         const _tagCmdSpec* command, const _tagXmlNameSpace* nameSpaces,
                         uint32_t nameSpaceCount, _tagCmdSpec** responses, uint32_t* responseCount,
                         const tagPICOTT_CALLBACK_INFO* callbacks, uint32_t callbackCount);
    void FreeCommandResponse(_tagCmdSpec* responses, uint32_t count);
    // Loads the component for this call only.
    uint32_t CreateXMLfromCmdSpec(const _tagCmdSpec* command, char* buffer, uint32_t bufferSize,
                                  uint32_t* neededSize, const _tagXmlNameSpace* nameSpaces,
                                  uint32_t nameSpaceCount);
    uint8_t IsBidiOn() const { return static_cast<uint8_t>(m_bidi & 0xFF); }
    bool HasSession() const { return m_hpicott != nullptr; }

    // The value readers. Texts handed out are malloc'ed; free them with free().
    static const char* GetFirstElementValue(const _tagCmdSpec* response, const char* name,
                                            bool* found);
    static const _tagXmlElemKeyValue* GetFirstXmlElemKeyValue(const _tagCmdSpec* response,
                                                              const char* name);
    static CPipicoKeyValueParser::ElementList GetXmlElemKeyValueList(const _tagCmdSpec* response,
                                                                     const char* name);
    static uint32_t GetFirstElementOrFirstAttributeValueAllocAndCopyMemory(
        const char* name, const _tagXmlElemKeyValue* e, char** out, bool attribute, bool required);
    static uint32_t AllocAndCopyMemory(const char* source, char** out);
    static uint32_t allocAndSetNodeValue(const char* name, const _tagXmlElemKeyValue* e, char** out,
                                         bool attribute, bool required);
    // out receives the 32-bit number (a signed type as its bit pattern) only
    // on success.
    static uint32_t SetKeyNumericalValue(const char* name, const _tagXmlElemKeyValue* e,
                                         uint32_t* out, uint32_t dataType, bool attribute,
                                         bool required);
    static uint32_t setNumericalNodeValue(const char* name, const _tagXmlElemKeyValue* e,
                                          uint32_t* out, uint32_t dataType, bool attribute,
                                          bool required);

private:
    // Opens the component under the lock; null on failure.
    static void* loadComponent();
    void* function(const char* name) const;

    void* m_dllHandle = nullptr;
    uint32_t m_bidi = 1;
    void* m_hpicott = nullptr;
};

namespace pipico {
// Transport codes 0 to 13; any other gives 1 with known false.
uint32_t errorCodeConvertPicott2Pips(uint32_t code, bool* known);
// Reader codes 0 to 6; any other gives 1 with known false.
uint32_t errorCodeConvertPipico2Pips(uint32_t code, bool* known);
} // namespace pipico
