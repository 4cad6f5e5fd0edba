// The library's media reader.
#include "dp/print/PrinterMediaReader.h"

namespace dp::print {

PrinterMediaReader::~PrinterMediaReader() = default;

namespace {

// The media files are parsed by the media plug-in; without it nothing can be
// read, which is what this reader answers, the plug-in's own "not found".
class PlugInMediaReader final : public PrinterMediaReader {
public:
    Result readPopHeader(const std::string&, discovery::PopHeaderInfo*) override {
        return ResultPlugInNotFound;
    }
    Result readHmi(const std::string&, discovery::HMIInfo*) override {
        return ResultPlugInNotFound;
    }
    Result readHmn(const std::string&, const std::string&, discovery::HMNInfo*) override {
        return ResultPlugInNotFound;
    }
    Result readMediaCategories(const std::string&,
                               std::vector<discovery::MediaCategoryInfo>*) override {
        return ResultFailure;
    }
};

} // namespace

std::shared_ptr<PrinterMediaReader> PrinterMediaReader::standard() {
    static const std::shared_ptr<PrinterMediaReader> reader = std::make_shared<PlugInMediaReader>();
    return reader;
}

} // namespace dp::print
