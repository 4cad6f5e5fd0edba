// The logger component: alWrite appends one line per record to the file its
// settings name, keeps the records at or above the level (the run-time level
// when one is set, else the configured one; "e" < "i" < "d") and rotates the
// file before it would pass its largest size.
#include "dp/AppLoggerInterface.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// 0 error, 1 information, 2 debug; a text that names none counts as error.
int rankOf(const char* level) {
    switch (std::tolower(static_cast<unsigned char>(level != nullptr ? level[0] : 'e'))) {
    case 'd':
        return 2;
    case 'i':
        return 1;
    default:
        return 0;
    }
}

std::string bounded(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// Line breaks and other control characters in a message become spaces, so a
// record stays one line whatever a printer sent.
std::string oneLine(const char* text) {
    std::string out = text != nullptr ? text : "";
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            c = ' ';
    return out;
}

std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
    return text;
}

// Moves path.(n-1) to path.n ... path to path.1; without rotated files the
// file is emptied.
void rotate(const std::string& path, int rotation) {
    if (rotation <= 0) {
        ::unlink(path.c_str());
        return;
    }
    ::unlink((path + "." + std::to_string(rotation)).c_str());
    for (int i = rotation - 1; i >= 1; --i)
        ::rename((path + "." + std::to_string(i)).c_str(),
                 (path + "." + std::to_string(i + 1)).c_str());
    ::rename(path.c_str(), (path + ".1").c_str());
}

int openLog(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

std::mutex writing;

} // namespace

extern "C" __attribute__((visibility("default"))) int
alWrite(const char* unit, int line, const tagAPPLOGGER_INFO_t* settings, const char* module,
        const char* extra, uint32_t code, int level, const char* message) {
    if (settings == nullptr)
        return -1;
    const std::string path = bounded(settings->path, sizeof settings->path);
    if (path.empty())
        return -1;
    std::string wanted = bounded(settings->level, sizeof settings->level);
    char runtime[64] = "";
    if (AppLoggerRuntimeLevelFunction runtimeLevel = settings->runtimeLevel;
        runtimeLevel != nullptr && runtimeLevel(runtime, sizeof runtime) != 0 && runtime[0] != '\0')
        wanted = runtime;
    const char levelText[2] = {static_cast<char>(level), '\0'};
    if (rankOf(levelText) > rankOf(wanted.c_str()))
        return 0;

    std::string fieldSep = bounded(settings->fieldSep, sizeof settings->fieldSep);
    std::string recordSep = bounded(settings->recordSep, sizeof settings->recordSep);
    if (fieldSep.empty())
        fieldSep = "\t";
    if (recordSep.empty())
        recordSep = "\n";
    const std::string appId = bounded(settings->appId, sizeof settings->appId);
    std::string record = timestamp() + fieldSep + std::to_string(::getpid()) + fieldSep +
                         std::to_string(static_cast<long>(::syscall(SYS_gettid))) + fieldSep +
                         levelText + fieldSep + appId + fieldSep +
                         (module != nullptr ? module : "") + fieldSep +
                         (unit != nullptr ? unit : "") + ":" + std::to_string(line) + fieldSep +
                         std::to_string(code) + fieldSep;
    if (extra != nullptr && *extra != '\0')
        record += oneLine(extra) + fieldSep;
    record += oneLine(message) + recordSep;

    std::lock_guard guard(writing);
    int fd = openLog(path);
    if (fd < 0)
        return -1;
    // Between processes the file's own lock keeps a record and a rotation
    // apart; a file rotated away while this one waited is opened afresh.
    for (int attempt = 0; attempt < 4; ++attempt) {
        ::flock(fd, LOCK_EX);
        struct stat open {};
        struct stat named {};
        if (::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
            open.st_ino == named.st_ino && open.st_dev == named.st_dev)
            break;
        ::close(fd);
        fd = openLog(path);
        if (fd < 0)
            return -1;
    }
    struct stat info {};
    const uint64_t maxSize = settings->maxSize;
    if (maxSize > 0 && ::fstat(fd, &info) == 0 && info.st_size > 0 &&
        static_cast<uint64_t>(info.st_size) + record.size() > maxSize) {
        rotate(path, settings->rotation);
        ::close(fd); // its lock goes with it
        fd = openLog(path);
        if (fd < 0)
            return -1;
        ::flock(fd, LOCK_EX);
    }
    const char* data = record.data();
    size_t left = record.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
    return left == 0 ? 0 : -1;
}
