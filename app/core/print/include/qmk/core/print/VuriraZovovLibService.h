// Keeps the printer library in step with one print setting: writes a chosen
// subset of its values into the library's current printer, then reads every
// value back, so that what the library adjusted reaches the model.
#pragma once

#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/PrintSettingID.h"
#include "qmk/core/document/IModelRelationManager.h"

namespace qmk::model {
class OtherSettingData;
class PrintSetting;
} // namespace qmk::model

namespace qmk::service {

class VuriraZovovLibService {
public:
    // The last value a list may hold; a list ends at its first larger value.
    static constexpr int32_t kLastPrintSettingID = 38;

    // Without a relation manager the sync runs outside any model operation.
    VuriraZovovLibService(model::PrintSetting& printSetting,
                          const model::OtherSettingData& otherSettingData);
    VuriraZovovLibService(model::IModelRelationManager* relationManager,
                          model::PrintSetting& printSetting,
                          const model::OtherSettingData& otherSettingData);

    // ids ends at its first value above 38. As one model operation when
    // there is a relation manager; always 0 (what the library refuses is
    // read back as it holds it).
    MQTResult sync(const dp::print::PrintSettingID* ids);
    MQTResult doSync(const dp::print::PrintSettingID* ids);
    dp::print::AllPrintSetting makePrintSettings(const dp::print::PrintSettingID* ids) const;
    void addPrintSettingID(dp::print::AllPrintSetting& settings,
                           dp::print::PrintSettingID id) const;

private:
    model::IModelRelationManager* relationManager_ = nullptr;
    model::PrintSetting& printSetting_;
    // The margin level comes from the print setting until the configuration
    // holds it; then it is read from here.
    [[maybe_unused]] const model::OtherSettingData& otherSettingData_;
};

} // namespace qmk::service
