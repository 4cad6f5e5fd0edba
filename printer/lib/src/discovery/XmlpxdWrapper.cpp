// The XML component's functions, called by name.
#include "dp/discovery/XmlpxdWrapper.h"

#include "dp/XmlpxdInterface.h"

#include <iterator>

namespace dp::discovery {

namespace {

using ErrorCode = xmlpxd::Status;
using TextFunction = xmlpxd::GetTextFunction;

} // namespace

// Loads the XML component when it is first needed and forwards calls to its functions, turning its
// status codes into Results. Each forwarding method first goes through bind, which loads the
// library, finds the function by name and keeps its address in an atomic slot for later calls. The
// four text getters also share callText, which differs between them only in the slot it binds.
// When bind fails, its Result is returned and the caller's outputs are left unwritten. The kept
// addresses are valid only while the module is loaded, so freeLibrary clears them before it
// unloads.
Result ConvertXmlpxdErrorCodeToDplResult(unsigned int errorCode) {
    switch (errorCode) {
    case 0:
        return ResultSuccess;
    case 1:
        return ResultFailure;
    case 2:
        return ResultMissingArgument;
    case 3:
        return 9;
    case 4:
        return 31;
    // A code outside 0 to 4 gives the same Result as code 1, so callers cannot tell the two apart.
    default:
        return ResultFailure;
    }
}

// The one wrapper is built on the first call, which C++ guarantees to happen once even with
// several threads. It is destroyed at program exit, and its destructor unloads the component.
XmlpxdWrapper& XmlpxdWrapper::instance() {
    static XmlpxdWrapper wrapper;
    return wrapper;
}

XmlpxdWrapper::~XmlpxdWrapper() {
    freeLibrary();
}

// Cheap to repeat, which lets bind call it before every lookup. After a failed load the next call
// tries again, as long as the bundle still reports itself unloaded.
Result XmlpxdWrapper::loadLibrary() {
    if (bundle.isLoaded()) {
        return ResultSuccess;
    }
    return ComLibWrapperBase::loadLibrary(DP_XMLPXD_FILE, bundle);
}

// Clearing the slots makes the next bind after a reload look each name up again instead of calling
// into the old module. Calls into the component must have finished by now, and documents it handed
// out should be deleted first.
void XmlpxdWrapper::freeLibrary() {
    if (bundle.isLoaded()) {
        // The addresses found go with the module.
        for (auto& address : addresses) {
            address.store(nullptr, std::memory_order_relaxed);
        }
        ComLibWrapperBase::freeLibrary(bundle);
    }
}

// The slot's number is the index into the table, so a new function needs its enumerator and its
// name at the same position. Count itself is one past the end and is not a valid argument.
const char* XmlpxdWrapper::nameOf(FunctionSlot slot) {
    // In the slots' order.
    static constexpr const char* kNames[] = {
        "CreateDocByFile", "GetDocumentElement",       "DeleteDoc",         "DeleteNode",
        "GetFirstChild",   "GetElementsByElementName", "GetAttributes",     "GetElementName",
        "GetElementValue", "GetAttributeName",         "GetAttributeValue",
    };
    // Catches a name or slot added on one side only; two names in swapped order would still
    // compile.
    static_assert(std::size(kNames) == static_cast<std::size_t>(FunctionSlot::Count));
    return kNames[static_cast<std::size_t>(slot)];
}

// Writes *function only on success, so callers must check the Result before calling through it.
template <typename Function> Result XmlpxdWrapper::bind(FunctionSlot slot, Function* function) {
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    // A loaded module's functions stay where they are: each is looked up
    // once, not on every call (a missing one again each time).
    std::atomic<void*>& known = addresses[static_cast<std::size_t>(slot)];
    // Pairs with the release store below. Two threads that both find null each look up the same
    // name and store what they found, so neither has to wait.
    void* address = known.load(std::memory_order_acquire);
    if (address == nullptr) {
        address = lookUpFunction(bundle, nameOf(slot));
        // The library is loaded but lacks this one name; the other slots can still be bound.
        if (address == nullptr) {
            return ResultPlugInNotFound;
        }
        known.store(address, std::memory_order_release);
    }
    *function = reinterpret_cast<Function>(address);
    return ResultSuccess;
}

// The component's return value goes into *document even when the status is an error, so the Result
// decides whether the handle may be used.
Result XmlpxdWrapper::createDocByFile(const std::string& path, void** document) {
    xmlpxd::CreateDocByFileFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::CreateDocByFile, &function);
        bound != ResultSuccess) {
        return bound;
    }
    // Zero converts to ResultSuccess, so a call that leaves the status alone counts as successful.
    ErrorCode error = 0;
    *document = function(path.c_str(), &error);
    return ConvertXmlpxdErrorCodeToDplResult(error);
}

Result XmlpxdWrapper::getDocumentElement(const void* document, void** root) {
    xmlpxd::GetDocumentElementFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::GetDocumentElement, &function);
        bound != ResultSuccess) {
        return bound;
    }
    ErrorCode error = 0;
    *root = function(document, &error);
    return ConvertXmlpxdErrorCodeToDplResult(error);
}

// No status comes back from this function: success means only that it was found and called.
Result XmlpxdWrapper::deleteDoc(void* document) {
    xmlpxd::DeleteDocFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::DeleteDoc, &function); bound != ResultSuccess) {
        return bound;
    }
    function(document);
    return ResultSuccess;
}

// As with deleteDoc, the Result covers the binding and not the deletion itself.
Result XmlpxdWrapper::deleteNode(void* node) {
    xmlpxd::DeleteNodeFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::DeleteNode, &function); bound != ResultSuccess) {
        return bound;
    }
    function(node);
    return ResultSuccess;
}

Result XmlpxdWrapper::getFirstChild(const void* node, void** child) {
    xmlpxd::GetFirstChildFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::GetFirstChild, &function); bound != ResultSuccess) {
        return bound;
    }
    ErrorCode error = 0;
    *child = function(node, &error);
    return ConvertXmlpxdErrorCodeToDplResult(error);
}

namespace {

// Takes the binding step as a callable because this free function has no access to the wrapper's
// members; the getters pass a lambda that names their slot. The buffer and its size go to the
// component unchecked, and *length receives whatever it returns.
template <typename Bind>
Result callText(Bind bind, const void* handle, char* buffer, unsigned long size,
                unsigned long* length) {
    TextFunction function = nullptr;
    if (const Result bound = bind(&function); bound != ResultSuccess) {
        return bound;
    }
    ErrorCode error = 0;
    *length = function(handle, buffer, size, &error);
    return ConvertXmlpxdErrorCodeToDplResult(error);
}

} // namespace

Result XmlpxdWrapper::getElementName(const void* node, char* buffer, unsigned long size,
                                     unsigned long* length) {
    return callText([this](TextFunction* f) { return bind(FunctionSlot::GetElementName, f); }, node,
                    buffer, size, length);
}

Result XmlpxdWrapper::getElementValue(const void* node, char* buffer, unsigned long size,
                                      unsigned long* length) {
    return callText([this](TextFunction* f) { return bind(FunctionSlot::GetElementValue, f); },
                    node, buffer, size, length);
}

Result XmlpxdWrapper::getAttributeName(const void* attribute, char* buffer, unsigned long size,
                                       unsigned long* length) {
    return callText([this](TextFunction* f) { return bind(FunctionSlot::GetAttributeName, f); },
                    attribute, buffer, size, length);
}

Result XmlpxdWrapper::getAttributeValue(const void* attribute, char* buffer, unsigned long size,
                                        unsigned long* length) {
    return callText([this](TextFunction* f) { return bind(FunctionSlot::GetAttributeValue, f); },
                    attribute, buffer, size, length);
}

// The two counts arrive by different routes: *total is the function's return value, while *written
// is filled in by the component through the pointer.
Result XmlpxdWrapper::getElementsByElementName(const void* node, const char* name, void** handles,
                                               unsigned long capacity, unsigned long* written,
                                               unsigned long* total) {
    xmlpxd::GetElementsByElementNameFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::GetElementsByElementName, &function);
        bound != ResultSuccess) {
        return bound;
    }
    ErrorCode error = 0;
    *total = function(node, name, handles, capacity, written, &error);
    return ConvertXmlpxdErrorCodeToDplResult(error);
}

// Counts are reported as in getElementsByElementName, but without a name to filter by.
Result XmlpxdWrapper::getAttributes(const void* node, void** handles, unsigned long capacity,
                                    unsigned long* written, unsigned long* total) {
    xmlpxd::GetAttributesFunction function = nullptr;
    if (const Result bound = bind(FunctionSlot::GetAttributes, &function); bound != ResultSuccess) {
        return bound;
    }
    ErrorCode error = 0;
    *total = function(node, handles, capacity, written, &error);
    return ConvertXmlpxdErrorCodeToDplResult(error);
}

} // namespace dp::discovery
