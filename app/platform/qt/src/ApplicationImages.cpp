/*
 * Turns plain image names into files of the application's images folder and gives out their
 * pixels, with one process-wide store in between. The readAhead calls fill the store; image and
 * imageFrom take an entry out of it, or else read the file and note the name for
 * takeNamesReadByLookups. One mutex guards both the entries and the noted names, and it is not
 * held while a file is read.
 */
#include "qmk/platform/qt/ApplicationImages.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/platform/qt/DecodedImageFile.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace qmk::platform {

// Empty when the resource folder is unknown, so that path() does not go on to search
// "/QZMQTAPP/images" at the file system's root.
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
    // A dot anywhere counts as an extension: "arrow" becomes "arrow.png", while "arrow.svg" and
    // "arrow_1.5" are looked up as they stand.
    const bool hasExtension = name.find('.') != std::string::npos;
    const QString file = QString::fromStdString(images + "/" + name + (hasExtension ? "" : ".png"));
    return QFileInfo(file).isFile() ? file : QString();
}

namespace {

// Images read ahead and not yet looked up, and the names whose lookups read
// their file; the views that look them up may draw off the main thread.
struct ReadAhead {
    struct Image {
        // Kept so that imageFrom can tell whether the entry under a name came from the file it was
        // asked for.
        QString file;
        QImage image;
    };
    std::mutex lock;
    std::map<std::string, Image> images;
    std::vector<std::string> readByLookups;
};

ReadAhead& readAheadImages() {
    static ReadAhead ahead;
    return ahead;
}

template <class Names> void readEachAhead(const Names& names) {
    for (const std::string& name : names) {
        if (const QString file = ApplicationImages::path(name); !file.isEmpty()) {
            // Read before the lock is taken, so that lookups on other threads do not wait for it.
            // A lookup arriving meanwhile reads the file itself, and the entry stored afterwards
            // waits for the next one.
            QImage image = DecodedImageFile::image(file);
            ReadAhead& ahead = readAheadImages();
            const std::lock_guard guard(ahead.lock);
            ahead.images[name] = {file, std::move(image)};
        }
    }
}

QImage readByLookup(const std::string& name, const QString& file) {
    {
        ReadAhead& ahead = readAheadImages();
        const std::lock_guard guard(ahead.lock);
        // Each name once: the list stays within the images folder's.
        if (std::find(ahead.readByLookups.begin(), ahead.readByLookups.end(), name) ==
            ahead.readByLookups.end()) {
            ahead.readByLookups.push_back(name);
        }
    }
    return DecodedImageFile::image(file);
}

} // namespace

void ApplicationImages::readAhead(std::initializer_list<std::string> names) {
    readEachAhead(names);
}

void ApplicationImages::readAhead(const std::vector<std::string>& names) {
    readEachAhead(names);
}

std::vector<std::string> ApplicationImages::takeNamesReadByLookups() {
    ReadAhead& ahead = readAheadImages();
    const std::lock_guard guard(ahead.lock);
    // Leaves the list empty, so a name whose file is read again later is listed again.
    return std::exchange(ahead.readByLookups, {});
}

QImage ApplicationImages::image(const std::string& name) {
    {
        ReadAhead& ahead = readAheadImages();
        const std::lock_guard guard(ahead.lock);
        if (const auto found = ahead.images.find(name); found != ahead.images.end()) {
            // An entry serves one lookup: it is moved out and erased, and the next lookup of the
            // name reads the file.
            QImage image = std::move(found->second.image);
            ahead.images.erase(found);
            return image;
        }
    }
    const QString file = path(name);
    return file.isEmpty() ? QImage() : readByLookup(name, file);
}

QImage ApplicationImages::imageFrom(const std::string& name, const QString& file) {
    {
        ReadAhead& ahead = readAheadImages();
        const std::lock_guard guard(ahead.lock);
        const auto found = ahead.images.find(name);
        // An entry read from another file stays in the store for a lookup that matches it.
        if (found != ahead.images.end() && found->second.file == file) {
            QImage image = std::move(found->second.image);
            ahead.images.erase(found);
            return image;
        }
    }
    return readByLookup(name, file);
}

} // namespace qmk::platform
