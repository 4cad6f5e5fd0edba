// The XML component's binding: loading under the named lock, the 34 bound
// functions, the two-call text readers and the handle-list readers.
#include "XmlpxdWrapper.h"

#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/NamedLock.h"

#include <dlfcn.h>

#include <array>
#include <map>
#include <mutex>
#include <new>
#include <string>

namespace media {

namespace {

constexpr char kXmlpxdWrapperUnit[] = "CXmlpxdWrapper";
constexpr unsigned int kXmlpxdWrapperFailed = 1;
constexpr unsigned int kXmlpxdWrapperBadArgument = 2;

void setStatus(unsigned int* status, unsigned int value) {
    if (status != nullptr)
        *status = value;
}

// Calls the component's function when it is bound; otherwise sets the
// failure status and gives an empty result.
template <typename Function, typename... Args>
auto callBound(Function* function, unsigned int* status, Args... args) {
    using Result = decltype(function(args..., status));
    if (function == nullptr) {
        setStatus(status, kXmlpxdWrapperFailed);
        return Result{};
    }
    return function(args..., status);
}

// The components bound whole, by path: the module stays open for the
// plug-in's life, and a wrapper of that path takes its functions from here
// instead of opening it and looking all of them up again. A component that
// did not bind whole is not kept, so the next wrapper tries it anew.
class BoundComponents {
public:
    static constexpr size_t kFunctions = 34;
    using Functions = std::array<void*, kFunctions>;

    static BoundComponents& instance() {
        static BoundComponents components;
        return components;
    }
    ~BoundComponents() {
        for (auto& [path, component] : components_)
            ::dlclose(component.module);
    }

    bool find(const std::string& path, Functions* functions) {
        std::lock_guard guard(mutex_);
        const auto found = components_.find(path);
        if (found == components_.end())
            return false;
        *functions = found->second.functions;
        return true;
    }
    // Takes the module over; a path kept already keeps its first module.
    void keep(const std::string& path, void* module, const Functions& functions) {
        std::lock_guard guard(mutex_);
        if (!components_.try_emplace(path, Component{module, functions}).second)
            ::dlclose(module);
    }

private:
    struct Component {
        void* module;
        Functions functions;
    };
    std::mutex mutex_;
    std::map<std::string, Component> components_;
};

} // namespace

CXmlpxdWrapper::~CXmlpxdWrapper() {
    if (bundle_ != nullptr)
        ::dlclose(bundle_);
}

bool CXmlpxdWrapper::GetLibraryPath(char_t* buffer, size_t size) {
    return admbase::getLibPath(DP_XMLPXD_FILE, buffer, size);
}

bool CXmlpxdWrapper::Initialize() {
    if (bundle_ != nullptr) {
        ::dlclose(bundle_);
        bundle_ = nullptr;
    }
    char_t path[1024];
    if (!GetLibraryPath(path, sizeof path)) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, 0, "GetLibraryPath() failed.");
        return false;
    }
    void* lock = nullptr;
    if (!admbase::takeStandardLock(admbase::kLockXmlpxd, &lock)) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, 0, "multi_thread_lock() failed.");
        return false;
    }

    // Every function in table order: its name and where its pointer goes.
    struct Binding {
        const char* name;
        void* slot;
    };
    const Binding table[] = {
        {"CreateDocByBin", &createDocByBin_},
        {"CreateDocByFile", &createDocByFile_},
        {"CreateNewDoc", &createNewDoc_},
        {"DeleteDoc", &deleteDoc_},
        {"GetXMLandAppDataBin", &getXmlAndAppDataBin_},
        {"Save", &save_},
        {"GetAppData", &getAppData_},
        {"SetAppData", &setAppData_},
        {"DeleteNode", &deleteNode_},
        {"GetDocumentElement", &getDocumentElement_},
        {"CreateElement", &createElement_},
        {"CreateElementWithValue", &createElementWithValue_},
        {"GetElementsByElementName", &getElementsByElementName_},
        {"GetAllChildElements", &getAllChildElements_},
        {"GetFirstChild", &getFirstChild_},
        {"GetNextSibling", &getNextSibling_},
        {"GetParentNode", &getParentNode_},
        {"CloneElement", &cloneElement_},
        {"GetElementName", &getElementName_},
        {"AppendChild", &appendChild_},
        {"RemoveElement", &removeElement_},
        {"ReplaceChild", &replaceChild_},
        {"SetElementValue", &setElementValue_},
        {"GetElementValue", &getElementValue_},
        {"GetElementText", &getElementText_},
        {"NodeHasCData", &nodeHasCData_},
        {"GetAttributes", &getAttributes_},
        {"GetAttributeName", &getAttributeName_},
        {"GetAttributeValue", &getAttributeValue_},
        {"PutAttributeValue", &putAttributeValue_},
        {"RemoveAttribute", &removeAttribute_},
        {"SetAttribute", &setAttribute_},
        {"SelectNodes", &selectNodes_},
        {"SelectNodesInElement", &selectNodesInElement_},
    };
    static_assert(sizeof table / sizeof table[0] == BoundComponents::kFunctions);
    BoundComponents::Functions bound{};
    if (BoundComponents::instance().find(path, &bound)) {
        for (size_t i = 0; i < bound.size(); ++i)
            *static_cast<void**>(table[i].slot) = bound[i];
        if (!admbase::multi_thread_unlock(lock))
            logging(kXmlpxdWrapperUnit, __LINE__, kLogError, 0, "multi_thread_unlock() failed.");
        return true;
    }

    bundle_ = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (bundle_ == nullptr)
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, 0, "LoadLibraryW() failed.");
    for (const Binding& binding : table)
        *static_cast<void**>(binding.slot) =
            bundle_ != nullptr ? ::dlsym(bundle_, binding.name) : nullptr;

    if (!admbase::multi_thread_unlock(lock))
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, 0, "multi_thread_unlock() failed.");

    for (const Binding& binding : table) {
        if (*static_cast<void**>(binding.slot) == nullptr) {
            logging(kXmlpxdWrapperUnit, __LINE__, kLogError, 0, "GetProcAddress() failed. %s",
                    binding.name);
            // None bound: a component lacking one function is not used at all.
            for (const Binding& other : table)
                *static_cast<void**>(other.slot) = nullptr;
            if (bundle_ != nullptr)
                ::dlclose(bundle_);
            bundle_ = nullptr;
            return false;
        }
    }
    for (size_t i = 0; i < bound.size(); ++i)
        bound[i] = *static_cast<void**>(table[i].slot);
    BoundComponents::instance().keep(path, bundle_, bound);
    bundle_ = nullptr;
    return true;
}

// ---------------------------------------------------------------- forwarding
// Before a successful Initialize every call fails (status 1, null handles).

void* CXmlpxdWrapper::XdCreateDocByBin(const unsigned char* data, unsigned long length, int flag,
                                       unsigned int* status) {
    return callBound(createDocByBin_, status, data, length, flag);
}

void* CXmlpxdWrapper::XdCreateDocByFile(const char* path, unsigned int* status) {
    return callBound(createDocByFile_, status, path);
}

void* CXmlpxdWrapper::XdCreateNewDoc(const char* rootName, const char* namespaceUri,
                                     const char* version, unsigned int* status) {
    return callBound(createNewDoc_, status, rootName, namespaceUri, version);
}

void CXmlpxdWrapper::XdDeleteDoc(void* document) {
    if (deleteDoc_ != nullptr)
        deleteDoc_(document);
}

unsigned long CXmlpxdWrapper::XdGetXMLandAppDataBin(void* document, unsigned char* buffer,
                                                    unsigned long size, unsigned int* status) {
    return callBound(getXmlAndAppDataBin_, status, document, buffer, size);
}

unsigned int CXmlpxdWrapper::XdSave(void* document, const char* path) {
    return save_ != nullptr ? save_(document, path) : kXmlpxdWrapperFailed;
}

unsigned long CXmlpxdWrapper::XdGetAppData(void* document, unsigned char* buffer,
                                           unsigned long size, unsigned int* status) {
    return callBound(getAppData_, status, document, buffer, size);
}

unsigned int CXmlpxdWrapper::XdSetAppData(void* document, const unsigned char* data,
                                          unsigned long size) {
    return setAppData_ != nullptr ? setAppData_(document, data, size) : kXmlpxdWrapperFailed;
}

void CXmlpxdWrapper::XdDeleteNode(void* node) {
    if (deleteNode_ != nullptr)
        deleteNode_(node);
}

void* CXmlpxdWrapper::XdGetDocumentElement(const void* document, unsigned int* status) {
    return callBound(getDocumentElement_, status, document);
}

void* CXmlpxdWrapper::XdCreateElement(void* parent, const char* name, const char* namespaceUri,
                                      unsigned int* status) {
    return callBound(createElement_, status, parent, name, namespaceUri);
}

void* CXmlpxdWrapper::XdCreateElementWithValue(void* parent, const char* name, const char* value,
                                               const char* namespaceUri, int flag,
                                               unsigned int* status) {
    return callBound(createElementWithValue_, status, parent, name, value, namespaceUri, flag);
}

unsigned long CXmlpxdWrapper::XdGetElementsByElementName(const void* node, const char* name,
                                                         void** nodes, unsigned long capacity,
                                                         unsigned long* count,
                                                         unsigned int* status) {
    return callBound(getElementsByElementName_, status, node, name, nodes, capacity, count);
}

unsigned long CXmlpxdWrapper::XdGetAllChildElements(const void* node, void** nodes,
                                                    unsigned long capacity, unsigned long* count,
                                                    unsigned int* status) {
    return callBound(getAllChildElements_, status, node, nodes, capacity, count);
}

void* CXmlpxdWrapper::XdGetFirstChild(const void* node, unsigned int* status) {
    return callBound(getFirstChild_, status, node);
}

void* CXmlpxdWrapper::XdGetNextSibling(const void* node, unsigned int* status) {
    return callBound(getNextSibling_, status, node);
}

void* CXmlpxdWrapper::XdGetParentNode(const void* node, unsigned int* status) {
    return callBound(getParentNode_, status, node);
}

void* CXmlpxdWrapper::XdCloneElement(const void* element, int flag, unsigned int* status) {
    return callBound(cloneElement_, status, element, flag);
}

unsigned long CXmlpxdWrapper::XdGetElementName(const void* node, char* buffer, unsigned long size,
                                               unsigned int* status) {
    return callBound(getElementName_, status, node, buffer, size);
}

void* CXmlpxdWrapper::XdAppendChild(void* parent, void* child, unsigned int* status) {
    return callBound(appendChild_, status, parent, child);
}

unsigned int CXmlpxdWrapper::XdRemoveElement(void* element) {
    return removeElement_ != nullptr ? removeElement_(element) : kXmlpxdWrapperFailed;
}

void* CXmlpxdWrapper::XdReplaceChild(void* parent, void* newChild, void* oldChild,
                                     unsigned int* status) {
    return callBound(replaceChild_, status, parent, newChild, oldChild);
}

unsigned int CXmlpxdWrapper::XdSetElementValue(void* element, const char* value, int flag) {
    return setElementValue_ != nullptr ? setElementValue_(element, value, flag)
                                       : kXmlpxdWrapperFailed;
}

unsigned long CXmlpxdWrapper::XdGetElementValue(const void* node, char* buffer, unsigned long size,
                                                unsigned int* status) {
    return callBound(getElementValue_, status, node, buffer, size);
}

unsigned long CXmlpxdWrapper::XdGetElementText(const void* node, char* buffer, unsigned long size,
                                               unsigned int* status) {
    return callBound(getElementText_, status, node, buffer, size);
}

bool CXmlpxdWrapper::NodeHasCdata(const void* node) {
    return nodeHasCData_ != nullptr && nodeHasCData_(node);
}

unsigned long CXmlpxdWrapper::XdGetAttributes(const void* element, void** nodes,
                                              unsigned long capacity, unsigned long* count,
                                              unsigned int* status) {
    return callBound(getAttributes_, status, element, nodes, capacity, count);
}

unsigned long CXmlpxdWrapper::XdGetAttributeName(const void* attribute, char* buffer,
                                                 unsigned long size, unsigned int* status) {
    return callBound(getAttributeName_, status, attribute, buffer, size);
}

unsigned long CXmlpxdWrapper::XdGetAttributeValue(const void* attribute, char* buffer,
                                                  unsigned long size, unsigned int* status) {
    return callBound(getAttributeValue_, status, attribute, buffer, size);
}

unsigned int CXmlpxdWrapper::XdPutAttributeValue(void* attribute, const char* value) {
    return putAttributeValue_ != nullptr ? putAttributeValue_(attribute, value)
                                         : kXmlpxdWrapperFailed;
}

unsigned int CXmlpxdWrapper::XdRemoveAttribute(void* element, const char* name) {
    return removeAttribute_ != nullptr ? removeAttribute_(element, name) : kXmlpxdWrapperFailed;
}

unsigned int CXmlpxdWrapper::XdSetAttribute(void* element, const char* name, const char* value) {
    return setAttribute_ != nullptr ? setAttribute_(element, name, value) : kXmlpxdWrapperFailed;
}

unsigned int CXmlpxdWrapper::XdSelectNodes(const void* node, const char* xpath, void** nodes,
                                           unsigned long capacity, unsigned long* count) {
    return selectNodes_ != nullptr ? selectNodes_(node, xpath, nodes, capacity, count)
                                   : kXmlpxdWrapperFailed;
}

unsigned int CXmlpxdWrapper::SelectNodesInElement(const void* element, const char* xpath,
                                                  void** nodes, unsigned long capacity,
                                                  unsigned long* count) {
    return selectNodesInElement_ != nullptr
               ? selectNodesInElement_(element, xpath, nodes, capacity, count)
               : kXmlpxdWrapperFailed;
}

// ---------------------------------------------------------------- readers

unsigned int CXmlpxdWrapper::readString(TextReader read, const void* node, bool isName,
                                        const char* failure, char** text) {
    if (text == nullptr)
        return kXmlpxdWrapperBadArgument;
    *text = nullptr;
    if (read == nullptr) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, kXmlpxdWrapperFailed, "%s", failure);
        return kXmlpxdWrapperFailed;
    }
    unsigned int status = kXmlpxdWrapperFailed;
    const unsigned long length = read(node, nullptr, 0, &status);
    if (status != 0 || (isName && length == 0)) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, status, "%s", failure);
        return status != 0 ? status : kXmlpxdWrapperFailed;
    }
    char* buffer = new (std::nothrow) char[length + 1];
    if (buffer == nullptr) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, kXmlpxdWrapperFailed,
                "new char_t() failed.");
        return kXmlpxdWrapperFailed;
    }
    status = kXmlpxdWrapperFailed;
    const unsigned long end = read(node, buffer, length + 1, &status);
    if (status != 0 || end > length) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, status, "%s", failure);
        delete[] buffer;
        return status != 0 ? status : kXmlpxdWrapperFailed;
    }
    buffer[end] = '\0';
    *text = buffer;
    return 0;
}

unsigned int CXmlpxdWrapper::GetElementNameString(const void* node, char** text) {
    return readString(getElementName_, node, true, "XdGetElementName() failed.", text);
}

unsigned int CXmlpxdWrapper::GetElementValueString(const void* node, char** text) {
    return readString(getElementValue_, node, false, "XdGetElementValue() failed.", text);
}

unsigned int CXmlpxdWrapper::GetAttributeNameString(const void* attribute, char** text) {
    return readString(getAttributeName_, attribute, true, "XdGetAttributeName() failed.", text);
}

unsigned int CXmlpxdWrapper::GetAttributeValueString(const void* attribute, char** text) {
    return readString(getAttributeValue_, attribute, false, "XdGetAttributeValue() failed.", text);
}

namespace {

using ListFunction = unsigned long (*)(const void*, void**, unsigned long, unsigned long*,
                                       unsigned int*);

unsigned int readList(ListFunction list, dp::xmlpxd::DeleteNodeFunction deleteNode,
                      const void* node, const char* failure, bool attributes, void*** nodes,
                      unsigned long* count) {
    if (nodes == nullptr || count == nullptr)
        return kXmlpxdWrapperBadArgument;
    *nodes = nullptr;
    *count = 0;
    if (list == nullptr || deleteNode == nullptr) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, kXmlpxdWrapperFailed, "%s", failure);
        return kXmlpxdWrapperFailed;
    }
    unsigned int status = kXmlpxdWrapperFailed;
    unsigned long total = 0;
    list(node, nullptr, 0, &total, &status);
    if (status != 0) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, status, "%s", failure);
        return status;
    }
    if (total == 0)
        return 0;
    void** array = new (std::nothrow) void*[total]();
    if (array == nullptr) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, kXmlpxdWrapperFailed,
                "new PNODE() failed.");
        return kXmlpxdWrapperFailed;
    }
    unsigned long filled = 0;
    status = kXmlpxdWrapperFailed;
    list(node, array, total, &filled, &status);
    if (filled > total)
        filled = total;
    if (status != 0 || (attributes && filled == 0)) {
        logging(kXmlpxdWrapperUnit, __LINE__, kLogError, status, "%s", failure);
        for (unsigned long i = 0; i < total; ++i)
            if (array[i] != nullptr)
                deleteNode(array[i]);
        delete[] array;
        return status != 0 ? status : kXmlpxdWrapperFailed;
    }
    *nodes = array;
    *count = filled;
    return 0;
}

} // namespace

unsigned int CXmlpxdWrapper::GetAllChildElementsNode(const void* node, void*** nodes,
                                                     unsigned long* count) {
    return readList(getAllChildElements_, deleteNode_, node, "XdGetAllChildElements() failed.",
                    false, nodes, count);
}

unsigned int CXmlpxdWrapper::GetAttributesNode(const void* element, void*** nodes,
                                               unsigned long* count) {
    return readList(getAttributes_, deleteNode_, element, "XdGetAttributes() failed.", true, nodes,
                    count);
}

} // namespace media
