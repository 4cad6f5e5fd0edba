// The item tree: building, the depth-first look-ups, and the tree to and
// from XML on libxml2: read through the foundation's safe read (no network
// access, DTD loading or entity expansion, size capped), white space kept;
// written indented.
#include "dp/jobfile/SettingDataItem.h"

#include "JobFileIo.h"
#include "qmk/base/XmlRead.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <utility>

namespace dp {

namespace {

// The pointer borrows the string's buffer and is valid only while that string lives unchanged.
const xmlChar* chars(const std::string& value) {
    return reinterpret_cast<const xmlChar*>(value.c_str());
}

using qmk::base::xml::hasElementChild;
using qmk::base::xml::isBlank;
using qmk::base::xml::qualifiedName;
using qmk::base::xml::textOf;

// Copies an element and everything below it into an item, recursing once for each level. Comments
// and processing instructions are skipped, so they are lost when a loaded tree is saved again.
SettingDataItem toItem(const xmlNode* node) {
    SettingDataItem item(qualifiedName(node->name, node->ns));
    for (const xmlAttr* attribute = node->properties; attribute != nullptr;
         attribute = attribute->next) {
        // libxml2 allocates this string for the caller, so it is freed once the item has its own
        // copy.
        xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
        item.addParam(qualifiedName(attribute->name, attribute->ns), textOf(value));
        xmlFree(value);
    }
    // Blank text between child elements is the layout of an indented
    // document, not a value; a leaf keeps its text as written.
    const bool structural = hasElementChild(node);
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            item.addItem(toItem(child));
        } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (!structural || !isBlank(child->content)) {
                item.setValue(textOf(child->content));
            }
        }
    }
    return item;
}

// With out null this only tells whether there is a document with a root element, which is what
// isXml needs. *out is replaced only on success, so a failed load leaves the item as it was.
bool readTree(const qmk::base::xml::Document& doc, SettingDataItem* out) {
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr) {
        return false;
    }
    if (out != nullptr) {
        *out = toItem(root);
    }
    return true;
}

bool parse(const std::uint8_t* data, std::size_t size, SettingDataItem* out) {
    return readTree(qmk::base::xml::readMemory(data, size), out);
}

// Text XML 1.0 can carry: valid UTF-8 without control characters other than
// tab, line feed and carriage return.
bool isWritableText(const std::string& value) {
    if (xmlCheckUTF8(chars(value)) == 0) {
        return false;
    }
    // Walks the full length of the std::string. The UTF-8 check above works on a C string and
    // stops at the first NUL, so a NUL inside the text is caught here, as a byte below 0x20.
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            return false;
        }
    }
    return true;
}

bool isWritableName(const std::string& name) {
    // xmlValidateQName returns 0 for a valid name; its second argument 0 forbids spaces around it.
    // An item without a key therefore cannot be written.
    return !name.empty() && isWritableText(name) && xmlValidateQName(chars(name), 0) == 0;
}

// Adds the item and its children below parent, or as the root when parent is null. A new node is
// attached at once, so from then on the document owns it, and xmlFreeDoc in saveForXml releases a
// half-built tree after any later failure. Only a node that could not be attached is freed here.
bool toXml(const SettingDataItem& item, xmlDoc* doc, xmlNode* parent) {
    if (!isWritableName(item.getKey())) {
        return false;
    }
    xmlNode* node = xmlNewDocNode(doc, nullptr, chars(item.getKey()), nullptr);
    if (node == nullptr) {
        return false;
    }
    if (parent == nullptr) {
        xmlDocSetRootElement(doc, node);
    } else if (xmlAddChild(parent, node) == nullptr) {
        xmlFreeNode(node);
        return false;
    }
    for (const auto& [name, value] : item.params()) {
        if (!isWritableName(name) || !isWritableText(value) ||
            xmlNewProp(node, chars(name), chars(value)) == nullptr) {
            return false;
        }
    }
    // Children take precedence: an item that has both children and a value is written without its
    // value. One with neither becomes an empty element.
    if (!item.getItems().empty()) {
        for (const SettingDataItem& child : item.getItems()) {
            if (!toXml(child, doc, node)) {
                return false;
            }
        }
    } else if (!item.getValue().empty()) {
        if (!isWritableText(item.getValue())) {
            return false;
        }
        // Takes raw text and leaves the escaping to the output, so "&" and "<" must not be escaped
        // beforehand.
        xmlNodeAddContent(node, chars(item.getValue()));
    }
    return true;
}

} // namespace

SettingDataItem::SettingDataItem(std::string key)
    : key_(std::move(key)) {}

SettingDataItem::SettingDataItem(std::string key, std::string value)
    : key_(std::move(key))
    , value_(std::move(value)) {}

void SettingDataItem::addParam(const std::string& name, const std::string& value) {
    params_.emplace(name, value);
}

void SettingDataItem::addItem(const SettingDataItem& item) {
    items_.push_back(item);
}

void SettingDataItem::addItem(const std::string& key) {
    items_.emplace_back(key);
}

void SettingDataItem::addItem(const std::string& key, const std::string& value) {
    items_.emplace_back(key, value);
}

// Visits the item itself first, then its children in order, so matches come in document order. The
// pointers lead into this tree and are valid only until it is changed or destroyed.
void SettingDataItem::collect(const std::string& key,
                              std::vector<const SettingDataItem*>& found) const {
    if (key_ == key) {
        found.push_back(this);
    }
    for (const SettingDataItem& child : items_) {
        child.collect(key, found);
    }
}

// Copies each match with its whole subtree, so the result does not depend on this tree living on.
std::vector<SettingDataItem> SettingDataItem::itemsForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    std::vector<SettingDataItem> items;
    items.reserve(found.size());
    for (const SettingDataItem* item : found) {
        items.push_back(*item);
    }
    return items;
}

// Two matches count the same as none: the result is an empty item, never the first one found.
SettingDataItem SettingDataItem::itemForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    return found.size() == 1 ? *found.front() : SettingDataItem();
}

std::vector<std::string> SettingDataItem::valuesForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    std::vector<std::string> values;
    values.reserve(found.size());
    for (const SettingDataItem* item : found) {
        values.push_back(item->value_);
    }
    return values;
}

// Empty for a missing element, a repeated one and one without text; the caller cannot tell them
// apart. Reads the value through the pointer, which spares the subtree copy itemForKey makes.
std::string SettingDataItem::valueForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    return found.size() == 1 ? found.front()->value_ : std::string();
}

bool SettingDataItem::loadFromXml(const std::vector<std::uint8_t>& bytes) {
    return parse(bytes.data(), bytes.size(), this);
}

bool SettingDataItem::loadFromXml(const std::string& path) {
    return readTree(qmk::base::xml::readFile(path), this);
}

bool SettingDataItem::isXml(const std::vector<std::uint8_t>& bytes) {
    return parse(bytes.data(), bytes.size(), nullptr);
}

// Builds a libxml2 document, dumps it to memory and only then hands the bytes to writeWholeFile.
// An item that cannot be expressed in XML thus fails before the target is touched.
bool SettingDataItem::saveForXml(const std::string& path) const {
    qmk::base::xml::prepareThread();
    xmlDoc* doc = xmlNewDoc(chars("1.0"));
    if (doc == nullptr) {
        return false;
    }
    doc->standalone = 1;
    xmlChar* bytes = nullptr;
    int size = 0;
    // If the tree is refused, bytes stays null and the check below turns that into false.
    if (toXml(*this, doc, nullptr)) {
        xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, "UTF-8", 1);
    }
    // The dump has its own buffer, so the document can go before the file is written. That buffer
    // must be released with xmlFree whether or not the write succeeded.
    xmlFreeDoc(doc);
    const bool ok = bytes != nullptr && size > 0 &&
                    jobfile::writeWholeFile(path, bytes, static_cast<std::size_t>(size), true);
    xmlFree(bytes);
    return ok;
}

} // namespace dp
