// The base of the media file parsers: XPath selections and value reads and
// writes over the XML component. A node argument may be a document or an
// element. Results: 0, 1 (memory, nothing handed out), 2 (null argument),
// 4 (nothing selected) or the component's status.
#pragma once

#include "XmlpxdWrapper.h"

#include <string>

namespace media {

// A copy of the text from array new (given back with delete[]); null when
// out of memory.
char* newTextCopy(const std::string& text);

class CMediaFileParser {
public:
    // The wrapper stays the caller's and must be initialised.
    explicit CMediaFileParser(CXmlpxdWrapper* wrapper)
        : m_wrapper(wrapper) {}
    virtual ~CMediaFileParser() = default;
    CMediaFileParser(const CMediaFileParser&) = delete;
    CMediaFileParser& operator=(const CMediaFileParser&) = delete;

    // The selected handles (XPath relative to the document, or to the
    // element), given back with ReleaseNodes.
    unsigned int GetNodes(const void* node, const char* xpath, void**& nodes,
                          unsigned long& count) const;
    unsigned int GetNodesInElement(const void* element, const char* xpath, void**& nodes,
                                   unsigned long& count) const;
    // Releases every handle and the array; clears the pointer.
    void ReleaseNodes(void**& nodes, unsigned long count) const;

    // The value of the first selected node.
    unsigned int GetElementValueByXPath(const void* node, const char* xpath,
                                        std::string& value) const;
    unsigned int GetAttributeValueByXPath(const void* node, const char* xpath,
                                          std::string& value) const;
    unsigned int GetElementValueInElementByXPath(const void* element, const char* xpath,
                                                 std::string& value) const;
    unsigned int GetAttributeValueInElementByXPath(const void* element, const char* xpath,
                                                   std::string& value) const;
    // The element's attribute of that name, in any letter case.
    unsigned int GetAttributeValue(const void* element, const char* name, std::string& value) const;

    // Sets every selected element or attribute; stops at the first failure.
    unsigned int SetElementValueByXPath(const void* node, const char* xpath, const char* value,
                                        int flag) const;
    unsigned int SetElementValueInElementByXPath(const void* element, const char* xpath,
                                                 const std::string& value, int flag) const;
    unsigned int SetAttributeValueByXPath(const void* node, const char* xpath,
                                          const char* value) const;
    unsigned int SetAttributeValueInElementByXPath(const void* element, const char* xpath,
                                                   const std::string& value) const;

    unsigned int RemoveAllChildElements(void* element) const;
    // The value (array new) of the first element whose attribute of that name
    // equals the value, in any letter case; 4 when none does.
    unsigned int GetElementValueInElements(void* const* elements, unsigned long count,
                                           const char* attributeName, const char* attributeValue,
                                           char** value) const;

protected:
    // The document read from the file, or null (with the component's status,
    // 0 when it gave none) after giving back what it read in part.
    void* OpenDocument(const char* path, unsigned int& status) const;

    CXmlpxdWrapper* m_wrapper;

private:
    unsigned int select(const void* node, const char* xpath, bool inElement, void**& nodes,
                        unsigned long& count) const;
    unsigned int firstValue(const void* node, const char* xpath, bool inElement, bool attribute,
                            std::string& value) const;
    unsigned int setEach(const void* node, const char* xpath, bool inElement, const char* value,
                         int flag, bool attribute) const;
};

// Releases a list of handles at the end of a scope.
class CNodeList {
public:
    explicit CNodeList(const CMediaFileParser& parser)
        : parser_(parser) {}
    ~CNodeList() { parser_.ReleaseNodes(nodes, count); }
    CNodeList(const CNodeList&) = delete;
    CNodeList& operator=(const CNodeList&) = delete;
    void** nodes = nullptr;
    unsigned long count = 0;

private:
    const CMediaFileParser& parser_;
};

} // namespace media
