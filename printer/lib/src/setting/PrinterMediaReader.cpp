// The library's media reader: the media files through the media plug-in,
// the category file through MediaInfo.
#include "dp/setting/PrinterMediaReader.h"

#include "dp/discovery/ComLibMediaWrapper.h"
#include "dp/discovery/MediaInfo.h"

namespace dp::print {

PrinterMediaReader::~PrinterMediaReader() = default;

namespace {

class PlugInMediaReader final : public PrinterMediaReader {
public:
    Result readPopHeader(const std::string& path, discovery::PopHeaderInfo* popHeader) override {
        return discovery::ComLibMediaWrapper::instance().readPOPHeader(path, popHeader);
    }
    Result readHmi(const std::string& path, discovery::HMIInfo* hmi) override {
        return discovery::ComLibMediaWrapper::instance().readHMI(path, hmi);
    }
    Result readHmn(const std::string& path, const std::string& languageId,
                   discovery::HMNInfo* hmn) override {
        return discovery::ComLibMediaWrapper::instance().readHMN(path, languageId, hmn);
    }
    Result readMediaCategories(const std::string& path,
                               std::vector<discovery::MediaCategoryInfo>* categories) override {
        if (categories == nullptr) {
            return ResultMissingArgument;
        }
        discovery::MediaInfo file;
        if (file.load(path) != 0) {
            return ResultFailure;
        }
        *categories = file.mediaCategoryInfos();
        return ResultSuccess;
    }
};

} // namespace

std::shared_ptr<PrinterMediaReader> PrinterMediaReader::standard() {
    static const std::shared_ptr<PrinterMediaReader> reader = std::make_shared<PlugInMediaReader>();
    return reader;
}

} // namespace dp::print
