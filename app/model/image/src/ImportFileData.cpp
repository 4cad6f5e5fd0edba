// ImportFileData: the readable files among the given paths.
#include "qmk/image/ImportFileData.h"

#include "qmk/common/FileSystemUtils.h"

#include <utility>

namespace qmk::model {

namespace {

// Entries must be in lower case: endsWithIgnoringCase folds the path's characters but compares
// them with these as they stand.
constexpr const char* kReadableExtensions[] = {".jpg", ".jpeg", ".jpe", ".tif", ".tiff"};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// For "A.JPG" and ".jpg" the comparison starts at 5 - 4 = 1. A text shorter than the ending is
// refused first, so the subtraction cannot wrap.
bool endsWithIgnoringCase(const std::string& text, const std::string& ending) {
    if (text.size() < ending.size()) {
        return false;
    }
    const size_t start = text.size() - ending.size();
    for (size_t i = 0; i < ending.size(); ++i) {
        if (lowerAscii(text[start + i]) != ending[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

ImportFileData::ImportFileData(const std::vector<std::string>& paths,
                               std::shared_ptr<PointDouble> position)
    : position_(std::move(position)) {
    files_.reserve(paths.size());
    for (const std::string& path : paths) {
        const std::string fullPath = common::FileSystemUtils::getFullPath(path);
        // Skipped paths leave no trace, so files_ can be shorter than paths; the kept ones stay in
        // the given order, duplicates included.
        if (fullPath.empty() || !canImportFile(fullPath)) {
            continue;
        }
        files_.emplace_back(fullPath, common::FileSystemUtils::getLastPathComponent(fullPath));
    }
}

ImportFileData::ImportFileData(const std::string& path, std::shared_ptr<PointDouble> position)
    : ImportFileData(std::vector<std::string>{path}, std::move(position)) {}

// Judges by the ending of the name alone and does not open the file.
bool ImportFileData::canImportFile(const std::string& fullPath) const {
    for (const char* extension : kReadableExtensions) {
        if (endsWithIgnoringCase(fullPath, extension)) {
            return true;
        }
    }
    return false;
}

} // namespace qmk::model
