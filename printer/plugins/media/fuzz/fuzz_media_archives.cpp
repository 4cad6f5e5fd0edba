// Feeds arbitrary bytes as a media quality container to the container check
// (first byte even) or as an archive file to the tar header reader and the
// miniPOP type reader (first byte odd). A refused container or archive is
// fine; a read beyond the data, a leak, a hang or a huge allocation is a
// finding.
#include "MediaQuality.h"
#include "TarLib.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace media;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    if ((data[0] & 1) == 0) {
        (void)media::checkMediaQualityContainer(data + 1, size - 1);
        return 0;
    }
    const std::string path = qmk::fuzz::writeScratch("archive.tar", data + 1, size - 1);
    std::vector<tarlib::TARGETFILEINFO> entries;
    (void)tarlib::getTarHeader(path.c_str(), &entries);
    std::string type;
    (void)tarlib::getMinipopType(path.c_str(), &type);
    return 0;
}
