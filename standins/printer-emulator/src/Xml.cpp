/*
 * Parses XML documents with libxml2 and turns them into plain C++ values. Each reader loads its
 * text into a document tree that lives only for the call, and copies out what it needs before the
 * tree is freed. Commands and answers share one shape, a root with a contents element that holds a
 * param_set, and paramSetOf finds both parts for parseCommand and answerItems. Lookups on that
 * path go by local name, while the names handed to callers keep their prefix.
 */
#include "Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace printeremu {

namespace {

// Lets unique_ptr free the tree on every return path. All xmlNode pointers taken from it end with
// it.
struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

// Yields null when the text is not well-formed. Parser messages are switched off, so that null is
// the only sign of failure.
DocPtr readDocument(const std::string& text) {
    return DocPtr(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

std::string qualifiedName(const xmlNode* node) {
    std::string name = reinterpret_cast<const char*>(node->name);
    if (node->ns != nullptr && node->ns->prefix != nullptr)
        return std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":" + name;
    return name;
}

// Joins the text directly under the node and skips text inside child elements: <a>x<b>y</b>z</a>
// gives "xz". CDATA counts as text.
std::string textOf(const xmlNode* node) {
    std::string text;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            if (child->content != nullptr)
                text += reinterpret_cast<const char*>(child->content);
    return text;
}

// libxml2 keeps the prefix apart from name, so this matches the element whatever prefix the
// document uses.
const xmlNode* firstChildNamed(const xmlNode* parent, const char* localName) {
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE &&
            std::strcmp(reinterpret_cast<const char*>(child->name), localName) == 0)
            return child;
    return nullptr;
}

// Copies the node and everything below it by recursion. Attributes are stored under their local
// name, without a prefix.
Element toElement(const xmlNode* node) {
    Element element;
    element.name = qualifiedName(node);
    element.text = textOf(node);
    for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
        // libxml2 allocates this string, so it is copied and then freed. An empty attribute may
        // come back as null and is stored as "".
        xmlChar* value = xmlNodeListGetString(node->doc, attr->children, 1);
        element.attributes[reinterpret_cast<const char*>(attr->name)] =
            value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
    }
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(toElement(child));
    return element;
}

// The result points into doc and is valid only while doc lives. contentsOut is set as soon as
// contents is found, even if the param_set is missing.
const xmlNode* paramSetOf(xmlDoc* doc, const xmlNode** contentsOut) {
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (root == nullptr)
        return nullptr;
    const xmlNode* contents = firstChildNamed(root, "contents");
    if (contents == nullptr)
        return nullptr;
    if (contentsOut != nullptr)
        *contentsOut = contents;
    return firstChildNamed(contents, "param_set");
}

} // namespace

bool parseCommand(const std::string& document, Command* command) {
    DocPtr doc = readDocument(document);
    if (!doc)
        return false;
    // The command is left untouched until the param_set has been found, so a false return changes
    // nothing in it.
    const xmlNode* contents = nullptr;
    const xmlNode* paramSet = paramSetOf(doc.get(), &contents);
    if (paramSet == nullptr)
        return false;
    if (const xmlNode* operation = firstChildNamed(contents, "operation"))
        command->operation = textOf(operation);
    // Null when the attribute is absent; the service is then empty, which usbWrite accepts for job
    // operations.
    xmlChar* service = xmlGetProp(paramSet, reinterpret_cast<const xmlChar*>("servicetype"));
    command->service = service ? reinterpret_cast<const char*>(service) : "";
    xmlFree(service);
    command->params.clear();
    for (const xmlNode* child = paramSet->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            command->params.push_back(toElement(child));
    command->parsed = true;
    return true;
}

bool answerItems(const std::string& document,
                 std::vector<std::pair<std::string, std::string>>* items) {
    DocPtr doc = readDocument(document);
    if (!doc)
        return false;
    const xmlNode* paramSet = paramSetOf(doc.get(), nullptr);
    if (paramSet == nullptr)
        return false;
    // Cleared only once the document has proved readable, so on failure the caller keeps the old
    // items.
    items->clear();
    for (const xmlNode* child = paramSet->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const std::string name = qualifiedName(child);
        if (name == "ravo:response" || name == "ravo:response_detail")
            continue;
        xmlBuffer* buffer = xmlBufferCreate();
        // Level 0 and format 0 write the element without added indentation. Namespaces declared
        // further up are not repeated in the piece; declaredNamespaces gets them from the root.
        xmlNodeDump(buffer, doc.get(), const_cast<xmlNode*>(child), 0, 0);
        items->emplace_back(name,
                            std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                                        static_cast<size_t>(xmlBufferLength(buffer))));
        xmlBufferFree(buffer);
    }
    return true;
}

bool declaredNamespaces(const std::string& document, std::string* common, std::string* vendor) {
    DocPtr doc = readDocument(document);
    if (!doc)
        return false;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr)
        return false;
    common->clear();
    vendor->clear();
    // Only declarations on the root element count. A prefix that is not declared there leaves its
    // string empty, and the result is still true.
    for (const xmlNs* ns = root->nsDef; ns != nullptr; ns = ns->next) {
        if (ns->prefix == nullptr || ns->href == nullptr)
            continue;
        const std::string prefix = reinterpret_cast<const char*>(ns->prefix);
        if (prefix == "ravo")
            *common = reinterpret_cast<const char*>(ns->href);
        else if (prefix == "vqz")
            *vendor = reinterpret_cast<const char*>(ns->href);
    }
    return true;
}

// Works in one pass over the input, so its own output is never escaped again: "a<b" becomes
// "a&lt;b", while "&lt;" becomes "&amp;lt;". Apostrophes stay as they are, so an attribute value
// must be put in double quotes.
std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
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
        default:
            out += c;
        }
    }
    return out;
}

} // namespace printeremu
