// LinuxXmlFileService on libxml2: reads through the foundation's safe read
// (no network, DTD loading or entity expansion, size capped), converts
// between libxml2's tree and ours, and saves atomically.
#include "LinuxXmlFileService.h"

#include "XmlWriteRules.h"

#include "qmk/base/XmlRead.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/platform/AtomicFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

namespace qmk::platform {

using common::XmlDocument;
using common::XmlElement;
using common::XmlKind;
using common::XmlNode;
using common::XmlOptionCData;

namespace {

using base::xml::hasElementChild;
using base::xml::isBlank;
using base::xml::qualifiedName;
using base::xml::textOf;
using xmlwrite::chars;
using xmlwrite::isWritableName;
using xmlwrite::isWritableText;

// Converts between libxml2 documents and the program's own XML tree, in both directions. Loading
// parses through base::xml, and the converters copy elements, text and attributes into new nodes,
// so nothing in the result points into libxml2's memory. Saving goes the other way: buildElement
// rebuilds the tree recursively and checks names and text on the way, the document is dumped to
// memory, and only complete bytes reach AtomicFile. A failure at any step before that leaves the
// file on disk untouched.
std::shared_ptr<XmlElement> convertElement(const xmlNode* node) {
    auto element = XmlNode::createElement(qualifiedName(node->name, node->ns), 0);
    // Blank text between child elements is layout, not content.
    const bool structural = hasElementChild(node);
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        switch (child->type) {
        case XML_ELEMENT_NODE:
            element->addChild(convertElement(child));
            break;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            // Blank text goes only when elements stand beside it: the spaces around b in <a> <b/>
            // </a> are dropped, but the one in <a> </a> is kept as the value.
            if (!(structural && isBlank(child->content))) {
                element->addChild(XmlNode::createText(textOf(child->content), 0));
            }
            break;
        // Comments and processing instructions are not carried over, so loading and saving a file
        // loses them.
        default:
            break;
        }
    }
    for (const xmlAttr* attribute = node->properties; attribute != nullptr;
         attribute = attribute->next) {
        // The returned string is a fresh allocation that belongs to the caller, so it is copied
        // and then freed in each round.
        xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
        element->addAttribute(qualifiedName(attribute->name, attribute->ns), textOf(value));
        xmlFree(value);
    }
    return element;
}

std::shared_ptr<XmlDocument> convertDocument(const base::xml::Document& parsed) {
    const xmlDoc* doc = parsed.get();
    // A failed read or parse arrives here as an empty document and goes on to the caller as null.
    if (doc == nullptr) {
        return nullptr;
    }
    auto document = XmlNode::createDocument(0);
    for (const xmlNode* child = doc->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            document->addChild(convertElement(child));
        }
    }
    document->setVersion(textOf(doc->version));
    document->setEncoding(textOf(doc->encoding));
    return document;
}

// Builds libxml2's element for ours; false when the tree holds something that
// would not read back (an invalid name or character).
bool buildElement(xmlDoc* doc, xmlNode* parent, const XmlElement& element, bool isRoot) {
    if (!isWritableName(element.getName())) {
        return false;
    }
    xmlNode* node = xmlNewDocNode(doc, nullptr, chars(element.getName()), nullptr);
    if (node == nullptr) {
        return false;
    }
    // The node is attached before its content is built, so on any later false it belongs to the
    // document and saveToFile's xmlFreeDoc frees it with the rest.
    if (isRoot) {
        xmlDocSetRootElement(doc, node);
    } else {
        xmlAddChild(parent, node);
    }
    for (const auto& child : element.getChildren()) {
        switch (child->getKind()) {
        case XmlKind::Element: {
            auto* childElement = dynamic_cast<const XmlElement*>(child.get());
            if (childElement != nullptr && !buildElement(doc, node, *childElement, false)) {
                return false;
            }
            break;
        }
        case XmlKind::Text: {
            const std::string value = child->getValue();
            if (!isWritableText(value)) {
                return false;
            }
            // A CDATA section cannot hold its own end marker; such text is
            // written escaped instead.
            const bool cdata = (child->getOptions() & XmlOptionCData) != 0 &&
                               value.find("]]>") == std::string::npos;
            // Text loaded by convertElement has no options set, so what was a CDATA section in the
            // file is saved as escaped text unless the option is set again.
            xmlNode* textNode =
                cdata ? xmlNewCDataBlock(doc, chars(value), static_cast<int>(value.size()))
                      : xmlNewDocText(doc, chars(value));
            if (textNode == nullptr) {
                return false;
            }
            xmlAddChild(node, textNode);
            break;
        }
        // Attributes are written from getAttributes below, and a document inside an element has no
        // place in the file.
        case XmlKind::Document:
        case XmlKind::Attribute:
            break;
        }
    }
    for (const auto& [name, attribute] : element.getAttributes()) {
        const std::string value = attribute->getValue();
        if (!isWritableName(name) || !isWritableText(value)) {
            return false;
        }
        if (xmlNewProp(node, chars(name), chars(value)) == nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace

std::shared_ptr<XmlDocument> LinuxXmlFileService::loadFile(const std::string& path) {
    return convertDocument(base::xml::readFile(path));
}

std::shared_ptr<XmlDocument> LinuxXmlFileService::loadMemory(const char* data, size_t size) {
    return convertDocument(base::xml::readMemory(data, size));
}

// Accepts only a document node; anything else is refused before libxml2 is used.
bool LinuxXmlFileService::saveToFile(const XmlDocument& tree, const std::string& path) {
    const XmlDocument* document = &tree;
    if (document->getKind() != XmlKind::Document) {
        return false;
    }
    base::xml::prepareThread();
    // With a null version libxml2 writes "1.0".
    xmlDoc* doc =
        xmlNewDoc(document->getVersion().empty() ? nullptr : chars(document->getVersion()));
    if (doc == nullptr) {
        return false;
    }
    bool ok = true;
    bool hasRoot = false;
    for (const auto& child : document->getChildren()) {
        auto* element = dynamic_cast<const XmlElement*>(child.get());
        // XML allows one root, so the first element child is taken and any further ones are passed
        // over.
        if (child->getKind() == XmlKind::Element && element != nullptr && !hasRoot) {
            ok = buildElement(doc, nullptr, *element, true);
            hasRoot = true;
            if (!ok) {
                break;
            }
        }
    }
    xmlChar* bytes = nullptr;
    int size = 0;
    if (ok) {
        const std::string& encoding = document->getEncoding();
        // The final 1 asks for indentation. The blanks this puts between elements are the ones
        // convertElement drops on loading.
        xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, encoding.empty() ? nullptr : encoding.c_str(),
                                  1);
    }
    // The dump is a separate buffer, so the tree can go before the bytes are written.
    xmlFreeDoc(doc);
    // Covers both a failed build, where no dump was made, and a failed dump; xmlFree accepts null.
    if (bytes == nullptr || size <= 0) {
        xmlFree(bytes);
        return false;
    }
    const bool written = AtomicFile::write(path, bytes, static_cast<size_t>(size));
    xmlFree(bytes);
    return written;
}

} // namespace qmk::platform
