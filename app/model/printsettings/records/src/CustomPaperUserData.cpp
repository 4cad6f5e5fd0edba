/*
 * Loads and saves the user's custom paper sizes as one XML file in the user data folder. Reading
 * and writing both take the file's path from the same helper, and CustomPaperReaderWriter does the
 * actual XML work. A file that does not exist counts as an empty list, while one that exists but
 * cannot be read is a failure and is set aside before the caller hears of it. No state is kept
 * between calls, so each call works out the path again.
 */
#include "qmk/printsettings/CustomPaperUserData.h"

#include "qmk/common/CustomPaperReaderWriter.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/UserDataPath.h"

namespace qmk::model {

using common::FileSystemUtils;

// An empty result means that there is no user data folder; callers have to test for it before
// using the path.
std::string CustomPaperUserData::getCustomPaperFilePath() {
    const std::string folder = UserDataPath::getUserDataDirPath();
    if (folder.empty()) {
        // Stopping here keeps the bare file name from being joined to an empty folder, which would
        // give a path relative to the working directory.
        return {};
    }
    return FileSystemUtils::appendPathComponent(folder, "custom_paper.xml");
}

// True means that the list can be used, even when it is empty; false means that the arguments were
// unusable or that an existing file could not be read. The limit is passed on to the XML reader
// and must be at least 1.
bool CustomPaperUserData::read(std::vector<CustomPaperInfo>* papers, unsigned int maxCount) {
    if (papers == nullptr || maxCount == 0) {
        // Bad arguments end the call before the disk is touched, so a limit of 0 leaves both the
        // caller's list and the file as they were.
        return false;
    }
    const std::string path = getCustomPaperFilePath();
    // Nothing saved yet is a normal state, for instance on a first start. The list is cleared so
    // that entries the caller already had in it do not pass for saved ones. A missing user data
    // folder takes the same way and also reports success.
    if (path.empty() || !FileSystemUtils::isFileExist(path)) {
        papers->clear();
        return true;
    }
    // Only a failure of this call leads to the file being set aside; the missing file was dealt
    // with above, so the path names a file that was there a moment ago.
    if (CustomPaperReaderWriter::read(path, papers, maxCount)) {
        return true;
    }
    // The next write would replace what may still be recovered.
    platform::AtomicFile::keepAside(path);
    // The failure is still reported after the file is set aside, so the caller can tell it from an
    // empty list. A later read that no longer finds a file at this path returns true with no
    // papers.
    return false;
}

// Passes the whole list on to the XML writer in one call; nothing is merged here with what the
// file held before, so the caller must supply every paper it wants kept.
bool CustomPaperUserData::write(const std::vector<CustomPaperInfo>& papers) {
    const std::string folder = UserDataPath::getCustomPaperDirPath();
    // The folder is created on demand before the writer runs. The empty test comes first, so
    // makeDirectory is never called with an empty path, and either failure returns before any
    // write is attempted.
    if (folder.empty() || !FileSystemUtils::makeDirectory(folder)) {
        return false;
    }
    // The writer's own result is the result of the save, so a false from here can also mean that
    // the folder was ready but the file was not written.
    return CustomPaperReaderWriter::write(getCustomPaperFilePath(), papers);
}

} // namespace qmk::model
