// Value tests and identifier classification of the settings.
#include "dp/setting/PrintSettingUtility.h"

#include "dp/setting/InputBinSettingData.h"
#include "dp/utility/String.h"

namespace dp::print {

namespace {

bool inRange(int value, const geometry::Range<int>& range) {
    return range.min <= value && value <= range.max;
}

bool inRange(unsigned int value, const geometry::Range<unsigned int>& range) {
    return range.min <= value && value <= range.max;
}

} // namespace

bool PrintSettingUtility::IsInValues(const std::string& value, const StringSetableValue& limit) {
    return utility::String::getUTF8EncodingByteSize(value) <= limit.maxByteLength;
}

bool PrintSettingUtility::IsInValues(const ColorAdjustmentParameter& value,
                                     const ColorAdjustmentRange& range) {
    return inRange(value.cyan, range.cyan) && inRange(value.magenta, range.magenta) &&
           inRange(value.yellow, range.yellow) && inRange(value.brightness, range.brightness) &&
           inRange(value.contrast, range.contrast) && inRange(value.toneX, range.toneX) &&
           inRange(value.toneY, range.toneY);
}

bool PrintSettingUtility::IsInValues(const geometry::Size<unsigned int>& value,
                                     const geometry::SizeRange& range) {
    return inRange(value.width(), range.width) && inRange(value.height(), range.height);
}

bool PrintSettingUtility::IsRollPaperBin(const std::string& inputBinId) {
    return inputBinId == "ROLL_01" || inputBinId == "ROLL_02" || inputBinId == "ROLL_AUTO";
}

bool PrintSettingUtility::IsCutSheetBin(const std::string& inputBinId) {
    return inputBinId == "CUT_SHEET";
}

bool PrintSettingUtility::IsCustomPaper(const std::string& paperSizeId) {
    return paperSizeId == customSizeID();
}

std::string PrintSettingUtility::customSizeID() {
    return "UserDefinitionSize";
}

bool PrintSettingUtility::isLandscapePaper(const std::string& paperSizeId) {
    return paperSizeId.find("_R") != std::string::npos;
}

InputBinType PrintSettingUtility::convertInputBinToInputBinType(const std::string& inputBinId) {
    if (IsCutSheetBin(inputBinId)) {
        return InputBinType::CutSheet;
    }
    if (IsRollPaperBin(inputBinId)) {
        return InputBinType::Roll;
    }
    return InputBinType::Other;
}

bool PrintSettingUtility::IsRollPaperBin(const InputBinSettingData& inputBin) {
    return inputBin.status() == PrintSettingStatus::Available &&
           IsRollPaperBin(inputBin.currentValue());
}

bool PrintSettingUtility::IsCutSheetBin(const InputBinSettingData& inputBin) {
    return inputBin.status() == PrintSettingStatus::Available &&
           IsCutSheetBin(inputBin.currentValue());
}

} // namespace dp::print
