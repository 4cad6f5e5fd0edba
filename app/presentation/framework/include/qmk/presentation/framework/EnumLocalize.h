// The localised names of the values of nine enumerations of the models and
// of the printer library, for the input hints, the image information, the
// print confirmation and the print history. A value without a name gives
// an empty text; a missing text reads as its key.
#pragma once

#include "dp/PrintSettingEnums.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <string>

namespace qmk::view_model::enum_localize {

std::string convertRenderingIntentToString(model::RenderingIntent value);
std::string convertPaperSaveToString(dp::PaperSave value);
// Qualities 1 to 5.
std::string convertPrintQualityToString(dp::PrintQuality value);
std::string convertMarginAlignmentIDToString(model::MarginAlignmentID value);
std::string convertLRPSettingIDToString(model::LRPSettingID value);
std::string convertClearCoatToString(dp::ClearCoat value);
// Photo and fluorescent only.
std::string convertPrintPurposeToString(dp::PrintPurpose value);
std::string convertHeaderFooterPositionToString(model::HeaderFooterPositionID value);
// 0: the text of margin alignment 0; 8 and 16: the number and the bit unit;
// any other depth: the bit unit alone.
std::string convertBitDepthToString(model::BitDepth value);

} // namespace qmk::view_model::enum_localize
