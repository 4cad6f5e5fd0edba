// The services the printer library takes from the application's common
// layer, in one place: XML files and the resource folder. The library
// carries its own private copy of the common layer; the set installed into
// it is the Linux one unless dp::installLibraryServices installed another.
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

} // namespace dp::internal
