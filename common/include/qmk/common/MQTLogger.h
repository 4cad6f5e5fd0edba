// The process-wide diagnostic logger: printf-style messages stamped with the
// local time to the millisecond, handed piece by piece to every registered
// output. Nothing registers an output by default, so nothing is written.
//
// The format argument must be a literal: text from outside goes in as an
// argument ("%s"), never as the format.
#pragma once

#include "qmk/common/Mutex.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qmk::common::logger {

class IOutput {
public:
    virtual ~IOutput() = default;
    virtual void outputLog(const std::string& text) = 0;
};

class MQTLogger {
public:
    static MQTLogger& getInstance();

    // Takes the output over, unless that very object is registered already
    // (then the caller keeps it).
    void addOutput(std::unique_ptr<IOutput>& output);

    // Without outputs the message is not even formatted.
    void log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Adds "{pid,thread} " and "file(line): " in front of the message.
    void traceLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // Building blocks; called with the mutex held.
    void outputTimeStamp();
    void outputLog(const std::string& text);
    void outputNewLine();
    static std::string createProcessInfo();
    // Empty without a file or for a negative line; at most 255 characters.
    static std::string createFunctionInfo(const char* file, int line);
    static std::string createLog(const char* format, va_list arguments)
        __attribute__((format(printf, 1, 0)));

private:
    MQTLogger() = default;

    Mutex mutex_;
    std::vector<std::unique_ptr<IOutput>> outputs_;
};

// Appends UTF-8 text to a file, reopening it for every piece so each piece
// reaches the disk at once.
class FileLog : public IOutput {
public:
    enum class OpenMode : int32_t {
        Overwrite = 0,
        Append = 1,
    };

    FileLog(const std::string& path, OpenMode mode);
    ~FileLog() override;

    // False for an empty path or a file that cannot be opened.
    bool open(OpenMode mode);
    // A piece that cannot be written is dropped without error.
    void outputLog(const std::string& text) override;
    void close();

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

// An output for a debugger console; writes nothing in this system.
class DebuggerLog : public IOutput {
public:
    void outputLog(const std::string&) override {}
};

} // namespace qmk::common::logger

namespace qmk::model {

// The older entry point; does nothing.
class DebugLog {
public:
    static void log(const char*, ...) {}
};

} // namespace qmk::model
