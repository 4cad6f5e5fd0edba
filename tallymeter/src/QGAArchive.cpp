// The on-disk store of unsent reports.
#include "QGAArchive.h"

#include "LogMacros.h"
#include "Platform.h"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymeter::detail {

namespace {

// Keeps each unsent entry as a small JSON file in a folder named by the digest of its identifier.
// writeData makes the folder, writes a temporary file and renames it into place; readAllData later
// collects the finished files in key order, and deleteData removes one of them. Paths are worked
// out afresh on each call from the caches folder or the custom one. The mutex guards only that
// choice of folder, not the files. Failures are logged and mostly returned as false, not thrown.
constexpr const char* kQueueFolder = "qgaQueueDat";
constexpr const char* kExtension = ".qdt";

// write may take only part of the data or be interrupted by a signal, so the loop goes on from the
// bytes already done. A result of zero counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

QGAArchive::QGAArchive(std::filesystem::path cachesDir)
    : cachesDir_(std::move(cachesDir)) {}

// The first non-empty folder wins. Later paths use it at once, but files already written are not
// moved, so it has to be set before the first entry is stored.
void QGAArchive::setCustomCachesDir(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    if (customDir_ || folder.empty())
        return;
    customDir_ = folder;
}

// Returns a path built under the lock, so callers can use it after the lock is released.
std::filesystem::path QGAArchive::getSaveDir() const {
    std::lock_guard lock(mutex_);
    return (customDir_ ? *customDir_ : cachesDir_) / kQueueFolder;
}

// The digest consists of hex digits only, so an identifier with slashes or other special
// characters still gives a single folder name.
std::filesystem::path QGAArchive::tidDir(const std::string& tid) const {
    return getSaveDir() / convertSHA256(tid);
}

// Returns nothing: a failure is logged here, and writeData meets it again when it cannot create
// its temporary file.
void QGAArchive::createSaveDir(const std::string& tid) const {
    if (tid.empty()) {
        QGA_ERROR("QGAArchive::createSaveDir", "no tid");
        return;
    }
    const std::filesystem::path dir = tidDir(tid);
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return;
    QGA_VERBOSE("QGAArchive::createSaveDir", "create saved dir[%s]", dir.c_str());
    if (!platform::createPrivateDirectories(dir))
        QGA_ERROR("QGAArchive::createSaveDir", "Could not create directory dir[%s], error = %s",
                  dir.c_str(), std::strerror(errno));
}

bool QGAArchive::writeData(const QueueEntry& entry, const std::string& tid,
                           const std::string& key) const {
    if (tid.empty()) {
        QGA_ERROR("QGAArchive::writeData", "no tid");
        return false;
    }
    createSaveDir(tid);
    nlohmann::json json = nlohmann::json::object();
    for (const char* name : {"key", "tid", "payload"}) {
        const auto it = entry.find(name);
        // A missing field is stored as an empty string, because readData requires all three names
        // and would reject the file without them.
        json[name] = it == entry.end() ? std::string() : it->second;
    }
    std::string text;
    try {
        text = json.dump();
    } catch (const nlohmann::json::exception& e) {
        // A payload that is not UTF-8 cannot be stored; it stays queued in memory.
        QGA_ERROR("QGAArchive::writeData", "exception[%s]", e.what());
        return false;
    }

    const std::filesystem::path dir = tidDir(tid);
    const std::filesystem::path file = dir / (key + kExtension);
    // The temporary file lies in the target folder, so the rename stays within one file system and
    // replaces the entry in one step. Its name does not end in .qdt, so readAllData passes over
    // one left behind by a crash.
    std::string temp = (dir / ("." + key + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        QGA_ERROR("QGAArchive::writeData", "error[%s]", std::strerror(errno));
        return false;
    }
    // Flushed to disk before the rename, so that the final name does not come to stand for content
    // that was never written out.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    // A file already stored under the same key is replaced. On failure the temporary file is
    // removed and an older entry stays as it was.
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        QGA_ERROR("QGAArchive::writeData", "error[%s]", std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    QGA_INFO("QGAArchive::writeData", "save queue data key[%s] file[%s]", key.c_str(),
             file.c_str());
    return true;
}

// Leaves out empty whenever it returns false. Broken JSON, a missing field and a field that is not
// a string all end in the catch below.
bool QGAArchive::readData(const std::filesystem::path& file, std::optional<QueueEntry>& out) {
    out.reset();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        QGA_ERROR("QGAArchive::readData", "not exist file[%s]", file.c_str());
        return false;
    }
    QGA_INFO("QGAArchive::readData", "file[%s]", file.c_str());
    std::ifstream in(file, std::ios::binary);
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        // Filled completely before it is moved to out, so the caller never sees half an entry.
        QueueEntry entry;
        for (const char* name : {"key", "tid", "payload"})
            entry[name] = json.at(name).get<std::string>();
        out = std::move(entry);
        return true;
    } catch (const nlohmann::json::exception& e) {
        QGA_ERROR("QGAArchive::readData", "exception[%s]", e.what());
        return false;
    }
}

bool QGAArchive::readAllData(std::optional<std::vector<QueueEntry>>& out,
                             const std::string& tid) const {
    out.reset();
    if (tid.empty()) {
        QGA_ERROR("QGAArchive::readAllData", "no tid");
        return false;
    }
    const std::filesystem::path dir = tidDir(tid);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        QGA_ERROR("QGAArchive::readAllData", "not exist dir[%s]", dir.c_str());
        return false;
    }
    std::vector<std::string> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        paths.push_back(it->path().string());
    // Directory order is unspecified, hence the sort. Keys from getKey have the same number of
    // digits, so their text order is also their order in time.
    std::sort(paths.begin(), paths.end());
    std::vector<QueueEntry> entries;
    for (const std::string& path : paths) {
        if (std::filesystem::path(path).extension() != kExtension)
            continue;
        std::optional<QueueEntry> entry;
        // An unreadable file is logged by readData and left out without failing the call. A folder
        // with no entries gives an empty list and true.
        if (readData(path, entry) && entry)
            entries.push_back(std::move(*entry));
    }
    out = std::move(entries);
    return true;
}

// An error while looking, such as a folder that may not be searched, reads as not there.
bool QGAArchive::exists(const std::string& tid, const std::string& key) const {
    std::error_code ec;
    return std::filesystem::exists(tidDir(tid) / (key + kExtension), ec);
}

// A file that is already gone counts as a failure too, so false does not mean that the entry is
// still on disk.
bool QGAArchive::deleteData(const std::string& tid, const std::string& key) const {
    const std::filesystem::path file = tidDir(tid) / (key + kExtension);
    if (::unlink(file.c_str()) != 0) {
        QGA_ERROR("QGAArchive::deleteData", "error[%s]", std::strerror(errno));
        return false;
    }
    QGA_VERBOSE("QGAArchive::deleteData", "delete file[%s]", key.c_str());
    return true;
}

void QGAArchive::deleteAllData() const {
    const std::filesystem::path saveDir = getSaveDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(saveDir, ec))
        return;
    for (const auto& item : std::filesystem::directory_iterator(saveDir, ec)) {
        // Each folder and each child has its own error code, so one that cannot be removed does
        // not stop the rest. Temporary files go as well, since no extension is checked.
        std::error_code itemError;
        if (!item.is_directory(itemError))
            continue;
        for (const auto& child : std::filesystem::directory_iterator(item.path(), itemError)) {
            std::error_code childError;
            std::filesystem::remove_all(child.path(), childError);
        }
    }
}

std::string QGAArchive::getKey() {
    using namespace std::chrono;
    const double millis =
        duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    char text[32];
    // Rounds to whole milliseconds and pads to 13 places. Calls within the same millisecond give
    // the same key, and writeData replaces a file of equal key.
    std::snprintf(text, sizeof text, "%13.f", millis);
    return text;
}

std::string QGAArchive::convertSHA256(std::string_view text) {
    // GLib's digest: the library is in every process that shows a window,
    // where a cryptography library would be loaded for this one digest.
    gchar* hex = g_compute_checksum_for_data(
        G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(text.data()), text.size());
    // GLib allocates the text and leaves it to the caller, so it is copied into a string and then
    // released with g_free.
    std::string digest(hex);
    g_free(hex);
    return digest;
}

} // namespace tallymeter::detail
