// The results of a print (dp::Result values) beside those of the command
// builder (PrintDumpTypes.h: 100005 failure, 100008 invalid record, 100009
// missing object, 100010 out of memory).
#pragma once

#include "dp/Result.h"
#include "dp/rasterprint/PrintDumpTypes.h"

namespace dp::print {

// The job description was read but gave no job record.
inline constexpr Result ResultNoJobRecord = 10;
// The disk holding the spool folder has too little room.
inline constexpr Result ResultDiskFull = 35;
// No printer is chosen.
inline constexpr Result ResultNoCurrentPrinter = 3011;
// The print was cancelled (by the application or through the job's status).
inline constexpr Result ResultCancelled = 100006;
// The job description cannot be read or locked.
inline constexpr Result ResultJobFileUnreadable = 100011;
// A spool file cannot be written.
inline constexpr Result ResultJobFileUnwritable = 100012;

} // namespace dp::print
