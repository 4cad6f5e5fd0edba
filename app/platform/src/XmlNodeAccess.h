// Reading libxml2 trees as the user-data files do: the first child element of
// a name, an element's whole text content, an attribute's value.
#pragma once

#include "qmk/base/XmlRead.h"

#include <libxml/tree.h>

#include <string>

namespace qmk::platform::xmlnode {

inline bool isElementNamed(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && base::xml::qualifiedName(node->name, node->ns) == name;
}

// None when the parent has no element of that name.
inline const xmlNode* firstChildNamed(const xmlNode* parent, const char* name) {
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (isElementNamed(child, name)) {
            return child;
        }
    }
    return nullptr;
}

// All the text below the node, untrimmed.
inline std::string contentOf(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = base::xml::textOf(content);
    xmlFree(content);
    return text;
}

// False when the node has no attribute of that name.
inline bool attributeOf(const xmlNode* node, const char* name, std::string& value) {
    xmlChar* text = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    if (text == nullptr) {
        return false;
    }
    value = base::xml::textOf(text);
    xmlFree(text);
    return true;
}

} // namespace qmk::platform::xmlnode
