// Plug-in logging: settings from the property list and the variable, records
// handed to the logger component, which is loaded once under the named lock
// "comlog" and kept for the life of the process.
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/NamedLock.h"

#include "LinuxFolders.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/base/PropertyList.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>

namespace {

// Turns a logging call into a record for a separately loaded logger component. logging formats the
// message, output_logging builds fresh settings for each record, and logging_by_AppLogger passes
// both on. Settings come in layers: built-in defaults, then the property list, then the
// environment variable, which can replace the file and limit which programs log. The only state
// shared between calls is the loaded component, and a failure on the way drops the record
// silently.
bool copyLogText(char_t* buffer, size_t size, const std::string& text) {
    if (buffer == nullptr || text.size() + 1 > size)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

using qmk::base::PlistValue;

// The string value of key, or null when absent or not a string.
const std::string* stringValue(const PlistValue& dictionary, const char* key) {
    const PlistValue* value = dictionary.find(key);
    return value != nullptr && value->kind == PlistValue::Kind::String ? &value->text : nullptr;
}

// Only "~" and "~/..." are expanded: with HOME=/home/u, "~/x" becomes "/home/u/x". Forms like
// "~other/x", or an unusable HOME, leave the path as it is, and readLogInfoWithFile then refuses
// it as not absolute.
std::string expandTilde(const std::string& path) {
    if (path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/'))
        return path;
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? std::string(home) + path.substr(1) : path;
}

// The mutex guards module and the loading step. write is atomic so that later records can read it
// without taking the mutex.
struct LoadedLogger {
    std::mutex loading;
    void* module = nullptr;
    std::atomic<dp::applogger::WriteFunction> write{nullptr};
};

LoadedLogger& loadedLogger() {
    // The object is never deleted, so a record logged while static objects are being destroyed
    // still finds a valid mutex. The static initialisation itself is thread-safe.
    static LoadedLogger* logger = new LoadedLogger; // kept for the life of the process
    return *logger;
}

} // namespace

namespace admlog {

// Despite sharing its name with the admbase function, this one looks in the resource folder, not
// beside the library.
bool createFilePathFromModulePath(const char_t* name, char_t* buffer, size_t size) {
    if (name == nullptr || buffer == nullptr || size < 1024)
        return false;
    const std::string folder = admbase::linux_folders::resourceFolder();
    return !folder.empty() && copyLogText(buffer, size, folder + "/" + name);
}

} // namespace admlog

bool createDirectory(const char_t* path) {
    return path != nullptr && qmk::base::makeFolders(path, 0700);
}

bool getDefaultOutputPath(char_t* buffer, size_t size) {
    if (buffer == nullptr || size < 1024)
        return false;
    const std::string folder = admbase::linux_folders::dataFolder();
    return !folder.empty() && copyLogText(buffer, size, folder);
}

// A name with a slash is taken as a path and no folder is made for it. A bare name goes into the
// data folder, which is created here with access for the owner only; false if that fails.
bool get_fullpath(char_t* buffer, size_t size, const char_t* name) {
    if (buffer == nullptr || name == nullptr)
        return false;
    if (std::strchr(name, '/') != nullptr)
        return copyLogText(buffer, size, name);
    char_t folder[1024];
    if (!getDefaultOutputPath(folder, sizeof folder))
        return false;
    if (snprintfMac(buffer, size, "%s/%s", folder, name) < 0)
        return false;
    return createDirectory(folder);
}

// An unset variable gives false and an empty list, but one set to nothing gives true and a single
// empty piece.
bool getEnvironmentValueList(const char_t* name, char_t separator, std::vector<std::string>* list) {
    if (name == nullptr || list == nullptr)
        return false;
    list->clear();
    const char* value = std::getenv(name);
    if (value == nullptr)
        return false;
    admbase::split(value, separator, list);
    return true;
}

// Reads the variable anew on each call and takes its first piece as the level. Returns 1 only when
// the whole piece fits; the buffer is terminated in either case.
int get_runtime_loglevel(char_t* buffer, size_t size) {
    if (buffer == nullptr || size == 0)
        return 0;
    buffer[0] = '\0';
    std::vector<std::string> pieces;
    if (!getEnvironmentValueList(kLoggingVariable, ',', &pieces) || pieces.empty())
        return 0;
    return admbase::widecharcpy(buffer, size, pieces[0].c_str()) == 0 ? 1 : 0;
}

bool getModuleFileName(void*, char_t* buffer, size_t size, bool withoutExtension) {
    std::string name = admbase::linux_folders::programName();
    if (name.empty())
        return false;
    if (withoutExtension) {
        const size_t dot = name.find_last_of('.');
        // A dot in first place is part of the name: "tool.bin" becomes "tool", but ".tool" stays.
        if (dot != std::string::npos && dot > 0)
            name.resize(dot);
    }
    return copyLogText(buffer, size, name);
}

// Overwrites only the settings the list names. They are written one by one, so false can leave
// earlier ones already changed; output_logging then drops the record.
bool readLogInfoWithFile(const char_t* plistPath, tagAPPLOGGER_INFO_t* settings) {
    if (plistPath == nullptr || settings == nullptr)
        return false;
    struct stat info {};
    if (::stat(plistPath, &info) != 0)
        return true; // no property list: the defaults stay
    const std::optional<PlistValue> root = qmk::base::readPropertyListFile(plistPath);
    if (!root || root->kind != PlistValue::Kind::Dictionary)
        return false;
    const PlistValue* logging = root->find("logging");
    if (logging == nullptr || logging->kind != PlistValue::Kind::Dictionary)
        return false;

    // The numbers here and below are field sizes including the terminator and must not exceed the
    // arrays in the settings structure. A value too long fails the whole read.
    if (const std::string* level = stringValue(*logging, "level"))
        if (!copyLogText(settings->level, 64, *level))
            return false;
    if (const std::string* appId = stringValue(*logging, "AppId"))
        if (!copyLogText(settings->appId, 128, *appId))
            return false;
    const std::string* pathValue = stringValue(*logging, "path");
    if (pathValue == nullptr)
        return true;
    const std::string path = expandTilde(*pathValue);
    // The entries below are reached only when the list names a path other than the current one;
    // otherwise size, rotation and separators keep their values.
    if (path == settings->path)
        return true;
    if (path.empty() || path[0] != '/' || !copyLogText(settings->path, 260, path))
        return false;
    if (const std::string* maxSize = stringValue(*logging, "maxsize")) {
        uint64_t value = 0;
        if (!admbase::string10_to_uint64(maxSize->c_str(), &value))
            return false;
        settings->maxSize = value;
    }
    if (const std::string* rotation = stringValue(*logging, "rotation")) {
        int32_t value = 0;
        if (!admbase::string10_to_int32(rotation->c_str(), &value))
            return false;
        settings->rotation = value;
    }
    if (const std::string* separator = stringValue(*logging, "FieldSep"))
        if (!copyLogText(settings->fieldSep, 3, *separator))
            return false;
    if (const std::string* separator = stringValue(*logging, "RecordSep"))
        if (!copyLogText(settings->recordSep, 3, *separator))
            return false;
    return true;
}

bool read_loginfo_from(const char_t* plistPath, tagAPPLOGGER_INFO_t* settings) {
    return readLogInfoWithFile(plistPath, settings);
}

void logging_by_AppLogger(const char_t* unit, int line, const tagAPPLOGGER_INFO_t* settings,
                          char level, uint32_t code, const char_t* message) {
    if (settings == nullptr)
        return;
    char_t loggerPath[1024];
    if (!admbase::getLibPath(DP_APPLOGGER_FILE, loggerPath, sizeof loggerPath))
        return;
    LoadedLogger& logger = loadedLogger();
    // The first load avoids the mutex once the component is there. It is repeated under the mutex
    // because another thread may have finished loading in between.
    dp::applogger::WriteFunction write = logger.write.load();
    if (write == nullptr) {
        std::lock_guard guard(logger.loading);
        write = logger.write.load();
        void* lock = nullptr;
        // The mutex orders the threads of this process, the named lock is taken inside it, and
        // both cover dlopen and dlsym. If the lock is not obtained, this record is dropped and the
        // next call tries again.
        if (write == nullptr && admbase::takeStandardLock(admbase::kLockComlog, &lock)) {
            // module may already be set when an earlier dlsym found nothing; then only the lookup
            // is repeated.
            if (logger.module == nullptr)
                logger.module = ::dlopen(loggerPath, RTLD_NOW | RTLD_LOCAL);
            if (logger.module != nullptr) {
                write = reinterpret_cast<dp::applogger::WriteFunction>(
                    ::dlsym(logger.module, "alWrite"));
                logger.write.store(write);
            }
            admbase::multi_thread_unlock(lock);
        }
    }
    // Null texts are replaced by empty ones, so the component receives valid strings for unit and
    // message.
    if (write != nullptr)
        write(unit != nullptr ? unit : "", line, settings, "comlib", "", code, level,
              message != nullptr ? message : "");
}

void output_logging(const char_t* unit, int line, char level, uint32_t code,
                    const char_t* message) {
    tagAPPLOGGER_INFO_t settings;
    // Clearing everything first leaves the texts that get no default here, such as the AppId and
    // the separators, empty.
    std::memset(&settings, 0, sizeof settings);
    if (!get_fullpath(settings.path, sizeof settings.path, kDefaultLogFile))
        settings.path[0] = '\0';
    // The level from the variable is handed over as a function, separate from the level text that
    // the property list may replace.
    settings.runtimeLevel = &get_runtime_loglevel;
    std::strcpy(settings.level, "e");
    settings.maxSize = kDefaultLogMaxSize;
    settings.rotation = kDefaultLogRotation;

    char_t plist[1024];
    // A missing property list keeps the defaults, but an unreadable or malformed one stops the
    // record, as does an unknown resource folder.
    if (!admlog::createFilePathFromModulePath(kLoggingPlist, plist, sizeof plist) ||
        !readLogInfoWithFile(plist, &settings))
        return;

    std::vector<std::string> pieces;
    if (getEnvironmentValueList(kLoggingVariable, ',', &pieces)) {
        // An empty second piece keeps the log file as it is: a path ending in
        // the folder could never be written.
        if (pieces.size() >= 2 && !pieces[1].empty() &&
            !get_fullpath(settings.path, sizeof settings.path, pieces[1].c_str()))
            return;
        // Pieces from the third on name the programs that may log: "e,my.log,tool" lets only
        // "tool" through, in any letter case and without its extension. An empty third piece or
        // "*" there lifts the limit.
        if (pieces.size() >= 3 && pieces[2] != "*" && !pieces[2].empty()) {
            char_t program[1024];
            if (!getModuleFileName(nullptr, program, sizeof program, true))
                return;
            bool allowed = false;
            for (size_t i = 2; i < pieces.size() && !allowed; ++i)
                allowed = ::strcasecmp(pieces[i].c_str(), program) == 0;
            if (!allowed)
                return;
        }
    }
    logging_by_AppLogger(unit, line, &settings, level, code, message);
}

void logging(const char_t* unit, int line, char level, uint32_t code, const char_t* format, ...) {
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    char* message = nullptr;
    const int length = ::vasprintf(&message, format, arguments);
    va_end(arguments);
    // When vasprintf fails, message is undefined, so it must be neither used nor freed.
    if (length < 0)
        return;
    output_logging(unit, line, level, code, message);
    std::free(message);
}
