// MQTLogger and FileLog.
#include "qmk/common/MQTLogger.h"

#include <algorithm>
#include <ctime>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

namespace qmk::common::logger {

MQTLogger& MQTLogger::getInstance() {
    static MQTLogger instance;
    return instance;
}

void MQTLogger::addOutput(std::unique_ptr<IOutput>& output) {
    MutexLock lock(mutex_, true);
    if (!output) {
        return;
    }
    const bool known = std::any_of(outputs_.begin(), outputs_.end(),
                                   [&](const auto& held) { return held.get() == output.get(); });
    if (!known) {
        outputs_.push_back(std::move(output));
    }
}

void MQTLogger::log(const char* format, ...) {
    MutexLock lock(mutex_, true);
    if (outputs_.empty() || format == nullptr) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    const std::string message = createLog(format, arguments);
    va_end(arguments);
    outputTimeStamp();
    outputLog(message);
    outputNewLine();
}

void MQTLogger::traceLog(const char* file, int line, const char* format, ...) {
    MutexLock lock(mutex_, true);
    if (outputs_.empty() || format == nullptr) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    const std::string message = createLog(format, arguments);
    va_end(arguments);
    outputTimeStamp();
    outputLog(createProcessInfo() + createFunctionInfo(file, line) + message);
    outputNewLine();
}

void MQTLogger::outputTimeStamp() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    std::tm local{};
    const std::time_t seconds = now.tv_sec;
    ::localtime_r(&seconds, &local);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%02d %02d:%02d:%02d.%03d ",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 1000));
    outputLog(buffer);
}

void MQTLogger::outputLog(const std::string& text) {
    for (auto& output : outputs_) {
        output->outputLog(text);
    }
}

void MQTLogger::outputNewLine() {
    outputLog("\n");
}

std::string MQTLogger::createProcessInfo() {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "{%d,%p} ", static_cast<int>(::getpid()),
                  reinterpret_cast<void*>(::pthread_self()));
    return buffer;
}

std::string MQTLogger::createFunctionInfo(const char* file, int line) {
    if (file == nullptr || line < 0) {
        return std::string();
    }
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s(%d): ", file, line);
    return buffer;
}

std::string MQTLogger::createLog(const char* format, va_list arguments) {
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        return std::string();
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<size_t>(length));
    return text;
}

// ---- FileLog ----------------------------------------------------------------

FileLog::FileLog(const std::string& path, OpenMode mode)
    : path_(path) {
    open(mode);
}

FileLog::~FileLog() {
    close();
}

bool FileLog::open(OpenMode mode) {
    close();
    if (path_.empty()) {
        return false;
    }
    // Plain byte streams: the text is UTF-8 already and is written unchanged.
    file_ = std::fopen(path_.c_str(), mode == OpenMode::Overwrite ? "we" : "ae");
    return file_ != nullptr;
}

void FileLog::outputLog(const std::string& text) {
    if (file_ == nullptr && !open(OpenMode::Append)) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file_);
    close();
}

void FileLog::close() {
    if (file_ != nullptr) {
        std::fflush(file_);
        std::fclose(file_);
        file_ = nullptr;
    }
}

} // namespace qmk::common::logger
