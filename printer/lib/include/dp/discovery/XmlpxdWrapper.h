// The binding of the XML component "qzwbclxmlpxd.plugin": one wrapper per
// process that loads the component on first need and looks each of its
// functions up by name at its first call (again after freeLibrary).
//
// Every call returns a dp::Result: the load's result when the component
// cannot be loaded, 100001 when the function is missing (out-parameters
// then stay untouched), else the component's error code mapped by
// ConvertXmlpxdErrorCodeToDplResult. The component's return value is
// stored in the last out-parameter also when its error code is not 0.
// Every handle the component hands out belongs to the caller.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/ComLibWrapperBase.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <string>

namespace dp::discovery {

// 0, 1, 2, 3, 4 give 0, 1, 6, 9, 31; every other value 1.
DP_EXPORT Result ConvertXmlpxdErrorCodeToDplResult(unsigned int errorCode);

class DP_EXPORT XmlpxdWrapper : public ComLibWrapperBase {
public:
    static XmlpxdWrapper& instance();
    ~XmlpxdWrapper() override;

    // 0 when loaded already; otherwise ComLibWrapperBase::loadLibrary's
    // result. A failed load is tried again by the next call.
    Result loadLibrary();
    void freeLibrary();

    Result createDocByFile(const std::string& path, void** document);
    Result getDocumentElement(const void* document, void** root);
    Result deleteDoc(void* document);
    // Null is passed on as it is.
    Result deleteNode(void* node);
    Result getFirstChild(const void* node, void** child);
    // The text functions: with a null buffer and size 0 they give the length
    // in bytes without the NUL; with a buffer they write the text and a NUL.
    Result getElementName(const void* node, char* buffer, unsigned long size,
                          unsigned long* length);
    Result getElementValue(const void* node, char* buffer, unsigned long size,
                           unsigned long* length);
    // The list functions: total is the number of matches, written the number
    // of handles put into the buffer (at most capacity).
    Result getElementsByElementName(const void* node, const char* name, void** handles,
                                    unsigned long capacity, unsigned long* written,
                                    unsigned long* total);
    Result getAttributes(const void* node, void** handles, unsigned long capacity,
                         unsigned long* written, unsigned long* total);
    Result getAttributeName(const void* attribute, char* buffer, unsigned long size,
                            unsigned long* length);
    Result getAttributeValue(const void* attribute, char* buffer, unsigned long size,
                             unsigned long* length);

private:
    XmlpxdWrapper() = default;

    // The functions called, each with its slot of the addresses found.
    enum class FunctionSlot {
        CreateDocByFile,
        GetDocumentElement,
        DeleteDoc,
        DeleteNode,
        GetFirstChild,
        GetElementsByElementName,
        GetAttributes,
        GetElementName,
        GetElementValue,
        GetAttributeName,
        GetAttributeValue,
        Count
    };

    // The component's name of the function in the slot.
    static const char* nameOf(FunctionSlot slot);
    // Loads the component when needed and finds the function (looked up by
    // name the first time); 0 with the function, or the failure.
    template <typename Function> Result bind(FunctionSlot slot, Function* function);

    PlugInBundle bundle;
    // Emptied when the component is unloaded.
    std::array<std::atomic<void*>, static_cast<std::size_t>(FunctionSlot::Count)> addresses{};
};

} // namespace dp::discovery
