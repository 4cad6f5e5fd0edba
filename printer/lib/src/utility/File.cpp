// File operations of the printer library, on std::filesystem and POSIX.
#include "dp/utility/File.h"

#include "dp/utility/Path.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/platform/AtomicFile.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace dp::utility {

namespace {

// Whether anything, a dangling link included, is at the path.
bool somethingAt(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, whereas fs::exists would follow it and miss a
    // dangling one. A path that cannot be examined counts as nothing there.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// A plain file name that does not start with "." or "-" either.
bool isPlainProfileName(const std::string& name) {
    return qmk::common::FileSystemUtils::isPlainFileName(name) && name.front() != '.' &&
           name.front() != '-';
}

// An ICC profile carries "acsp" at byte 36 of its header.
bool looksLikeIccProfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[40] = {};
    // The 40 bytes reach just far enough to cover bytes 36 to 39. A shorter file fails the read
    // and is not taken for a profile.
    if (!in.read(header, sizeof(header))) {
        return false;
    }
    return header[36] == 'a' && header[37] == 'c' && header[38] == 's' && header[39] == 'p';
}

} // namespace

bool File::ReadItem(const std::string& path, std::vector<std::uint8_t>* data) {
    if (data == nullptr) {
        return false;
    }
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux, so the file type is tested before the
    // open.
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // Read into a local vector and moved out only at the end, so the caller's data is unchanged
    // when false is returned.
    std::vector<std::uint8_t> content((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    *data = std::move(content);
    return true;
}

bool File::WriteItem(const std::string& path, const std::vector<std::uint8_t>& data) {
    return qmk::platform::AtomicFile::write(path, data.data(), data.size());
}

bool File::RemoveItem(const std::string& path) {
    // A missing path is reported as a failure here; remove_all alone would treat it as success
    // with nothing removed.
    if (path.empty() || !somethingAt(path)) {
        return false;
    }
    std::error_code ec;
    // Removes a folder with all its contents, but a symbolic link only as a link, leaving its
    // target alone.
    fs::remove_all(path, ec);
    return !ec;
}

// The two modes treat an existing folder differently: with parents it counts as success, without
// them the result is true only if this call created the folder.
bool File::MakeDirectory(const std::string& path, bool withParents) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    if (withParents) {
        fs::create_directories(path, ec);
        if (ec) {
            // The save the folder was made for is refused with it.
            qmk::platform::AtomicFile::noteFailedSave(path, ec.value());
            return false;
        }
        return fs::is_directory(path, ec);
    }
    // For an existing folder create_directory returns false without an error, so the call fails
    // but no failed save is noted.
    const bool made = fs::create_directory(path, ec) && !ec;
    if (ec) {
        qmk::platform::AtomicFile::noteFailedSave(path, ec.value());
    }
    return made;
}

bool File::GetFileExist(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool File::CopyItem(const std::string& source, const std::string& destination, bool overwrite) {
    if (source.empty() || destination.empty() || !somethingAt(source)) {
        return false;
    }
    // An existing destination is removed whole, so a copied folder replaces the old one instead of
    // merging with it. Without overwrite the call ends before anything is touched.
    if (somethingAt(destination)) {
        if (!overwrite || !RemoveItem(destination)) {
            return false;
        }
    }
    std::error_code ec;
    // Links are copied as links, which also lets a dangling source link, accepted by somethingAt,
    // be copied.
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
             ec);
    if (ec) {
        qmk::platform::AtomicFile::noteFailedSave(destination, ec.value());
    }
    return !ec;
}

bool File::MoveItem(const std::string& source, const std::string& destination, bool overwrite) {
    if (source.empty() || destination.empty() || !somethingAt(source)) {
        return false;
    }
    if (somethingAt(destination)) {
        if (!overwrite || !RemoveItem(destination)) {
            return false;
        }
    }
    std::error_code ec;
    // rename cannot cross file systems. That one error leads to the copy below; any other leaves
    // the source where it was and gives false.
    fs::rename(source, destination, ec);
    if (ec == std::errc::cross_device_link) {
        // Another file system: copy, then remove the source.
        ec.clear();
        fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
                 ec);
        if (ec) {
            // Clears away a partial copy; the source has not been touched yet.
            fs::remove_all(destination, ec);
            return false;
        }
        // The copy is complete by now, so the move counts as done even if removing the source
        // reports an error.
        fs::remove_all(source, ec);
        return true;
    }
    return !ec;
}

bool File::RenameItem(const std::string& source, const std::string& destination, bool overwrite) {
    return MoveItem(source, destination, overwrite);
}

// Gives bare names, without the folder, in no particular order. An empty result can mean an empty
// folder or a failure, and listed tells the two apart.
std::vector<std::string> File::ContentsOfDirectoryAtPath(const std::string& path, bool* listed) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    // increment(ec) reports a failure through ec, where ++ would throw.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) {
        // An error part way through discards the names read so far, so a partial list is not
        // returned.
        names.clear();
    }
    if (listed != nullptr) {
        *listed = !ec;
    }
    return names;
}

// Gives the modification time in local time as 14 digits: a four-digit year, then two each for
// month, day, hour, minute and second, so 09:05:03 ends in 090503. Any failure gives an empty
// string.
std::string File::GetFileTimestamp(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return {};
    }
    std::tm local{};
    if (::localtime_r(&info.st_mtim.tv_sec, &local) == nullptr) {
        return {};
    }
    // The calendar year: a week-numbering year would date the last days of
    // December into the next year.
    char text[32];
    if (std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local) == 0) {
        return {};
    }
    return text;
}

// Returns 0 on every path, so the outcome has to be read from the directory, which is empty when
// neither variable holds an absolute path.
int File::getSystemICCProfileDir(std::string* directory) {
    if (directory == nullptr) {
        return 0;
    }
    std::string data;
    // A relative or empty XDG_DATA_HOME is ignored, and HOME is tried instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        data = Path::AppendPathComponent(home, ".local/share");
    }
    *directory = data.empty() ? std::string() : Path::AppendPathComponent(data, "icc");
    return 0;
}

bool File::isICCProfileInSystem(const std::string& fileName, const std::string& folder) {
    std::string profiles;
    getSystemICCProfileDir(&profiles);
    if (profiles.empty() || fileName.empty()) {
        return false;
    }
    const std::string path = Path::AppendPathComponent(folder, fileName);
    // The added slash makes the match end at a folder boundary; without it a sibling folder named
    // icc-old would match icc.
    if (!path.starts_with(profiles + "/")) {
        return false;
    }
    std::error_code ec;
    return fs::is_regular_file(path, ec) && looksLikeIccProfile(path);
}

bool File::installICCProfileToSystem(const std::string& path) {
    std::error_code ec;
    const std::string name = Path::GetLastPathComponent(path);
    if (!isPlainProfileName(name) || !fs::is_regular_file(path, ec)) {
        return false;
    }
    std::string profiles;
    getSystemICCProfileDir(&profiles);
    // MakeDirectory with parents accepts a folder that already exists, so later installs pass here
    // too.
    if (profiles.empty() || !MakeDirectory(profiles, true)) {
        return false;
    }
    // Into the user's own profile folder: no rights beyond the user's are needed.
    std::vector<std::uint8_t> content;
    // The && stops after a failed read, so no empty profile is written.
    return ReadItem(path, &content) &&
           WriteItem(Path::AppendPathComponent(profiles, name), content);
}

} // namespace dp::utility

namespace dp {

// Multiplies the blocks available to ordinary users by the fragment size, the unit they are
// counted in: 1000 blocks of 4096 bytes give 4096000. The count is widened to 64 bits before
// multiplying, and freeBytes is left unchanged on failure.
bool getDiskFreeCapacity(const std::string& path, std::uint64_t* freeBytes) {
    struct statvfs info {};
    if (freeBytes == nullptr || path.empty() || ::statvfs(path.c_str(), &info) != 0) {
        return false;
    }
    *freeBytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return true;
}

} // namespace dp
