// The follow-ups a change of the model layer can select, run in ascending
// value at the end of the outermost model operation.
#pragma once

#include <cstdint>
#include <set>

namespace qmk::model {

enum class MediatorFunction : int32_t {
    UpdateLayoutByImages = 0,
    UpdateLayoutByLayoutCategory = 1,
    UpdateGalleryWrapByLayoutCategory = 2,
    UpdatePrintSettingByPrinter = 3,
    UpdatePrintSettingByLayoutCategory = 4,
    ApplyNestingRollPaperSize = 5,
    UpdateLayoutByPrintSetting = 6,
    UpdateGalleryWrapByPrintSetting = 7,
    UpdateLayoutByFitRollPaperSize = 8,
    UpdateColorManagement = 9,
    UpdateCorrectionSettingByPrintSetting = 10,
    UpdateCorrectionSettingByColorManagement = 11,
    UpdateTextSettingManager = 12,
    UpdateThumbnail = 13,
    UpdateCrp = 14,
    UpdatePreview = 15,
    UpdateFavorite = 16,
    UpdateOtherSetting = 17,
    UpdateCanPrint = 18,
};

using MediatorFunctionSet = std::set<MediatorFunction>;

} // namespace qmk::model
