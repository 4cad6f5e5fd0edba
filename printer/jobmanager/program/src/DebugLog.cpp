// The inert diagnostic log.
#include "DebugLog.h"

#include <cstdio>

namespace dp::utility {

void DebugLog::log(const char*, ...) {}

void DebugLog::msgbox(const char*, ...) {}

char* DebugLog::format(const char* format, va_list arguments) {
    if (format == nullptr) {
        return nullptr;
    }
    va_list measure;
    // Formatting uses up an argument list, so the measuring pass works on a copy and leaves the
    // original for the second pass.
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        return nullptr;
    }
    // The measured length excludes the terminating zero: "abc" measures 3 and needs 4 characters.
    char* text = new char[static_cast<std::size_t>(length) + 1]();
    std::vsnprintf(text, static_cast<std::size_t>(length) + 1, format, arguments);
    return text;
}

} // namespace dp::utility
