// XmlFormatter: the owner of one reading or writing back end.
#include "qmk/common/XmlFormatter.h"

#include "qmk/common/XmlReader.h"
#include "qmk/common/XmlWriter.h"

namespace qmk::common {

XmlFormatter::XmlFormatter(std::unique_ptr<XmlParformer> backEnd)
    : backEnd_(std::move(backEnd)) {}

XmlFormatter XmlFormatter::getReadFormatter(std::shared_ptr<XmlDocument> document) {
    return XmlFormatter(std::make_unique<XmlReader>(std::move(document)));
}

XmlFormatter XmlFormatter::getWriteFormatter() {
    return XmlFormatter(std::make_unique<XmlWriter>());
}

long long XmlFormatter::parseInt64(const std::string& text) {
    return std::stoll(text);
}

unsigned long long XmlFormatter::parseUint64(const std::string& text) {
    return std::stoull(text);
}

} // namespace qmk::common
