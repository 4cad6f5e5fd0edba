// XmlLoader on the installed XML file service.
#include "qmk/common/XmlLoader.h"

#include "InstalledServices.h"
#include "qmk/common/XmlDocument.h"

namespace qmk::common {

std::shared_ptr<XmlDocument> XmlLoader::loadFile(const std::string& path) {
    return installedXmlFiles().loadFile(path);
}

std::shared_ptr<XmlDocument> XmlLoader::loadMemory(const char* data, size_t size) {
    return installedXmlFiles().loadMemory(data, size);
}

bool XmlLoader::saveToFile(const XmlDocument* document, const std::string& path) {
    return document != nullptr && installedXmlFiles().saveToFile(*document, path);
}

} // namespace qmk::common
