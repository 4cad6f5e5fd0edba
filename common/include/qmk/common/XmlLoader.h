// Turns XML files into the application's tree and back, through the installed
// IXmlFileService (libxml2 on Linux); std::logic_error when none is installed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace qmk::common {

class XmlDocument;

class XmlLoader {
public:
    // Null when the file is missing, unreadable or cannot be parsed. Blank text
    // between elements, comments and processing instructions are dropped;
    // CDATA arrives as plain text. No DTD, entity or network access.
    static std::shared_ptr<XmlDocument> loadFile(const std::string& path);
    // The same for XML text already in memory.
    static std::shared_ptr<XmlDocument> loadMemory(const char* data, size_t size);
    // Pretty-printed UTF-8; a new file is written beside the old one, flushed
    // and renamed over it, so a failed save leaves the old file intact.
    // False for a null document or when nothing could be written.
    static bool saveToFile(const XmlDocument* document, const std::string& path);
};

} // namespace qmk::common
