// The printer library's result code: 0 is success, every other value names a
// failure. Plug-in results reach it through ComLibWrapperBase::convertResultPipsToDpl.
// The values cross the plug-ins' interface and reach the application, which
// maps them (DpResult): they never change. Every value the library itself
// answers is named here once; a second name stands only where one value
// carries two meanings its callers tell apart.
#pragma once

#include <cstdint>

namespace dp {

using Result = std::uint32_t;

inline constexpr Result ResultSuccess = 0;
inline constexpr Result ResultFailure = 1;
// A wait for the printer's answer ran out.
inline constexpr Result ResultTimedOut = 5;
inline constexpr Result ResultMissingArgument = 6;
// The printer index names no registered printer (setCurrentPrinterIndex,
// validatePrintSettings): the code of a missing argument.
inline constexpr Result ResultNoSuchPrinter = ResultMissingArgument;
inline constexpr Result ResultNoMemory = 7;
// Asked-for data is not there: the job description gave no job record, the
// printer answered no input bin states.
inline constexpr Result ResultNoData = 10;
// The media's table names a profile of the common family other than the
// library's common profile: the code of missing data.
inline constexpr Result ResultUnknownCommonProfile = ResultNoData;
// A value was refused where the operation goes on.
inline constexpr Result ResultSomeValuesRefused = 27;
// The disk holding the spool folder has too little room.
inline constexpr Result ResultDiskFull = 35;
// A printer search's outcomes.
inline constexpr Result ResultSearchFound = 36;
inline constexpr Result ResultSearchCancelled = 37;
inline constexpr Result ResultSearchNotFound = 38;
inline constexpr Result ResultSearchFailed = 39;
// Keeping the printer's job queue in place failed.
inline constexpr Result ResultKeepMoveFailed = 3003;
// No printer is chosen.
inline constexpr Result ResultNoCurrentPrinter = 3011;
// A plug-in bundle or one of its functions cannot be found.
inline constexpr Result ResultPlugInNotFound = 100001;
// A port name does not fit into the connection record.
inline constexpr Result ResultPortNameTooLong = 100002;
// No channel is open, or the plug-in gives none.
inline constexpr Result ResultNoChannelOpen = 100003;
inline constexpr Result ResultNoChannel = 100004;
// An operation that could not be carried out (whole): also a refused value
// where the operation stops and a missing configuration.
inline constexpr Result ResultOperationFailed = 100005;
// The print was cancelled (by the application or through the job's status).
inline constexpr Result ResultCancelled = 100006;
// A record or position that is not valid.
inline constexpr Result ResultInvalidArgument = 100008;
// An object the call needs was not made (no successful initialize).
inline constexpr Result ResultObjectMissing = 100009;
inline constexpr Result ResultOutOfMemory = 100010;
// The job description cannot be read or locked.
inline constexpr Result ResultJobFileUnreadable = 100011;
// A spool file cannot be written.
inline constexpr Result ResultJobFileUnwritable = 100012;

} // namespace dp
