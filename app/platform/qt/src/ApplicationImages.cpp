#include "qmk/platform/qt/ApplicationImages.h"

#include "qmk/common/ApplicationDataPath.h"

#include <QFileInfo>

#include <map>

namespace qmk::platform {

std::string ApplicationImages::folder() {
    const std::string resources = ApplicationDataPath::getXMLResourceDirPath();
    return resources.empty() ? std::string() : resources + "/QZMQTAPP/images";
}

QString ApplicationImages::path(const std::string& name) {
    const std::string images = folder();
    // A plain name only: the lookup never leaves the images folder.
    if (images.empty() || name.empty() || name.find('/') != std::string::npos ||
        name.front() == '.') {
        return {};
    }
    const bool hasExtension = name.find('.') != std::string::npos;
    const QString file = QString::fromStdString(images + "/" + name + (hasExtension ? "" : ".png"));
    return QFileInfo(file).isFile() ? file : QString();
}

namespace {

std::map<std::string, QImage>& readAheadImages() {
    static std::map<std::string, QImage> images;
    return images;
}

} // namespace

void ApplicationImages::readAhead(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        if (const QString file = path(name); !file.isEmpty()) {
            readAheadImages()[name] = QImage(file);
        }
    }
}

QImage ApplicationImages::image(const std::string& name) {
    auto& ahead = readAheadImages();
    if (const auto found = ahead.find(name); found != ahead.end()) {
        QImage image = std::move(found->second);
        ahead.erase(found);
        return image;
    }
    const QString file = path(name);
    return file.isEmpty() ? QImage() : QImage(file);
}

} // namespace qmk::platform
