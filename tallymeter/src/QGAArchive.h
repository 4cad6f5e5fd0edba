// The on-disk store of unsent reports: one folder per measurement identifier
// (its SHA-256 digest), one JSON file per entry named by its key.
#pragma once

#include "QGAQueue.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallymeter::detail {

class QGAArchive {
public:
    // The queue folder is "qgaQueueDat" in `cachesDir` unless a custom folder is set.
    explicit QGAArchive(std::filesystem::path cachesDir);

    // Sets the custom folder once; an empty path or a second call is ignored.
    void setCustomCachesDir(const std::filesystem::path& folder);
    std::filesystem::path getSaveDir() const;
    std::filesystem::path tidDir(const std::string& tid) const;
    void createSaveDir(const std::string& tid) const;

    // Writes "key", "tid" and "payload" of the entry (never the secret) to a
    // new file and renames it over "<key>.qdt"; false when that failed.
    bool writeData(const QueueEntry& entry, const std::string& tid, const std::string& key) const;
    static bool readData(const std::filesystem::path& file, std::optional<QueueEntry>& out);
    // Every readable entry of the identifier in key order; false when the
    // identifier is empty or has no folder.
    bool readAllData(std::optional<std::vector<QueueEntry>>& out, const std::string& tid) const;
    bool exists(const std::string& tid, const std::string& key) const;
    bool deleteData(const std::string& tid, const std::string& key) const;
    // Empties every identifier folder; the folders themselves stay.
    void deleteAllData() const;

    // The time in milliseconds since 1970, 13 digits.
    static std::string getKey();
    static std::string convertSHA256(std::string_view text);

private:
    std::filesystem::path cachesDir_;
    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> customDir_;
};

} // namespace tallymeter::detail
