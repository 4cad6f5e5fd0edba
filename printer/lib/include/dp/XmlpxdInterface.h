// The functions of the XML DOM component "qzwbclxmlpxd.plugin", looked up by
// name, and the node record of its RAVO reading functions (the xp* set).
//
// Handles are opaque. Every node handle the component hands out is released
// with DeleteNode (which leaves the node in its document); a document with
// DeleteDoc. Status 0 is success; the rest of the codes are below.
#pragma once

#include <cstddef>
#include <cstdint>

#define DP_XMLPXD_FILE "qzwbclxmlpxd.plugin"

namespace dp::xmlpxd {

// Status codes of the DOM functions.
inline constexpr unsigned int kOk = 0;
inline constexpr unsigned int kFailed = 1;      // malformed document, a write that failed
inline constexpr unsigned int kBadArgument = 2; // a null or foreign handle, a null text
inline constexpr unsigned int kSmallBuffer = 3; // a text did not fit the buffer given
inline constexpr unsigned int kNotFound = 4;    // no match, a missing file, no such node

// Last errors of the xp* set (xpGetLastError).
inline constexpr uint32_t kXpNoMemory = 103;
inline constexpr uint32_t kXpNoFolder = 104;
inline constexpr uint32_t kXpExists = 105;
inline constexpr uint32_t kXpAccessDenied = 106;
inline constexpr uint32_t kXpDiskFull = 107;
inline constexpr uint32_t kXpMalformed = 110;
inline constexpr uint32_t kXpBadArgument = 111;
inline constexpr uint32_t kXpFailed = 112;

// xpCreateDoc's source kinds and xpSerializeDoc's flags.
inline constexpr uint32_t kXpSourceFile = 0;
inline constexpr uint32_t kXpSourceText = 1;
inline constexpr uint32_t kXpWriteIndent = 0x00001;
inline constexpr uint32_t kXpWriteNewFile = 0x10000; // fail when the file exists

} // namespace dp::xmlpxd

#pragma pack(push, 4)

struct xpattrinfo_t {
    const char* name;
    const char* value;
};

// One element as the xp* set reads it; owned by its document.
struct xpnodeinfo_t {
    const char* name;
    const char* value;
    int32_t cdata;
    uint8_t reserved[8];
    uint64_t attributeCount;
    const xpattrinfo_t* attributes;
    uint64_t childCount;
    const xpnodeinfo_t* children;
};

struct xpnamespace_t {
    const char* prefix;
    const char* uri;
};

#pragma pack(pop)

static_assert(sizeof(xpattrinfo_t) == 16);
static_assert(sizeof(xpnodeinfo_t) == 60);
static_assert(offsetof(xpnodeinfo_t, value) == 8);
static_assert(offsetof(xpnodeinfo_t, cdata) == 16);
static_assert(offsetof(xpnodeinfo_t, attributeCount) == 28);
static_assert(offsetof(xpnodeinfo_t, attributes) == 36);
static_assert(offsetof(xpnodeinfo_t, childCount) == 44);
static_assert(offsetof(xpnodeinfo_t, children) == 52);

namespace dp::xmlpxd {

using Status = unsigned int;

// The xp* set: reading and writing RAVO command files.
// xpCreateDoc: parses a file (kXpSourceFile) or a text (kXpSourceText); the
// root handle is where selections start. Null and xpGetLastError on failure.
using XpCreateDocFunction = void* (*)(const char* source, uint32_t sourceKind, void** root);
// Selects nodes by XPath 1.0 under the given prefixes; the list (owned by the
// document) may be empty. 0 or an xp error.
using XpXPathSelectNodesFunction = uint32_t (*)(void* context, const char* xpath,
                                                const xpnamespace_t* nameSpaces,
                                                uint32_t nameSpaceCount, void** list);
// The next node of a list, null at its end.
using XpListGetNextFunction = void* (*)(void* list);
// The node as a record owned by the document. 0 or an xp error.
using XpReadNodeFunction = uint32_t (*)(void* node, const xpnodeinfo_t** info);
using XpCloseDocFunction = void (*)(void* document);
// The last error of the calling thread.
using XpGetLastErrorFunction = uint32_t (*)();
// Writes the document to a file. 0 or an xp error.
using XpSerializeDocFunction = uint32_t (*)(void* document, const char* path, uint32_t flags);

// The DOM set.
using CreateDocByFileFunction = void* (*)(const char* path, Status* status);
using CreateDocByBinFunction = void* (*)(const unsigned char* data, unsigned long length, int flag,
                                         Status* status);
using CreateNewDocFunction = void* (*)(const char* rootName, const char* namespaceUri,
                                       const char* version, Status* status);
using DeleteDocFunction = void (*)(void* document);
using GetXMLandAppDataBinFunction = unsigned long (*)(void* document, unsigned char* buffer,
                                                      unsigned long size, Status* status);
using SaveFunction = Status (*)(void* document, const char* path);
using GetAppDataFunction = unsigned long (*)(void* document, unsigned char* buffer,
                                             unsigned long size, Status* status);
using SetAppDataFunction = Status (*)(void* document, const unsigned char* data,
                                      unsigned long size);
using DeleteNodeFunction = void (*)(void* node);
using GetDocumentElementFunction = void* (*)(const void* document, Status* status);
using CreateElementFunction = void* (*)(void* parent, const char* name, const char* namespaceUri,
                                        Status* status);
using CreateElementWithValueFunction = void* (*)(void* parent, const char* name, const char* value,
                                                 const char* namespaceUri, int flag,
                                                 Status* status);
using GetElementsByElementNameFunction = unsigned long (*)(const void* node, const char* name,
                                                           void** nodes, unsigned long capacity,
                                                           unsigned long* count, Status* status);
using GetAllChildElementsFunction = unsigned long (*)(const void* node, void** nodes,
                                                      unsigned long capacity, unsigned long* count,
                                                      Status* status);
using GetFirstChildFunction = void* (*)(const void* node, Status* status);
using GetNextSiblingFunction = void* (*)(const void* node, Status* status);
using GetParentNodeFunction = void* (*)(const void* node, Status* status);
using CloneElementFunction = void* (*)(const void* element, int flag, Status* status);
using GetTextFunction = unsigned long (*)(const void* node, char* buffer, unsigned long size,
                                          Status* status);
using AppendChildFunction = void* (*)(void* parent, void* child, Status* status);
using RemoveElementFunction = Status (*)(void* element);
using ReplaceChildFunction = void* (*)(void* parent, void* newChild, void* oldChild,
                                       Status* status);
using SetElementValueFunction = Status (*)(void* element, const char* value, int flag);
using NodeHasCDataFunction = bool (*)(const void* node);
using GetAttributesFunction = unsigned long (*)(const void* element, void** nodes,
                                                unsigned long capacity, unsigned long* count,
                                                Status* status);
using PutAttributeValueFunction = Status (*)(void* attribute, const char* value);
using RemoveAttributeFunction = Status (*)(void* element, const char* name);
using SetAttributeFunction = Status (*)(void* element, const char* name, const char* value);
using SelectNodesFunction = Status (*)(const void* node, const char* xpath, void** nodes,
                                       unsigned long capacity, unsigned long* count);

} // namespace dp::xmlpxd
