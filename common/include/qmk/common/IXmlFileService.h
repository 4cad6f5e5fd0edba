// XML files as the core needs them of the platform: a file or text turned into
// the application's tree, and a tree written to a file. XmlLoader and
// XmlDocument forward to the installed service.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace qmk::common {

class XmlDocument;

class IXmlFileService {
public:
    virtual ~IXmlFileService() = default;
    // Null when the file is missing, unreadable or not well-formed XML. Blank
    // text between elements, comments and processing instructions are
    // dropped; CDATA arrives as plain text. No DTD, entity or network access.
    virtual std::shared_ptr<XmlDocument> loadFile(const std::string& path) = 0;
    // The same for XML text already in memory.
    virtual std::shared_ptr<XmlDocument> loadMemory(const char* data, size_t size) = 0;
    // Pretty-printed UTF-8, written so that a failed save leaves the old file
    // intact; true when the path holds the new content.
    virtual bool saveToFile(const XmlDocument& document, const std::string& path) = 0;
};

} // namespace qmk::common
