// The custom paper sizes file ("custom_paper.xml") as the core needs it of the
// platform; CustomPaperReaderWriter forwards to the installed service.
#pragma once

#include "qmk/common/CustomPaperInfo.h"

#include <string>
#include <vector>

namespace qmk::common {

class ICustomPaperFile {
public:
    virtual ~ICustomPaperFile() = default;
    // At most maxCount sizes, the first of each identifier; false (and the
    // output untouched) for a missing, unreadable or unparsable file or
    // another root element.
    virtual bool read(const std::string& path, std::vector<model::CustomPaperInfo>& papers,
                      unsigned int maxCount) = 0;
    // Every size, pretty-printed UTF-8, replaced atomically.
    virtual bool write(const std::string& path,
                       const std::vector<model::CustomPaperInfo>& papers) = 0;
};

} // namespace qmk::common
