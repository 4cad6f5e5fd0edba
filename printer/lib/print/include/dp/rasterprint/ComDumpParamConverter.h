// Conversion of print-setting values into the job-parameter values of the
// job and document records. Each overload looks its value up in one constant
// table: on a match it stores the job-parameter value and returns true; for a
// value without a row it returns false and leaves *out as it was, so the
// caller stores its own neutral value. Any thread may call them.
#pragma once

#include "dp/PrintSettingEnums.h"
#include "dp/rasterprint/ComDumpParam.h"

#include <string>

namespace dp::print {

bool DPParamToComDumpParam(const JobExecutionMode& in, COMDUMP_JOB_EXE_MODE* out);
bool DPParamToComDumpParam(const JobExecutionTiming& in, COMDUMP_JOB_EXE_TIMING* out);
bool DPParamToComDumpParam(const PaperSizeDetection& in, COMDUMP_PAPER_SIZE_DETECTION* out);
// Paper size keyword as the printer spells it; exact, case-sensitive match.
bool DPParamToComDumpParam(const std::string& in, COMDUMP_PAPERSIZE* out);
// Input bin keyword; exact, case-sensitive match.
bool DPParamToComDumpParam(const std::string& in, COMDUMP_INPUTBIN* out);
bool DPParamToComDumpParam(const PrintPurpose& in, COMDUMP_PRINT_PURPOSE* out);
bool DPParamToComDumpParam(const PrintQuality& in, COMDUMP_PRINTQUALITY* out);
bool DPParamToComDumpParam(const PrintColorModeIntent& in, COMDUMP_COLOR_INTENT* out);
bool DPParamToComDumpParam(const RollPaperTopMargin& in, COMDUMP_ROLL_MARGIN* out);
bool DPParamToComDumpParam(const CuttingType& in, COMDUMP_CUTTING_TYPE* out);
bool DPParamToComDumpParam(const CutSpeed& in, COMDUMP_CUTSPEED* out);
bool DPParamToComDumpParam(const ClearCoat& in, COMDUMP_CLEARCOAT* out);
bool DPParamToComDumpParam(const DryingtimeBetweenPages& in, COMDUMP_DRYINGTIME_PAGES* out);
bool DPParamToComDumpParam(const DryingtimeBetweenScans& in, COMDUMP_DRYINGTIME_SCANS* out);
bool DPParamToComDumpParam(const Calibration& in, COMDUMP_CALIBRATION* out);
bool DPParamToComDumpParam(const PrintHeadWay& in, COMDUMP_PRINTHEAD* out);
// The render colour format of the chosen quality.
bool DPParamToComDumpParam(const ColorFormat& in, COMDUMP_COLORFORMAT* out);
// The colour format of the rendered pages (8 or 16 bits per sample).
bool DPParamToComDumpParam(const BitDepthPrinting& in, COMDUMP_COLORFORMAT* out);

} // namespace dp::print
