// A saved set of print setting values: each setter records the id of the
// setting it belongs to, and only recorded values are applied.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/geometry/Size.h"
#include "dp/setting/PrintSettingID.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace dp::print {

// Works as a partial set: a getter answers even when its setter was never called, and then gives
// the member's initial value. Code that applies or compares a set therefore asks hasValue() first
// and reads the getter only for a recorded id. The class declares no call that takes an id back
// out, so dropping a choice means starting from a new object.
class DP_EXPORT AllPrintSetting {
public:
    AllPrintSetting();
    ~AllPrintSetting();

    void setMediaID(const std::string& value);
    void setPaperSizeID(const std::string& value);
    void setQualityID(PrintQuality value);
    void setCustomPaperSize(const geometry::Size<unsigned int>& value);
    void setRollMediaWidthID(RollMediaWidth value);
    void setCuttingTypeID(CuttingType value);
    void setPaperSaveID(PaperSave value);
    void setInputBinID(const std::string& value);
    void setBorderlessPrint(BorderlessPrint value);
    void setIsFitRoll(bool value);
    void setClearCoatID(ClearCoat value);
    void setPrintColorModeID(PrintColorMode value);
    void setMarginBorderlessLevel(MarginBorderlessLevel value);
    void setIsRotate90Angle(bool value);
    void setPrintPurpose(PrintPurpose value);
    // Stored without recording an id.
    void setRollMediaWidthSize(unsigned int value);
    // ByAspectRatio for true, ByPaper for false.
    void setFitRollMode(bool byAspectRatio);

    std::string mediaID() const { return mediaID_; }
    std::string paperSizeID() const { return paperSizeID_; }
    PrintQuality qualityID() const { return qualityID_; }
    geometry::Size<unsigned int> customPaperSize() const { return customPaperSize_; }
    RollMediaWidth rollMediaWidthID() const { return rollMediaWidthID_; }
    // Because no id is recorded for it, hasValue() cannot tell a size of 0 that was set from one
    // that was never set.
    unsigned int rollMediaWidthSize() const { return rollMediaWidthSize_; }
    CuttingType cuttingTypeID() const { return cuttingTypeID_; }
    PaperSave paperSaveID() const { return paperSaveID_; }
    std::string inputBinID() const { return inputBinID_; }
    BorderlessPrint borderlessPrint() const { return borderlessPrint_; }
    bool isFitRoll() const { return isFitRoll_; }
    ClearCoat clearCoatID() const { return clearCoatID_; }
    PrintColorMode printColorMode() const { return printColorMode_; }
    MarginBorderlessLevel marginBorderlessLevel() const { return marginBorderlessLevel_; }
    // None until setFitRollMode() is called; that setter gives only the other two modes, so it
    // cannot bring None back.
    FitRollMode fitRollMode() const { return fitRollMode_; }
    bool isRotate90Angle() const { return isRotate90Angle_; }
    PrintPurpose printPurpose() const { return printPurpose_; }

    // Returns a copy in no particular order. To apply a set, walk priorityList() and test each id
    // with hasValue(): with ids 20 and 15 recorded, 15 is applied before 20 whichever was set
    // first.
    std::unordered_set<PrintSettingID> values() const { return values_; }
    bool hasValue(PrintSettingID id) const { return values_.contains(id); }
    // The ids 13 to 38 in ascending order, the order a set is applied in.
    static std::vector<PrintSettingID> priorityList();

private:
    // Ids are kept in a set, so calling the same setter twice leaves one id and the later value.
    void record(PrintSettingID id);

    std::string mediaID_;
    std::string paperSizeID_;
    // The -1 used here and below marks a value not chosen yet; don't pass it on as a setting.
    PrintQuality qualityID_ = static_cast<PrintQuality>(-1);
    geometry::Size<unsigned int> customPaperSize_;
    RollMediaWidth rollMediaWidthID_ = static_cast<RollMediaWidth>(-1);
    unsigned int rollMediaWidthSize_ = 0;
    // None is a named value of the type, so reading it does not show whether cutting was left
    // alone or set to None; only the recorded id does. The same holds for the false that the two
    // flags start with.
    CuttingType cuttingTypeID_ = CuttingType::None;
    PaperSave paperSaveID_ = static_cast<PaperSave>(-1);
    std::string inputBinID_;
    BorderlessPrint borderlessPrint_ = static_cast<BorderlessPrint>(-1);
    bool isFitRoll_ = false;
    ClearCoat clearCoatID_ = static_cast<ClearCoat>(-1);
    PrintColorMode printColorMode_ = static_cast<PrintColorMode>(-1);
    MarginBorderlessLevel marginBorderlessLevel_ = static_cast<MarginBorderlessLevel>(-1);
    std::unordered_set<PrintSettingID> values_;
    FitRollMode fitRollMode_ = FitRollMode::None;
    bool isRotate90Angle_ = false;
    PrintPurpose printPurpose_ = static_cast<PrintPurpose>(-1);
};

} // namespace dp::print
