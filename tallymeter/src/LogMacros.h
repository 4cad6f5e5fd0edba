// The library's way of writing a log line: the level is compared before
// anything is formatted; every line carries the prefix "DEBUG ".
#pragma once

#include <tallymeter/QGALog.h>

#define QGA_LOG(level, func, ...)                                                                  \
    do {                                                                                           \
        ::tallymeter::QGALog& qgaLog_ = ::tallymeter::QGALog::getInstance();                       \
        if (static_cast<std::uint64_t>(level) <= qgaLog_.logLevel())                               \
            qgaLog_.log((level), "DEBUG ", __FILE__, __LINE__, (func), __VA_ARGS__);               \
    } while (0)

#define QGA_ERROR(func, ...) QGA_LOG(::tallymeter::QGALogLevelError, func, __VA_ARGS__)
#define QGA_WARNING(func, ...) QGA_LOG(::tallymeter::QGALogLevelWarning, func, __VA_ARGS__)
#define QGA_INFO(func, ...) QGA_LOG(::tallymeter::QGALogLevelInfo, func, __VA_ARGS__)
#define QGA_VERBOSE(func, ...) QGA_LOG(::tallymeter::QGALogLevelVerbose, func, __VA_ARGS__)
