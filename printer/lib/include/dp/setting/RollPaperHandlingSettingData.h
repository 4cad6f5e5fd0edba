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
    RollPaperTopMarginSettingData(const RollPaperTopMarginSettingData&);
    RollPaperTopMarginSettingData(RollPaperTopMarginSettingData&&);
    RollPaperTopMarginSettingData& operator=(const RollPaperTopMarginSettingData&);
    RollPaperTopMarginSettingData& operator=(RollPaperTopMarginSettingData&&);
    ~RollPaperTopMarginSettingData() override;

    void initialize(const InputBinSettingData& inputBin,
                    const RollPaperTopMarginSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT CuttingTypeSettingData
    : public PrintSettingDataValuesDefaultNames<CuttingType, std::vector<CuttingType>> {
public:
    explicit CuttingTypeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    CuttingTypeSettingData(const CuttingTypeSettingData&);
    CuttingTypeSettingData(CuttingTypeSettingData&&);
    CuttingTypeSettingData& operator=(const CuttingTypeSettingData&);
    CuttingTypeSettingData& operator=(CuttingTypeSettingData&&);
    ~CuttingTypeSettingData() override;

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
    CutSpeedSettingData(const CutSpeedSettingData&);
    CutSpeedSettingData(CutSpeedSettingData&&);
    CutSpeedSettingData& operator=(const CutSpeedSettingData&);
    CutSpeedSettingData& operator=(CutSpeedSettingData&&);
    ~CutSpeedSettingData() override;

    void initialize(const InputBinSettingData& inputBin, const CutSpeedSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT PaperSaveSettingData
    : public PrintSettingDataValuesDefaultNames<PaperSave, std::vector<PaperSave>> {
public:
    explicit PaperSaveSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    PaperSaveSettingData(const PaperSaveSettingData&);
    PaperSaveSettingData(PaperSaveSettingData&&);
    PaperSaveSettingData& operator=(const PaperSaveSettingData&);
    PaperSaveSettingData& operator=(PaperSaveSettingData&&);
    ~PaperSaveSettingData() override;

    void initialize(const InputBinSettingData& inputBin, const PaperSaveSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT MediaCenterSettingData
    : public PrintSettingDataValuesDefaultNames<MediaCenter, std::vector<MediaCenter>> {
public:
    explicit MediaCenterSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    MediaCenterSettingData(const MediaCenterSettingData&);
    MediaCenterSettingData(MediaCenterSettingData&&);
    MediaCenterSettingData& operator=(const MediaCenterSettingData&);
    MediaCenterSettingData& operator=(MediaCenterSettingData&&);
    ~MediaCenterSettingData() override;

    void initialize(bool borderless, const MediaCenterSettingData* previous);
    // Back to the default at every re-evaluation.
    void updateByPriority(bool borderless);
    void clear(PrintSettingStatus status);
};

} // namespace dp::print
