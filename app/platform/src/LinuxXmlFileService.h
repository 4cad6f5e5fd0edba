// XML files on Linux, through libxml2.
#pragma once

#include "qmk/base/XmlRead.h"
#include "qmk/common/IXmlFileService.h"

namespace qmk::platform {

class LinuxXmlFileService : public common::IXmlFileService {
public:
    // The largest XML file or block read, the foundation's cap: larger input
    // is refused as damaged.
    static constexpr size_t kMaxXmlFileBytes = base::xml::kMaxDocumentBytes;

    // Reads the file's bytes itself (regular files up to kMaxXmlFileBytes)
    // and parses them as they are: compressed files are not unpacked.
    std::shared_ptr<common::XmlDocument> loadFile(const std::string& path) override;
    std::shared_ptr<common::XmlDocument> loadMemory(const char* data, size_t size) override;
    // Saves through AtomicFile: a new file beside the old one, flushed and
    // renamed over it. False when the tree holds a name or text that would
    // not read back the same.
    bool saveToFile(const common::XmlDocument& document, const std::string& path) override;
};

} // namespace qmk::platform
