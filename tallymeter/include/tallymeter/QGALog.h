// The library's diagnostic log: numbered-level lines to the standard error
// stream and to a log file in the caches folder.
#pragma once

#include <tallymeter/KeyValueStore.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tallymeter {

class Clock;

enum QGALogLevel : std::uint64_t {
    QGALogLevelNone = 0,
    QGALogLevelError = 1,
    QGALogLevelWarning = 2,
    QGALogLevelInfo = 3,
    QGALogLevelVerbose = 4,
};

class QGALog {
public:
    // A log whose level comes from "GALogLevel" of `defaults` (may be null)
    // and whose file is "galogfile.txt" in `logDir` (created with its parents).
    QGALog(std::shared_ptr<Clock> clock, const KeyValueStore* defaults,
           std::filesystem::path logDir);
    QGALog(const QGALog&) = delete;
    QGALog& operator=(const QGALog&) = delete;

    // The process-wide log, made on first use from the process environment
    // (QGAServiceManager::configure): its store and "<caches>/Logs".
    static QGALog& getInstance();

    // The level named by a stored value: the position of one of the five
    // level names, compared exactly; anything else gives None.
    static std::uint64_t convertSrtingToQGALogLevel(const std::optional<DefaultsValue>& value);

    // Takes effect only while the store names no level.
    void setLogLevel(std::uint64_t level);
    std::uint64_t logLevel() const { return curLogLevel_.load(std::memory_order_relaxed); }

    // An empty path is ignored.
    void setLogFilePath(const std::filesystem::path& path);
    std::filesystem::path logFilePath() const;
    void clearLogFile();

    // Writes one line when `level` is in force: time stamp, thread, prefix,
    // function name and line number, then the formatted message.
    void log(std::uint64_t level, const char* prefix, const char* file, int lineNumber,
             const char* funcName, const char* format, ...) __attribute__((format(printf, 7, 8)));
    // Writes one line holding only `message`, taken as plain text.
    void log(std::uint64_t level, std::string_view message);

    std::filesystem::path getLogDir() const;
    std::filesystem::path defaultLogFilePath() const;
    // Appends `text` to the file, creating it when missing; failures are ignored.
    void append(std::string_view text);

private:
    void writeLine(const std::string& head, std::string_view message);

    std::shared_ptr<Clock> clock_;
    std::atomic<std::uint64_t> curLogLevel_{0};
    std::uint64_t userDefaultsLogLevel_ = 0;
    std::filesystem::path logDir_;
    mutable std::mutex mutex_;
    std::filesystem::path path_;
};

} // namespace tallymeter
