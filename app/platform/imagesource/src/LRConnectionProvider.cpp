// LRConnectionProvider: the folder listed with readdir, the files read by the
// file source, the hand-off removed through descriptors opened without
// following links.
#include "qmk/imagesource/LRConnectionProvider.h"

#include "qmk/imagesource/SingleConnectionProvider.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::model {

namespace {

// This name does two jobs: its content gives the host version, and its presence as a regular file
// is what permits removeHandOff to delete anything.
constexpr const char* kInfoFile = "LR_INFO";
// "LR_INFO" holds one number; more is not read.
constexpr size_t kMaxInfoBytes = 4096;

// "/a" and "/a/" both give "/a/b" for the name "b"; an empty folder gives the bare name, relative
// to the working directory.
std::string joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The match is exact and case-sensitive, from the last dot on: "a.b.tif" passes, while "a.TIF",
// "a.tiff" and a bare ".tif" do not.
bool hasTiffExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot != std::string::npos && dot != 0 &&
           name.compare(dot, std::string::npos, ".tif") == 0;
}

// The entry names of a folder in its listing order; none when it cannot be
// listed.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        // Copied at once, because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        // Kept, "." would make createImageDataList list the folder's own images a second time, and
        // ".." would add those of its parent.
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    // stat follows links, so a linked sub-folder counts as a directory and its images are listed,
    // though removeHandOff leaves them alone. A path that cannot be examined counts as no
    // directory.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Leading blanks, an optional sign, the digits up to the first other
// character; 0 without digits, clamped to the 32-bit range.
uint32_t integerValueOf(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // "12.3" gives 12 and "3000000000" gives 2147483647. A negative number survives the clamp but
    // wraps in the cast to unsigned: "-1" returns 4294967295.
    const long long clamped = value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value;
    return static_cast<uint32_t>(static_cast<int32_t>(clamped));
}

uint32_t readHostVersion(const std::string& folder) {
    // O_NONBLOCK keeps the open from waiting for a writer should the name belong to a FIFO; the
    // type is checked afterwards, on the descriptor, so that check and read concern the same file.
    const int fd = ::open(joined(folder, kInfoFile).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return 0;
    }
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char buffer[kMaxInfoBytes];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // An empty file or a failed read leaves the text empty, which becomes version 0, the same
        // result as a file that cannot be opened.
        if (got > 0) {
            text.assign(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return integerValueOf(text);
}

bool isRegularAt(int dirFd, const std::string& name) {
    struct stat info {};
    // Without following links, a link is reported as itself and so is never regular, even when it
    // points to a regular file.
    return ::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// The folder is read once, here. Files that arrive later are neither listed nor deleted, and a
// folder that cannot be read yields version 0 and no images rather than an error.
LRConnectionProvider::LRConnectionProvider(const std::string& folderPath)
    : folderPath_(folderPath)
    , hostVersion_(readHostVersion(folderPath)) {
    createImageDataList(folderPath);
}

// Ending the provider's life deletes the listed files from disk when the folder is a hand-off, so
// paths taken from imageFiles() must be used before then.
LRConnectionProvider::~LRConnectionProvider() {
    removeHandOff();
}

// Goes one level down and no further. With folder "/h", "/h/a.tif" is stored with an empty
// sub-folder and "/h/s/b.tif" with sub-folder "s"; removeHandOff relies on that difference to pick
// the descriptor it deletes through.
void LRConnectionProvider::createImageDataList(const std::string& folderPath) {
    for (const std::string& name : entriesOf(folderPath)) {
        const std::string path = joined(folderPath, name);
        // Tested before the extension, so a directory named "x.tif" is searched instead of being
        // listed as an image.
        if (!isDirectory(path)) {
            if (hasTiffExtension(name)) {
                imageFiles_.push_back({path, "", name});
            }
            continue;
        }
        for (const std::string& inner : entriesOf(path)) {
            if (hasTiffExtension(inner)) {
                imageFiles_.push_back({joined(path, inner), name, inner});
            }
        }
    }
}

// Works from the inside out, since a directory must be empty to be removed: images, info file,
// sub-folders, then the folder. Results of the removals are ignored, so an entry that was never
// listed survives and keeps its folder in place.
void LRConnectionProvider::removeHandOff() const {
    const int folderFd =
        ::open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) {
        return;
    }
    // Only a hand-off: a folder some other launch argument names keeps all.
    if (!isRegularAt(folderFd, kInfoFile)) {
        ::close(folderFd);
        return;
    }
    // Many images can share a sub-folder; the set holds it once, for removal after the loop has
    // dealt with all its files.
    std::set<std::string> subFolders;
    for (const ImageFile& file : imageFiles_) {
        if (file.subFolder.empty()) {
            // The type is looked up again because the entry may have changed since it was listed;
            // a link or directory now under that name stays.
            if (isRegularAt(folderFd, file.name)) {
                ::unlinkat(folderFd, file.name.c_str(), 0);
            }
            continue;
        }
        // A linked sub-folder is not opened: its files are not the hand-off's.
        const int subFd = ::openat(folderFd, file.subFolder.c_str(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Skipping here also keeps the sub-folder out of the set, so no attempt is made to remove
        // it.
        if (subFd < 0) {
            continue;
        }
        if (isRegularAt(subFd, file.name)) {
            ::unlinkat(subFd, file.name.c_str(), 0);
        }
        ::close(subFd);
        subFolders.insert(file.subFolder);
    }
    ::unlinkat(folderFd, kInfoFile, 0);
    // Removing a folder fails unless it is empty, and never follows a link.
    for (const std::string& sub : subFolders) {
        struct stat info {};
        if (::fstatat(folderFd, sub.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(info.st_mode)) {
            ::unlinkat(folderFd, sub.c_str(), AT_REMOVEDIR);
        }
    }
    ::close(folderFd);
    ::rmdir(folderPath_.c_str());
}

std::vector<std::string> LRConnectionProvider::imageFiles() const {
    std::vector<std::string> paths;
    // The order is that of the list, so a path's position here is the index the other methods
    // take.
    for (const ImageFile& file : imageFiles_) {
        paths.push_back(file.path);
    }
    return paths;
}

unsigned int LRConnectionProvider::getAppVersion(unsigned int* major, unsigned int* minor,
                                                 PluginAppType* type) const {
    // All three pointers are checked before the first write, so a refused call changes none of
    // them.
    if (major == nullptr || minor == nullptr || type == nullptr) {
        return ILResult::InvalidArgument;
    }
    *major = hostVersion_;
    *minor = 0;
    *type = PluginAppType::PhotoshopLightroom;
    return ILResult::Success;
}

unsigned int LRConnectionProvider::getImageCount(unsigned int* count) const {
    if (count == nullptr) {
        return ILResult::InvalidArgument;
    }
    *count = static_cast<unsigned int>(imageFiles_.size());
    return ILResult::Success;
}

unsigned int LRConnectionProvider::getCurrentIndex(unsigned int*) const {
    // The argument is left unwritten, so callers must look at the result before using it.
    return ILResult::NotSupported;
}

unsigned int LRConnectionProvider::createImageName(unsigned int index, std::string* name) {
    if (name == nullptr || index >= imageFiles_.size()) {
        return ILResult::InvalidArgument;
    }
    const std::string& file = imageFiles_[index].name;
    // Cuts at the last dot: "a.b.tif" becomes "a.b". Equal names in different sub-folders give
    // equal results, so the name does not identify an image; the index does.
    const auto dot = file.rfind('.');
    *name = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    return ILResult::Success;
}

unsigned int LRConnectionProvider::createImageDataSpec(unsigned int index,
                                                       std::shared_ptr<ImageDataSpec>* spec,
                                                       std::shared_ptr<ExifData>* exif,
                                                       std::shared_ptr<Resolution>* resolution) {
    if (index >= imageFiles_.size()) {
        return ILResult::InvalidArgument;
    }
    // The output pointers are passed on as received, and the status comes back unchanged.
    return SingleConnectionProvider::createImageDataSpecSub(imageFiles_[index].path, spec, exif,
                                                            resolution);
}

unsigned int LRConnectionProvider::createImageData(unsigned int index, const ILImageSize& size,
                                                   const ILTrimRect& trim, ILImageMode,
                                                   unsigned int, std::unique_ptr<DataStore>* pixels,
                                                   unsigned int* rowBytes, BitDepth* depth,
                                                   std::vector<std::shared_ptr<AdditionalData>>*,
                                                   ILImageSize* resultSize) {
    // The unnamed parameters, among them the image mode and the additional data, have no effect,
    // and the additional data vector is left as it was.
    if (index >= imageFiles_.size()) {
        return ILResult::InvalidArgument;
    }
    return SingleConnectionProvider::createImageDataSub(imageFiles_[index].path, size, trim, pixels,
                                                        rowBytes, depth, resultSize);
}

unsigned int LRConnectionProvider::createImageDataSpec(const std::string&,
                                                       std::shared_ptr<ImageDataSpec>*,
                                                       std::shared_ptr<ExifData>*,
                                                       std::shared_ptr<Resolution>*) {
    // Images of this provider are reached by index; a call by string is refused without looking at
    // its arguments or writing its outputs.
    return ILResult::NotSupported;
}

unsigned int LRConnectionProvider::createImageData(const std::string&, const ILImageSize&,
                                                   const ILTrimRect&, ILImageMode, unsigned int,
                                                   std::unique_ptr<DataStore>*, unsigned int*,
                                                   BitDepth*,
                                                   std::vector<std::shared_ptr<AdditionalData>>*,
                                                   ILImageSize*) {
    return ILResult::NotSupported;
}

} // namespace qmk::model
