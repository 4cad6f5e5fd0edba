// The component's functions, looked up by name: the DOM set and the xp* set
// of RAVO files. Statuses are those of dp/XmlpxdInterface.h.
#include "CompiledXPaths.h"
#include "Document.h"
#include "SimplePath.h"
#include "qmk/platform/AtomicFile.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace xmlpxd;
namespace status = dp::xmlpxd;

namespace {

using Found = std::vector<std::pair<xmlNode*, xmlAttr*>>;

// Callers may pass a null out pointer when they don't want the status, so statuses go through here
// instead of being stored directly.
void set(unsigned* out, unsigned value) {
    if (out != nullptr)
        *out = value;
}

// A document or a handle: the document and the node it stands for.
bool resolve(const void* pointer, Document** document, xmlNode** node,
             xmlAttr** attribute = nullptr) {
    // A document is cast to xmlNode because libxml2 lays out the leading fields of both structs
    // alike (type, children, parent, next). Field reads such as node->children therefore work on
    // either, but node->properties exists on elements only and needs a type check first.
    if (isDocument(pointer)) {
        *document = static_cast<Document*>(const_cast<void*>(pointer));
        *node = reinterpret_cast<xmlNode*>((*document)->doc);
        // A caller that passes no attribute pointer can't tell an attribute handle from its
        // element's handle, because node is filled in both cases. Functions that must refuse
        // attributes pass the pointer and test it.
        if (attribute != nullptr)
            *attribute = nullptr;
        return true;
    }
    // An attribute handle carries both parts: node is the element that holds the attribute, and
    // attribute is the attribute itself.
    Handle* handle = asHandle(pointer);
    if (handle == nullptr)
        return false;
    *document = handle->owner;
    *node = handle->node;
    if (attribute != nullptr)
        *attribute = handle->attribute;
    return true;
}

// An element handle (not a document, not an attribute).
bool resolveElement(const void* pointer, Document** document, xmlNode** node) {
    // The type check keeps out handles to text and CDATA nodes, which a selection can return.
    // After success, callers may use node->properties and add children without checking again.
    Handle* handle = asHandle(pointer);
    if (handle == nullptr || handle->attribute != nullptr || handle->node == nullptr ||
        handle->node->type != XML_ELEMENT_NODE)
        return false;
    *document = handle->owner;
    *node = handle->node;
    return true;
}

// The result is the text's length without its terminator, so a caller asks with a null buffer,
// allocates one byte more and calls again. For "abcde" it returns 5; a size of 6 is enough, while
// 5 gives kSmallBuffer.
unsigned long putText(const std::string& text, char* buffer, unsigned long size, unsigned* out) {
    if (buffer == nullptr) {
        set(out, status::kOk);
        return text.size();
    }
    // Text is never cut short: a buffer that is too small gets an empty string if it has room for
    // the terminator, and the returned length tells what is needed.
    if (size < text.size() + 1) {
        if (size > 0)
            buffer[0] = '\0';
        set(out, status::kSmallBuffer);
        return text.size();
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    set(out, status::kOk);
    return text.size();
}

// Hands out new handles for what was found; the return value is the total.
unsigned long putHandles(Document* document, const Found& found, void** nodes,
                         unsigned long capacity, unsigned long* count, unsigned* out) {
    // Without an array this is a size query: no handle is created, and count receives the full
    // total.
    if (nodes == nullptr) {
        if (count != nullptr)
            *count = found.size();
        set(out, status::kOk);
        return found.size();
    }
    // A short array is not an error. With 5 matches and a capacity of 3, three handles are stored,
    // count becomes 3, the result is 5 and the status is kOk, so comparing the two numbers shows
    // that more exist.
    const size_t n = std::min<size_t>(capacity, found.size());
    for (size_t i = 0; i < n; ++i) {
        nodes[i] = newHandle(document, found[i].first, found[i].second);
        if (nodes[i] == nullptr) {
            // The call hands out all the handles it promised or none: those made before the
            // failure are deleted again, and count drops to 0.
            for (size_t j = 0; j < i; ++j)
                deleteHandle(static_cast<Handle*>(nodes[j]));
            if (count != nullptr)
                *count = 0;
            set(out, status::kFailed);
            return found.size();
        }
    }
    if (count != nullptr)
        *count = n;
    set(out, status::kOk);
    return found.size();
}

// Whether an element's qualified name is the one asked for, compared in
// place: the walks below ask it of every element of a document.
bool isNamed(const xmlNode* element, const char* name) {
    // The name is read as prefix, colon, local name without building a string. For prefix "ds" and
    // local name "Object", "ds:Object" uses up "ds", then the colon, and compares the rest. A
    // shorter name such as "d" stops at its terminator, which differs from 's', so nothing is read
    // past its end.
    const char* rest = name;
    if (element->ns != nullptr && element->ns->prefix != nullptr) {
        for (const xmlChar* prefix = element->ns->prefix; *prefix != '\0'; ++prefix, ++rest)
            if (static_cast<unsigned char>(*rest) != *prefix)
                return false;
        if (*rest++ != ':')
            return false;
    }
    // An element without a namespace prefix is compared by its whole stored name. That also
    // matches elements that newElement left with a name like "p:x" for want of a namespace.
    const char* local = reinterpret_cast<const char*>(element->name);
    return *rest == *local && std::strcmp(rest, local) == 0;
}

// Collects matching descendants in document order, each element before its own descendants. The
// start node itself is not tested, and a match does not stop the search below it.
void collectByName(xmlNode* node, const char* name, Found* found, int depth) {
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (child->name != nullptr ? isNamed(child, name) : *name == '\0')
            found->emplace_back(child, nullptr);
        // The limit bounds the recursion on deeply nested input. The walk begins at depth 0 with
        // the children of the start node, so elements more than 513 levels below it are left out
        // without a status saying so.
        if (depth < 512)
            collectByName(child, name, found, depth + 1);
    }
}

// Returns the argument itself when it is already an element. To move on, callers must pass
// child->next; passing child again would loop forever.
xmlNode* nextElement(xmlNode* node) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

// Guards the moves in AppendChild and ReplaceChild: putting an element below itself or its own
// descendant would close a cycle in the tree, and walks over it would not end.
bool isAncestorOrSelf(const xmlNode* candidate, const xmlNode* node) {
    for (; node != nullptr; node = node->parent)
        if (node == candidate)
            return true;
    return false;
}

// Removes the text and CDATA that are direct children. Child elements keep their own text, and
// comments and other nodes stay where they are.
void removeText(xmlNode* element) {
    for (xmlNode* child = element->children; child != nullptr;) {
        // The successor is read first, because child is gone once xmlFreeNode has run.
        xmlNode* next = child->next;
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
        child = next;
    }
}

// "prefix:local" with a namespace URI: the element in that namespace, the
// prefix declared on it unless already in scope.
xmlNode* newElement(xmlDoc* doc, xmlNode* parent, const char* name, const char* namespaceUri) {
    // The name is split at its first colon, so "a:b:c" gives the local part "b:c", which the
    // NCName check refuses. "a:" is refused for its empty local part.
    const char* colon = std::strchr(name, ':');
    const std::string local = colon != nullptr ? colon + 1 : name;
    const std::string prefix = colon != nullptr ? std::string(name, colon) : std::string();
    if (local.empty() ||
        xmlValidateNCName(reinterpret_cast<const xmlChar*>(local.c_str()), 0) != 0 ||
        (!prefix.empty() &&
         xmlValidateNCName(reinterpret_cast<const xmlChar*>(prefix.c_str()), 0) != 0))
        return nullptr;
    // The element is created unattached. parent serves only to look up namespaces, and the caller
    // must link the result into the tree.
    xmlNode* element =
        xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>(local.c_str()), nullptr);
    if (element == nullptr)
        return nullptr;
    const bool hasUri = namespaceUri != nullptr && *namespaceUri != '\0';
    const xmlChar* prefixText =
        prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.c_str());
    xmlNs* ns = nullptr;
    // With a URI, the scope is searched for that URI; without one, for the prefix. A name with
    // neither ends up without a namespace.
    if (parent != nullptr && parent->type == XML_ELEMENT_NODE)
        ns = hasUri ? xmlSearchNsByHref(doc, parent, reinterpret_cast<const xmlChar*>(namespaceUri))
                    : (prefixText != nullptr ? xmlSearchNs(doc, parent, prefixText) : nullptr);
    // A declaration of the right URI under another prefix won't do when the caller asked for a
    // prefix. With xmlns:p="u" in scope, "q:x" in "u" drops p and gets its own xmlns:q="u" below,
    // whereas a plain "x" in "u" takes the found declaration and becomes p:x.
    if (ns != nullptr && prefixText != nullptr &&
        (ns->prefix == nullptr ||
         std::strcmp(reinterpret_cast<const char*>(ns->prefix), prefix.c_str()) != 0))
        ns = nullptr;
    if (ns == nullptr && hasUri)
        ns = xmlNewNs(element, reinterpret_cast<const xmlChar*>(namespaceUri), prefixText);
    if (ns == nullptr && prefixText != nullptr) {
        // A prefix without a namespace in scope: kept as written.
        xmlNodeSetName(element, reinterpret_cast<const xmlChar*>(name));
    }
    xmlSetNs(element, ns);
    return element;
}

// The XPath's matches from the context node, with every prefix declared in
// scope of the root and the context registered, and no other: the
// document's context starts each selection as a new one would.
unsigned select(Document* document, xmlNode* context, const char* xpath, Found* found,
                const xpnamespace_t* extra = nullptr, uint32_t extraCount = 0) {
    // The lock is held to the end of the function because the document keeps one XPath context,
    // whose node, prefixes and error state are rewritten for each selection. Selections on the
    // same document therefore run one after another.
    std::lock_guard guard(document->xpathLock);
    // A simple path is walked at once; it needs no context, no prefixes
    // and no compiled expression.
    if (const std::optional<SimplePath> path = parseSimplePath(xpath);
        path && selectSimplePath(*path, document->doc, context, found))
        return status::kOk;
    // The context is created by the first selection that needs it and kept with the document for
    // later ones.
    if (document->xpath == nullptr)
        document->xpath = xmlXPathNewContext(document->doc);
    xmlXPathContext* ctx = document->xpath;
    if (ctx == nullptr)
        return status::kFailed;
    // Prefixes registered by the previous selection would otherwise still resolve here, and an
    // expression could succeed or fail depending on what ran before it.
    xmlXPathRegisteredNsCleanup(ctx);
    xmlResetError(&ctx->lastError);
    ctx->doc = document->doc;
    ctx->node = context;
    // The value -1 is what a fresh context holds and means that no size or position is set.
    // Left-over numbers would give last() and position() outside a predicate a meaning they don't
    // have.
    ctx->contextSize = -1;
    ctx->proximityPosition = -1;
    // libxml2 counts operations and nesting in the context and compares them with its limits.
    // Without the reset, the counts of earlier selections could add up until a harmless expression
    // is refused.
    ctx->opCount = 0;
    ctx->depth = 0;
    // Order decides here, since registering a prefix again replaces its URI: the context's
    // bindings override the root's, and the caller's extra ones, registered last, override both.
    // If the root has p="u1" and the context p="u2", then p means "u2".
    for (xmlNode* scope : {xmlDocGetRootElement(document->doc), context}) {
        if (scope == nullptr || scope->type != XML_ELEMENT_NODE)
            continue;
        xmlNs** list = xmlGetNsList(document->doc, scope);
        // Default namespaces have no prefix and are skipped, because XPath 1.0 gives them no
        // effect: an unprefixed name in an expression means an element in no namespace.
        for (xmlNs** ns = list; ns != nullptr && *ns != nullptr; ++ns)
            if ((*ns)->prefix != nullptr)
                xmlXPathRegisterNs(ctx, (*ns)->prefix, (*ns)->href);
        // xmlGetNsList allocates only the array; the declarations in it belong to the tree and
        // must not be freed. The list is null when nothing is in scope, which both the loop and
        // xmlFree accept.
        xmlFree(list);
    }
    for (uint32_t i = 0; extra != nullptr && i < extraCount; ++i)
        if (extra[i].prefix != nullptr && extra[i].uri != nullptr)
            xmlXPathRegisterNs(ctx, reinterpret_cast<const xmlChar*>(extra[i].prefix),
                               reinterpret_cast<const xmlChar*>(extra[i].uri));
    // Evaluated as xmlXPathEvalExpression does, from a compiled copy kept
    // for the next selection of the same expression.
    xmlXPathCompExpr* compiled = CompiledXPaths::instance().take(xpath, ctx);
    xmlXPathObject* result = compiled != nullptr ? xmlXPathCompiledEval(compiled, ctx) : nullptr;
    // The expression goes back whether or not the evaluation succeeded, so each take is paired
    // with one giveBack.
    CompiledXPaths::instance().giveBack(xpath, compiled);
    unsigned code = status::kOk;
    if (result == nullptr) {
        // Both an expression that doesn't compile and one that fails while running, for instance
        // over an undeclared prefix, end here.
        code = status::kFailed;
    } else if (result->type == XPATH_NODESET && result->nodesetval != nullptr) {
        // Elements, text and CDATA are passed on as nodes, and attributes as a pair of parent
        // element and attribute. Other matches, such as comments or the document node, are
        // dropped, so an expression that finds only those counts as finding nothing.
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNode* node = result->nodesetval->nodeTab[i];
            if (node->type == XML_ELEMENT_NODE || node->type == XML_TEXT_NODE ||
                node->type == XML_CDATA_SECTION_NODE)
                found->emplace_back(node, nullptr);
            else if (node->type == XML_ATTRIBUTE_NODE)
                found->emplace_back(node->parent, reinterpret_cast<xmlAttr*>(node));
        }
    } else if (result->type != XPATH_NODESET) {
        // An expression such as count(//a) yields a number and has no nodes to hand out.
        code = status::kBadArgument; // not a node selection
    }
    // This frees the result and its node table but not the nodes, which belong to the document, so
    // the pointers in found stay valid.
    xmlXPathFreeObject(result);
    return code;
}

// Shared body of SelectNodes and SelectNodesInElement. With elementOnly, documents, attributes and
// text nodes are refused as the context; without it, an attribute handle selects from the element
// that holds it.
unsigned selectInto(const void* pointer, const char* xpath, void** nodes, unsigned long capacity,
                    unsigned long* count, bool elementOnly) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (count != nullptr)
        *count = 0;
    if (xpath == nullptr || !(elementOnly ? resolveElement(pointer, &document, &node)
                                          : resolve(pointer, &document, &node)))
        return status::kBadArgument;
    Found found;
    if (const unsigned code = select(document, node, xpath, &found); code != status::kOk)
        return code;
    // An empty selection is reported as kNotFound, unlike GetElementsByElementName and
    // GetAllChildElements, which return 0 with kOk.
    if (found.empty())
        return status::kNotFound;
    unsigned code = status::kOk;
    // The total that putHandles returns is not passed on. To learn how many matches there are, the
    // caller makes a first call with a null array and reads count.
    putHandles(document, found, nodes, capacity, count, &code);
    return code;
}

// Writes bytes to path: a new file only when asked (created exclusively,
// never through a link), else replaced through the project's atomic save,
// which writes through links, keeps the file's mode and sweeps the copies of
// killed saves. 0 or errno.
int writeFile(const std::string& path, const std::string& bytes, bool newFileOnly) {
    if (!newFileOnly) {
        // errno is cleared first so that a failure which sets none is seen as such and becomes
        // EIO, not 0, which would read as success.
        errno = 0;
        if (qmk::platform::AtomicFile::write(path, bytes.data(), bytes.size()))
            return 0;
        return errno != 0 ? errno : EIO;
    }
    // O_EXCL makes the existence check and the creation one step, and also refuses a symbolic link
    // at the path, even one that leads nowhere. Both cases come back as EEXIST.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    size_t done = 0;
    int error = 0;
    // write may take only part of the data, so the loop goes on from done. An interrupted call
    // (EINTR) matches none of the branches and is simply tried again, while a result of 0 is
    // turned into EIO so that the loop can't spin.
    while (done < bytes.size() && error == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
    // fsync brings out storage errors that write alone doesn't report, so 0 is returned only after
    // the system has accepted the data as stored.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // The descriptor is closed on failure as well, but an earlier error is kept, because it names
    // the real cause.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // Removing the path is right only because O_EXCL proved that this call created the file. A
    // failed open returns earlier and leaves an existing file alone.
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

// Each thread has its own value, so xpGetLastError must be called on the thread whose call failed.
// The xp functions that report errors reset it on entry; xpListGetNext and xpCloseDoc leave it as
// it was.
thread_local uint32_t lastXpError = 0;

// Records the error and returns value in one expression, so pointer-returning and code-returning
// functions can leave through the same call.
template <typename T> T xpFail(uint32_t error, T value) {
    lastXpError = error;
    return value;
}

// Gives a C string the lifetime of its entry in xpTexts. The pointer leads into the stored string,
// and short strings keep their characters inside the string object, so the container must not move
// its elements when it grows.
const char* keep(Document* document, std::string text) {
    document->xpTexts.push_back(std::move(text));
    return document->xpTexts.back().c_str();
}

// Fills one record and, for an element, the records of its attributes and child elements by
// recursion. Names, values and arrays are stored with the document, and the records hold plain
// pointers to them, so callers free nothing.
void fillInfo(Document* document, xmlNode* node, xmlAttr* attribute, xpnodeinfo_t* info,
              int depth) {
    // Zeroing comes first because the early returns below leave most fields untouched: attributes,
    // text nodes and childless elements then have null arrays and counts of 0.
    std::memset(static_cast<void*>(info), 0, sizeof *info);
    if (attribute != nullptr) {
        info->name = keep(document, qualifiedName(attribute));
        info->value = keep(document, attributeValue(attribute));
        return;
    }
    info->name = keep(document, qualifiedName(node));
    info->value = keep(document, directText(node));
    if (node->type != XML_ELEMENT_NODE)
        return;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_CDATA_SECTION_NODE)
            info->cdata = 1;
    // The attributes, and the child elements further down, are gathered first because the array
    // handed out has a fixed size that must be known when it is allocated.
    std::vector<xmlAttr*> attributes;
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next)
        attributes.push_back(a);
    if (!attributes.empty()) {
        document->xpAttributes.emplace_back(new xpattrinfo_t[attributes.size()]);
        xpattrinfo_t* array = document->xpAttributes.back().get();
        for (size_t i = 0; i < attributes.size(); ++i) {
            array[i].name = keep(document, qualifiedName(attributes[i]));
            array[i].value = keep(document, attributeValue(attributes[i]));
        }
        info->attributes = array;
        info->attributeCount = attributes.size();
    }
    std::vector<xmlNode*> children;
    for (xmlNode* child = nextElement(node->children); child != nullptr;
         child = nextElement(child->next))
        children.push_back(child);
    // The limit bounds the recursion. The node asked for has depth 0, and an element at depth 256
    // is still recorded, but with a childCount of 0 even if it has children.
    if (!children.empty() && depth < 256) {
        document->xpNodes.emplace_back(new xpnodeinfo_t[children.size()]);
        // The raw pointer stays good while the recursion adds further arrays to xpNodes, because
        // it points to the heap block and not to the container's entry.
        xpnodeinfo_t* array = document->xpNodes.back().get();
        for (size_t i = 0; i < children.size(); ++i)
            fillInfo(document, children[i], nullptr, &array[i], depth + 1);
        info->children = array;
        info->childCount = children.size();
    }
}

// Translates the result of writeFile for the xp callers. It isn't meant for 0, which would come
// out as kXpFailed.
uint32_t errnoToXp(int error) {
    switch (error) {
    case ENOMEM:
        return status::kXpNoMemory;
    // A missing file is no error when writing, since it is created, so ENOENT here points to a
    // missing folder on the way.
    case ENOENT:
    case ENOTDIR:
        return status::kXpNoFolder;
    case EEXIST:
        return status::kXpExists;
    case EACCES:
    case EPERM:
    case EROFS:
        return status::kXpAccessDenied;
    case ENOSPC:
    case EDQUOT:
        return status::kXpDiskFull;
    default:
        return status::kXpFailed;
    }
}

} // namespace

// The exported functions; everything else stays hidden.
#pragma GCC visibility push(default)
extern "C" {

// ---------------------------------------------------------------- documents

void* CreateDocByFile(const char* path, unsigned* out) {
    // Null is refused before parsing; all other failures take the status that parseFile puts in
    // code.
    if (path == nullptr) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    unsigned code = status::kOk;
    Document* document = parseFile(path, &code);
    set(out, code);
    return document;
}

// The unnamed int parameter is accepted and has no effect. The length is explicit, so the data
// needs no terminator.
void* CreateDocByBin(const unsigned char* data, unsigned long length, int, unsigned* out) {
    if (data == nullptr) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    unsigned code = status::kOk;
    Document* document = parseMemory(reinterpret_cast<const char*>(data), length, &code);
    set(out, code);
    return document;
}

void* CreateNewDoc(const char* rootName, const char* namespaceUri, const char* version,
                   unsigned* out) {
    if (rootName == nullptr) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    // An absent or empty version becomes "1.0".
    xmlDoc* doc = xmlNewDoc(
        reinterpret_cast<const xmlChar*>(version != nullptr && *version ? version : "1.0"));
    xmlNode* root = doc != nullptr ? newElement(doc, nullptr, rootName, namespaceUri) : nullptr;
    // The two failures are told apart by doc: null means the document couldn't be created,
    // otherwise the root was refused, for example because its name is not valid. xmlFreeDoc
    // accepts null, so one cleanup serves both.
    if (root == nullptr) {
        xmlFreeDoc(doc);
        set(out, doc == nullptr ? status::kFailed : status::kBadArgument);
        return nullptr;
    }
    // The root must be linked before the document is registered; until then the element belongs to
    // nobody and would not be freed with doc.
    xmlDocSetRootElement(doc, root);
    unsigned code = status::kOk;
    Document* document = registerDocument(doc, &code);
    set(out, code);
    return document;
}

// A pointer that isDocument doesn't recognise is ignored, null included if it isn't one; there is
// no status to return.
void DeleteDoc(void* document) {
    if (isDocument(document))
        deleteDocument(static_cast<Document*>(document));
}

// The result is the XML followed directly by the application data, with no separator or
// terminator. With 100 bytes of XML and 20 of application data it returns 120, and a buffer of
// exactly 120 is enough.
unsigned long GetXMLandAppDataBin(void* pointer, unsigned char* buffer, unsigned long size,
                                  unsigned* out) {
    if (!isDocument(pointer)) {
        set(out, status::kBadArgument);
        return 0;
    }
    auto* document = static_cast<Document*>(pointer);
    // The document is serialized again on each call, the size query included, so a change made
    // between the query and the fetch can change the size needed.
    std::string bytes = serialize(document, false);
    bytes.append(document->appData.begin(), document->appData.end());
    if (buffer == nullptr) {
        set(out, status::kOk);
        return bytes.size();
    }
    if (size < bytes.size()) {
        set(out, status::kSmallBuffer);
        return bytes.size();
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    set(out, status::kOk);
    return bytes.size();
}

unsigned Save(void* pointer, const char* path) {
    if (!isDocument(pointer) || path == nullptr)
        return status::kBadArgument;
    // The flag asks for indentation, which GetXMLandAppDataBin leaves off, so the bytes of the two
    // can differ for the same document. The application data is not appended here.
    const std::string bytes = serialize(static_cast<Document*>(pointer), true);
    return writeFile(path, bytes, false) == 0 ? status::kOk : status::kFailed;
}

// Follows the query-then-fetch pattern of the text functions, but for raw bytes: no terminator is
// added, and a buffer that is too small is left untouched.
unsigned long GetAppData(void* pointer, unsigned char* buffer, unsigned long size, unsigned* out) {
    if (!isDocument(pointer)) {
        set(out, status::kBadArgument);
        return 0;
    }
    const auto& data = static_cast<Document*>(pointer)->appData;
    if (buffer == nullptr) {
        set(out, status::kOk);
        return data.size();
    }
    if (size < data.size()) {
        set(out, status::kSmallBuffer);
        return data.size();
    }
    if (!data.empty())
        std::memcpy(buffer, data.data(), data.size());
    set(out, status::kOk);
    return data.size();
}

unsigned SetAppData(void* pointer, const unsigned char* data, unsigned long size) {
    // Null data is allowed with size 0, which clears the application data. Otherwise the bytes are
    // copied, and the caller's buffer may go away afterwards.
    if (!isDocument(pointer) || (data == nullptr && size > 0))
        return status::kBadArgument;
    auto& appData = static_cast<Document*>(pointer)->appData;
    appData.assign(data, data + size);
    return status::kOk;
}

// ---------------------------------------------------------------- nodes

void DeleteNode(void* node) {
    Handle* handle = asHandle(node);
    // Handles marked ownedByDocument are left alone, because lists and records of the document may
    // still refer to them. Deleting a handle is not a way to take an element out of the tree;
    // RemoveElement does that.
    if (handle != nullptr && !handle->ownedByDocument)
        deleteHandle(handle);
}

void* GetDocumentElement(const void* pointer, unsigned* out) {
    if (!isDocument(pointer)) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    auto* document = static_cast<Document*>(const_cast<void*>(pointer));
    xmlNode* root = xmlDocGetRootElement(document->doc);
    if (root == nullptr) {
        set(out, status::kNotFound);
        return nullptr;
    }
    // Each call makes a new handle, so two calls give two handles to the same root, each to be
    // released with DeleteNode.
    Handle* handle = newHandle(document, root);
    set(out, handle != nullptr ? status::kOk : status::kFailed);
    return handle;
}

void* CreateElementWithValue(void* parent, const char* name, const char* value,
                             const char* namespaceUri, int flag, unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    // A document is accepted as the parent only while it has no root element, since XML allows
    // just one.
    if (name == nullptr || !resolve(parent, &document, &node) ||
        (node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE) ||
        (node->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(document->doc) != nullptr)) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    // A document as parent is passed on as null, as it has no namespace declarations to search.
    xmlNode* element = newElement(document->doc, node->type == XML_ELEMENT_NODE ? node : nullptr,
                                  name, namespaceUri);
    if (element == nullptr) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    if (value != nullptr && *value != '\0') {
        // With flag 1 the value becomes a CDATA section, otherwise a text node. Both take the
        // characters literally: "a&b" is passed as it is, and escaping happens when the document
        // is written.
        xmlNode* text =
            flag == 1 ? xmlNewCDataBlock(document->doc, reinterpret_cast<const xmlChar*>(value),
                                         static_cast<int>(std::strlen(value)))
                      : xmlNewDocText(document->doc, reinterpret_cast<const xmlChar*>(value));
        xmlAddChild(element, text);
    }
    if (node->type == XML_DOCUMENT_NODE)
        xmlDocSetRootElement(document->doc, element);
    else
        xmlAddChild(node, element);
    Handle* handle = newHandle(document, element);
    set(out, handle != nullptr ? status::kOk : status::kFailed);
    return handle;
}

void* CreateElement(void* parent, const char* name, const char* namespaceUri, unsigned* out) {
    return CreateElementWithValue(parent, name, nullptr, namespaceUri, 0, out);
}

unsigned long GetElementsByElementName(const void* pointer, const char* name, void** nodes,
                                       unsigned long capacity, unsigned long* count,
                                       unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    xmlAttr* attribute = nullptr;
    if (count != nullptr)
        *count = 0;
    if (name == nullptr || !resolve(pointer, &document, &node, &attribute) ||
        attribute != nullptr) {
        set(out, status::kBadArgument);
        return 0;
    }
    Found found;
    // The search covers all levels below the node, in contrast to GetAllChildElements, which looks
    // one level down.
    collectByName(node, name, &found, 0);
    return putHandles(document, found, nodes, capacity, count, out);
}

unsigned long GetAllChildElements(const void* pointer, void** nodes, unsigned long capacity,
                                  unsigned long* count, unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    xmlAttr* attribute = nullptr;
    if (count != nullptr)
        *count = 0;
    if (!resolve(pointer, &document, &node, &attribute) || attribute != nullptr) {
        set(out, status::kBadArgument);
        return 0;
    }
    Found found;
    for (xmlNode* child = nextElement(node->children); child != nullptr;
         child = nextElement(child->next))
        found.emplace_back(child, nullptr);
    return putHandles(document, found, nodes, capacity, count, out);
}

namespace {
// Shared body of the three navigation functions: step picks the target or returns null for
// kNotFound. Attributes are refused, because their handle's node is the holding element and
// stepping would start from there.
void* relative(const void* pointer, unsigned* out, xmlNode* (*step)(xmlNode*)) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    xmlAttr* attribute = nullptr;
    if (!resolve(pointer, &document, &node, &attribute) || attribute != nullptr) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    xmlNode* next = step(node);
    if (next == nullptr) {
        set(out, status::kNotFound);
        return nullptr;
    }
    Handle* handle = newHandle(document, next);
    set(out, handle != nullptr ? status::kOk : status::kFailed);
    return handle;
}
} // namespace

void* GetFirstChild(const void* node, unsigned* out) {
    // Given a document, this yields its root element, skipping comments and processing
    // instructions before it.
    return relative(node, out, [](xmlNode* n) { return nextElement(n->children); });
}

void* GetNextSibling(const void* node, unsigned* out) {
    return relative(node, out, [](xmlNode* n) { return nextElement(n->next); });
}

void* GetParentNode(const void* node, unsigned* out) {
    return relative(node, out, [](xmlNode* n) {
        // The root's parent is the document node, which is no element, so asking for the root's
        // parent gives kNotFound.
        return n->parent != nullptr && n->parent->type == XML_ELEMENT_NODE ? n->parent : nullptr;
    });
}

void* CloneElement(const void* pointer, int flag, unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (!resolveElement(pointer, &document, &node)) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    // In xmlDocCopyNode, 1 copies the whole subtree and 2 only the element with its attributes and
    // namespaces. So flag 0 gives a copy without children or text, and any other value a deep one.
    xmlNode* copy = xmlDocCopyNode(node, document->doc, flag == 0 ? 2 : 1);
    if (copy == nullptr) {
        set(out, status::kFailed);
        return nullptr;
    }
    // Namespaces in scope of the original stay usable on the detached copy.
    xmlReconciliateNs(document->doc, copy);
    // The copy hangs in no tree, so the document has to keep track of it here; freeing the tree
    // alone would not reach it.
    document->detached.push_back(copy);
    Handle* handle = newHandle(document, copy);
    set(out, handle != nullptr ? status::kOk : status::kFailed);
    return handle;
}

unsigned long GetElementName(const void* pointer, char* buffer, unsigned long size, unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    xmlAttr* attribute = nullptr;
    // Attribute handles are welcome and give the attribute's name; only the document itself is
    // refused, as it has no element name.
    if (!resolve(pointer, &document, &node, &attribute) || isDocument(pointer)) {
        set(out, status::kBadArgument);
        return 0;
    }
    return putText(attribute != nullptr ? qualifiedName(attribute) : qualifiedName(node), buffer,
                   size, out);
}

void* AppendChild(void* parent, void* child, unsigned* out) {
    Document* parentDoc = nullptr;
    Document* childDoc = nullptr;
    xmlNode* parentNode = nullptr;
    xmlNode* childNode = nullptr;
    // All checks come before the first change, so a refused call leaves the tree as it was. Both
    // elements must belong to the same document, because moving nodes between documents would need
    // more than relinking.
    if (!resolveElement(parent, &parentDoc, &parentNode) ||
        !resolveElement(child, &childDoc, &childNode) || parentDoc != childDoc ||
        isAncestorOrSelf(childNode, parentNode)) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    // The child is moved, not copied: it leaves its present place, wherever that is in the
    // document.
    xmlUnlinkNode(childNode);
    if (xmlAddChild(parentNode, childNode) == nullptr) {
        set(out, status::kFailed);
        return nullptr;
    }
    // The child may still use namespace declarations that sit on its former ancestors. Reconciling
    // points it to equal ones in its new scope or declares them on it.
    xmlReconciliateNs(parentDoc->doc, childNode);
    Handle* handle = newHandle(parentDoc, childNode);
    set(out, handle != nullptr ? status::kOk : status::kFailed);
    return handle;
}

unsigned RemoveElement(void* element) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (!resolveElement(element, &document, &node))
        return status::kBadArgument;
    // The root can't be removed, so this call never leaves a document without one.
    if (node == xmlDocGetRootElement(document->doc))
        return status::kBadArgument;
    // An element that has no parent is already out of the tree. The test makes a second removal
    // succeed without listing the node in detached twice.
    if (node->parent != nullptr) {
        xmlUnlinkNode(node);
        // The node is kept instead of freed, because handles to it or to its descendants may still
        // be in use; it can be put back with AppendChild.
        document->detached.push_back(node);
    }
    return status::kOk;
}

void* ReplaceChild(void* parent, void* newChild, void* oldChild, unsigned* out) {
    Document* document = nullptr;
    Document* newDoc = nullptr;
    Document* oldDoc = nullptr;
    xmlNode* parentNode = nullptr;
    xmlNode* newNode = nullptr;
    xmlNode* oldNode = nullptr;
    // oldChild must be a direct child of parent, and the new element must be neither parent nor
    // one of its ancestors. Replacing an element with itself is refused too, since it would be
    // unlinked just before its place is needed.
    if (!resolveElement(parent, &document, &parentNode) ||
        !resolveElement(newChild, &newDoc, &newNode) ||
        !resolveElement(oldChild, &oldDoc, &oldNode) || newDoc != document || oldDoc != document ||
        oldNode->parent != parentNode || isAncestorOrSelf(newNode, parentNode) ||
        newNode == oldNode) {
        set(out, status::kBadArgument);
        return nullptr;
    }
    xmlUnlinkNode(newNode);
    xmlReplaceNode(oldNode, newNode);
    xmlReconciliateNs(document->doc, newNode);
    // The replaced element lives on outside the tree, and the handle returned is for it, not for
    // the new child.
    document->detached.push_back(oldNode);
    Handle* handle = newHandle(document, oldNode);
    set(out, handle != nullptr ? status::kOk : status::kFailed);
    return handle;
}

unsigned SetElementValue(void* element, const char* value, int flag) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (value == nullptr || !resolveElement(element, &document, &node))
        return status::kBadArgument;
    // Child elements survive a new value. Setting "z" on <a>x<b/>y</a> gives <a>z<b/></a>, and
    // setting an empty string gives <a><b/></a>.
    removeText(node);
    if (*value != '\0') {
        xmlNode* text =
            flag == 1 ? xmlNewCDataBlock(document->doc, reinterpret_cast<const xmlChar*>(value),
                                         static_cast<int>(std::strlen(value)))
                      : xmlNewDocText(document->doc, reinterpret_cast<const xmlChar*>(value));
        if (text == nullptr)
            return status::kFailed;
        // Text goes before child elements, where a reader expects it.
        if (node->children != nullptr)
            xmlAddPrevSibling(node->children, text);
        else
            xmlAddChild(node, text);
    }
    return status::kOk;
}

unsigned long GetElementValue(const void* pointer, char* buffer, unsigned long size,
                              unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    xmlAttr* attribute = nullptr;
    // Refuses a document, whereas GetElementText accepts one and takes the text of the whole tree
    // through allText.
    if (!resolve(pointer, &document, &node, &attribute) || isDocument(pointer)) {
        set(out, status::kBadArgument);
        return 0;
    }
    return putText(attribute != nullptr ? attributeValue(attribute) : directText(node), buffer,
                   size, out);
}

unsigned long GetElementText(const void* pointer, char* buffer, unsigned long size, unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    xmlAttr* attribute = nullptr;
    if (!resolve(pointer, &document, &node, &attribute)) {
        set(out, status::kBadArgument);
        return 0;
    }
    return putText(attribute != nullptr ? attributeValue(attribute) : allText(node), buffer, size,
                   out);
}

bool NodeHasCData(const void* pointer) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (!resolveElement(pointer, &document, &node))
        return false;
    // Looks at direct children only; CDATA inside a child element doesn't count, the same rule
    // fillInfo uses for its cdata field.
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_CDATA_SECTION_NODE)
            return true;
    return false;
}

unsigned long GetAttributes(const void* pointer, void** nodes, unsigned long capacity,
                            unsigned long* count, unsigned* out) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (count != nullptr)
        *count = 0;
    if (!resolveElement(pointer, &document, &node)) {
        set(out, status::kBadArgument);
        return 0;
    }
    Found found;
    // libxml2 keeps xmlns declarations apart from the properties list, so they don't appear among
    // the attributes returned.
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next)
        found.emplace_back(node, a);
    return putHandles(document, found, nodes, capacity, count, out);
}

namespace {
// The counterpart of resolveElement for functions that work on attributes alone; documents and
// node handles give null.
Handle* attributeHandle(const void* pointer) {
    Handle* handle = asHandle(pointer);
    return handle != nullptr && handle->attribute != nullptr ? handle : nullptr;
}
} // namespace

unsigned long GetAttributeName(const void* pointer, char* buffer, unsigned long size,
                               unsigned* out) {
    Handle* handle = attributeHandle(pointer);
    if (handle == nullptr) {
        set(out, status::kBadArgument);
        return 0;
    }
    return putText(qualifiedName(handle->attribute), buffer, size, out);
}

unsigned long GetAttributeValue(const void* pointer, char* buffer, unsigned long size,
                                unsigned* out) {
    Handle* handle = attributeHandle(pointer);
    if (handle == nullptr) {
        set(out, status::kBadArgument);
        return 0;
    }
    return putText(attributeValue(handle->attribute), buffer, size, out);
}

namespace {
unsigned setAttributeText(xmlDoc* doc, xmlAttr* attribute, const char* value) {
    // The new text is made before the old value is freed, so a failure leaves the attribute
    // unchanged. The value is taken literally, without reading entities in it.
    xmlNode* text = xmlNewDocText(doc, reinterpret_cast<const xmlChar*>(value));
    if (text == nullptr)
        return status::kFailed;
    xmlFreeNodeList(attribute->children);
    // The attribute stays and only its content is exchanged, so handles to it remain valid.
    // children, last and the text's parent must all be set, as libxml2 relies on these links when
    // it walks or frees the attribute.
    attribute->children = text;
    attribute->last = text;
    text->parent = reinterpret_cast<xmlNode*>(attribute);
    return status::kOk;
}
} // namespace

unsigned PutAttributeValue(void* pointer, const char* value) {
    Handle* handle = attributeHandle(pointer);
    if (handle == nullptr || value == nullptr)
        return status::kBadArgument;
    return setAttributeText(handle->owner->doc, handle->attribute, value);
}

unsigned RemoveAttribute(void* element, const char* name) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (name == nullptr || !resolveElement(element, &document, &node))
        return status::kBadArgument;
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        // The comparison uses the name as written, prefix included: "p:x" and "x" are different
        // attributes here, whatever their namespaces.
        if (qualifiedName(a) == name) {
            // Handles to it may still exist: it stays in memory, out of the tree.
            xmlAttr* previous = a->prev;
            // The attribute is unlinked by hand because xmlRemoveProp would also free it. The
            // first attribute has no predecessor, so in that case the element's list head moves
            // on.
            if (previous != nullptr)
                previous->next = a->next;
            else
                node->properties = a->next;
            if (a->next != nullptr)
                a->next->prev = previous;
            a->next = a->prev = nullptr;
            a->parent = nullptr;
            xmlNode* holder = xmlNewDocNode(document->doc, nullptr,
                                            reinterpret_cast<const xmlChar*>("removed"), nullptr);
            if (holder == nullptr) {
                xmlFreeProp(a);
                return status::kOk;
            }
            // detached takes nodes, not attributes, so the attribute is hung on an otherwise empty
            // element that stands for it there.
            holder->properties = a;
            a->parent = holder;
            document->detached.push_back(holder);
            return status::kOk;
        }
    }
    return status::kNotFound;
}

unsigned SetAttribute(void* element, const char* name, const char* value) {
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (name == nullptr || value == nullptr || !resolveElement(element, &document, &node) ||
        xmlValidateQName(reinterpret_cast<const xmlChar*>(name), 0) != 0)
        return status::kBadArgument;
    // An existing attribute is changed in place so that handles to it see the new value. A new one
    // goes through xmlSetProp, which resolves a prefix that is in scope on the element.
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        if (qualifiedName(a) == name)
            return setAttributeText(document->doc, a, value);
    }
    return xmlSetProp(node, reinterpret_cast<const xmlChar*>(name),
                      reinterpret_cast<const xmlChar*>(value))
               ? status::kOk
               : status::kFailed;
}

unsigned SelectNodes(const void* node, const char* xpath, void** nodes, unsigned long capacity,
                     unsigned long* count) {
    return selectInto(node, xpath, nodes, capacity, count, false);
}

unsigned SelectNodesInElement(const void* element, const char* xpath, void** nodes,
                              unsigned long capacity, unsigned long* count) {
    return selectInto(element, xpath, nodes, capacity, count, true);
}

// ---------------------------------------------------------------- xp* set

void* xpCreateDoc(const char* source, uint32_t sourceKind, void** root) {
    lastXpError = 0;
    if (source == nullptr || root == nullptr ||
        (sourceKind != status::kXpSourceFile && sourceKind != status::kXpSourceText))
        return xpFail<void*>(status::kXpBadArgument, nullptr);
    unsigned code = status::kOk;
    // Text input ends at its first null byte, since its length comes from strlen. The document
    // returned is of the same kind as those of the DOM set, so functions of both sets accept it.
    Document* document = sourceKind == status::kXpSourceFile
                             ? parseFile(source, &code)
                             : parseMemory(source, std::strlen(source), &code);
    if (document == nullptr)
        return xpFail<void*>(code == status::kNotFound ? status::kXpNoFolder : status::kXpMalformed,
                             nullptr);
    *root = documentHandle(document, xmlDocGetRootElement(document->doc));
    return document;
}

uint32_t xpXPathSelectNodes(void* context, const char* xpath, const xpnamespace_t* nameSpaces,
                            uint32_t nameSpaceCount, void** list) {
    lastXpError = 0;
    Document* document = nullptr;
    xmlNode* node = nullptr;
    if (xpath == nullptr || list == nullptr || !resolve(context, &document, &node))
        return xpFail<uint32_t>(status::kXpBadArgument, status::kXpBadArgument);
    Found found;
    // The caller's prefixes take precedence over those declared in the document, as select
    // registers them last.
    if (select(document, node, xpath, &found, nameSpaces, nameSpaceCount) != status::kOk)
        return xpFail<uint32_t>(status::kXpFailed, status::kXpFailed);
    // The list lives in the document and the caller holds a bare pointer to it, so the entry must
    // keep its address when further lists are added. No matches still give a list and a result of
    // 0; its first read then returns null.
    document->xpLists.emplace_back();
    XpList* nodes = &document->xpLists.back();
    for (const auto& [element, attribute] : found)
        nodes->nodes.push_back(documentHandle(document, element, attribute));
    registerXpList(nodes);
    *list = nodes;
    return 0;
}

void* xpListGetNext(void* list) {
    if (!isXpList(list))
        return nullptr;
    auto* nodes = static_cast<XpList*>(list);
    // The list remembers its position and runs forward only: with three nodes, the fourth call and
    // later ones return null. A pointer that isn't a registered list also gives null, without
    // setting an error.
    return nodes->next < nodes->nodes.size() ? nodes->nodes[nodes->next++] : nullptr;
}

uint32_t xpReadNode(void* pointer, const xpnodeinfo_t** info) {
    lastXpError = 0;
    Handle* handle = asHandle(pointer);
    if (handle == nullptr || info == nullptr)
        return xpFail<uint32_t>(status::kXpBadArgument, status::kXpBadArgument);
    Document* document = handle->owner;
    // Each call builds a new record with the subtree below the node, as it is at that moment.
    // Later changes to the tree don't show in it, so the node must be read again to see them.
    document->xpNodes.emplace_back(new xpnodeinfo_t[1]);
    xpnodeinfo_t* record = document->xpNodes.back().get();
    fillInfo(document, handle->node, handle->attribute, record, 0);
    *info = record;
    return 0;
}

void xpCloseDoc(void* document) {
    DeleteDoc(document);
}

uint32_t xpGetLastError() {
    return lastXpError;
}

uint32_t xpSerializeDoc(void* pointer, const char* path, uint32_t flags) {
    lastXpError = 0;
    if (!isDocument(pointer) || path == nullptr)
        return xpFail<uint32_t>(status::kXpBadArgument, status::kXpBadArgument);
    const std::string bytes =
        serialize(static_cast<Document*>(pointer), (flags & status::kXpWriteIndent) != 0);
    // Without kXpWriteNewFile an existing file is replaced; with it, an existing path is left
    // alone and reported as kXpExists.
    const int error = writeFile(path, bytes, (flags & status::kXpWriteNewFile) != 0);
    if (error != 0) {
        const uint32_t code = errnoToXp(error);
        return xpFail<uint32_t>(code, code);
    }
    return 0;
}

} // extern "C"
#pragma GCC visibility pop
