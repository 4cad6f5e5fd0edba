// Plug-in logging: each record goes to the logger component
// "qzwbclLogger.plugin" beside the plug-in, with settings from
// "admbase.plist" in the resource folder and from the variable
// TENZO_IJ_ADMTOOLS_COMLIB_LOGGING (run-time level, log file, programs that
// may log). Logging never fails its caller: anything missing drops the record.
#pragma once

#include "dp/AppLoggerInterface.h"
#include "dp/plugin/shared/AdmBase.h"

#include <cstdint>
#include <string>
#include <vector>

// Level characters.
inline constexpr char kLogError = 'e';
inline constexpr char kLogInfo = 'i';
inline constexpr char kLogDebug = 'd';

inline constexpr char kLoggingVariable[] = "TENZO_IJ_ADMTOOLS_COMLIB_LOGGING";
inline constexpr char kLoggingPlist[] = "admbase.plist";
inline constexpr char kDefaultLogFile[] = "tenzo_ij_admtools_comlib.log";
inline constexpr uint64_t kDefaultLogMaxSize = 26214400;
inline constexpr int32_t kDefaultLogRotation = 2;

void logging(const char_t* unit, int line, char level, uint32_t code, const char_t* format, ...)
    __attribute__((format(printf, 5, 6)));
void output_logging(const char_t* unit, int line, char level, uint32_t code, const char_t* message);
void logging_by_AppLogger(const char_t* unit, int line, const tagAPPLOGGER_INFO_t* settings,
                          char level, uint32_t code, const char_t* message);

// Reads the "logging" dictionary of the property list into settings; true
// when logging may go on (also when the file does not exist).
bool readLogInfoWithFile(const char_t* plistPath, tagAPPLOGGER_INFO_t* settings);
bool read_loginfo_from(const char_t* plistPath, tagAPPLOGGER_INFO_t* settings);
// Piece 1 of the variable; true when it was copied completely.
int get_runtime_loglevel(char_t* buffer, size_t size);
// The variable's pieces (list cleared first); false when it is not set.
bool getEnvironmentValueList(const char_t* name, char_t separator, std::vector<std::string>* list);
// The program's file name, without its extension when asked.
bool getModuleFileName(void* unused, char_t* buffer, size_t size, bool withoutExtension);
// A name with '/' as it is; otherwise in the default output folder, which is
// made when missing.
bool get_fullpath(char_t* buffer, size_t size, const char_t* name);
// $XDG_DATA_HOME/marquetta; size at least 1024.
bool getDefaultOutputPath(char_t* buffer, size_t size);
bool createDirectory(const char_t* path);

// Logs an export's start and end at debug level under the plug-in's unit.
class ExportTrace {
public:
    ExportTrace(const char_t* unit, const char_t* name)
        : unit_(unit)
        , name_(name) {
        logging(unit_, __LINE__, kLogDebug, 0, "%s start", name_);
    }
    ~ExportTrace() { logging(unit_, __LINE__, kLogDebug, 0, "%s end", name_); }
    ExportTrace(const ExportTrace&) = delete;
    ExportTrace& operator=(const ExportTrace&) = delete;

private:
    const char_t* unit_;
    const char_t* name_;
};

namespace admlog {
// The path of a file in the resource folder; size at least 1024.
bool createFilePathFromModulePath(const char_t* name, char_t* buffer, size_t size);
} // namespace admlog
