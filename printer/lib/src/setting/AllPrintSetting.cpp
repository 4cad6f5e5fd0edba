// A saved set of print setting values.
#include "dp/setting/AllPrintSetting.h"

namespace dp::print {

// Keeps print setting values in members and, beside them, a hash container of the ids that have
// been set. A recording setter stores its value and then calls record with the matching id, so
// values_ tells a chosen value from a member nobody has set. The roll width size and the fit roll
// mode are stored without an id. priorityList does not touch the object's state and returns the
// ids in enum order.
AllPrintSetting::AllPrintSetting() {
    values_.max_load_factor(1.0F);
}

AllPrintSetting::~AllPrintSetting() = default;

void AllPrintSetting::record(PrintSettingID id) {
    values_.insert(id);
}

// The value is stored before the id is recorded, so if copying the string throws, values_ does not
// claim a value that never arrived.
void AllPrintSetting::setMediaID(const std::string& value) {
    mediaID_ = value;
    record(PrintSettingID::Media);
}

void AllPrintSetting::setPaperSizeID(const std::string& value) {
    paperSizeID_ = value;
    record(PrintSettingID::PaperSize);
}

void AllPrintSetting::setQualityID(PrintQuality value) {
    qualityID_ = value;
    record(PrintSettingID::PrintQuality);
}

void AllPrintSetting::setCustomPaperSize(const geometry::Size<unsigned int>& value) {
    customPaperSize_ = value;
    record(PrintSettingID::PaperSizeCustomSize);
}

void AllPrintSetting::setRollMediaWidthID(RollMediaWidth value) {
    rollMediaWidthID_ = value;
    record(PrintSettingID::RollMediaWidth);
}

void AllPrintSetting::setCuttingTypeID(CuttingType value) {
    cuttingTypeID_ = value;
    record(PrintSettingID::CuttingType);
}

void AllPrintSetting::setPaperSaveID(PaperSave value) {
    paperSaveID_ = value;
    record(PrintSettingID::PaperSave);
}

void AllPrintSetting::setInputBinID(const std::string& value) {
    inputBinID_ = value;
    record(PrintSettingID::InputBin);
}

void AllPrintSetting::setBorderlessPrint(BorderlessPrint value) {
    borderlessPrint_ = value;
    record(PrintSettingID::BorderlessPrint);
}

void AllPrintSetting::setIsFitRoll(bool value) {
    isFitRoll_ = value;
    record(PrintSettingID::FitRoll);
}

void AllPrintSetting::setClearCoatID(ClearCoat value) {
    clearCoatID_ = value;
    record(PrintSettingID::ClearCoat);
}

void AllPrintSetting::setPrintColorModeID(PrintColorMode value) {
    printColorMode_ = value;
    record(PrintSettingID::ColorMode);
}

void AllPrintSetting::setMarginBorderlessLevel(MarginBorderlessLevel value) {
    marginBorderlessLevel_ = value;
    record(PrintSettingID::MarginBorderlessLevel);
}

void AllPrintSetting::setIsRotate90Angle(bool value) {
    isRotate90Angle_ = value;
    record(PrintSettingID::Rotate90Angle);
}

void AllPrintSetting::setPrintPurpose(PrintPurpose value) {
    printPurpose_ = value;
    record(PrintSettingID::PrintPurpose);
}

// Leaves values_ alone, so the recorded ids do not show that a size was set. RollMediaWidth is
// recorded by setRollMediaWidthID only.
void AllPrintSetting::setRollMediaWidthSize(unsigned int value) {
    rollMediaWidthSize_ = value;
}

// Also records no id. The FitRoll id comes from setIsFitRoll, while this picks how the fit is
// done.
void AllPrintSetting::setFitRollMode(bool byAspectRatio) {
    fitRollMode_ = byAspectRatio ? FitRollMode::ByAspectRatio : FitRollMode::ByPaper;
}

std::vector<PrintSettingID> AllPrintSetting::priorityList() {
    // Built once, on the first call, and copied out on return, so a caller may change its own list
    // freely.
    static const std::vector<PrintSettingID> list = [] {
        std::vector<PrintSettingID> ids;
        // Walks the numeric values with both ends included. Reordering the enum therefore reorders
        // this list, and a gap in the numbering would put an unnamed id into it.
        for (int id = static_cast<int>(PrintSettingID::Media);
             id <= static_cast<int>(PrintSettingID::PrintSettingBitDepth); ++id) {
            ids.push_back(static_cast<PrintSettingID>(id));
        }
        return ids;
    }();
    return list;
}

} // namespace dp::print
