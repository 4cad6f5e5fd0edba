// The services the printer library takes from the application's common
// layer, in one place: XML files, the resource folder and the private
// temporary and runtime folders.
#pragma once

#include <memory>
#include <string>

namespace qmk::common {
class XmlDocument;
}

namespace dp::internal {

// Null when the file is missing, unreadable or not well-formed.
std::shared_ptr<qmk::common::XmlDocument> loadXmlFile(const std::string& path);
// Indented UTF-8, written beside the old file and renamed over it.
bool saveXmlFile(const qmk::common::XmlDocument& document, const std::string& path);
// The installed resource folder (MQT_RESOURCE_DIR in tests); empty when unknown.
std::string resourceDirectory();
// The private temporary folder without a trailing "/"; empty when unavailable.
std::string temporaryDirectory();
// The private runtime folder (locks shared with the print job manager);
// empty when unavailable.
std::string runtimeDirectory();

} // namespace dp::internal
