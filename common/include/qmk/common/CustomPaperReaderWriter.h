// Reads and writes the custom paper sizes file through the installed
// platform service (which throws std::logic_error when none is installed).
//
// File: root "custom_papersizes" (attribute "format" "1", not checked when
// reading) with one "custom_papersize" per size: attribute "id", elements
// "name" (untrimmed text), "width" and "height" (1/100 mm, read by
// UserDataReaderWriterUtils::convertNSStringToUInt32). An entry missing one
// of them, with an identifier already seen, or with a width or height that is
// not a number is skipped; a skipped entry's identifier still counts as seen.
#pragma once

#include "qmk/common/CustomPaperInfo.h"

#include <string>
#include <vector>

namespace qmk::model {

class CustomPaperReaderWriter {
public:
    // False, output untouched, for a maximum of 0, a null output, an empty
    // path, a missing, unreadable or unparsable file, or another root; true
    // otherwise, also when no entry was read.
    static bool read(const std::string& path, std::vector<CustomPaperInfo>* papers,
                     unsigned int maxCount);
    // False for an empty path or a failed write (the old file stays); the
    // folder must exist.
    static bool write(const std::string& path, const std::vector<CustomPaperInfo>& papers);
};

} // namespace qmk::model
