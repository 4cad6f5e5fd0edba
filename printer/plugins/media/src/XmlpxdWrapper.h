// The binding to the XML DOM component "qzwbclxmlpxd.plugin": loaded beside
// the plug-in under the "xmlpxd" named lock, all 34 functions bound by name
// or none, one forwarding method per function. One wrapper per export call;
// a component bound whole stays open for the plug-in's life and later
// wrappers of its path take its functions without looking them up again.
#pragma once

#include "dp/XmlpxdInterface.h"
#include "dp/plugin/shared/AdmBase.h"

#include <cstddef>

namespace media {

// Documents, nodes and attributes are handled as untyped void pointers that only the component can
// interpret. The function pointers below start null, so Initialize must have returned true before
// a forwarding method is used. Outcomes come back in two ways: calls that return a handle or a
// length report through their status pointer, while those returning unsigned int without one have
// just that result to report with. A new function needs a forwarding method, a pointer member and
// a binding in Initialize, kept in step.
class CXmlpxdWrapper {
public:
    CXmlpxdWrapper() = default;
    // Releases the component.
    virtual ~CXmlpxdWrapper();
    // A copy would hold the same bundle_ handle and both destructors would then release it.
    // Deleting the copy operations also leaves the class without move operations, so a wrapper is
    // shared by pointer, as in CHmiParser(&wrapper).
    CXmlpxdWrapper(const CXmlpxdWrapper&) = delete;
    CXmlpxdWrapper& operator=(const CXmlpxdWrapper&) = delete;

    // True when the component is loaded and every function is bound.
    bool Initialize();
    // The component's path beside the plug-in.
    virtual bool GetLibraryPath(char_t* buffer, size_t size);

    // The component's functions, arguments passed on unchanged.
    void* XdCreateDocByBin(const unsigned char* data, unsigned long length, int flag,
                           unsigned int* status);
    void* XdCreateDocByFile(const char* path, unsigned int* status);
    void* XdCreateNewDoc(const char* rootName, const char* namespaceUri, const char* version,
                         unsigned int* status);
    // Returns nothing, so a caller can't learn of a failure; the same holds for XdDeleteNode.
    void XdDeleteDoc(void* document);
    // Lengths and counts are unsigned long, which is 64 bits wide on macOS and 32 bits on Windows,
    // so a pointer to a uint32_t can't stand in for one on both.
    unsigned long XdGetXMLandAppDataBin(void* document, unsigned char* buffer, unsigned long size,
                                        unsigned int* status);
    unsigned int XdSave(void* document, const char* path);
    unsigned long XdGetAppData(void* document, unsigned char* buffer, unsigned long size,
                               unsigned int* status);
    unsigned int XdSetAppData(void* document, const unsigned char* data, unsigned long size);
    // Releases one node handle. Callers of the handle lists below owe one such call per entry.
    // XdRemoveElement is a different call, with a result of its own.
    void XdDeleteNode(void* node);
    void* XdGetDocumentElement(const void* document, unsigned int* status);
    void* XdCreateElement(void* parent, const char* name, const char* namespaceUri,
                          unsigned int* status);
    void* XdCreateElementWithValue(void* parent, const char* name, const char* value,
                                   const char* namespaceUri, int flag, unsigned int* status);
    // Fills an array that the caller supplies and sizes. Only child elements and attributes have
    // an allocating counterpart, in GetAllChildElementsNode and GetAttributesNode.
    unsigned long XdGetElementsByElementName(const void* node, const char* name, void** nodes,
                                             unsigned long capacity, unsigned long* count,
                                             unsigned int* status);
    unsigned long XdGetAllChildElements(const void* node, void** nodes, unsigned long capacity,
                                        unsigned long* count, unsigned int* status);
    void* XdGetFirstChild(const void* node, unsigned int* status);
    void* XdGetNextSibling(const void* node, unsigned int* status);
    void* XdGetParentNode(const void* node, unsigned int* status);
    void* XdCloneElement(const void* element, int flag, unsigned int* status);
    unsigned long XdGetElementName(const void* node, char* buffer, unsigned long size,
                                   unsigned int* status);
    void* XdAppendChild(void* parent, void* child, unsigned int* status);
    unsigned int XdRemoveElement(void* element);
    void* XdReplaceChild(void* parent, void* newChild, void* oldChild, unsigned int* status);
    unsigned int XdSetElementValue(void* element, const char* value, int flag);
    unsigned long XdGetElementValue(const void* node, char* buffer, unsigned long size,
                                    unsigned int* status);
    // The one text call without a String helper, so its callers bring their own buffer and size.
    unsigned long XdGetElementText(const void* node, char* buffer, unsigned long size,
                                   unsigned int* status);
    // A bare bool without a status: a failed call can't be told from a node without CDATA.
    bool NodeHasCdata(const void* node);
    unsigned long XdGetAttributes(const void* element, void** nodes, unsigned long capacity,
                                  unsigned long* count, unsigned int* status);
    unsigned long XdGetAttributeName(const void* attribute, char* buffer, unsigned long size,
                                     unsigned int* status);
    unsigned long XdGetAttributeValue(const void* attribute, char* buffer, unsigned long size,
                                      unsigned int* status);
    unsigned int XdPutAttributeValue(void* attribute, const char* value);
    unsigned int XdRemoveAttribute(void* element, const char* name);
    unsigned int XdSetAttribute(void* element, const char* name, const char* value);
    unsigned int XdSelectNodes(const void* node, const char* xpath, void** nodes,
                               unsigned long capacity, unsigned long* count);
    unsigned int SelectNodesInElement(const void* element, const char* xpath, void** nodes,
                                      unsigned long capacity, unsigned long* count);

    // Texts in a new buffer (array new; the caller frees it with delete[]),
    // read with the two-call protocol. 0, 1 (memory) or the component's status.
    unsigned int GetElementNameString(const void* node, char** text);
    unsigned int GetElementValueString(const void* node, char** text);
    unsigned int GetAttributeNameString(const void* attribute, char** text);
    unsigned int GetAttributeValueString(const void* attribute, char** text);
    // Handle lists in a new array (array new), each handle released with
    // XdDeleteNode and the array with delete[]. A count of 0 gives no array.
    // 0, 1 (memory), 2 (null argument) or the component's status.
    unsigned int GetAllChildElementsNode(const void* node, void*** nodes, unsigned long* count);
    // A loop over count needs no special case for an element without attributes: at 0 it never
    // touches nodes.
    unsigned int GetAttributesNode(const void* element, void*** nodes, unsigned long* count);

private:
    using TextReader = dp::xmlpxd::GetTextFunction;
    // The String helpers all have the same shape, so one routine can run the two calls for them:
    // read is the bound function, node the handle given to it, and text receives the new buffer,
    // which then belongs to the caller.
    unsigned int readString(TextReader read, const void* node, bool isName, const char* failure,
                            char** text);

    // Held as void*, which keeps the platform's library type out of this header. Null until a
    // component is loaded.
    void* bundle_ = nullptr;
    dp::xmlpxd::CreateDocByBinFunction createDocByBin_ = nullptr;
    dp::xmlpxd::CreateDocByFileFunction createDocByFile_ = nullptr;
    dp::xmlpxd::CreateNewDocFunction createNewDoc_ = nullptr;
    dp::xmlpxd::DeleteDocFunction deleteDoc_ = nullptr;
    dp::xmlpxd::GetXMLandAppDataBinFunction getXmlAndAppDataBin_ = nullptr;
    dp::xmlpxd::SaveFunction save_ = nullptr;
    dp::xmlpxd::GetAppDataFunction getAppData_ = nullptr;
    dp::xmlpxd::SetAppDataFunction setAppData_ = nullptr;
    dp::xmlpxd::DeleteNodeFunction deleteNode_ = nullptr;
    dp::xmlpxd::GetDocumentElementFunction getDocumentElement_ = nullptr;
    dp::xmlpxd::CreateElementFunction createElement_ = nullptr;
    dp::xmlpxd::CreateElementWithValueFunction createElementWithValue_ = nullptr;
    dp::xmlpxd::GetElementsByElementNameFunction getElementsByElementName_ = nullptr;
    dp::xmlpxd::GetAllChildElementsFunction getAllChildElements_ = nullptr;
    dp::xmlpxd::GetFirstChildFunction getFirstChild_ = nullptr;
    dp::xmlpxd::GetNextSiblingFunction getNextSibling_ = nullptr;
    dp::xmlpxd::GetParentNodeFunction getParentNode_ = nullptr;
    dp::xmlpxd::CloneElementFunction cloneElement_ = nullptr;
    // Five members have the type GetTextFunction: the element's name, value and text and the
    // attribute's name and value. The compiler can't catch one bound under another's function
    // name; it would show up only as wrong text.
    dp::xmlpxd::GetTextFunction getElementName_ = nullptr;
    dp::xmlpxd::AppendChildFunction appendChild_ = nullptr;
    dp::xmlpxd::RemoveElementFunction removeElement_ = nullptr;
    dp::xmlpxd::ReplaceChildFunction replaceChild_ = nullptr;
    dp::xmlpxd::SetElementValueFunction setElementValue_ = nullptr;
    dp::xmlpxd::GetTextFunction getElementValue_ = nullptr;
    dp::xmlpxd::GetTextFunction getElementText_ = nullptr;
    dp::xmlpxd::NodeHasCDataFunction nodeHasCData_ = nullptr;
    dp::xmlpxd::GetAttributesFunction getAttributes_ = nullptr;
    dp::xmlpxd::GetTextFunction getAttributeName_ = nullptr;
    dp::xmlpxd::GetTextFunction getAttributeValue_ = nullptr;
    dp::xmlpxd::PutAttributeValueFunction putAttributeValue_ = nullptr;
    dp::xmlpxd::RemoveAttributeFunction removeAttribute_ = nullptr;
    dp::xmlpxd::SetAttributeFunction setAttribute_ = nullptr;
    dp::xmlpxd::SelectNodesFunction selectNodes_ = nullptr;
    // Shares its type with selectNodes_, so only the name used in the lookup keeps the two apart.
    dp::xmlpxd::SelectNodesFunction selectNodesInElement_ = nullptr;
};

} // namespace media
