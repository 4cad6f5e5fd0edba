// The records and functions of the command transport component
// "qzwbclpicott.plugin": plain memory with 4-byte packing, shared by the
// plug-ins that load it and by the component itself.
//
// A 64-bit pointer in these records may sit at an offset that is a multiple
// of 4 only. Read and write such fields through the record (the compiler
// knows their alignment); never take their address as a plain pointer.
#pragma once

#include <cstddef>
#include <cstdint>

#define DP_PICOTT_FILE "qzwbclpicott.plugin"

#pragma pack(push, 4)

// One XML element, or one attribute (name and value used).
struct _tagXmlElemKeyValue {
    char* name;                    // element name with prefix, or attribute name
    char* value;                   // element text or attribute value
    uint32_t cdata;                // 1: the value is written as a CDATA section
    _tagXmlElemKeyValue* children; // array of child elements
    uint32_t childCount;
    _tagXmlElemKeyValue* attributes; // array of attributes
    uint32_t attributeCount;
};

// One command or one response.
struct _tagCmdSpec {
    char serviceType[256];
    char operation[256];
    _tagXmlElemKeyValue* params; // the children of the parameter set
    uint32_t paramCount;
    uint8_t* appData; // bytes sent with the command; in responses the bytes received
    uint32_t appDataSize;
    char appDataPath[512]; // a file whose content is sent as application data
    uint32_t memorySize;   // the most bytes of that file held in memory at once
};

// The printer's address.
struct _tagConnectInfo {
    uint32_t kind; // port type, or 1 IPv4 / 2 IPv6 once a DNS-SD name was resolved
    char address[256];
    void* cancelCallback;      // passed through from the connection record
    void* cancelCallbackParam; // passed through
    uint32_t locationId;       // USB location id
    uint32_t interfaceIndex;   // network interface, or the port of a resolved DNS-SD name
};

struct _tagCommRetry {
    uint32_t word0;
    uint32_t word1;
};

struct _tagXmlNameSpace {
    char* prefix;
    char* uri;
};

using PicottCallbackFunction = uint32_t (*)(_tagCmdSpec* response, void* first, void* second);

struct tagPICOTT_CALLBACK_INFO {
    PicottCallbackFunction function; // returns 0 to go on
    void* first;
    void* second;
    uint32_t kind; // see the kinds below
};

#pragma pack(pop)

static_assert(sizeof(_tagXmlElemKeyValue) == 44);
static_assert(offsetof(_tagXmlElemKeyValue, value) == 8);
static_assert(offsetof(_tagXmlElemKeyValue, cdata) == 16);
static_assert(offsetof(_tagXmlElemKeyValue, children) == 20);
static_assert(offsetof(_tagXmlElemKeyValue, childCount) == 28);
static_assert(offsetof(_tagXmlElemKeyValue, attributes) == 32);
static_assert(offsetof(_tagXmlElemKeyValue, attributeCount) == 40);
static_assert(sizeof(_tagCmdSpec) == 1052);
static_assert(offsetof(_tagCmdSpec, operation) == 256);
static_assert(offsetof(_tagCmdSpec, params) == 512);
static_assert(offsetof(_tagCmdSpec, paramCount) == 520);
static_assert(offsetof(_tagCmdSpec, appData) == 524);
static_assert(offsetof(_tagCmdSpec, appDataSize) == 532);
static_assert(offsetof(_tagCmdSpec, appDataPath) == 536);
static_assert(offsetof(_tagCmdSpec, memorySize) == 1048);
static_assert(sizeof(_tagConnectInfo) == 284);
static_assert(offsetof(_tagConnectInfo, address) == 4);
static_assert(offsetof(_tagConnectInfo, cancelCallback) == 260);
static_assert(offsetof(_tagConnectInfo, cancelCallbackParam) == 268);
static_assert(offsetof(_tagConnectInfo, locationId) == 276);
static_assert(offsetof(_tagConnectInfo, interfaceIndex) == 280);
static_assert(sizeof(_tagCommRetry) == 8);
static_assert(sizeof(_tagXmlNameSpace) == 16);
static_assert(sizeof(tagPICOTT_CALLBACK_INFO) == 28);
static_assert(offsetof(tagPICOTT_CALLBACK_INFO, kind) == 24);

namespace dp::picott {

// Callback kinds.
inline constexpr uint32_t kCallbackDataSize = 1;     // the answer document arrived
inline constexpr uint32_t kCallbackWait = 2;         // waiting for the answer
inline constexpr uint32_t kCallbackSendProgress = 4; // a portion of application data went out
inline constexpr uint32_t kCallbackExpectedStart = 8;

// The port word's low 16 bits: a resolved DNS-SD name, whose port is in the
// connect info's interface-index field.
inline constexpr uint32_t kPortTypeUsb = 3;
inline constexpr uint32_t kPortTypeDnsSd = 6;

// The USB retry record's word 0: attempt number in bits 0-5, the per-command
// time-out in seconds in bits 6-15 (0: the component's default), two flags.
inline constexpr uint32_t timeoutSeconds(uint32_t usbRetryWord0) {
    return (usbRetryWord0 >> 6) & 0x3FF;
}

using InitializeFunction = void* (*)(const _tagConnectInfo* connectInfo, uint32_t portWord,
                                     const char* serviceType, const char* operation);
using TerminateFunction = void (*)(void* session);
using SendCommandFunction = uint32_t (*)(const _tagConnectInfo* connectInfo,
                                         const _tagCommRetry* connectRetry,
                                         const _tagCommRetry* usbRetry, const _tagCmdSpec* command,
                                         const _tagXmlNameSpace* nameSpaces,
                                         uint32_t nameSpaceCount, _tagCmdSpec** responses,
                                         uint32_t* responseCount, uint32_t* bidirectional,
                                         void* session, const tagPICOTT_CALLBACK_INFO* callbacks,
                                         uint32_t callbackCount);
using FreeCommandResponseFunction = void (*)(_tagCmdSpec* responses, uint32_t count);
using CreateXMLfromCmdSpecFunction = uint32_t (*)(const _tagCmdSpec* command, char* buffer,
                                                  uint32_t bufferSize, uint32_t* neededSize,
                                                  const _tagXmlNameSpace* nameSpaces,
                                                  uint32_t nameSpaceCount);

} // namespace dp::picott
