// A request to import image files: the files whose extension the application
// reads, in standard form, and where they were dropped (if they were).
#pragma once

#include "qmk/common/PointDouble.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class ImportFileData {
public:
    struct File {
        File(const std::string& fullPath, const std::string& fileName)
            : fullPath(fullPath)
            , fileName(fileName) {}

        std::string fullPath;
        // The last component of fullPath.
        std::string fileName;
    };

    // Why the import left a file out.
    enum class LeftOutReason {
        CannotBeRead,  // missing, a folder, unreadable or its image cannot be decoded
        NotJpegOrTiff, // its bytes are neither a JPEG nor a TIFF file
        TooLarge,      // more pixels or decoder memory than the program takes
    };
    struct LeftOutFile {
        std::string fileName;
        LeftOutReason reason;
        bool operator==(const LeftOutFile&) const = default;
    };

    // Keeps, in the order given and duplicates included, the paths whose
    // standard form is not empty and ends in a readable extension; the others
    // are dropped without a word. position is null when the files were not
    // dropped.
    ImportFileData(const std::vector<std::string>& paths, std::shared_ptr<PointDouble> position);
    ImportFileData(const std::string& path, std::shared_ptr<PointDouble> position);

    std::vector<File> getFiles() const { return files_; }
    std::shared_ptr<PointDouble> getPosition_gunit() const { return position_; }
    bool hasPosition() const { return position_ != nullptr; }
    bool empty() const { return files_.empty(); }
    // True when the path ends in .jpg, .jpeg, .jpe, .tif or .tiff, in any
    // letter case.
    bool canImportFile(const std::string& fullPath) const;

    // The files the import of this request left out, in the order of the
    // request; the import notes them here so that its caller can tell the
    // user once.
    void noteLeftOut(const std::string& fileName, LeftOutReason reason) const {
        leftOut_.push_back({fileName, reason});
    }
    const std::vector<LeftOutFile>& leftOutFiles() const { return leftOut_; }

private:
    std::vector<File> files_;
    std::shared_ptr<PointDouble> position_;
    mutable std::vector<LeftOutFile> leftOut_;
};

} // namespace qmk::model
