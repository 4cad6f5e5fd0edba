// Reading XML safely with libxml2, the one set-up every reader of the tree
// uses: no network access, no DTD loading, no entity substitution, CDATA as
// plain text, errors silent (a failed parse is a null document), and no
// document larger than kMaxDocumentBytes. Files are read whole and parsed
// from memory, so a compressed file is never unpacked: it is not XML.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlNs;

namespace qmk::base::xml {

// The largest XML file or block read: well above the largest the system
// writes (a history of thousands of pages stays under a few megabytes).
// Larger input is refused as damaged.
inline constexpr std::size_t kMaxDocumentBytes = 64u * 1024u * 1024u;

struct DocumentDeleter {
    void operator()(_xmlDoc* document) const;
};
// A libxml2 document (xmlDoc), freed with it.
using Document = std::unique_ptr<_xmlDoc, DocumentDeleter>;

// Sets libxml2 up once and silences its error handlers, which it keeps per
// thread, on the calling thread. The readers below call it; a writer calls
// it before its first libxml2 call on a thread.
void prepareThread();

// The bytes parsed; null when data is null, larger than the cap or not
// well-formed.
Document readMemory(const void* data, std::size_t size);
// A regular file of at most the cap parsed; null for anything else (missing,
// a folder or device, too large, a read error, not well-formed).
Document readFile(const std::string& path);
// The whole content of a regular file of at most the cap; false for anything
// else.
bool readCappedFile(const std::string& path, std::vector<char>& bytes);

// Walking a document as the system's XML trees see it: a name is written
// with its prefix, and blank text between child elements is layout, not
// content. (xmlChar is unsigned char.)

// The text, "" for null.
std::string textOf(const unsigned char* value);
// "prefix:name" when there is a prefix, declared or not ("ravo:status").
std::string qualifiedName(const unsigned char* name, const _xmlNs* ns);
// Only spaces, tabs, carriage returns and line feeds; null is blank.
bool isBlank(const unsigned char* content);
// Whether an element is among the node's children.
bool hasElementChild(const _xmlNode* node);

} // namespace qmk::base::xml
