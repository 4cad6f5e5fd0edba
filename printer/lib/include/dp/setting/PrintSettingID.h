// The identifiers of a printer configuration's print settings. Each
// setting depends only on settings of smaller ids.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dp::print {

enum class PrintSettingID : std::int32_t {
    JobExecutionMode = 0,
    JobExecutionTiming = 1,
    JobBoxNumber = 2,
    JobName = 3,
    JobCopies = 4,
    PaperSizeDetection = 5,
    GrayscaleThroughMode = 6,
    DryingtimeBetweenPages = 7,
    DryingtimeBetweenScans = 8,
    Calibration = 9,
    JobCreatePerPage = 10,
    PrintHeadWay = 11,
    Reserved = 12,
    Media = 13,
    PaperSize = 14,
    ColorMode = 15,
    InputBin = 16,
    BorderlessPrint = 17,
    FitRoll = 18,
    RollMediaWidth = 19,
    RollMediaWidthSize = 20,
    PrintPurpose = 21,
    PrintQuality = 22,
    PaperSizeCustomSize = 23,
    MarginBorderlessLevel = 24,
    Rotate90Angle = 25,
    PaperSizeSize = 26,
    PrintArea = 27,
    PrintColorModeIntent = 28,
    RollPaperTopMargin = 29,
    CuttingType = 30,
    CutSpeed = 31,
    PaperSave = 32,
    MediaCenter = 33,
    ClearCoat = 34,
    AppFilterID = 35,
    IccProfile = 36,
    JobCollatePrint = 37,
    PrintSettingBitDepth = 38,
};

// The number of ids: they run from 0 without a gap, so the count follows the
// last one (a new id goes after it and moves this bound). The print setting
// manager's table has a row for each.
inline constexpr std::size_t PrintSettingIDCount =
    static_cast<std::size_t>(PrintSettingID::PrintSettingBitDepth) + 1;

} // namespace dp::print
