/*
 * Turns bytes or files into registered documents over libxml2, hands out handles to their nodes,
 * and reads names, text and serialized bytes back. A parsed tree goes through registerDocument(),
 * which refuses or records it; pointers that come back from callers are looked up in the registry
 * before they are followed. One mutex guards the registry's three sets; it is not recursive, so no
 * function here may call another that locks while holding it. deleteDocument() ends a document's
 * life together with the nodes, handles and lists it owns.
 */
#include "Document.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

namespace xmlpxd {

namespace {

// Holds bare addresses that are compared, not followed, so a pointer of unknown origin can be
// looked up without reading what it points to.
struct Registry {
    std::mutex mutex;
    std::unordered_set<const void*> documents;
    std::unordered_set<const void*> handles;
    std::unordered_set<const void*> lists;
};

Registry& registry() {
    // Goes with the component when it is unloaded, as nothing of it is
    // left in use then.
    static Registry instance;
    return instance;
}

void silent(void*, const char*, ...) {}

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    // libxml2 keeps its error handlers per thread.
    xmlSetGenericErrorFunc(nullptr, silent);
    // Without a structured handler libxml2 reports through the generic one, which was just
    // silenced.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

// No network, no DTD loading, no entity substitution; libxml2's own limits
// on depth and sizes stay on. Short texts are kept inside their nodes
// (compact): the same tree to every reader and writer, with fewer blocks
// to allocate and free.
constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

} // namespace

// Takes over doc on every path: it is freed here when refused, so a caller must not free it after
// a null answer.
Document* registerDocument(xmlDoc* doc, unsigned* status) {
    if (doc == nullptr) {
        *status = dp::xmlpxd::kFailed;
        return nullptr;
    }
    if (doc->intSubset != nullptr || doc->extSubset != nullptr ||
        xmlDocGetRootElement(doc) == nullptr) {
        xmlFreeDoc(doc);
        *status = dp::xmlpxd::kFailed;
        return nullptr;
    }
    auto* document = new (std::nothrow) Document;
    if (document == nullptr) {
        xmlFreeDoc(doc);
        *status = dp::xmlpxd::kFailed;
        return nullptr;
    }
    document->doc = doc;
    std::lock_guard guard(registry().mutex);
    registry().documents.insert(document);
    *status = dp::xmlpxd::kOk;
    return document;
}

namespace {

// Collects text in document order. The starting node has depth 0; elements more than 512 levels
// below it are skipped with their text, which bounds the recursion.
void appendText(const xmlNode* node, std::string* out, int depth) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
            child->content)
            *out += reinterpret_cast<const char*>(child->content);
        else if (child->type == XML_ELEMENT_NODE && depth < 512)
            appendText(child, out, depth + 1);
    }
}

} // namespace

Document* parseMemory(const char* data, size_t size, unsigned* status) {
    initLibrary();
    // xmlReadMemory takes the size as an int; a larger one would not survive the cast below.
    if (size > static_cast<size_t>(INT32_MAX)) {
        *status = dp::xmlpxd::kFailed;
        return nullptr;
    }
    return registerDocument(
        xmlReadMemory(data, static_cast<int>(size), nullptr, nullptr, kParseOptions), status);
}

Document* parseFile(const char* path, unsigned* status) {
    initLibrary();
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        *status = dp::xmlpxd::kNotFound;
        return nullptr;
    }
    std::string bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // A read that breaks off midway gives kNotFound, like a file that does not open, and the
    // partial bytes are not parsed.
    if (failed) {
        *status = dp::xmlpxd::kNotFound;
        return nullptr;
    }
    return parseMemory(bytes.data(), bytes.size(), status);
}

// Unregisters first, so that lookups refuse the document and its own handles before any memory
// goes. Handles from newHandle() stay registered and still need deleteHandle(), but asHandle()
// refuses them once their owner is gone.
void deleteDocument(Document* document) {
    {
        std::lock_guard guard(registry().mutex);
        registry().documents.erase(document);
        for (const Handle& handle : document->xpHandles)
            registry().handles.erase(&handle);
        for (const XpList& list : document->xpLists)
            registry().lists.erase(&list);
    }
    // Only the roots of the detached trees are freed, each once, and all are
    // found before any is freed: a detached element may since have been put
    // into another detached tree (a clone appended into a clone) or have been
    // listed twice (removed again after it was put back).
    std::vector<xmlNode*> roots;
    // If clone B was appended into clone A, B has a parent and only A becomes a root; freeing A
    // frees B. An element put back into the document has a parent too and goes with xmlFreeDoc.
    for (xmlNode* node : document->detached)
        if (node->parent == nullptr && std::find(roots.begin(), roots.end(), node) == roots.end())
            roots.push_back(node);
    for (xmlNode* root : roots)
        xmlFreeNode(root);
    if (document->xpath != nullptr)
        xmlXPathFreeContext(document->xpath);
    // After the detached trees and the context: detached nodes may have names in the document's
    // dictionary, and the context points to the document.
    xmlFreeDoc(document->doc);
    delete document;
}

bool isDocument(const void* pointer) {
    std::lock_guard guard(registry().mutex);
    return pointer != nullptr && registry().documents.count(pointer) != 0;
}

Handle* asHandle(const void* pointer) {
    std::lock_guard guard(registry().mutex);
    if (pointer == nullptr || registry().handles.count(pointer) == 0)
        return nullptr;
    auto* handle = static_cast<Handle*>(const_cast<void*>(pointer));
    // The owner may be read only now that the handle is known to be registered; it is then checked
    // by address, as the document may be gone already.
    return registry().documents.count(handle->owner) != 0 ? handle : nullptr;
}

Handle* newHandle(Document* owner, xmlNode* node, xmlAttr* attribute) {
    auto* handle = new (std::nothrow) Handle{owner, node, attribute};
    if (handle != nullptr) {
        std::lock_guard guard(registry().mutex);
        registry().handles.insert(handle);
    }
    return handle;
}

// Only for handles from newHandle(); those of documentHandle() are in the same set but live inside
// a deque. Null, or a handle already deleted, is not in the set and is left alone.
void deleteHandle(Handle* handle) {
    {
        std::lock_guard guard(registry().mutex);
        if (registry().handles.erase(handle) == 0)
            return;
    }
    delete handle;
}

Handle* documentHandle(Document* owner, xmlNode* node, xmlAttr* attribute) {
    // Appending to a deque leaves its elements where they are, so addresses registered earlier
    // stay good; a vector would move them.
    owner->xpHandles.push_back(Handle{owner, node, attribute, true});
    Handle* handle = &owner->xpHandles.back();
    std::lock_guard guard(registry().mutex);
    registry().handles.insert(handle);
    return handle;
}

bool isXpList(const void* pointer) {
    std::lock_guard guard(registry().mutex);
    return pointer != nullptr && registry().lists.count(pointer) != 0;
}

// The list must already be in its owner's xpLists, since deleteDocument() unregisters by the
// addresses of those elements.
void registerXpList(XpList* list) {
    std::lock_guard guard(registry().mutex);
    registry().lists.insert(list);
}

std::string qualifiedName(const xmlNode* node) {
    if (node == nullptr || node->name == nullptr)
        return std::string();
    std::string name = reinterpret_cast<const char*>(node->name);
    if (node->type == XML_ELEMENT_NODE && node->ns != nullptr && node->ns->prefix != nullptr)
        return reinterpret_cast<const char*>(node->ns->prefix) + (":" + name);
    return name;
}

bool hasQualifiedName(const xmlNode* element, std::string_view name) {
    if (element == nullptr || element->name == nullptr)
        return name.empty();
    const std::string_view local = reinterpret_cast<const char*>(element->name);
    if (element->type != XML_ELEMENT_NODE || element->ns == nullptr ||
        element->ns->prefix == nullptr)
        return name == local;
    const std::string_view prefix = reinterpret_cast<const char*>(element->ns->prefix);
    // For "a:bc" the sizes are 4 = 1 + 1 + 2 and the colon is at index 1. The size comes first, as
    // it keeps that index in range.
    return name.size() == prefix.size() + 1 + local.size() &&
           name.substr(0, prefix.size()) == prefix && name[prefix.size()] == ':' &&
           name.substr(prefix.size() + 1) == local;
}

std::string qualifiedName(const xmlAttr* attribute) {
    std::string name = reinterpret_cast<const char*>(attribute->name);
    if (attribute->ns != nullptr && attribute->ns->prefix != nullptr)
        return reinterpret_cast<const char*>(attribute->ns->prefix) + (":" + name);
    return name;
}

// For <a>x<b>y</b>z</a> this gives "xz", where allText() gives "xyz". A text node gives its own
// content.
std::string directText(const xmlNode* node) {
    std::string text;
    if (node == nullptr)
        return text;
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
        return node->content != nullptr ? reinterpret_cast<const char*>(node->content) : "";
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
            child->content)
            text += reinterpret_cast<const char*>(child->content);
    return text;
}

std::string allText(const xmlNode* node) {
    std::string text;
    if (node != nullptr)
        appendText(node, &text, 0);
    return text;
}

std::string attributeValue(const xmlAttr* attribute) {
    std::string text;
    for (const xmlNode* child = attribute->children; child != nullptr; child = child->next)
        if (child->type == XML_TEXT_NODE && child->content != nullptr)
            text += reinterpret_cast<const char*>(child->content);
    return text;
}

std::string serialize(const Document* document, bool indent) {
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document->doc, &memory, &size, "UTF-8", indent ? 1 : 0);
    std::string text;
    if (memory != nullptr)
        text.assign(reinterpret_cast<const char*>(memory), static_cast<size_t>(size));
    // The buffer is libxml2's, so its own xmlFree releases it; when the dump failed it is null and
    // the text stays empty.
    xmlFree(memory);
    return text;
}

} // namespace xmlpxd
