// The fixed conversions between plug-in values and library values. Each
// returns true and writes the mapped value when the input has a row, and
// false, leaving the output untouched, otherwise.
#pragma once

#include "dp/Export.h"
#include "dp/PipsConfig.h"
#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"
#include "dp/discovery/CalibrationInfo.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/discovery/SearchPrinterInfo.h"

namespace dp::discovery {

DP_EXPORT bool ComLibParamToDPParam(const PDPortType& in, PrinterPortType* out);
DP_EXPORT bool ComLibParamToDPParam(const PDSearchResult& in, dp::Result* out);
// The 16-bit values are the bit values of the media plug-in's records.
DP_EXPORT bool ComLibParamToDPParam(const unsigned short& in, dp::PrintColorMode* out);
DP_EXPORT bool ComLibParamToDPParam(const unsigned short& in, dp::BorderlessPrint* out);
DP_EXPORT bool ComLibParamToDPParam(const unsigned short& in, dp::PrintPurpose* out);
DP_EXPORT bool ComLibParamToDPParam(const unsigned short& in, dp::PrintQuality* out);
DP_EXPORT bool ComLibParamToDPParam(const unsigned short& in, dp::ClearCoat* out);
DP_EXPORT bool ComLibParamToDPParam(const CALIBRATION_TYPE& in,
                                    CalibrationInfo::CalibrationType* out);
// A resolution bit to dots per inch.
DP_EXPORT bool ComLibParamToDPParam_Resolution(const unsigned short& in, unsigned int* out);

// The one conversion the other way: a search type to the plug-in's. There is
// no row for SearchType::Bonjour, which the library searches itself.
DP_EXPORT bool DPParamToComLibParam(const SearchType& in, int* out);

} // namespace dp::discovery
