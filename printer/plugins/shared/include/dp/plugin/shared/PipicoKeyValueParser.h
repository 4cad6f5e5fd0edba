// The element trees that cross to the command transport: searched by name
// and built from key-value lists by CPipicoKeyValueParser.
#pragma once

#include "dp/PicottInterface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ppcValue_t {
    std::string value;
    bool cdata = false;
};
using ppcKeyValueList = std::vector<std::pair<std::string, ppcValue_t>>;

// True only for "ravo:job_description", which is always written as CDATA.
bool needCDATA(const char* name);

class CPipicoKeyValueParser {
public:
    using ElementList = std::vector<const _tagXmlElemKeyValue*>;

    // Depth first in document order: e itself when its name matches, then
    // each child's matches. Names compare without regard to case.
    ElementList GetElement(const _tagXmlElemKeyValue* e, const char* name) const;
    // e's attributes of that name, then e itself when its name matches, then
    // each child's matches.
    ElementList GetAttribute(const _tagXmlElemKeyValue* e, const char* name) const;
    size_t GetElementCount(const _tagXmlElemKeyValue* e, const char* name) const;
    // Matching attributes of e and its children (elements are not counted).
    size_t GetAttributeCount(const _tagXmlElemKeyValue* e, const char* name) const;
    // True for null, or an element without children and attributes.
    bool IsBlankNode(const _tagXmlElemKeyValue* e) const;
    // One record per pair (array new, zero-filled); null for an empty list or
    // on failure. Free with DeleteNode.
    _tagXmlElemKeyValue* CreateKeyValue(const ppcKeyValueList& list) const;
    _tagXmlElemKeyValue* CreateNode(const ppcKeyValueList& list) const;
    bool SetChild(_tagXmlElemKeyValue* e, const ppcKeyValueList& list) const;
    bool SetAttribute(_tagXmlElemKeyValue* e, const ppcKeyValueList& list) const;
    // Frees the records' texts, attributes and children, then the array.
    void DeleteNode(_tagXmlElemKeyValue* array, uint32_t count) const;
};
