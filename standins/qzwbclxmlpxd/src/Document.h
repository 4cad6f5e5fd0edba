// The component's documents and handles over libxml2. Every document and
// handle handed out is kept in a registry and checked when it comes back, so
// a stale or foreign handle gives a status instead of a crash.
#pragma once

#include "dp/XmlpxdInterface.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace xmlpxd {

struct Document;

struct Handle {
    Document* owner = nullptr;
    xmlNode* node = nullptr; // an element, a text node, or the document node
    xmlAttr* attribute = nullptr;
    bool ownedByDocument = false; // the xp* set's: released with the document
};

// A node list of the xp* set.
struct XpList {
    std::vector<Handle*> nodes;
    size_t next = 0;
};

struct Document {
    xmlDoc* doc = nullptr;
    std::vector<uint8_t> appData;
    // Elements taken out of the tree (clones, removed elements), freed with
    // the document unless they were put back.
    std::vector<xmlNode*> detached;
    // What the xp* set hands out lives as long as the document.
    std::deque<Handle> xpHandles;
    std::deque<XpList> xpLists;
    std::deque<std::string> xpTexts;
    std::deque<std::unique_ptr<xpnodeinfo_t[]>> xpNodes;
    std::deque<std::unique_ptr<xpattrinfo_t[]>> xpAttributes;
    // The XPath context of the document's selections, made at the first and
    // freed with the document: a new context registers every XPath function
    // again, which costs more than most of the callers' selections. One
    // selection uses it at a time.
    xmlXPathContext* xpath = nullptr;
    std::mutex xpathLock;
};

// Parses text or a file without network, DTD or entities; a document with a
// document type declaration is refused (printers never send one). Null on
// failure with status kFailed, or kNotFound for a file that cannot be opened.
Document* parseMemory(const char* data, size_t size, unsigned* status);
Document* parseFile(const char* path, unsigned* status);
// Registers a document made here; null (status kFailed) when out of memory.
Document* registerDocument(xmlDoc* doc, unsigned* status);
void deleteDocument(Document* document);

bool isDocument(const void* pointer);
// A live handle; with its node or attribute still part of a live document.
Handle* asHandle(const void* pointer);
// A new registered handle; null when out of memory.
Handle* newHandle(Document* owner, xmlNode* node, xmlAttr* attribute = nullptr);
void deleteHandle(Handle* handle);
// A handle the document owns (the xp* set), registered too.
Handle* documentHandle(Document* owner, xmlNode* node, xmlAttr* attribute = nullptr);
bool isXpList(const void* pointer);
void registerXpList(XpList* list);

// The qualified name as written: "prefix:local".
std::string qualifiedName(const xmlNode* node);
std::string qualifiedName(const xmlAttr* attribute);
// Whether the element's qualified name is `name`, without making the name.
bool hasQualifiedName(const xmlNode* element, std::string_view name);
// The element's own text and CDATA children.
std::string directText(const xmlNode* node);
// All text below the node.
std::string allText(const xmlNode* node);
std::string attributeValue(const xmlAttr* attribute);

// The document as bytes: formatted when asked.
std::string serialize(const Document* document, bool indent);

} // namespace xmlpxd
