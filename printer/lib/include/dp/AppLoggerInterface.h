// The settings record and the one function of the logger component
// "qzwbclLogger.plugin": packed, little-endian, 64-bit pointers.
#pragma once

#include <cstddef>
#include <cstdint>

#define DP_APPLOGGER_FILE "qzwbclLogger.plugin"

using AppLoggerRuntimeLevelFunction = int (*)(char* buffer, size_t size);

#pragma pack(push, 1)

struct tagAPPLOGGER_INFO_t {
    char path[260]; // the log file
    char appId[128];
    char fieldSep[3]; // up to 2 characters; empty: the logger's own
    char recordSep[3];
    AppLoggerRuntimeLevelFunction runtimeLevel; // non-zero when it copied the run-time level
    char level[64];                             // the configured level: "e", "i" or "d"
    uint64_t maxSize;                           // the largest log file in bytes
    int32_t rotation;                           // rotated files kept
};

#pragma pack(pop)

static_assert(sizeof(tagAPPLOGGER_INFO_t) == 478);
static_assert(offsetof(tagAPPLOGGER_INFO_t, appId) == 260);
static_assert(offsetof(tagAPPLOGGER_INFO_t, fieldSep) == 388);
static_assert(offsetof(tagAPPLOGGER_INFO_t, recordSep) == 391);
static_assert(offsetof(tagAPPLOGGER_INFO_t, runtimeLevel) == 394);
static_assert(offsetof(tagAPPLOGGER_INFO_t, level) == 402);
static_assert(offsetof(tagAPPLOGGER_INFO_t, maxSize) == 466);
static_assert(offsetof(tagAPPLOGGER_INFO_t, rotation) == 474);

namespace dp::applogger {

// alWrite (unit, line, settings, module, extra text, code, level character,
// message); its result is not used.
using WriteFunction = int (*)(const char* unit, int line, const tagAPPLOGGER_INFO_t* settings,
                              const char* module, const char* extra, uint32_t code, int level,
                              const char* message);

} // namespace dp::applogger
