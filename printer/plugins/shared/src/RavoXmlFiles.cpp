// RAVO command files through the XML component's xp* functions.
#include "dp/plugin/shared/RavoXmlFiles.h"
#include "dp/RavoNamespace.h"
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/NamedLock.h"

#include <dlfcn.h>
#include <string>
#include <type_traits>

namespace {

// Passed as the first argument of every log call in this file, so the loader and the XML readers
// and writer share one tag.
constexpr char kRavoXmlFilesUnit[] = "common_api_for_service_libs";
// The component hands out no deeper trees; this only bounds the recursion.
constexpr int kRavoMaxDepth = 256;

namespace xp = dp::xmlpxd;

// Binds the prefixes that the XPath expressions below may use. Both callers of selectNodes pass
// this table with a literal count of 2, so a row added here stays unseen until those calls change
// as well.
const xpnamespace_t kNameSpaces[] = {
    {dp::kRavoCommonPrefix, dp::kRavoCommonNamespace},
    {dp::kRavoVendorPrefix, dp::kRavoVendorNamespace},
};

// Replaces the five XML special characters one by one, so the result fits both element text and a
// quoted attribute: a<b&c becomes a&lt;b&amp;c. Text that is already escaped is escaped again,
// &lt; turning into &amp;lt;. The text must not be null, since the loop reads its first character
// without a test.
std::string escaped(const char* text) {
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += *c;
        }
    }
    return out;
}

// Copies a node with its attributes and, by recursion, its children. A null info gives an empty
// node, and null names or values become empty strings, so users of the copy need no null tests for
// them.
node_t copyNodeAt(const xpnodeinfo_t* info, int depth) {
    if (info == nullptr)
        return node_t();
    node_t node(info->name != nullptr ? info->name : "", info->value != nullptr ? info->value : "");
    node.setCData(info->cdata != 0);
    const xpattrinfo_t* attributes = info->attributes;
    // The array is tested along with the count, so a node that reports attributes but has no array
    // is copied without them. The child loop below does the same.
    for (uint64_t i = 0; attributes != nullptr && i < info->attributeCount; ++i)
        node.addAttr(attributes[i].name != nullptr ? attributes[i].name : "",
                     attributes[i].value != nullptr ? attributes[i].value : "");
    const xpnodeinfo_t* children = info->children;
    // The root is copied at depth 0 and a node at depth 256 still gets its name, value and
    // attributes, but its children are left out without an error.
    if (depth < kRavoMaxDepth)
        for (uint64_t i = 0; children != nullptr && i < info->childCount; ++i)
            node.addChild(copyNodeAt(&children[i], depth + 1));
    return node;
}

// The xp functions of one loaded component, released at the end of a scope.
struct XmlLib {
    // Members that a caller does not ask for stay null. The two readers go through openFile, which
    // leaves getLastError and serializeDoc null; generateSimpleRavo leaves selectNodes, readNode
    // and listGetNext null.
    xp::XpCreateDocFunction createDoc = nullptr;
    xp::XpXPathSelectNodesFunction selectNodes = nullptr;
    xp::XpReadNodeFunction readNode = nullptr;
    xp::XpCloseDocFunction closeDoc = nullptr;
    xp::XpGetLastErrorFunction getLastError = nullptr;
    xp::XpSerializeDocFunction serializeDoc = nullptr;
    xp::XpListGetNextFunction listGetNext = nullptr;
    void* handle = nullptr;
    // The function pointers lead into the loaded library, so closeDoc has to be called before the
    // object goes out of scope. A null handle from a failed load is ignored further down.
    ~XmlLib() { unloadXmlLib(handle); }
};

// Loads the reading functions into lib and reads the file as a document,
// its root node in *root; null when either fails.
void* openFile(XmlLib& lib, const char* path, void** root) {
    // A failed load needs no cleanup here, because the caller's XmlLib releases whatever handle it
    // holds. Once a document is returned, the caller must close it through lib.closeDoc.
    lib.handle = loadXmlLib(&lib.createDoc, &lib.selectNodes, &lib.readNode, &lib.closeDoc, nullptr,
                            nullptr, &lib.listGetNext);
    if (lib.handle == nullptr)
        return nullptr;
    // kXpSourceFile makes the first argument a path; generateSimpleRavo passes the XML text itself
    // with kXpSourceText.
    void* doc = lib.createDoc(path, xp::kXpSourceFile, root);
    if (doc == nullptr)
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to read file %s.", path);
    return doc;
}

// The first node an XPath selects, read; null when nothing matches or the
// read fails (*readFailed then tells which).
const xpnodeinfo_t* firstSelected(const XmlLib& lib, void* root, const char* xpath,
                                  bool* readFailed) {
    void* list = nullptr;
    // The flag is set on failure but never cleared here, so a caller can pass one flag through
    // several calls and test it once at the end. It must start out false.
    if (lib.selectNodes(root, xpath, kNameSpaces, 2, &list) != 0 || list == nullptr) {
        *readFailed = true;
        return nullptr;
    }
    void* node = lib.listGetNext(list);
    // An empty selection is not a read failure: the flag stays as it was and the caller decides
    // what a missing node means.
    if (node == nullptr)
        return nullptr;
    const xpnodeinfo_t* info = nullptr;
    if (lib.readNode(node, &info) != 0 || info == nullptr) {
        *readFailed = true;
        return nullptr;
    }
    return info;
}

} // namespace

void* ivseq_LoadLibrary(const char* path) {
    if (path == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "Invalid Parameter.");
        return nullptr;
    }
    // RTLD_NOW makes unresolved symbols fail at this call instead of at some later use. RTLD_LOCAL
    // keeps the library's symbols out of the global scope, so they are reached with dlsym on this
    // handle.
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "CFPlugInCreate() failed.");
    return handle;
}

// Accepts null, so failure paths can pass on whatever they hold. dlopen counts references, which
// means one release for each successful load.
void ivseq_FreeLibrary(void* handle) {
    if (handle != nullptr)
        ::dlclose(handle);
}

void unloadXmlLib(void* handle) {
    ivseq_FreeLibrary(handle);
}

// Keeps no error state; the loader above logs its failures itself.
uint32_t ivseq_GetLastError() {
    return 0;
}

// A null output pointer means that the function is not wanted. The requested ones must all be
// found, otherwise the library is closed again and null is returned. Some outputs may have been
// filled by then, so callers must go by the returned handle and not by the pointers.
void* loadXmlLib(xp::XpCreateDocFunction* createDoc, xp::XpXPathSelectNodesFunction* selectNodes,
                 xp::XpReadNodeFunction* readNode, xp::XpCloseDocFunction* closeDoc,
                 xp::XpGetLastErrorFunction* getLastError, xp::XpSerializeDocFunction* serializeDoc,
                 xp::XpListGetNextFunction* listGetNext) {
    char_t path[1024];
    // Resolved before the lock is taken, so this failure can return without an unlock.
    if (!admbase::getLibPath(DP_XMLPXD_FILE, path, sizeof path)) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to resolve xmlpxd path.");
        return nullptr;
    }
    void* lock = nullptr;
    if (!admbase::takeStandardLock(admbase::kLockXmlpxd, &lock)) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to lock for xmlpxd.");
        return nullptr;
    }
    // The lock covers loading and symbol lookup. From here to the unlock there is no early return:
    // a failed load just makes the lookups do nothing, so the lock is released on all paths.
    void* handle = ivseq_LoadLibrary(path);
    bool complete = handle != nullptr;
    if (handle == nullptr)
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to load %s.", path);
    // Generic, because each output has its own function pointer type and the cast is derived from
    // it. One missing symbol makes complete false for good, whatever the later lookups find.
    auto fetch = [&](auto* out, const char* name) {
        if (out == nullptr || handle == nullptr)
            return;
        *out = reinterpret_cast<std::remove_pointer_t<decltype(out)>>(::dlsym(handle, name));
        complete = complete && *out != nullptr;
    };
    fetch(createDoc, "xpCreateDoc");
    fetch(selectNodes, "xpXPathSelectNodes");
    fetch(readNode, "xpReadNode");
    fetch(closeDoc, "xpCloseDoc");
    fetch(getLastError, "xpGetLastError");
    fetch(serializeDoc, "xpSerializeDoc");
    fetch(listGetNext, "xpListGetNext");
    // A failed unlock is logged but does not spoil a library that was loaded completely.
    if (!admbase::multi_thread_unlock(lock))
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "faild to unlock.");
    if (!complete) {
        ivseq_FreeLibrary(handle);
        return nullptr;
    }
    return handle;
}

node_t copyNode(const xpnodeinfo_t* info) {
    return copyNodeAt(info, 0);
}

// Appends to the list without clearing it. If a node cannot be read, the result is 1 and the nodes
// appended before it stay in the list; a param_set without children gives 0 and adds nothing.
uint32_t readRavoXml(const char* path, node_list* list) {
    if (path == nullptr || list == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "invalid parameter.");
        return 1;
    }
    XmlLib lib;
    void* root = nullptr;
    void* doc = openFile(lib, path, &root);
    if (doc == nullptr)
        return 1;
    uint32_t result = 0;
    void* selection = nullptr;
    // A failure here sets the result and goes on, so the document is still closed at the end.
    if (lib.selectNodes(root, "ravo:contents/ravo:param_set/*", kNameSpaces, 2, &selection) != 0 ||
        selection == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to read node contents.");
        result = 1;
    }
    // The first fetch runs only when there is a selection, and the result test ends the loop
    // before any node is handled after a failed select.
    for (void* node = selection != nullptr ? lib.listGetNext(selection) : nullptr;
         result == 0 && node != nullptr; node = lib.listGetNext(selection)) {
        const xpnodeinfo_t* info = nullptr;
        if (lib.readNode(node, &info) != 0 || info == nullptr) {
            logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to read node contents.");
            result = 1;
            break;
        }
        list->push_back(copyNode(info));
    }
    lib.closeDoc(doc);
    return result;
}

// Returns 0, 1 for bad arguments or a failed read, and 8 when the document is readable but lacks
// either node. The two strings are written only on success.
uint32_t readServiceOperation(const char* path, std::string* service, std::string* operation) {
    if (path == nullptr || service == nullptr || operation == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "invalid parameter.");
        return 1;
    }
    XmlLib lib;
    void* root = nullptr;
    void* doc = openFile(lib, path, &root);
    if (doc == nullptr)
        return 1;
    bool readFailed = false;
    // Both lookups run even if the first one fails, and share one flag. The returned infos are
    // used until the strings are assigned, which is why the document is closed last.
    const xpnodeinfo_t* serviceNode =
        firstSelected(lib, root, "ravo:contents/ravo:param_set/@servicetype", &readFailed);
    const xpnodeinfo_t* operationNode =
        firstSelected(lib, root, "ravo:contents/ravo:operation", &readFailed);
    uint32_t result = 0;
    if (readFailed) {
        result = 1;
    } else if (serviceNode == nullptr || operationNode == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0,
                "failed to find nodes:service(%p):operation(%p).",
                static_cast<const void*>(serviceNode), static_cast<const void*>(operationNode));
        result = 8;
    } else {
        *service = serviceNode->value != nullptr ? serviceNode->value : "";
        *operation = operationNode->value != nullptr ? operationNode->value : "";
    }
    lib.closeDoc(doc);
    return result;
}

// Builds the command as text, lets the component parse it and has the parsed document written to
// the path. Returns 7 for no memory, 31 for no folder, 33 for an existing file, 34 for denied
// access and 35 for a full disk, the same numbers that CResponseWriter::write uses.
uint32_t generateSimpleRavo(const char* service, const char* operation, const char* path) {
    if (service == nullptr || operation == nullptr || path == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "invalid parameter.");
        return 1;
    }
    XmlLib lib;
    lib.handle = loadXmlLib(&lib.createDoc, nullptr, nullptr, &lib.closeDoc, &lib.getLastError,
                            &lib.serializeDoc, nullptr);
    if (lib.handle == nullptr)
        return 1;
    // Service and operation are escaped: they can never change the document.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?><cmd xmlns:ravo=\"";
    text += dp::kRavoCommonNamespace;
    text += "\" xmlns:vqz=\"";
    text += dp::kRavoVendorNamespace;
    // Without escaping, a service such as a"b would end the attribute early; as a&quot;b it stays
    // one value.
    text += "\"><ravo:contents><ravo:operation>" + escaped(operation) +
            "</ravo:operation><ravo:param_set servicetype=\"" + escaped(service) +
            "\"></ravo:param_set></ravo:contents></cmd>";
    void* root = nullptr;
    void* doc = lib.createDoc(text.c_str(), xp::kXpSourceText, &root);
    if (doc == nullptr) {
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, 0, "failed to create xml doc.");
        return 1;
    }
    uint32_t result = 0;
    if (lib.serializeDoc(doc, path, xp::kXpWriteIndent | xp::kXpWriteNewFile) != 0) {
        // Read straight after the failure, before closeDoc or another component call could replace
        // it.
        const uint32_t error = lib.getLastError();
        logging(kRavoXmlFilesUnit, __LINE__, kLogError, error, "failed to write file %s.", path);
        switch (error) {
        case xp::kXpNoMemory:
            result = 7;
            break;
        case xp::kXpNoFolder:
            result = 31;
            break;
        case xp::kXpExists:
            result = 33;
            break;
        case xp::kXpAccessDenied:
            result = 34;
            break;
        case xp::kXpDiskFull:
            result = 35;
            break;
        default:
            result = 1;
        }
    }
    lib.closeDoc(doc);
    return result;
}
