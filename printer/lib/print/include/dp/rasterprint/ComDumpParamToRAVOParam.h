// Conversion of the job-parameter values of the job and document records
// into the values of the RAVO and SGRaster libraries. Each overload looks its
// value up in one constant table: on a match it stores the RAVO value and
// returns true; otherwise it returns false and leaves *out alone. Any thread
// may call them.
#pragma once

#include "dp/commands/RAVOParamStr.h"
#include "dp/commands/SGLib.h"
#include "dp/rasterprint/ComDumpParam.h"

namespace dp::print {

bool ComDumpParamToRAVOParam(COMDUMP_JOB_EXE_MODE in, tagRavoJobExecutionMode* out);
bool ComDumpParamToRAVOParam(COMDUMP_JOB_EXE_TIMING in, tagRavoJobTiming* out);
bool ComDumpParamToRAVOParam(COMDUMP_HOST_ENVIRONMENT in, tagRavoHostEnvironment* out);
bool ComDumpParamToRAVOParam(COMDUMP_PAPER_SIZE_DETECTION in, tagRavoPaperSizeDetection* out);
bool ComDumpParamToRAVOParam(COMDUMP_PAPERSIZE in, tagRavoPapersize* out);
bool ComDumpParamToRAVOParam(COMDUMP_INPUTBIN in, tagRavoInputbin* out);
bool ComDumpParamToRAVOParam(COMDUMP_PRINT_PURPOSE in, tagRavoPrintPurpose* out);
bool ComDumpParamToRAVOParam(COMDUMP_PRINTQUALITY in, tagRavoPrintquality* out);
bool ComDumpParamToRAVOParam(COMDUMP_COLOR_INTENT in, tagRavoColorIntent* out);
bool ComDumpParamToRAVOParam(COMDUMP_ROLL_MARGIN in, tagRavoRollMargin* out);
bool ComDumpParamToRAVOParam(COMDUMP_CUTTING_TYPE in, tagRavoCuttingType* out);
bool ComDumpParamToRAVOParam(COMDUMP_CUTSPEED in, tagRavoCutspeed* out);
bool ComDumpParamToRAVOParam(COMDUMP_CLEARCOAT in, tagRavoClearcoat* out);
bool ComDumpParamToRAVOParam(COMDUMP_PRINTHEAD in, tagRavoPrinthead* out);
bool ComDumpParamToRAVOParam(COMDUMP_DRYINGTIME_PAGES in, tagRavoDryingtimePages* out);
bool ComDumpParamToRAVOParam(COMDUMP_DRYINGTIME_SCANS in, tagRavoDryingtimeScans* out);
bool ComDumpParamToRAVOParam(COMDUMP_CALIBRATION in, tagRavoCalibration* out);
bool ComDumpParamToRAVOParam(COMDUMP_PAPERGAP in, tagRavoPapergap* out);
bool ComDumpParamToRAVOParam(COMDUMP_SEND_FORMAT in, tagRavoSendFormat* out);
bool ComDumpParamToRAVOParam(COMDUMP_COMPRESS in, tagSglCompress* out);

} // namespace dp::print
