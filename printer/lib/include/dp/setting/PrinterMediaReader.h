// How a `PrinterSpec` reads the media files registration stored:
// the pop header, a media's table and names, and the media category file.
// Each call answers a dp::Result (0 on success) and fills its target only on
// success. The library's own reader goes through the media plug-in; another
// reader (stored records, a test's) can be handed to a `PrinterSpec`.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/HMNInfo.h"
#include "dp/discovery/MediaCategoryInfo.h"
#include "dp/discovery/PopHeaderInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::print {

class DP_EXPORT PrinterMediaReader {
public:
    virtual ~PrinterMediaReader();

    virtual Result readPopHeader(const std::string& path, discovery::PopHeaderInfo* popHeader) = 0;
    virtual Result readHmi(const std::string& path, discovery::HMIInfo* hmi) = 0;
    virtual Result readHmn(const std::string& path, const std::string& languageId,
                           discovery::HMNInfo* hmn) = 0;
    virtual Result readMediaCategories(const std::string& path,
                                       std::vector<discovery::MediaCategoryInfo>* categories) = 0;

    // The library's reader.
    static std::shared_ptr<PrinterMediaReader> standard();
};

} // namespace dp::print
