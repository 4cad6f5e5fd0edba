// Whether the page is fitted to the roll width, with the fitting mode and
// aspect ratio the application chose; forced on for borderless printing on
// a roll bin.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <deque>
#include <memory>

namespace dp::print {

class BorderlessPrintSettingData;
class InputBinSettingData;
class PaperSizeSettingData;

class DP_EXPORT FitRollSettingData : public PrintSettingDataValues<bool, std::deque<bool>> {
public:
    using PrintSettingDataValues<bool, std::deque<bool>>::updateValues;

    explicit FitRollSettingData(std::shared_ptr<PrinterSpec> printerSpec);

    DP_SETTING_COPIES(FitRollSettingData)

    void initialize(const PaperSizeSettingData& paperSize, const InputBinSettingData& inputBin,
                    const BorderlessPrintSettingData& borderless,
                    const FitRollSettingData* previous);
    void updateByPriority(const PaperSizeSettingData& paperSize,
                          const InputBinSettingData& inputBin,
                          const BorderlessPrintSettingData& borderless);
    void clear(PrintSettingStatus status);
    void updateValues(const PrintSettingStatus& status, const bool& value,
                      const std::deque<bool>& values, bool forced);
    // A roll printer, a roll bin and borderless printing.
    bool isForceON(const InputBinSettingData& inputBin,
                   const BorderlessPrintSettingData& borderless) const;
    bool isForceON() const { return forced; }
    bool currentIsApplyFitRoll() const;
    FitRollMode mode() const { return mode_; }
    void setMode(FitRollMode mode) { mode_ = mode; }
    double aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(double aspectRatio) { aspectRatio_ = aspectRatio; }

private:
    FitRollMode mode_ = FitRollMode::None;
    double aspectRatio_ = 0.0;
    bool forced = false;
};

} // namespace dp::print
