// LinuxXmlFileService on libxml2: parses without network, DTD loading or
// entity expansion, converts between libxml2's tree and ours, and saves
// atomically.
#include "LinuxXmlFileService.h"

#include "qmk/common/XmlDocument.h"
#include "qmk/platform/AtomicFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qmk::platform {

using common::XmlDocument;
using common::XmlElement;
using common::XmlKind;
using common::XmlNode;
using common::XmlOptionCData;

namespace {

// No network, no DTD, no entity substitution; CDATA arrives as text; libxml2's
// own limits on depth and sizes stay on. Errors stay silent: a failed parse
// is reported as a null document.
constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void silent(void*, const char*, ...) {}

// libxml2 keeps its error handlers per thread: every call silences them on
// its own thread so that broken input never writes to the program's stderr.
void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    xmlSetGenericErrorFunc(nullptr, silent);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

std::string text(const xmlChar* value) {
    return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string();
}

std::string qualifiedName(const xmlChar* name, const xmlNs* ns) {
    std::string full;
    if (ns != nullptr && ns->prefix != nullptr) {
        full = text(ns->prefix) + ":";
    }
    return full + text(name);
}

bool isBlank(const xmlChar* content) {
    if (content == nullptr) {
        return true;
    }
    for (const xmlChar* c = content; *c != 0; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') {
            return false;
        }
    }
    return true;
}

bool hasElementChild(const xmlNode* node) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            return true;
        }
    }
    return false;
}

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
            if (!(structural && isBlank(child->content))) {
                element->addChild(XmlNode::createText(text(child->content), 0));
            }
            break;
        default:
            break;
        }
    }
    for (const xmlAttr* attribute = node->properties; attribute != nullptr;
         attribute = attribute->next) {
        xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
        element->addAttribute(qualifiedName(attribute->name, attribute->ns), text(value));
        xmlFree(value);
    }
    return element;
}

std::shared_ptr<XmlDocument> convertDocument(xmlDoc* doc) {
    if (doc == nullptr) {
        return nullptr;
    }
    auto document = XmlNode::createDocument(0);
    for (const xmlNode* child = doc->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            document->addChild(convertElement(child));
        }
    }
    document->setVersion(text(doc->version));
    document->setEncoding(text(doc->encoding));
    xmlFreeDoc(doc);
    return document;
}

// Only what reads back as the same tree is written.
bool isWritableName(const std::string& name) {
    return !name.empty() && xmlValidateName(reinterpret_cast<const xmlChar*>(name.c_str()), 0) == 0;
}

bool isWritableText(const std::string& value) {
    if (xmlCheckUTF8(reinterpret_cast<const unsigned char*>(value.c_str())) == 0 ||
        std::strlen(value.c_str()) != value.size()) {
        return false;
    }
    for (unsigned char c : value) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            return false;
        }
    }
    return true;
}

const xmlChar* chars(const std::string& value) {
    return reinterpret_cast<const xmlChar*>(value.c_str());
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
            xmlNode* textNode =
                cdata ? xmlNewCDataBlock(doc, chars(value), static_cast<int>(value.size()))
                      : xmlNewDocText(doc, chars(value));
            if (textNode == nullptr) {
                return false;
            }
            xmlAddChild(node, textNode);
            break;
        }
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

// Reads a regular file of at most LinuxXmlFileService::kMaxXmlFileBytes whole; false for anything
// else (missing, a folder or device, too large, a read error).
bool readCapped(const std::string& path, std::vector<char>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<unsigned long long>(info.st_size) <= LinuxXmlFileService::kMaxXmlFileBytes;
    if (ok) {
        // One byte more than the cap shows a file that grew after fstat.
        bytes.resize(static_cast<size_t>(info.st_size) + 1);
        size_t filled = 0;
        while (ok && filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0) {
                ok = errno == EINTR;
            } else if (got == 0) {
                break;
            } else {
                filled += static_cast<size_t>(got);
            }
        }
        ok = ok && filled <= LinuxXmlFileService::kMaxXmlFileBytes;
        bytes.resize(filled);
    }
    ::close(fd);
    return ok;
}

} // namespace

std::shared_ptr<XmlDocument> LinuxXmlFileService::loadFile(const std::string& path) {
    // The bytes are read here and parsed from memory, so a compressed file is
    // never unpacked: it is not XML and fails to parse.
    std::vector<char> bytes;
    if (!readCapped(path, bytes)) {
        return nullptr;
    }
    return loadMemory(bytes.data(), bytes.size());
}

std::shared_ptr<XmlDocument> LinuxXmlFileService::loadMemory(const char* data, size_t size) {
    initLibrary();
    if (data == nullptr || size > kMaxXmlFileBytes) {
        return nullptr;
    }
    return convertDocument(
        xmlReadMemory(data, static_cast<int>(size), nullptr, nullptr, kParseOptions));
}

bool LinuxXmlFileService::saveToFile(const XmlDocument& tree, const std::string& path) {
    const XmlDocument* document = &tree;
    if (document->getKind() != XmlKind::Document) {
        return false;
    }
    initLibrary();
    xmlDoc* doc =
        xmlNewDoc(document->getVersion().empty() ? nullptr : chars(document->getVersion()));
    if (doc == nullptr) {
        return false;
    }
    bool ok = true;
    bool hasRoot = false;
    for (const auto& child : document->getChildren()) {
        auto* element = dynamic_cast<const XmlElement*>(child.get());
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
        xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, encoding.empty() ? nullptr : encoding.c_str(),
                                  1);
    }
    xmlFreeDoc(doc);
    if (bytes == nullptr || size <= 0) {
        xmlFree(bytes);
        return false;
    }
    const bool written = AtomicFile::write(path, bytes, static_cast<size_t>(size));
    xmlFree(bytes);
    return written;
}

} // namespace qmk::platform
