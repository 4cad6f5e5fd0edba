// Whether a portrait page is turned by 90 degrees on roll paper.
#pragma once

#include "dp/Export.h"
#include "dp/setting/PrintSettingData.h"

#include <deque>
#include <memory>

namespace dp::print {

class InputBinSettingData;

class DP_EXPORT Rotate90AngleSettingData : public PrintSettingDataValues<bool, std::deque<bool>> {
public:
    explicit Rotate90AngleSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(Rotate90AngleSettingData)

    void initialize(const InputBinSettingData& inputBin, const Rotate90AngleSettingData* previous);
    void updateByPriority(const InputBinSettingData& inputBin);
    void clear(PrintSettingStatus status);
    bool currentIsApplyRotate90Angle() const;
};

} // namespace dp::print
