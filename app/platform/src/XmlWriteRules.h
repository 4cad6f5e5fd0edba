// What libxml2 may be given to write so that the file reads back the same:
// valid names, and UTF-8 text without NULs or control characters other than
// tab and line breaks.
#pragma once

#include "qmk/platform/AtomicFile.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

namespace qmk::platform::xmlwrite {

inline bool isWritableName(const std::string& name) {
    return !name.empty() && xmlValidateName(reinterpret_cast<const xmlChar*>(name.c_str()), 0) == 0;
}

inline bool isWritableText(const std::string& value) {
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

inline const xmlChar* chars(const std::string& value) {
    return reinterpret_cast<const xmlChar*>(value.c_str());
}

// Prints the document pretty as UTF-8 and replaces the file atomically; the
// document stays the caller's.
inline bool saveDocument(xmlDoc* doc, const std::string& path) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, "UTF-8", 1);
    const bool written =
        bytes != nullptr && size > 0 && AtomicFile::write(path, bytes, static_cast<size_t>(size));
    xmlFree(bytes);
    return written;
}

} // namespace qmk::platform::xmlwrite
