// The library's diagnostic log.
#include <tallymeter/QGALog.h>

#include "Core.h"
#include "Platform.h"

#include <tallymeter/Clock.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace tallymeter {

namespace {

constexpr const char* kLevelNames[] = {"QGALogLevelNone", "QGALogLevelError", "QGALogLevelWarning",
                                       "QGALogLevelInfo", "QGALogLevelVerbose"};

// yyyy-MM-dd HH:mm:ss.SSS in local time; the calendar year, never a week year.
std::string timeStamp(double seconds) {
    double whole = std::floor(seconds);
    int millis = static_cast<int>((seconds - whole) * 1000.0);
    if (millis > 999)
        millis = 999;
    const std::time_t t = static_cast<std::time_t>(whole);
    std::tm local{};
    ::localtime_r(&t, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  millis);
    return text;
}

} // namespace

QGALog::QGALog(std::shared_ptr<Clock> clock, const KeyValueStore* defaults,
               std::filesystem::path logDir)
    : clock_(clock ? std::move(clock) : SystemClock::shared())
    , logDir_(std::move(logDir)) {
    if (defaults)
        userDefaultsLogLevel_ = convertSrtingToQGALogLevel(defaults->value("GALogLevel"));
    curLogLevel_.store(userDefaultsLogLevel_);
    platform::createPrivateDirectories(logDir_);
    path_ = defaultLogFilePath();
}

QGALog& QGALog::getInstance() {
    static QGALog instance(detail::processEnvironment().clock,
                           detail::processEnvironment().userDefaults.get(),
                           detail::processCachesDir() / "Logs");
    return instance;
}

std::uint64_t QGALog::convertSrtingToQGALogLevel(const std::optional<DefaultsValue>& value) {
    if (!value)
        return 0;
    const std::string* name = std::get_if<std::string>(&*value);
    if (!name)
        return 0;
    for (std::uint64_t level = 0; level < std::size(kLevelNames); ++level) {
        if (*name == kLevelNames[level])
            return level;
    }
    return 0;
}

void QGALog::setLogLevel(std::uint64_t level) {
    if (userDefaultsLogLevel_ == 0)
        curLogLevel_.store(level);
}

void QGALog::setLogFilePath(const std::filesystem::path& path) {
    if (path.empty())
        return;
    std::lock_guard lock(mutex_);
    path_ = path;
}

std::filesystem::path QGALog::logFilePath() const {
    std::lock_guard lock(mutex_);
    return path_;
}

void QGALog::clearLogFile() {
    std::error_code ec;
    std::filesystem::remove(logFilePath(), ec);
}

void QGALog::log(std::uint64_t level, const char* prefix, const char* /*file*/, int lineNumber,
                 const char* funcName, const char* format, ...) {
    if (level > logLevel())
        return;
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message;
    if (length >= 0) {
        message.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(message.data(), message.size(), format, args);
        message.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    message += '\n';

    std::string head;
    if (prefix)
        head += prefix;
    if (funcName) {
        head += funcName;
        head += '(' + std::to_string(lineNumber) + ')';
    }
    writeLine(head, message);
}

void QGALog::log(std::uint64_t level, std::string_view message) {
    if (level > logLevel())
        return;
    std::string text(message);
    text += '\n';
    writeLine(std::string(), text);
}

void QGALog::writeLine(const std::string& head, std::string_view message) {
    std::lock_guard lock(mutex_);
    std::string line = "[";
    line += timeStamp(clock_->now());
    line += "] ";
    line += platform::threadDescription();
    line += ' ';
    line += head;
    line += message;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    append(line);
}

std::filesystem::path QGALog::getLogDir() const {
    platform::createPrivateDirectories(logDir_);
    return logDir_;
}

std::filesystem::path QGALog::defaultLogFilePath() const {
    return logDir_ / "galogfile.txt";
}

void QGALog::append(std::string_view text) {
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

} // namespace tallymeter
