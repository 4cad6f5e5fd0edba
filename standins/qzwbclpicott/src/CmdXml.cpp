/*
 * Builds command documents as text and turns answer documents back into records. The writing side
 * appends to one string and checks names and characters as it goes, so a bad argument ends it
 * midway with a partial document. The reading side lets libxml2 build a tree, copies what it needs
 * into arrays made with new[], and frees the tree before returning. Both directions recurse over
 * the same element record under one depth limit. A record filled by readAnswer owns its arrays
 * until freeResponse releases them, which readAnswer does itself when it fails.
 */
#include "CmdXml.h"

#include "Codes.h"
#include "dp/RavoNamespace.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace picott {

namespace {

// Bounds the recursion of appendElement and convert. Parameters start at depth 0, so an element at
// depth 64 still passes and one at depth 65 fails the whole document.
constexpr int kMaxDepth = 64;

// Bytes from 0x80 up are taken as they are, so names with UTF-8 letters pass without being
// decoded. The parameter is unsigned because std::isalpha is undefined for negative values.
bool isNameStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool isNameChar(unsigned char c) {
    return isNameStart(c) || std::isdigit(c) || c == '-' || c == '.';
}

// A name without a colon, or prefix:local.
bool validName(const char* name, bool qualified) {
    // An empty name fails here too, as its terminating zero is no name start.
    if (name == nullptr || !isNameStart(static_cast<unsigned char>(name[0])))
        return false;
    bool colon = false;
    for (const char* c = name + 1; *c != '\0'; ++c) {
        // One colon is taken, and only when a name start follows it; the extra step then skips
        // that checked character. "a:b" passes, while "a:" and the second colon of "a:b:c" fall
        // through to isNameChar and fail.
        if (*c == ':' && qualified && !colon && isNameStart(static_cast<unsigned char>(c[1]))) {
            colon = true;
            ++c;
            continue;
        }
        if (!isNameChar(static_cast<unsigned char>(*c)))
            return false;
    }
    return true;
}

// Escaped text; false for characters XML 1.0 cannot carry.
bool appendEscaped(std::string* out, const char* text, bool attribute) {
    // Null text counts as empty and appends nothing.
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return false;
        switch (*c) {
        case '&':
            *out += "&amp;";
            break;
        case '<':
            *out += "&lt;";
            break;
        case '>':
            *out += "&gt;";
            break;
        // Inside an attribute the quote would end the value; in element text it can stand as it
        // is.
        case '"':
            *out += attribute ? "&quot;" : "\"";
            break;
        // A parser turns a literal carriage return into a line feed, so it goes out as a character
        // reference in text and attributes alike.
        case '\r':
            *out += "&#13;";
            break;
        // Attribute normalisation would turn a literal line feed or tab into a space, so in
        // attributes both are written as references. Element text keeps them.
        case '\n':
            *out += attribute ? "&#10;" : "\n";
            break;
        case '\t':
            *out += attribute ? "&#9;" : "\t";
            break;
        default:
            *out += *c;
        }
    }
    return true;
}

// Nothing is escaped in such a section, so control characters XML cannot carry are refused before
// the section is opened.
bool appendCData(std::string* out, const char* text) {
    std::string value = text != nullptr ? text : "";
    for (const unsigned char u : value)
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return false;
    *out += "<![CDATA[";
    // Start of the part not yet written. With the end mark found at index 1, characters 0 to 2 go
    // into the first section and this becomes 3, so the next section begins with the mark's last
    // character.
    size_t at = 0;
    // "]]>" cannot stand in a CDATA section: it is split over two.
    for (size_t end; (end = value.find("]]>", at)) != std::string::npos; at = end + 2)
        *out += value.substr(at, end + 2 - at) + "]]><![CDATA[";
    *out += value.substr(at) + "]]>";
    return true;
}

// Writes the element, its attributes, its text and then its children, in that order. A false from
// a nested call travels up to writeCommand, which gives up the whole document.
bool appendElement(std::string* out, const _tagXmlElemKeyValue& e, int depth) {
    if (depth > kMaxDepth || !validName(e.name, true))
        return false;
    *out += '<';
    *out += e.name;
    const _tagXmlElemKeyValue* attributes = e.attributes;
    // A null array counts as empty whatever its count says; the children below are treated the
    // same way.
    for (uint32_t i = 0; attributes != nullptr && i < e.attributeCount; ++i) {
        if (!validName(attributes[i].name, true))
            return false;
        *out += ' ';
        *out += attributes[i].name;
        *out += "=\"";
        if (!appendEscaped(out, attributes[i].value, true))
            return false;
        *out += '"';
    }
    *out += '>';
    // An empty value writes nothing between the tags, even with the cdata flag set.
    if (e.value != nullptr && *e.value != '\0') {
        if (!(e.cdata != 0 ? appendCData(out, e.value) : appendEscaped(out, e.value, false)))
            return false;
    }
    const _tagXmlElemKeyValue* children = e.children;
    for (uint32_t i = 0; children != nullptr && i < e.childCount; ++i)
        if (!appendElement(out, children[i], depth + 1))
            return false;
    *out += "</";
    *out += e.name;
    *out += '>';
    return true;
}

// Copies with the terminating zero into memory that freeElements releases with delete[]. Null
// means no memory, which convert checks for after each use.
char* copyText(const std::string& text) {
    char* copy = new (std::nothrow) char[text.size() + 1];
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Takes libxml2's messages and drops them, so that a malformed answer prints nothing to the error
// output.
void silent(void*, const char*, ...) {}

std::string text(const xmlChar* value) {
    return value != nullptr ? reinterpret_cast<const char*>(value) : "";
}

// The caller's prefix for the namespace, the shared ones, else as written.
std::string prefixFor(const xmlNs* ns, const _tagXmlNameSpace* nameSpaces, uint32_t count) {
    if (ns == nullptr)
        return std::string();
    const std::string uri = text(ns->href);
    // Tested before the caller's list, so a caller's entry cannot rename the shared prefix. This
    // matches writeCommand, which skips an entry with that prefix.
    if (uri == dp::kRavoCommonNamespace)
        return dp::kRavoCommonPrefix;
    // The first entry with this address and a prefix wins, ahead of the vendor prefix below.
    for (uint32_t i = 0; nameSpaces != nullptr && i < count; ++i)
        if (nameSpaces[i].uri != nullptr && uri == nameSpaces[i].uri &&
            nameSpaces[i].prefix != nullptr)
            return nameSpaces[i].prefix;
    if (uri == dp::kRavoVendorNamespace)
        return dp::kRavoVendorPrefix;
    return text(ns->prefix);
}

// Leaves out the colon when there is no prefix, as for an element in no namespace or in an
// unlisted default one.
std::string nameOf(const xmlNode* node, const xmlNs* ns, const _tagXmlNameSpace* nameSpaces,
                   uint32_t count) {
    const std::string prefix = prefixFor(ns, nameSpaces, count);
    return prefix.empty() ? text(node->name) : prefix + ":" + text(node->name);
}

// Fills one zeroed record from a tree node and recurses for its child elements. On false the
// record may be half filled; it is still fit for freeElements, because arrays are attached with
// their counts before their entries are filled.
bool convert(const xmlNode* node, int depth, const _tagXmlNameSpace* nameSpaces, uint32_t count,
             _tagXmlElemKeyValue* out) {
    if (depth > kMaxDepth)
        return false;
    // Text and CDATA pieces are joined in document order, also when child elements stand between
    // them. One CDATA piece marks the whole value as cdata.
    std::string value;
    bool cdata = false;
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
        else if (child->type == XML_TEXT_NODE && child->content != nullptr)
            value += text(child->content);
        else if (child->type == XML_CDATA_SECTION_NODE && child->content != nullptr) {
            value += text(child->content);
            cdata = true;
        }
    }
    // Blank text between child elements is layout.
    if (!children.empty() && value.find_first_not_of(" \t\r\n") == std::string::npos)
        value.clear();
    out->name = copyText(nameOf(node, node->ns, nameSpaces, count));
    out->value = copyText(value);
    out->cdata = cdata ? 1 : 0;
    if (out->name == nullptr || out->value == nullptr)
        return false;
    std::vector<const xmlAttr*> attributes;
    for (const xmlAttr* a = node->properties; a != nullptr; a = a->next)
        attributes.push_back(a);
    if (!attributes.empty()) {
        // The entries start out zeroed. If a later copy fails, freeElements walks the full count
        // and meets null pointers in the entries not reached.
        auto* array = new (std::nothrow) _tagXmlElemKeyValue[attributes.size()]();
        if (array == nullptr)
            return false;
        out->attributes = array;
        out->attributeCount = static_cast<uint32_t>(attributes.size());
        for (size_t i = 0; i < attributes.size(); ++i) {
            // Joins the attribute's text nodes, with entity references replaced, into a string
            // libxml2 allocates; it must go back through xmlFree. Null becomes empty text.
            xmlChar* v = xmlNodeListGetString(node->doc, attributes[i]->children, 1);
            // An attribute without a prefix belongs to no namespace in XML, even under a default
            // namespace, so its name stays bare.
            array[i].name = copyText(attributes[i]->ns != nullptr
                                         ? prefixFor(attributes[i]->ns, nameSpaces, count) + ":" +
                                               text(attributes[i]->name)
                                         : text(attributes[i]->name));
            array[i].value = copyText(text(v));
            xmlFree(v);
            if (array[i].name == nullptr || array[i].value == nullptr)
                return false;
        }
    }
    if (!children.empty()) {
        auto* array = new (std::nothrow) _tagXmlElemKeyValue[children.size()]();
        if (array == nullptr)
            return false;
        out->children = array;
        out->childCount = static_cast<uint32_t>(children.size());
        for (size_t i = 0; i < children.size(); ++i)
            if (!convert(children[i], depth + 1, nameSpaces, count, &array[i]))
                return false;
    }
    return true;
}

// Releases the tree from the leaves up: the texts and nested arrays of each entry must go before
// the array that holds the pointers to them. Attributes use the same record type, so the same
// function serves them.
void freeElements(_tagXmlElemKeyValue* array, uint32_t count) {
    if (array == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        delete[] array[i].name;
        delete[] array[i].value;
        freeElements(array[i].attributes, array[i].attributeCount);
        freeElements(array[i].children, array[i].childCount);
    }
    delete[] array;
}

// Returns the first child element with this local name and ignores its namespace, so the
// document's choice of prefix does not matter.
const xmlNode* childNamed(const xmlNode* parent, const char* local) {
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE &&
            std::strcmp(reinterpret_cast<const char*>(child->name), local) == 0)
            return child;
    return nullptr;
}

// Refuses a value that does not fit instead of cutting it. The terminating zero needs a byte, so a
// field of 32 bytes takes at most 31 characters.
bool copyBounded(char* destination, size_t size, const std::string& value) {
    if (value.size() >= size)
        return false;
    std::memcpy(destination, value.c_str(), value.size() + 1);
    return true;
}

} // namespace

// Replaces what the string held. After a result other than kOk it holds an unfinished document, so
// use it only on kOk.
uint32_t writeCommand(const _tagCmdSpec& command, const _tagXmlNameSpace* nameSpaces,
                      uint32_t nameSpaceCount, std::string* out) {
    std::string& xml = *out;
    xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"";
    xml += dp::kRavoCommonNamespace;
    xml += '"';
    for (uint32_t i = 0; nameSpaces != nullptr && i < nameSpaceCount; ++i) {
        const _tagXmlNameSpace& ns = nameSpaces[i];
        if (ns.prefix == nullptr || ns.uri == nullptr || !validName(ns.prefix, false))
            return kBadArgument;
        // The root already declares this prefix, and declaring it twice on one element would make
        // the document malformed.
        if (std::strcmp(ns.prefix, dp::kRavoCommonPrefix) == 0)
            continue;
        xml += " xmlns:";
        xml += ns.prefix;
        xml += "=\"";
        if (!appendEscaped(&xml, ns.uri, true))
            return kBadArgument;
        xml += '"';
    }
    // The field is a fixed array that may be full without a terminating zero; strnlen keeps the
    // read within it. The service type below is read the same way.
    const std::string operation(command.operation,
                                strnlen(command.operation, sizeof command.operation));
    const std::string service(command.serviceType,
                              strnlen(command.serviceType, sizeof command.serviceType));
    xml += "><ravo:contents><ravo:operation>";
    if (!appendEscaped(&xml, operation.c_str(), false))
        return kBadArgument;
    xml += "</ravo:operation><ravo:param_set servicetype=\"";
    if (!appendEscaped(&xml, service.c_str(), true))
        return kBadArgument;
    xml += "\">";
    const _tagXmlElemKeyValue* params = command.params;
    for (uint32_t i = 0; params != nullptr && i < command.paramCount; ++i)
        if (!appendElement(&xml, params[i], 0))
            return kBadArgument;
    xml += "</ravo:param_set></ravo:contents></cmd>";
    return kOk;
}

namespace {

// The answer document parsed with no network, DTD or entities; null when it
// is not well-formed or declares a document type.
xmlDoc* parseAnswer(const std::string& document) {
    // libxml2 wants its global set-up done before several threads parse, so the first caller does
    // it and others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    // Set again for each parse, as libxml2 built with threads keeps these handlers per thread.
    xmlSetGenericErrorFunc(nullptr, silent);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // xmlReadMemory takes the size as an int, so a larger document is refused before the cast
    // below.
    if (document.size() > static_cast<size_t>(INT32_MAX))
        return nullptr;
    xmlDoc* doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr,
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // An internal subset is there when the document has a DOCTYPE. The tree is freed here because
    // the caller gets only null.
    if (doc != nullptr && doc->intSubset != nullptr) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

} // namespace

// A missing size element leaves the size at 0 and still succeeds; a missing contents or param_set
// element does not.
bool declaredDataSize(const std::string& document, uint64_t* size) {
    *size = 0;
    xmlDoc* doc = parseAnswer(document);
    if (doc == nullptr)
        return false;
    const xmlNode* root = xmlDocGetRootElement(doc);
    const xmlNode* contents = root != nullptr ? childNamed(root, "contents") : nullptr;
    const xmlNode* paramSet = contents != nullptr ? childNamed(contents, "param_set") : nullptr;
    bool valid = paramSet != nullptr;
    for (const xmlNode* child = valid ? paramSet->children : nullptr; child != nullptr;
         child = child->next) {
        // Compares the namespace address and not the prefix. A datasize element in another
        // namespace is passed over.
        if (child->type != XML_ELEMENT_NODE || child->ns == nullptr ||
            std::strcmp(reinterpret_cast<const char*>(child->name), "datasize") != 0 ||
            std::strcmp(reinterpret_cast<const char*>(child->ns->href), dp::kRavoCommonNamespace) !=
                0)
            continue;
        xmlChar* value = xmlNodeGetContent(child);
        const std::string digits = text(value);
        xmlFree(value);
        // Digits only, so a sign or a space fails. Nineteen digits reach at most
        // 9999999999999999999, which is below 2 to the power of 64, so std::stoull cannot
        // overflow.
        valid =
            !digits.empty() && digits.size() <= 19 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (valid)
            *size = std::stoull(digits);
        // The first match decides, valid or not.
        break;
    }
    xmlFreeDoc(doc);
    return valid;
}

// Clears the record without freeing, so arrays left in it from an earlier answer must be released
// with freeResponse first. The codes are kOk, kBadAnswer and kNoMemory.
uint32_t readAnswer(const std::string& document, const _tagXmlNameSpace* nameSpaces,
                    uint32_t nameSpaceCount, _tagCmdSpec* response) {
    std::memset(static_cast<void*>(response), 0, sizeof *response);
    xmlDoc* doc = parseAnswer(document);
    if (doc == nullptr)
        return kBadAnswer;
    // Stays a bad answer until the parameter set is found and both names fit their fields.
    uint32_t result = kBadAnswer;
    const xmlNode* root = xmlDocGetRootElement(doc);
    const xmlNode* contents = root != nullptr ? childNamed(root, "contents") : nullptr;
    const xmlNode* paramSet = contents != nullptr ? childNamed(contents, "param_set") : nullptr;
    if (paramSet != nullptr) {
        // A missing operation element is accepted and leaves the field empty.
        const xmlNode* operation = childNamed(contents, "operation");
        xmlChar* service = xmlGetProp(paramSet, reinterpret_cast<const xmlChar*>("servicetype"));
        std::string operationText;
        if (operation != nullptr)
            for (const xmlNode* c = operation->children; c != nullptr; c = c->next)
                if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
                    operationText += text(c->content);
        const bool named =
            copyBounded(response->serviceType, sizeof response->serviceType, text(service)) &&
            copyBounded(response->operation, sizeof response->operation, operationText);
        xmlFree(service);
        std::vector<const xmlNode*> params;
        for (const xmlNode* child = paramSet->children; child != nullptr; child = child->next)
            if (child->type == XML_ELEMENT_NODE)
                params.push_back(child);
        result = named ? kOk : kBadAnswer;
        if (result == kOk && !params.empty()) {
            auto* array = new (std::nothrow) _tagXmlElemKeyValue[params.size()]();
            if (array == nullptr) {
                result = kNoMemory;
            } else {
                // Attached before the entries are converted, so that freeResponse below can reach
                // them when one fails.
                response->params = array;
                response->paramCount = static_cast<uint32_t>(params.size());
                for (size_t i = 0; i < params.size() && result == kOk; ++i)
                    if (!convert(params[i], 0, nameSpaces, nameSpaceCount, &array[i]))
                        result = kBadAnswer;
            }
        }
    }
    // The record holds copies only, so the tree can go before the result is known to be good.
    xmlFreeDoc(doc);
    if (result != kOk)
        freeResponse(response);
    return result;
}

// Frees the arrays but not the record, which belongs to the caller. The application data that
// SendCommand attaches goes too. With the pointers set to null, a second call finds nothing to
// free.
void freeResponse(_tagCmdSpec* response) {
    freeElements(response->params, response->paramCount);
    delete[] response->appData;
    response->params = nullptr;
    response->paramCount = 0;
    response->appData = nullptr;
    response->appDataSize = 0;
}

} // namespace picott
