// The roll width in hundredths of a millimetre, with the width of every
// allowed roll width value; and the classification of a width.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <unordered_map>

namespace dp::print {

class RollMediaWidthSettingData;

class DP_EXPORT RollMediaWidthSizeSettingData
    : public PrintSettingDataCapabilities<unsigned int,
                                          std::unordered_map<RollMediaWidth, unsigned int>> {
public:
    explicit RollMediaWidthSizeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(RollMediaWidthSizeSettingData)

    // Takes the roll width setting's status when it is not Available.
    void initialize(const RollMediaWidthSettingData& rollMediaWidth);
    void updateByPriority(const RollMediaWidthSettingData& rollMediaWidth);
    void clear(PrintSettingStatus status);
    // The width listed for Custom; 0 without one.
    unsigned int customRollPaperWidthSize() const;

    // The standard width of exactly that many hundredths of a millimetre;
    // -1 when there is none (never Custom).
    static RollMediaWidth getRollMediaWidth(unsigned int width);
};

} // namespace dp::print
