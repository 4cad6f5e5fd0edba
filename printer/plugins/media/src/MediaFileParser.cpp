// XPath selections and value reads and writes of the media file parsers.
#include "MediaFileParser.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

namespace media {

namespace {

constexpr unsigned int kMediaFileParserMemory = 1;
constexpr unsigned int kMediaFileParserNullArgument = 2;
constexpr unsigned int kMediaFileParserNotFound = 4;

// A text of the wrapper's readers, freed at the end of a scope.
struct OwnedText {
    // The null start makes the destructor harmless when a reader fails before it sets the pointer.
    char* text = nullptr;
    ~OwnedText() { delete[] text; }
};

} // namespace

// Runs one selection and hands over an array of exactly the handles found, which the caller then
// owns. It takes one wrapper call for up to 31 matches and three from 32 on: the first try, the
// count and the fill.
unsigned int CMediaFileParser::select(const void* node, const char* xpath, bool inElement,
                                      void**& nodes, unsigned long& count) const {
    // Cleared before the checks, so after a failure a CNodeList that passed in its members sees
    // null and 0 and releases nothing.
    nodes = nullptr;
    count = 0;
    if (m_wrapper == nullptr || node == nullptr || xpath == nullptr)
        return kMediaFileParserNullArgument;
    const auto call = [&](void** array, unsigned long capacity, unsigned long* filled) {
        return inElement ? m_wrapper->SelectNodesInElement(node, xpath, array, capacity, filled)
                         : m_wrapper->XdSelectNodes(node, xpath, array, capacity, filled);
    };
    // Most selections match a few nodes: one call into a buffer on the
    // stack finds them all. Only a buffer it fills up is given back for the
    // count and a second call into an array of that size.
    constexpr unsigned long kFirstCapacity = 32;
    // Zeroed so that the release loop further down can tell filled slots from unused ones.
    void* first[kFirstCapacity] = {};
    unsigned long found = 0;
    if (const unsigned int status = call(first, kFirstCapacity, &found); status != 0)
        return status;
    if (found == 0)
        return kMediaFileParserNotFound;
    // Fewer than 32 proves that nothing was cut off: 5 matches go into an array of 5. Exactly 32
    // may be all of them or only the first part, so that case goes on to the count.
    if (found < kFirstCapacity) {
        void** array = new (std::nothrow) void*[found];
        if (array == nullptr) {
            // The handles have no owner yet, so they must be released here before the error goes
            // out.
            for (unsigned long i = 0; i < found; ++i)
                m_wrapper->XdDeleteNode(first[i]);
            return kMediaFileParserMemory;
        }
        // The handles move to the new array. They must not be released through the stack buffer as
        // well.
        std::copy(first, first + found, array);
        nodes = array;
        count = found;
        return 0;
    }
    // The second selection fetches the handles anew, so those of the first try are given back
    // before it.
    for (void* handle : first)
        if (handle != nullptr)
            m_wrapper->XdDeleteNode(handle);
    unsigned long total = 0;
    // A null array with capacity 0 asks for the number of matches alone.
    const unsigned int counted = call(nullptr, 0, &total);
    if (counted != 0)
        return counted;
    if (total == 0)
        return kMediaFileParserNotFound;
    // The trailing parentheses set every slot to null, which the cleanup below relies on to skip
    // the unfilled ones.
    void** array = new (std::nothrow) void*[total]();
    if (array == nullptr)
        return kMediaFileParserMemory;
    unsigned long filled = 0;
    const unsigned int second = call(array, total, &filled);
    // Keeps the count within the array, since ReleaseNodes and the callers walk as far as it says.
    if (filled > total)
        filled = total;
    // The cleanup goes over total slots and not filled, because a failing call may have stored
    // handles without counting them. A fill that succeeds but brings nothing after a nonzero count
    // is reported as 1.
    if (second != 0 || filled == 0) {
        for (unsigned long i = 0; i < total; ++i)
            if (array[i] != nullptr)
                m_wrapper->XdDeleteNode(array[i]);
        delete[] array;
        return second != 0 ? second : kMediaFileParserMemory;
    }
    nodes = array;
    count = filled;
    return 0;
}

// Copies size() + 1 characters, so the end mark comes along: "abc" takes 4 bytes.
char* newTextCopy(const std::string& text) {
    char* copy = new (std::nothrow) char[text.size() + 1];
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void* CMediaFileParser::OpenDocument(const char* path, unsigned int& status) const {
    void* document = m_wrapper->XdCreateDocByFile(path, &status);
    // A document that comes with a nonzero status counts as failed and is deleted here, so callers
    // need to test only the returned pointer.
    if (document != nullptr && status != 0) {
        m_wrapper->XdDeleteDoc(document);
        return nullptr;
    }
    return document;
}

// Differs from GetNodesInElement only in the inElement flag, which makes select call XdSelectNodes
// instead of SelectNodesInElement.
unsigned int CMediaFileParser::GetNodes(const void* node, const char* xpath, void**& nodes,
                                        unsigned long& count) const {
    return select(node, xpath, false, nodes, count);
}

unsigned int CMediaFileParser::GetNodesInElement(const void* element, const char* xpath,
                                                 void**& nodes, unsigned long& count) const {
    return select(element, xpath, true, nodes, count);
}

// count must be the number that came with the array. As the pointer is cleared at the end, a
// second call with the same variable does nothing.
void CMediaFileParser::ReleaseNodes(void**& nodes, unsigned long count) const {
    if (count == 0 || nodes == nullptr)
        return;
    for (unsigned long i = 0; i < count; ++i)
        if (nodes[i] != nullptr && m_wrapper != nullptr)
            m_wrapper->XdDeleteNode(nodes[i]);
    delete[] nodes;
    nodes = nullptr;
}

// Selects every match but reads only the first: with 3 matches, nodes[0] gives the value and all 3
// handles are released. value stays as it was on any failure.
unsigned int CMediaFileParser::firstValue(const void* node, const char* xpath, bool inElement,
                                          bool attribute, std::string& value) const {
    // Declared before the selection, so each return below releases the handles. The index 0
    // further down is valid because select reports 4 rather than success with an empty list.
    CNodeList list(*this);
    if (const unsigned int status = select(node, xpath, inElement, list.nodes, list.count);
        status != 0)
        return status;
    OwnedText text;
    const unsigned int status = attribute
                                    ? m_wrapper->GetAttributeValueString(list.nodes[0], &text.text)
                                    : m_wrapper->GetElementValueString(list.nodes[0], &text.text);
    if (status != 0)
        return status;
    // An element or attribute without text succeeds with an empty string, which keeps it apart
    // from a missing one (4).
    value = text.text != nullptr ? text.text : "";
    return 0;
}

// The four readers by XPath differ in two flags alone: inElement chooses the selection call and
// attribute chooses which kind of value is read.
unsigned int CMediaFileParser::GetElementValueByXPath(const void* node, const char* xpath,
                                                      std::string& value) const {
    return firstValue(node, xpath, false, false, value);
}

unsigned int CMediaFileParser::GetAttributeValueByXPath(const void* node, const char* xpath,
                                                        std::string& value) const {
    return firstValue(node, xpath, false, true, value);
}

unsigned int CMediaFileParser::GetElementValueInElementByXPath(const void* element,
                                                               const char* xpath,
                                                               std::string& value) const {
    return firstValue(element, xpath, true, false, value);
}

unsigned int CMediaFileParser::GetAttributeValueInElementByXPath(const void* element,
                                                                 const char* xpath,
                                                                 std::string& value) const {
    return firstValue(element, xpath, true, true, value);
}

// Walks the element's attributes instead of using an XPath, because XPath compares names by exact
// letter case.
unsigned int CMediaFileParser::GetAttributeValue(const void* element, const char* name,
                                                 std::string& value) const {
    if (m_wrapper == nullptr || element == nullptr || name == nullptr)
        return kMediaFileParserNullArgument;
    void** attributes = nullptr;
    unsigned long count = 0;
    if (const unsigned int status = m_wrapper->GetAttributesNode(element, &attributes, &count);
        status != 0)
        return status;
    if (count == 0)
        return kMediaFileParserNotFound;
    // Stays at 4 unless the loop finds the name or a name read fails.
    unsigned int result = kMediaFileParserNotFound;
    for (unsigned long i = 0; i < count; ++i) {
        // Lives for one pass, so each name is freed before the next is read.
        OwnedText attributeName;
        const unsigned int status =
            m_wrapper->GetAttributeNameString(attributes[i], &attributeName.text);
        // An unreadable name ends the search with its status, even if a later attribute would have
        // matched.
        if (status != 0) {
            result = status;
            break;
        }
        if (::strcasecmp(attributeName.text, name) == 0) {
            OwnedText text;
            result = m_wrapper->GetAttributeValueString(attributes[i], &text.text);
            if (result == 0)
                value = text.text != nullptr ? text.text : "";
            break;
        }
    }
    // Both ways out of the loop use break instead of return so that they reach this release.
    ReleaseNodes(attributes, count);
    return result;
}

// Writes one value to every match and changes existing nodes only: when the XPath selects nothing,
// the result is 4 and nothing is created. m_wrapper needs no check of its own, since select has
// already refused a null one.
unsigned int CMediaFileParser::setEach(const void* node, const char* xpath, bool inElement,
                                       const char* value, int flag, bool attribute) const {
    // Matters for the two setters that take a const char*; the std::string ones pass c_str(),
    // which is never null.
    if (value == nullptr)
        return kMediaFileParserNullArgument;
    CNodeList list(*this);
    if (const unsigned int status = select(node, xpath, inElement, list.nodes, list.count);
        status != 0)
        return status;
    unsigned int status = 0;
    // There is no rollback. If the third of 5 nodes fails, the first two keep the new value and
    // the last two are not touched.
    for (unsigned long i = 0; i < list.count && status == 0; ++i)
        status = attribute ? m_wrapper->XdPutAttributeValue(list.nodes[i], value)
                           : m_wrapper->XdSetElementValue(list.nodes[i], value, flag);
    return status;
}

unsigned int CMediaFileParser::SetElementValueByXPath(const void* node, const char* xpath,
                                                      const char* value, int flag) const {
    return setEach(node, xpath, false, value, flag, false);
}

unsigned int CMediaFileParser::SetElementValueInElementByXPath(const void* element,
                                                               const char* xpath,
                                                               const std::string& value,
                                                               int flag) const {
    return setEach(element, xpath, true, value.c_str(), flag, false);
}

unsigned int CMediaFileParser::SetAttributeValueByXPath(const void* node, const char* xpath,
                                                        const char* value) const {
    // The flag is passed as 0 only to fill the parameter; setEach uses it for elements, not for
    // attributes.
    return setEach(node, xpath, false, value, 0, true);
}

unsigned int CMediaFileParser::SetAttributeValueInElementByXPath(const void* element,
                                                                 const char* xpath,
                                                                 const std::string& value) const {
    return setEach(element, xpath, true, value.c_str(), 0, true);
}

// Stops at the first child that can't be removed; the children before it are already gone by then.
// An empty list of children is a success.
unsigned int CMediaFileParser::RemoveAllChildElements(void* element) const {
    if (m_wrapper == nullptr || element == nullptr)
        return kMediaFileParserNullArgument;
    // Removing a child does not replace giving back its handle; the list does that for all of them
    // on return.
    CNodeList children(*this);
    if (const unsigned int status =
            m_wrapper->GetAllChildElementsNode(element, &children.nodes, &children.count);
        status != 0)
        return status;
    unsigned int status = 0;
    for (unsigned long i = 0; i < children.count && status == 0; ++i)
        status = m_wrapper->XdRemoveElement(children.nodes[i]);
    return status;
}

// Looks through handles the caller already holds and neither selects nor releases any. The text
// goes straight to the caller, who frees it with delete[].
unsigned int CMediaFileParser::GetElementValueInElements(void* const* elements, unsigned long count,
                                                         const char* attributeName,
                                                         const char* attributeValue,
                                                         char** value) const {
    if (m_wrapper == nullptr || elements == nullptr || attributeName == nullptr ||
        attributeValue == nullptr || value == nullptr)
        return kMediaFileParserNullArgument;
    *value = nullptr;
    for (unsigned long i = 0; i < count; ++i) {
        std::string text;
        // An element that lacks the attribute, or whose attribute can't be read, is passed over
        // and does not end the search.
        if (GetAttributeValue(elements[i], attributeName, text) != 0)
            continue;
        // The first match decides: if reading its value fails, that status is returned and later
        // elements are not tried.
        if (::strcasecmp(text.c_str(), attributeValue) == 0)
            return m_wrapper->GetElementValueString(elements[i], value);
    }
    return kMediaFileParserNotFound;
}

} // namespace media
