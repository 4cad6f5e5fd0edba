// The custom paper sizes file on libxml2, read through the foundation's capped
// safe read (whole text kept: names are not trimmed) and saved through
// AtomicFile.
#pragma once

#include "qmk/common/ICustomPaperFile.h"

namespace qmk::platform {

class LinuxCustomPaperFile : public common::ICustomPaperFile {
public:
    bool read(const std::string& path, std::vector<model::CustomPaperInfo>& papers,
              unsigned int maxCount) override;
    // False, nothing written, when an identifier or name is not UTF-8 text
    // that reads back the same.
    bool write(const std::string& path, const std::vector<model::CustomPaperInfo>& papers) override;
};

} // namespace qmk::platform
