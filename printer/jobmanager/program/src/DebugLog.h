// The diagnostic log of the manager: inert in this program (log, timeStamp,
// newLine and msgbox do nothing); format is what diagnostic builds print with.
#pragma once

#include <cstdarg>

namespace dp::utility {

class DebugLog {
public:
    static void log(const char* format, ...);
    static void timeStamp() {}
    static void newLine() {}
    static void msgbox(const char* format, ...);
    // A new, zero-filled array of the formatted length plus one holding the
    // text (released with delete[]); null for a null format or a bad one.
    static char* format(const char* format, va_list arguments);
};

} // namespace dp::utility
