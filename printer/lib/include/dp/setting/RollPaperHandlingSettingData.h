// How a large-format printer handles roll paper: the top margin, cutting,
// cutter speed and paper saving on a roll bin, and placing the media in the
// centre while borderless printing does not apply.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <vector>

namespace dp::print {

class InputBinSettingData;

class DP_EXPORT RollPaperTopMarginSettingData
    : public PrintSettingDataValuesDefaultNames<RollPaperTopMargin,
                                                std::vector<RollPaperTopMargin>> {
public:
    explicit RollPaperTopMarginSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(RollPaperTopMarginSettingData)

    void initialize(const InputBinSettingData& inputBin,
                    const RollPaperTopMarginSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT CuttingTypeSettingData
    : public PrintSettingDataValuesDefaultNames<CuttingType, std::vector<CuttingType>> {
public:
    explicit CuttingTypeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(CuttingTypeSettingData)

    // Borderless printing takes the cut line away.
    void initialize(bool borderless, const InputBinSettingData& inputBin,
                    const CuttingTypeSettingData* previous);
    void updateByPriority(bool borderless, const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT CutSpeedSettingData
    : public PrintSettingDataValuesDefaultNames<CutSpeed, std::vector<CutSpeed>> {
public:
    explicit CutSpeedSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(CutSpeedSettingData)

    void initialize(const InputBinSettingData& inputBin, const CutSpeedSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT PaperSaveSettingData
    : public PrintSettingDataValuesDefaultNames<PaperSave, std::vector<PaperSave>> {
public:
    explicit PaperSaveSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PaperSaveSettingData)

    void initialize(const InputBinSettingData& inputBin, const PaperSaveSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT MediaCenterSettingData
    : public PrintSettingDataValuesDefaultNames<MediaCenter, std::vector<MediaCenter>> {
public:
    explicit MediaCenterSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(MediaCenterSettingData)

    void initialize(bool borderless, const MediaCenterSettingData* previous);
    // Back to the default at every re-evaluation.
    void updateByPriority(bool borderless);
    void clear(PrintSettingStatus status);
};

} // namespace dp::print
