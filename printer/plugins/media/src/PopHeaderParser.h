// The pop header file: the printer's paper types with their visibility and
// checksum, and the version and time of its media database.
#pragma once

#include "MediaFileParser.h"
#include "dp/media/MediaRecords.h"

namespace media {

class CPopHeaderParser : public CMediaFileParser {
public:
    explicit CPopHeaderParser(CXmlpxdWrapper* wrapper)
        : CMediaFileParser(wrapper) {}

    // Fills a zeroed record (array new): 0, 10 (something absent) or 11
    // (something empty) with the record filled as far as the file allows;
    // 1 (file or conversion), 6 (null argument) or 7 (memory) with the
    // record released again.
    unsigned int GetDataFromFile(const char* path, popHeader* data) const;
    // Rewrites the existing file: 0, 1, 6 or 8 (not exactly one param_set).
    unsigned int WriteDataToFile(const char* path, const popHeader* data) const;
    unsigned int AppendPaperType(void* list, const paperData* paper) const;
};

// Frees what a pop header owns (array delete) and zeroes it.
void ReleasePopHeader(popHeader* data);

} // namespace media
