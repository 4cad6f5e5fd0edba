// The printer library's calls into the common layer.
#include "utility/CommonServices.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlLoader.h"

namespace dp::internal {

std::shared_ptr<qmk::common::XmlDocument> loadXmlFile(const std::string& path) {
    return qmk::common::XmlLoader::loadFile(path);
}

bool saveXmlFile(const qmk::common::XmlDocument& document, const std::string& path) {
    return qmk::common::XmlLoader::saveToFile(&document, path);
}

std::string resourceDirectory() {
    return qmk::ApplicationDataPath::getXMLResourceDirPath();
}

std::string temporaryDirectory() {
    return qmk::model::PathUtil::getTemporaryDirectory();
}

} // namespace dp::internal
